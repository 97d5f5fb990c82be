<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FolderLine</name>
    <message>
        <source>Change folder…</source>
        <translation>更改文件夹…</translation>
    </message>
    <message>
        <source>Keep working files</source>
        <translation>保留工作文件</translation>
    </message>
    <message>
        <source>Keep temp/temp.bmp and temp/prepare/ when the window closes</source>
        <translation>关闭窗口时保留 temp/temp.bmp 和 temp/prepare/</translation>
    </message>
    <message>
        <source>Files go to %1</source>
        <translation>文件保存在 %1</translation>
    </message>
    <message>
        <source>Folder for the theme files</source>
        <translation>选择主题文件的保存位置</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>nothing was dropped that names a local file</source>
        <translation>拖入的内容不是本机上的文件</translation>
    </message>
    <message>
        <source>Only the first file was used; %1 other file was ignored.</source>
        <translation>只用了第一个文件，其余 %1 个文件已忽略。</translation>
    </message>
    <message>
        <source>Only the first file was used; %1 other files were ignored.</source>
        <translation>只用了第一个文件，其余 %1 个文件已忽略。</translation>
    </message>
    <message>
        <source>生成完毕！</source>
        <translation>生成完毕！</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: %2.</source>
        <translation>无法打开文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>无法打开文件夹 %1。</translation>
    </message>
    <message>
        <source>The package %1 could not be opened: %2.</source>
        <translation>无法打开主题包 %1：%2。</translation>
    </message>
    <message>
        <source>The package %1 could not be opened.</source>
        <translation>无法打开主题包 %1。</translation>
    </message>
    <message>
        <source>The About page %1 could not be opened: %2.</source>
        <translation>无法打开“关于”页面 %1：%2。</translation>
    </message>
    <message>
        <source>The About page %1 could not be opened.</source>
        <translation>无法打开“关于”页面 %1。</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>无法启动桌面的打开程序（xdg-open）</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener lacks a tool it needs</source>
        <translation>桌面的打开程序缺少所需的工具</translation>
    </message>
    <message>
        <source>no program is set to open this kind of file</source>
        <translation>没有设置能打开这类文件的程序</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>打开程序出错退出（状态 %1）</translation>
    </message>
    <message>
        <source>the opener ended abnormally</source>
        <translation>打开程序意外终止</translation>
    </message>
    <message>
        <source>生成成功！主题包已保存为：
%1
现在安装这个主题吗？</source>
        <translation>生成成功！主题包已保存为：
%1
现在安装这个主题吗？</translation>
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
        <translation>所选色调的边框文字与下方图片之间最低的对比度</translation>
    </message>
    <message>
        <source>The picture is %1 rows high: the browser shows its own frame below it in the %2-row top band.</source>
        <translation>图片只有 %1 像素高：顶部区域有 %2 像素高，图片下方会露出浏览器自己的边框。</translation>
    </message>
    <message>
        <source>It is %1 columns wide: the browser repeats its middle strip across the rest.</source>
        <translation>图片只有 %1 像素宽：浏览器会重复图片的中间部分，填满其余宽度。</translation>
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
    <message>
        <source>Or turn the wheel over the overview of the photo</source>
        <translation>也可以在照片总览上滚动滚轮</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>还没有图片：请先把图片拖进窗口。</translation>
    </message>
    <message>
        <source>Working copy not written</source>
        <translation>未能写入工作副本</translation>
    </message>
    <message>
        <source>Replace the package?</source>
        <translation>替换主题包？</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已经存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>无法打开</translation>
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
    <name>WindowKeyboard</name>
    <message>
        <source>Open picture… (%1)</source>
        <extracomment>The button at step 1; %1 is the shortcut (Ctrl+O).</extracomment>
        <translation>打开图片…（%1）</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>no display: use `nerav make` to build a theme without a window</source>
        <translation>没有显示器：请用 `nerav make` 在无窗口时制作主题</translation>
    </message>
    <message>
        <source>interrupted; nothing was written</source>
        <translation>已中断；未写入任何文件</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;</source>
        <translation>未知操作 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: argument %2 must be %3, not &apos;%4&apos;</source>
        <translation>%1：参数 %2 必须是%3，而不是 &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--help takes one operation</source>
        <translation>--help 只接受一个操作</translation>
    </message>
    <message>
        <source> (nerav bitmap --help lists them)</source>
        <translation>（nerav bitmap --help 列出全部操作）</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a real number</source>
        <translation>实数</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 或 1</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>一个词</translation>
    </message>
    <message>
        <source>four 0/1 separated by commas</source>
        <translation>以逗号分隔的四个 0/1</translation>
    </message>
    <message>
        <source>bytes 0..255 separated by commas</source>
        <translation>以逗号分隔的字节 0..255</translation>
    </message>
    <message>
        <source>a colour, 0xBBGGRR as a pixel holds it or #RRGGBB</source>
        <translation>颜色，0xBBGGRR（像素中的顺序）或 #RRGGBB</translation>
    </message>
    <message>
        <source>a colour, 0xRRGGBB or #RRGGBB</source>
        <translation>颜色，0xRRGGBB 或 #RRGGBB</translation>
    </message>
    <message>
        <source>%1: missing argument %2</source>
        <translation>%1：缺少参数 %2</translation>
    </message>
    <message>
        <source>usage: nerav bitmap INPUT OUTPUT [OP ARG...]...</source>
        <translation>用法：nerav bitmap 输入 输出 [操作 参数...]...</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: the output name must end in .bmp, .png, .jpg or .jpeg, or be -</source>
        <translation>无法写入 &apos;%1&apos;：输出文件名必须以 .bmp、.png、.jpg 或 .jpeg 结尾，或为 -</translation>
    </message>
    <message>
        <source>cannot read picture &apos;%1&apos;: %2</source>
        <translation>无法读取图片 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1 到 %2 之间</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>不小于 %1</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>不大于 %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <translation>%1 接受%2，而不是 &apos;%3&apos;</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2 or screen</source>
        <translation>%1 到 %2 之间的整数或 screen</translation>
    </message>
    <message>
        <source>--dir needs a folder name</source>
        <translation>--dir 需要一个文件夹名</translation>
    </message>
    <message>
        <source>one picture only: unexpected &apos;%1&apos;</source>
        <translation>只能给一张图片：多余的 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing PICTURE (usage: nerav make PICTURE [OPTIONS])</source>
        <translation>缺少图片（用法：nerav make 图片 [选项]）</translation>
    </message>
    <message>
        <source>--width screen: no screen to measure; give the width in pixels</source>
        <translation>--width screen：没有可测量的屏幕；请以像素给出宽度</translation>
    </message>
    <message>
        <source>--dir: there is no folder &apos;%1&apos; to make &apos;%2&apos; in</source>
        <translation>--dir：文件夹 &apos;%1&apos; 不存在，无法在其中创建 &apos;%2&apos;</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>选项 %1 不接受值</translation>
    </message>
    <message>
        <source>option %1 needs a value (%2)</source>
        <translation>选项 %1 需要一个值（%2）</translation>
    </message>
    <message>
        <source>%1; did you mean &apos;%2&apos;?</source>
        <translation>%1；是否想输入 &apos;%2&apos;？</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The stretch widths %1 + %2 are wider than the picture (%3 pixels): no middle strip is left to stretch.</source>
        <translation>两侧保留宽度 %1 + %2 超过了图片宽度（%3 像素）：中间没有可以平铺的部分。</translation>
    </message>
    <message>
        <source>The picture is enlarged %1 times, from %2 to %3 pixels wide: it will look soft.</source>
        <translation>图片放大了 %1 倍（宽度从 %2 像素到 %3 像素），看起来会发虚。</translation>
    </message>
    <message>
        <source>The package picture overlay.png is %1 x %2 pixels, more than 4 times as high as wide: the browser shows only its top.</source>
        <translation>主题图片 overlay.png 为 %1 × %2 像素，高度超过宽度的 4 倍：浏览器只显示它的上部。</translation>
    </message>
    <message>
        <source>The package picture overlay.png takes %1 MB, more than 40 MB: the browser may be slow to load the theme.</source>
        <translation>主题图片 overlay.png 有 %1 MB，超过 40 MB：浏览器加载这个主题可能较慢。</translation>
    </message>
    <message>
        <source>Transparent parts of the picture were laid on white.</source>
        <translation>图片的透明部分已铺上白色背景。</translation>
    </message>
    <message>
        <source>The package&apos;s overlay.ini holds no #RRGGBB colour for %1: the template&apos;s colour is kept.</source>
        <translation>主题包的 overlay.ini 没有为 %1 给出 #RRGGBB 颜色：保留模板的颜色。</translation>
    </message>
    <message>
        <source>tone dark, worst text contrast %1 at the %2</source>
        <translation>色调：深色，最低文字对比度 %1，位于 %2</translation>
    </message>
    <message>
        <source>tone light, worst text contrast %1 at the %2</source>
        <translation>色调：浅色，最低文字对比度 %1，位于 %2</translation>
    </message>
    <message>
        <source>tone dark, nothing measured: the picture reaches no text place</source>
        <translation>色调：深色，未能测量：图片没有覆盖任何文字位置</translation>
    </message>
    <message>
        <source>tone light, nothing measured: the picture reaches no text place</source>
        <translation>色调：浅色，未能测量：图片没有覆盖任何文字位置</translation>
    </message>
    <message>
        <source>another run is using the working folders in %1; waiting for it</source>
        <translation>另一个正在运行的任务正在使用 %1 中的工作文件夹；正在等待它结束</translation>
    </message>
    <message>
        <source>another run (process %1) is using the working folders in %2; waiting for it</source>
        <translation>另一个正在运行的任务（进程 %1）正在使用 %2 中的工作文件夹；正在等待它结束</translation>
    </message>
</context>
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
        <source>the picture is %1 × %2, over the 100-megapixel limit</source>
        <translation>图片为 %1 × %2，超出了 1 亿像素的上限</translation>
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
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>这是一个文件夹，不是图片文件</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>文件系统是只读的</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路径中有一部分不是文件夹</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>那里已有一个同名文件夹</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>超出了磁盘配额</translation>
    </message>
    <message>
        <source>the ZIP library failed with code %1</source>
        <translation>ZIP 库出错（代码 %1）</translation>
    </message>
    <message>
        <source>Another run</source>
        <translation>另一个正在运行的任务</translation>
    </message>
    <message>
        <source>Another run (process %1)</source>
        <translation>另一个正在运行的任务（进程 %1）</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>无法创建文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Cannot put %1 in place: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot put %1 in place.</source>
        <translation>无法保存 %1。</translation>
    </message>
    <message>
        <source>Cannot make the package picture overlay.png.</source>
        <translation>无法生成主题图片 overlay.png。</translation>
    </message>
    <message>
        <source>Cannot pack %1: %2.</source>
        <translation>无法打包 %1：%2。</translation>
    </message>
    <message>
        <source>The picture (%1 x %2) is too wide to scale to %3 rows for the preview JPEG.</source>
        <translation>图片（%1 × %2）太宽，无法缩放到 %3 像素高来生成预览图。</translation>
    </message>
    <message>
        <source>Cannot cut the strip of the preview JPEG.</source>
        <translation>无法裁出预览图。</translation>
    </message>
    <message>
        <source>Cannot make the preview JPEG.</source>
        <translation>无法生成预览图（JPEG）。</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2.</source>
        <translation>无法写入文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>无法锁定 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>无法锁定 %1。</translation>
    </message>
    <message>
        <source>%1 is still using the working folders in %2 after %3 s of waiting.</source>
        <translation>已等待 %3 秒，%1仍在使用 %2 中的工作文件夹。</translation>
    </message>
    <message>
        <source>Interrupted while waiting for the working folders.</source>
        <translation>等待工作文件夹时被中断。</translation>
    </message>
    <message>
        <source>Interrupted; nothing was replaced.</source>
        <translation>已中断；没有替换任何文件。</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Cannot scale the picture to %1 columns: widths from 1 to %2 can be chosen.</source>
        <translation>无法把图片缩放到 %1 列宽：可选宽度为 1 到 %2 列。</translation>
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
<context>
    <name>FrameView</name>
    <message>
        <source>The browser&apos;s whole frame shows here once a picture is dropped.</source>
        <translation>拖入图片后，这里显示浏览器的完整边框。</translation>
    </message>
    <message>
        <source>The browser&apos;s frame at %1 columns, as it shows the picture</source>
        <translation>浏览器边框，宽 %1 像素，按浏览器的方式显示图片</translation>
    </message>
</context>
<context>
    <name>PhotoOverview</name>
    <message>
        <source>The whole photo shows here once a picture is dropped.</source>
        <translation>拖入图片后，这里显示整张照片。</translation>
    </message>
    <message>
        <source>The whole photo: drag the marked part; the wheel changes the width</source>
        <translation>整张照片：拖动标出的部分；滚轮改变宽度</translation>
    </message>
</context>
<context>
    <name>LockWaitDialog</name>
    <message>
        <source>Waiting for another run</source>
        <translation>等待另一个运行</translation>
    </message>
    <message>
        <source>Another run (process %1) is using the working folders in %2.
Waiting for it to finish…</source>
        <translation>另一个运行（进程 %1）正在使用 %2 中的工作文件夹。
正在等待它完成…</translation>
    </message>
    <message>
        <source>Another run is using the working folders in %1.
Waiting for it to finish…</source>
        <translation>另一个运行正在使用 %1 中的工作文件夹。
正在等待它完成…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
