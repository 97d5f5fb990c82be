<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>Or drag the picture up or down in the preview&apos;s top band</source>
        <translation>也可以在预览的顶部区域上下拖动图片</translation>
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
        <source>Text colours…</source>
        <translation>文字颜色…</translation>
    </message>
    <message>
        <source>A colour for each text of the browser&apos;s frame, and a shade behind them</source>
        <translation>为浏览器边框上的每处文字设置颜色，并可在文字后加阴影</translation>
    </message>
    <message>
        <source>Make the texts readable</source>
        <translation>让文字清晰可读</translation>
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
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif);;All files (*)</source>
        <translation>图片 (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Working copy not written</source>
        <translation>工作副本未写入</translation>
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
<context>
    <name>ColourPanel</name>
    <message>
        <source>Title</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <source>Inactive title</source>
        <translation>非激活标题栏</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Toolbar hover</source>
        <translation>工具栏（悬停）</translation>
    </message>
    <message>
        <source>Address text</source>
        <translation>地址栏文字</translation>
    </message>
    <message>
        <source>Address domain</source>
        <translation>地址栏域名</translation>
    </message>
    <message>
        <source>Address hint</source>
        <translation>地址栏提示</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>搜索栏文字</translation>
    </message>
    <message>
        <source>Search hint</source>
        <translation>搜索栏提示</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>标签栏</translation>
    </message>
    <message>
        <source>Current tab</source>
        <translation>当前标签</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Text colours</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Colours from the picture</source>
        <translation>从图片取色</translation>
    </message>
    <message>
        <source>Make every text readable</source>
        <translation>让所有文字清晰可读</translation>
    </message>
    <message>
        <source>Colours from the picture, then the least shade behind the texts with which every text reaches 4.5:1</source>
        <translation>先从图片取色，再在文字后面加上最少的阴影，使每处文字的对比度都达到 4.5:1</translation>
    </message>
    <message>
        <source>Shade behind the texts</source>
        <translation>文字后的阴影</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source># and six hexadecimal digits, as #1A2B3C</source>
        <translation># 加六位十六进制数字，如 #1A2B3C</translation>
    </message>
    <message>
        <source>Not a colour: write # and six hexadecimal digits, as #1A2B3C</source>
        <translation>不是颜色：请写 # 加六位十六进制数字，如 #1A2B3C</translation>
    </message>
    <message>
        <source>● %1</source>
        <translation>● %1</translation>
    </message>
    <message>
        <source>Worst text: %1, %2</source>
        <translation>最差的文字：%1，%2</translation>
    </message>
    <message>
        <source>Drop a picture to measure the texts</source>
        <translation>拖入图片后即可测量文字对比度</translation>
    </message>
</context>
</TS>
