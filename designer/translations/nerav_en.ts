<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FolderLine</name>
    <message>
        <source>Change folder…</source>
        <translation>Change folder…</translation>
    </message>
    <message>
        <source>Keep working files</source>
        <translation>Keep working files</translation>
    </message>
    <message>
        <source>Keep temp/temp.bmp and temp/prepare/ when the window closes</source>
        <translation>Keep temp/temp.bmp and temp/prepare/ when the window closes</translation>
    </message>
    <message>
        <source>Files go to %1</source>
        <translation>Files go to %1</translation>
    </message>
    <message>
        <source>Folder for the theme files</source>
        <translation>Folder for the theme files</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>nothing was dropped that names a local file</source>
        <translation>nothing was dropped that names a local file</translation>
    </message>
    <message>
        <source>Only the first file was used; %1 other file was ignored.</source>
        <translation>Only the first file was used; %1 other file was ignored.</translation>
    </message>
    <message>
        <source>Only the first file was used; %1 other files were ignored.</source>
        <translation>Only the first file was used; %1 other files were ignored.</translation>
    </message>
    <message>
        <source>生成完毕！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: %2.</source>
        <translation>The folder %1 could not be opened: %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>The folder %1 could not be opened.</translation>
    </message>
    <message>
        <source>The package %1 could not be opened: %2.</source>
        <translation>The package %1 could not be opened: %2.</translation>
    </message>
    <message>
        <source>The package %1 could not be opened.</source>
        <translation>The package %1 could not be opened.</translation>
    </message>
    <message>
        <source>The About page %1 could not be opened: %2.</source>
        <translation>The About page %1 could not be opened: %2.</translation>
    </message>
    <message>
        <source>The About page %1 could not be opened.</source>
        <translation>The About page %1 could not be opened.</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>the desktop&apos;s opener (xdg-open) could not be started</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener lacks a tool it needs</source>
        <translation>the desktop&apos;s opener lacks a tool it needs</translation>
    </message>
    <message>
        <source>no program is set to open this kind of file</source>
        <translation>no program is set to open this kind of file</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>the opener ended with status %1</translation>
    </message>
    <message>
        <source>the opener ended abnormally</source>
        <translation>the opener ended abnormally</translation>
    </message>
    <message>
        <source>生成成功！主题包已保存为：
%1
现在安装这个主题吗？</source>
        <translation>The theme package was saved as:
%1
Install the theme now?</translation>
    </message>
</context>
<context>
    <name>NeravUI</name>
    <message>
        <source>Click here to preview</source>
        <translation>Click here to preview</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Nerav Browser Theme Designer</source>
        <translation>Nerav Browser Theme Designer</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Own width</source>
        <translation>Own width</translation>
    </message>
    <message>
        <source>Screen (%1)</source>
        <translation>Screen (%1)</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Top row</translation>
    </message>
    <message>
        <source>⚠ Texts hard to read: %1:1 (%2)</source>
        <translation>⚠ Texts hard to read: %1:1 (%2)</translation>
    </message>
    <message>
        <source>● Low text contrast: %1:1 (%2)</source>
        <translation>● Low text contrast: %1:1 (%2)</translation>
    </message>
    <message>
        <source>Text contrast %1:1 (%2)</source>
        <translation>Text contrast %1:1 (%2)</translation>
    </message>
    <message>
        <source>The worst contrast between the chosen tone&apos;s frame texts and the picture under them</source>
        <translation>The worst contrast between the chosen tone&apos;s frame texts and the picture under them</translation>
    </message>
    <message>
        <source>The picture is %1 rows high: the browser shows its own frame below it in the %2-row top band.</source>
        <translation>The picture is %1 rows high: the browser shows its own frame below it in the %2-row top band.</translation>
    </message>
    <message>
        <source>It is %1 columns wide: the browser repeats its middle strip across the rest.</source>
        <translation>It is %1 columns wide: the browser repeats its middle strip across the rest.</translation>
    </message>
    <message>
        <source>Or drag the picture in the preview&apos;s top band</source>
        <translation>Or drag the picture in the preview&apos;s top band</translation>
    </message>
    <message>
        <source>First column</source>
        <translation>First column</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>Redo (Ctrl+Shift+Z, Ctrl+Y)</translation>
    </message>
    <message>
        <source>Text colours…</source>
        <translation>Text colours…</translation>
    </message>
    <message>
        <source>A colour for each text of the browser&apos;s frame, and a shade behind them</source>
        <translation>A colour for each text of the browser&apos;s frame, and a shade behind them</translation>
    </message>
    <message>
        <source>Make the texts readable</source>
        <translation>Make the texts readable</translation>
    </message>
    <message>
        <source>Or turn the wheel over the overview of the photo</source>
        <translation>Or turn the wheel over the overview of the photo</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Cannot use this picture</source>
        <translation>Cannot use this picture</translation>
    </message>
    <message>
        <source>Picture imported</source>
        <translation>Picture imported</translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation>Generation failed</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>No picture is shown: drop a picture first.</source>
        <translation>No picture is shown: drop a picture first.</translation>
    </message>
    <message>
        <source>Working copy not written</source>
        <translation>Working copy not written</translation>
    </message>
    <message>
        <source>Replace the package?</source>
        <translation>Replace the package?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>Pictures and theme packages (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif *.vxtheme);;All files (*)</source>
        <translation>Pictures and theme packages (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif *.vxtheme);;All files (*)</translation>
    </message>
    <message>
        <source>Cannot generate yet</source>
        <translation>Cannot generate yet</translation>
    </message>
</context>
<context>
    <name>WindowKeyboard</name>
    <message>
        <source>Open picture… (%1)</source>
        <extracomment>The button at step 1; %1 is the shortcut (Ctrl+O).</extracomment>
        <translation>Open picture… (%1)</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>no display: use `nerav make` to build a theme without a window</source>
        <translation>no display: use `nerav make` to build a theme without a window</translation>
    </message>
    <message>
        <source>interrupted; nothing was written</source>
        <translation>interrupted; nothing was written</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;</source>
        <translation>unknown operation &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: argument %2 must be %3, not &apos;%4&apos;</source>
        <translation>%1: argument %2 must be %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--help takes one operation</source>
        <translation>--help takes one operation</translation>
    </message>
    <message>
        <source> (nerav bitmap --help lists them)</source>
        <translation> (nerav bitmap --help lists them)</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>a real number</source>
        <translation>a real number</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 or 1</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>a word</translation>
    </message>
    <message>
        <source>four 0/1 separated by commas</source>
        <translation>four 0/1 separated by commas</translation>
    </message>
    <message>
        <source>bytes 0..255 separated by commas</source>
        <translation>bytes 0..255 separated by commas</translation>
    </message>
    <message>
        <source>a colour, 0xBBGGRR as a pixel holds it or #RRGGBB</source>
        <translation>a colour, 0xBBGGRR as a pixel holds it or #RRGGBB</translation>
    </message>
    <message>
        <source>a colour, 0xRRGGBB or #RRGGBB</source>
        <translation>a colour, 0xRRGGBB or #RRGGBB</translation>
    </message>
    <message>
        <source>%1: missing argument %2</source>
        <translation>%1: missing argument %2</translation>
    </message>
    <message>
        <source>usage: nerav bitmap INPUT OUTPUT [OP ARG...]...</source>
        <translation>usage: nerav bitmap INPUT OUTPUT [OP ARG...]...</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: the output name must end in .bmp, .png, .jpg or .jpeg, or be -</source>
        <translation>cannot write &apos;%1&apos;: the output name must end in .bmp, .png, .jpg or .jpeg, or be -</translation>
    </message>
    <message>
        <source>cannot read picture &apos;%1&apos;: %2</source>
        <translation>cannot read picture &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 or more</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 or less</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <translation>%1 takes %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2 or screen</source>
        <translation>a whole number from %1 to %2 or screen</translation>
    </message>
    <message>
        <source>--dir needs a folder name</source>
        <translation>--dir needs a folder name</translation>
    </message>
    <message>
        <source>one picture only: unexpected &apos;%1&apos;</source>
        <translation>one picture only: unexpected &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing PICTURE (usage: nerav make PICTURE [OPTIONS])</source>
        <translation>missing PICTURE (usage: nerav make PICTURE [OPTIONS])</translation>
    </message>
    <message>
        <source>--width screen: no screen to measure; give the width in pixels</source>
        <translation>--width screen: no screen to measure; give the width in pixels</translation>
    </message>
    <message>
        <source>--dir: there is no folder &apos;%1&apos; to make &apos;%2&apos; in</source>
        <translation>--dir: there is no folder &apos;%1&apos; to make &apos;%2&apos; in</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>option %1 needs a value (%2)</source>
        <translation>option %1 needs a value (%2)</translation>
    </message>
    <message>
        <source>%1; did you mean &apos;%2&apos;?</source>
        <translation>%1; did you mean &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The stretch widths %1 + %2 are wider than the picture (%3 pixels): no middle strip is left to stretch.</source>
        <translation>The stretch widths %1 + %2 are wider than the picture (%3 pixels): no middle strip is left to stretch.</translation>
    </message>
    <message>
        <source>The picture is enlarged %1 times, from %2 to %3 pixels wide: it will look soft.</source>
        <translation>The picture is enlarged %1 times, from %2 to %3 pixels wide: it will look soft.</translation>
    </message>
    <message>
        <source>The package picture overlay.png is %1 x %2 pixels, more than 4 times as high as wide: the browser shows only its top.</source>
        <translation>The package picture overlay.png is %1 x %2 pixels, more than 4 times as high as wide: the browser shows only its top.</translation>
    </message>
    <message>
        <source>The package picture overlay.png takes %1 MB, more than 40 MB: the browser may be slow to load the theme.</source>
        <translation>The package picture overlay.png takes %1 MB, more than 40 MB: the browser may be slow to load the theme.</translation>
    </message>
    <message>
        <source>Transparent parts of the picture were laid on white.</source>
        <translation>Transparent parts of the picture were laid on white.</translation>
    </message>
    <message>
        <source>The package&apos;s overlay.ini holds no #RRGGBB colour for %1: the template&apos;s colour is kept.</source>
        <translation>The package&apos;s overlay.ini holds no #RRGGBB colour for %1: the template&apos;s colour is kept.</translation>
    </message>
    <message>
        <source>tone dark, worst text contrast %1 at the %2</source>
        <translation>tone dark, worst text contrast %1 at the %2</translation>
    </message>
    <message>
        <source>tone light, worst text contrast %1 at the %2</source>
        <translation>tone light, worst text contrast %1 at the %2</translation>
    </message>
    <message>
        <source>tone dark, nothing measured: the picture reaches no text place</source>
        <translation>tone dark, nothing measured: the picture reaches no text place</translation>
    </message>
    <message>
        <source>tone light, nothing measured: the picture reaches no text place</source>
        <translation>tone light, nothing measured: the picture reaches no text place</translation>
    </message>
    <message>
        <source>another run is using the working folders in %1; waiting for it</source>
        <translation>another run is using the working folders in %1; waiting for it</translation>
    </message>
    <message>
        <source>another run (process %1) is using the working folders in %2; waiting for it</source>
        <translation>another run (process %1) is using the working folders in %2; waiting for it</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>no such file, or it cannot be opened</source>
        <translation>no such file, or it cannot be opened</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>the picture is damaged or too demanding</source>
        <translation>the picture is damaged or too demanding</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>reading was stopped</translation>
    </message>
    <message>
        <source>the picture is %1 × %2, over the 100-megapixel limit</source>
        <translation>the picture is %1 × %2, over the 100-megapixel limit</translation>
    </message>
    <message>
        <source>not a picture format that can be read, or damaged</source>
        <translation>not a picture format that can be read, or damaged</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>part of the picture</source>
        <translation>part of the picture</translation>
    </message>
    <message>
        <source>alignment</source>
        <translation>alignment</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>left margin</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>right margin</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>No picture is open: drop a picture first.</source>
        <translation>No picture is open: drop a picture first.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2.</source>
        <translation>Cannot read the picture %1: %2.</translation>
    </message>
    <message>
        <source>The left margin &quot;%1&quot; is not a whole number from 0 to %2.</source>
        <translation>The left margin &quot;%1&quot; is not a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>The right margin &quot;%1&quot; is not a whole number from 0 to %2.</source>
        <translation>The right margin &quot;%1&quot; is not a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>The theme name is empty.</source>
        <translation>The theme name is empty.</translation>
    </message>
    <message>
        <source>The theme name is longer than %1 bytes.</source>
        <translation>The theme name is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>The theme name &quot;%1&quot; holds &quot;..&quot;.</source>
        <translation>The theme name &quot;%1&quot; holds &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The theme name &quot;%1&quot; holds a character a file name cannot hold (one of / \ : * ? &quot; &lt; &gt; | or a control character).</source>
        <translation>The theme name &quot;%1&quot; holds a character a file name cannot hold (one of / \ : * ? &quot; &lt; &gt; | or a control character).</translation>
    </message>
    <message>
        <source>The top row %1 lies below the picture: rows 0 to %2 can be chosen.</source>
        <translation>The top row %1 lies below the picture: rows 0 to %2 can be chosen.</translation>
    </message>
    <message>
        <source>The first column %1 lies right of the picture: columns 0 to %2 can be chosen.</source>
        <translation>The first column %1 lies right of the picture: columns 0 to %2 can be chosen.</translation>
    </message>
    <message>
        <source>Cannot read the package %1: no such file, or it cannot be opened.</source>
        <translation>Cannot read the package %1: no such file, or it cannot be opened.</translation>
    </message>
    <message>
        <source>Cannot open the package %1: it is not a ZIP archive, or it is damaged.</source>
        <translation>Cannot open the package %1: it is not a ZIP archive, or it is damaged.</translation>
    </message>
    <message>
        <source>Cannot open the package %1: its entry &quot;%2&quot; is too large.</source>
        <translation>Cannot open the package %1: its entry &quot;%2&quot; is too large.</translation>
    </message>
    <message>
        <source>Cannot open the package %1: it holds &quot;%2&quot;, but a theme package holds only overlay.png and overlay.ini.</source>
        <translation>Cannot open the package %1: it holds &quot;%2&quot;, but a theme package holds only overlay.png and overlay.ini.</translation>
    </message>
    <message>
        <source>Cannot open the package %1: its overlay.ini has no readable %2.</source>
        <translation>Cannot open the package %1: its overlay.ini has no readable %2.</translation>
    </message>
    <message>
        <source>Cannot open the package %1: its overlay.png cannot be read (%2).</source>
        <translation>Cannot open the package %1: its overlay.png cannot be read (%2).</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>it is a folder, not a picture file</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>no space left on device</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>the ZIP library failed with code %1</source>
        <translation>the ZIP library failed with code %1</translation>
    </message>
    <message>
        <source>Another run</source>
        <translation>Another run</translation>
    </message>
    <message>
        <source>Another run (process %1)</source>
        <translation>Another run (process %1)</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Cannot create the folder %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Cannot write %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Cannot write %1.</translation>
    </message>
    <message>
        <source>Cannot put %1 in place: %2.</source>
        <translation>Cannot put %1 in place: %2.</translation>
    </message>
    <message>
        <source>Cannot put %1 in place.</source>
        <translation>Cannot put %1 in place.</translation>
    </message>
    <message>
        <source>Cannot make the package picture overlay.png.</source>
        <translation>Cannot make the package picture overlay.png.</translation>
    </message>
    <message>
        <source>Cannot pack %1: %2.</source>
        <translation>Cannot pack %1: %2.</translation>
    </message>
    <message>
        <source>The picture (%1 x %2) is too wide to scale to %3 rows for the preview JPEG.</source>
        <translation>The picture (%1 x %2) is too wide to scale to %3 rows for the preview JPEG.</translation>
    </message>
    <message>
        <source>Cannot cut the strip of the preview JPEG.</source>
        <translation>Cannot cut the strip of the preview JPEG.</translation>
    </message>
    <message>
        <source>Cannot make the preview JPEG.</source>
        <translation>Cannot make the preview JPEG.</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2.</source>
        <translation>Cannot write in the folder %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1.</source>
        <translation>Cannot write in the folder %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>Cannot lock %1: %2.</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Cannot lock %1.</translation>
    </message>
    <message>
        <source>%1 is still using the working folders in %2 after %3 s of waiting.</source>
        <translation>%1 is still using the working folders in %2 after %3 s of waiting.</translation>
    </message>
    <message>
        <source>Interrupted while waiting for the working folders.</source>
        <translation>Interrupted while waiting for the working folders.</translation>
    </message>
    <message>
        <source>Interrupted; nothing was replaced.</source>
        <translation>Interrupted; nothing was replaced.</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>colours</translation>
    </message>
    <message>
        <source>Cannot scale the picture to %1 columns: widths from 1 to %2 can be chosen.</source>
        <translation>Cannot scale the picture to %1 columns: widths from 1 to %2 can be chosen.</translation>
    </message>
</context>
<context>
    <name>ColourPanel</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Inactive title</source>
        <translation>Inactive title</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separators</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Toolbar hover</source>
        <translation>Toolbar hover</translation>
    </message>
    <message>
        <source>Address text</source>
        <translation>Address text</translation>
    </message>
    <message>
        <source>Address domain</source>
        <translation>Address domain</translation>
    </message>
    <message>
        <source>Address hint</source>
        <translation>Address hint</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>Search hint</source>
        <translation>Search hint</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Current tab</source>
        <translation>Current tab</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Text colours</source>
        <translation>Text colours</translation>
    </message>
    <message>
        <source>Colours from the picture</source>
        <translation>Colours from the picture</translation>
    </message>
    <message>
        <source>Make every text readable</source>
        <translation>Make every text readable</translation>
    </message>
    <message>
        <source>Colours from the picture, then the least shade behind the texts with which every text reaches 4.5:1</source>
        <translation>Colours from the picture, then the least shade behind the texts with which every text reaches 4.5:1</translation>
    </message>
    <message>
        <source>Shade behind the texts</source>
        <translation>Shade behind the texts</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>Choose the colour</translation>
    </message>
    <message>
        <source># and six hexadecimal digits, as #1A2B3C</source>
        <translation># and six hexadecimal digits, as #1A2B3C</translation>
    </message>
    <message>
        <source>Not a colour: write # and six hexadecimal digits, as #1A2B3C</source>
        <translation>Not a colour: write # and six hexadecimal digits, as #1A2B3C</translation>
    </message>
    <message>
        <source>● %1</source>
        <translation>● %1</translation>
    </message>
    <message>
        <source>Worst text: %1, %2</source>
        <translation>Worst text: %1, %2</translation>
    </message>
    <message>
        <source>Drop a picture to measure the texts</source>
        <translation>Drop a picture to measure the texts</translation>
    </message>
</context>
<context>
    <name>FrameView</name>
    <message>
        <source>The browser&apos;s whole frame shows here once a picture is dropped.</source>
        <translation>The browser&apos;s whole frame shows here once a picture is dropped.</translation>
    </message>
    <message>
        <source>The browser&apos;s frame at %1 columns, as it shows the picture</source>
        <translation>The browser&apos;s frame at %1 columns, as it shows the picture</translation>
    </message>
</context>
<context>
    <name>PhotoOverview</name>
    <message>
        <source>The whole photo shows here once a picture is dropped.</source>
        <translation>The whole photo shows here once a picture is dropped.</translation>
    </message>
    <message>
        <source>The whole photo: drag the marked part; the wheel changes the width</source>
        <translation>The whole photo: drag the marked part; the wheel changes the width</translation>
    </message>
</context>
<context>
    <name>LockWaitDialog</name>
    <message>
        <source>Waiting for another run</source>
        <translation>Waiting for another run</translation>
    </message>
    <message>
        <source>Another run (process %1) is using the working folders in %2.
Waiting for it to finish…</source>
        <translation>Another run (process %1) is using the working folders in %2.
Waiting for it to finish…</translation>
    </message>
    <message>
        <source>Another run is using the working folders in %1.
Waiting for it to finish…</source>
        <translation>Another run is using the working folders in %1.
Waiting for it to finish…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
