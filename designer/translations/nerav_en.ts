<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Messages</name>
    <message>
        <source>cannot read %1: missing, unreadable or not a picture format Nerav reads</source>
        <translation>cannot read %1: missing, unreadable or not a picture format Nerav reads</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>cannot read the picture %1: %2</translation>
    </message>
    <message>
        <source>cannot read the working picture</source>
        <translation>cannot read the working picture</translation>
    </message>
    <message>
        <source>no such file, or it cannot be opened</source>
        <translation>no such file, or it cannot be opened</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>not a picture format that can be read, or damaged</source>
        <translation>not a picture format that can be read, or damaged</translation>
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
        <source>no space left on device</source>
        <translation>no space left on device</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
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
        <source>cannot lock %1: %2</source>
        <translation>cannot lock %1: %2</translation>
    </message>
    <message>
        <source>cannot encode the preview JPEG</source>
        <translation>cannot encode the preview JPEG</translation>
    </message>
    <message>
        <source>cannot encode overlay.png</source>
        <translation>cannot encode overlay.png</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>cannot convert %1 to %2: an argument is out of range</source>
        <translation>cannot convert %1 to %2: an argument is out of range</translation>
    </message>
    <message>
        <source>converting %1 to %2 failed (code %3)</source>
        <translation>converting %1 to %2 failed (code %3)</translation>
    </message>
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
        <source>the theme name is empty</source>
        <translation>the theme name is empty</translation>
    </message>
    <message>
        <source>the theme name is longer than %1 bytes</source>
        <translation>the theme name is longer than %1 bytes</translation>
    </message>
    <message>
        <source>the theme name &quot;%1&quot; holds &quot;..&quot;</source>
        <translation>the theme name &quot;%1&quot; holds &quot;..&quot;</translation>
    </message>
    <message>
        <source>the theme name &quot;%1&quot; holds a character a file name cannot hold (one of / \ : * ? &quot; &lt; &gt; | or a control character)</source>
        <translation>the theme name &quot;%1&quot; holds a character a file name cannot hold (one of / \ : * ? &quot; &lt; &gt; | or a control character)</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>the picture (%1 x %2) is too wide to scale to %3 rows</source>
        <translation>the picture (%1 x %2) is too wide to scale to %3 rows</translation>
    </message>
    <message>
        <source>cannot set %1 in %2</source>
        <translation>cannot set %1 in %2</translation>
    </message>
    <message>
        <source>cannot cut the preview strip</source>
        <translation>cannot cut the preview strip</translation>
    </message>
    <message>
        <source>cannot pack %1: %2</source>
        <translation>cannot pack %1: %2</translation>
    </message>
    <message>
        <source>cannot pack %1</source>
        <translation>cannot pack %1</translation>
    </message>
    <message>
        <source>The release folder %1 could not be opened.</source>
        <translation>The release folder %1 could not be opened.</translation>
    </message>
    <message>
        <source>The package %1 could not be opened: no program seems to be registered for it.</source>
        <translation>The package %1 could not be opened: no program seems to be registered for it.</translation>
    </message>
    <message>
        <source>生成完毕！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>生成成功！已经保存到该文件夹的【%1.vxtheme】文件，是否安装该主题？</source>
        <translation>The theme was saved as %1.vxtheme in this folder. Install it now?</translation>
    </message>
    <message>
        <source>cannot scale the picture to %1 columns</source>
        <translation>cannot scale the picture to %1 columns</translation>
    </message>
    <message>
        <source>the top row %1 lies below the picture, which has %2 rows</source>
        <translation>the top row %1 lies below the picture, which has %2 rows</translation>
    </message>
    <message>
        <source>the left stretch width &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>the left stretch width &quot;%1&quot; is not a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>the right stretch width &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>the right stretch width &quot;%1&quot; is not a whole number from 0 to %2</translation>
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
        <source>Or drag the picture up or down in the preview&apos;s top band</source>
        <translation>Or drag the picture up or down in the preview&apos;s top band</translation>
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
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif);;All files (*)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif *.avif);;All files (*)</translation>
    </message>
    <message>
        <source>Working copy not written</source>
        <translation>Working copy not written</translation>
    </message>
</context>
<context>
    <name>nerav::designer::WindowActions</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Replace the package?</source>
        <translation>Replace the package?</translation>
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
</TS>
