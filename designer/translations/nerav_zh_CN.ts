<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Failures</name>
    <message>
        <source>no such file, or it cannot be opened</source>
        <translation>文件不存在或无法打开</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the picture is damaged or too demanding</source>
        <translation>图片已损坏或要求过高</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>读取已停止</translation>
    </message>
    <message>
        <source>not a picture format that can be read, or damaged</source>
        <translation>不是能读取的图片格式，或文件已损坏</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>part of the picture</source>
        <translation>图片取景</translation>
    </message>
    <message>
        <source>alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>左侧保留宽度</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>右侧保留宽度</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>name</source>
        <translation>主题名称</translation>
    </message>
    <message>
        <source>No picture is open: drop a picture first.</source>
        <translation>还没有打开图片：请先拖入一张图片。</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2.</source>
        <translation>无法读取图片 %1：%2。</translation>
    </message>
    <message>
        <source>The left margin &quot;%1&quot; is not a whole number from 0 to %2.</source>
        <translation>左侧保留宽度“%1”不是 0 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>The right margin &quot;%1&quot; is not a whole number from 0 to %2.</source>
        <translation>右侧保留宽度“%1”不是 0 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>The theme name is empty.</source>
        <translation>主题名称为空。</translation>
    </message>
    <message>
        <source>The theme name is longer than %1 bytes.</source>
        <translation>主题名称超过 %1 字节。</translation>
    </message>
    <message>
        <source>The theme name &quot;%1&quot; holds &quot;..&quot;.</source>
        <translation>主题名称“%1”含有“..”。</translation>
    </message>
    <message>
        <source>The theme name &quot;%1&quot; holds a character a file name cannot hold (one of / \ : * ? &quot; &lt; &gt; | or a control character).</source>
        <translation>主题名称“%1”含有文件名不能使用的字符（/ \ : * ? &quot; &lt; &gt; | 之一或控制字符）。</translation>
    </message>
    <message>
        <source>Cannot scale the picture to %1 columns.</source>
        <translation>无法把图片缩放到 %1 列宽。</translation>
    </message>
    <message>
        <source>The top row %1 lies below the picture: rows 0 to %2 can be chosen.</source>
        <translation>起始行 %1 超出了图片：可选第 0 到 %2 行。</translation>
    </message>
    <message>
        <source>The first column %1 lies right of the picture: columns 0 to %2 can be chosen.</source>
        <translation>起始列 %1 超出了图片：可选第 0 到 %2 列。</translation>
    </message>
    <message>
        <source>Cannot read the package %1: no such file, or it cannot be opened.</source>
        <translation>无法读取主题包 %1：文件不存在或无法打开。</translation>
    </message>
    <message>
        <source>Cannot open the package %1: it is not a ZIP archive, or it is damaged.</source>
        <translation>无法打开主题包 %1：不是 ZIP 压缩包，或已损坏。</translation>
    </message>
    <message>
        <source>Cannot open the package %1: its entry &quot;%2&quot; is too large.</source>
        <translation>无法打开主题包 %1：其中的“%2”太大。</translation>
    </message>
    <message>
        <source>Cannot open the package %1: it holds &quot;%2&quot;, but a theme package holds only overlay.png and overlay.ini.</source>
        <translation>无法打开主题包 %1：其中有“%2”，而主题包只应包含 overlay.png 和 overlay.ini。</translation>
    </message>
    <message>
        <source>Cannot open the package %1: its overlay.ini has no readable %2.</source>
        <translation>无法打开主题包 %1：其 overlay.ini 中没有可读的 %2。</translation>
    </message>
    <message>
        <source>Cannot open the package %1: its overlay.png cannot be read (%2).</source>
        <translation>无法打开主题包 %1：无法读取其 overlay.png（%2）。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>cannot read %1: missing, unreadable or not a picture format Nerav reads</source>
        <translation>无法读取 %1：文件不存在、无法读取，或不是 Nerav 能读的图片格式</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>无法读取图片 %1：%2</translation>
    </message>
    <message>
        <source>cannot read the working picture</source>
        <translation>无法读取工作图片</translation>
    </message>
    <message>
        <source>no such file, or it cannot be opened</source>
        <translation>文件不存在或无法打开</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not a picture format that can be read, or damaged</source>
        <translation>不是能读取的图片格式，或文件已损坏</translation>
    </message>
    <message>
        <source>the picture is damaged or too demanding</source>
        <translation>图片已损坏或要求过高</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>cannot encode the preview JPEG</source>
        <translation>无法编码预览 JPEG</translation>
    </message>
    <message>
        <source>cannot encode overlay.png</source>
        <translation>无法编码 overlay.png</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>cannot convert %1 to %2: an argument is out of range</source>
        <translation>无法把 %1 转换为 %2：参数超出范围</translation>
    </message>
    <message>
        <source>converting %1 to %2 failed (code %3)</source>
        <translation>把 %1 转换为 %2 失败（代码 %3）</translation>
    </message>
    <message>
        <source>nothing was dropped that names a local file</source>
        <translation>拖入的内容不是本机上的文件</translation>
    </message>
    <message>
        <source>Only the first file was used; %1 other file was ignored.</source>
        <translation>只使用了第一个文件，另外 %1 个文件未被使用。</translation>
    </message>
    <message>
        <source>Only the first file was used; %1 other files were ignored.</source>
        <translation>只使用了第一个文件，另外 %1 个文件未被使用。</translation>
    </message>
    <message>
        <source>the theme name is empty</source>
        <translation>皮肤名称为空</translation>
    </message>
    <message>
        <source>the theme name is longer than %1 bytes</source>
        <translation>皮肤名称超过 %1 个字节</translation>
    </message>
    <message>
        <source>the theme name &quot;%1&quot; holds &quot;..&quot;</source>
        <translation>皮肤名称“%1”含有“..”</translation>
    </message>
    <message>
        <source>the theme name &quot;%1&quot; holds a character a file name cannot hold (one of / \ : * ? &quot; &lt; &gt; | or a control character)</source>
        <translation>皮肤名称“%1”含有文件名不能使用的字符（/ \ : * ? &quot; &lt; &gt; | 之一或控制字符）</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the picture (%1 x %2) is too wide to scale to %3 rows</source>
        <translation>图片（%1 × %2）太宽，无法缩放到 %3 行高</translation>
    </message>
    <message>
        <source>cannot set %1 in %2</source>
        <translation>无法在 %2 中设置 %1</translation>
    </message>
    <message>
        <source>cannot cut the preview strip</source>
        <translation>无法裁出预览图</translation>
    </message>
    <message>
        <source>cannot pack %1: %2</source>
        <translation>无法打包 %1：%2</translation>
    </message>
    <message>
        <source>cannot pack %1</source>
        <translation>无法打包 %1</translation>
    </message>
    <message>
        <source>The release folder %1 could not be opened.</source>
        <translation>无法打开 release 文件夹 %1。</translation>
    </message>
    <message>
        <source>The package %1 could not be opened: no program seems to be registered for it.</source>
        <translation>无法打开主题包 %1：似乎没有程序能打开这种文件。</translation>
    </message>
    <message>
        <source>生成完毕！</source>
        <translation>生成完毕！</translation>
    </message>
    <message>
        <source>生成成功！已经保存到该文件夹的【%1.vxtheme】文件，是否安装该主题？</source>
        <translation>生成成功！已经保存到该文件夹的【%1.vxtheme】文件，是否安装该主题？</translation>
    </message>
    <message>
        <source>cannot scale the picture to %1 columns</source>
        <translation>无法把图片缩放到 %1 列宽</translation>
    </message>
    <message>
        <source>the top row %1 lies below the picture, which has %2 rows</source>
        <translation>起始行 %1 超出了图片（图片只有 %2 行）</translation>
    </message>
    <message>
        <source>the left stretch width &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>左裁切“%1”不是 0 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>the right stretch width &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>右裁切“%1”不是 0 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>标签页</translation>
    </message>
    <message>
        <source>address bar</source>
        <translation>地址栏</translation>
    </message>
    <message>
        <source>search bar</source>
        <translation>搜索栏</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>status bar</source>
        <translation>状态栏</translation>
    </message>
</context>
<context>
    <name>NeravUI</name>
    <message>
        <source>Click here to preview</source>
        <translation>点击这里进行预览</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>点击这里生成</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>关于本软件</translation>
    </message>
    <message>
        <source>Nerav Browser Theme Designer</source>
        <translation>Nerav 浏览器主题设计器</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Own width</source>
        <translation>原始宽度</translation>
    </message>
    <message>
        <source>Screen (%1)</source>
        <translation>屏幕（%1）</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>起始行</translation>
    </message>
    <message>
        <source>⚠ Texts hard to read: %1:1 (%2)</source>
        <translation>⚠ 文字难以看清：%1:1（%2）</translation>
    </message>
    <message>
        <source>● Low text contrast: %1:1 (%2)</source>
        <translation>● 文字对比度偏低：%1:1（%2）</translation>
    </message>
    <message>
        <source>Text contrast %1:1 (%2)</source>
        <translation>文字对比度 %1:1（%2）</translation>
    </message>
    <message>
        <source>The worst contrast between the chosen tone&apos;s frame texts and the picture under them</source>
        <translation>所选色调的边框文字与其下方图片之间最差的对比度</translation>
    </message>
    <message>
        <source>The picture is %1 rows high: the browser shows its own frame below it in the %2-row top band.</source>
        <translation>图片只有 %1 行高：在 %2 行高的顶部区域中，浏览器会在图片下方显示自己的边框。</translation>
    </message>
    <message>
        <source>It is %1 columns wide: the browser repeats its middle strip across the rest.</source>
        <translation>图片只有 %1 列宽：浏览器会重复其中间条带填满其余部分。</translation>
    </message>
    <message>
        <source>Or drag the picture in the preview&apos;s top band</source>
        <translation>也可以在预览顶部拖动图片</translation>
    </message>
    <message>
        <source>First column</source>
        <translation>起始列</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>重做（Ctrl+Shift+Z、Ctrl+Y）</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Cannot use this picture</source>
        <translation>无法使用这张图片</translation>
    </message>
    <message>
        <source>Picture imported</source>
        <translation>已导入图片</translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation>生成失败</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成完毕</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>No picture is shown: drop a picture first.</source>
        <translation>还没有显示图片：请先拖入一张图片。</translation>
    </message>
    <message>
        <source>Working copy not written</source>
        <translation>工作副本未写入</translation>
    </message>
    <message>
        <source>Pictures and theme packages (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif *.vxtheme);;All files (*)</source>
        <translation>图片和主题包 (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif *.vxtheme);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot generate yet</source>
        <translation>暂时无法生成</translation>
    </message>
</context>
<context>
    <name>nerav::designer::WindowActions</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace the package?</source>
        <translation>替换主题包？</translation>
    </message>
</context>
</TS>
