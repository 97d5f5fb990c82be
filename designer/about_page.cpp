// Filling in and writing out the About page.
#include "designer/about_page.h"

#include "designer/assets.h"
#include "platform/file.h"

namespace nerav::designer {
namespace {

// Replaced after every table key, so the version text goes in last and is never searched for table
// marks.
constexpr std::string_view kVersionMark = "{{version}}";

// The page's texts: each "{{key}}" of assets/about.html, in English and in Chinese.
struct AboutText {
  // key is the name between the braces. english or chinese is inserted as it stands, so it may
  // carry HTML markup and entities, which are not escaped.
  std::string_view key, english, chinese;
};
// Applied in table order, each key over the whole page. A text holding a later key's mark would be
// rewritten by that later pass, so none of these texts contains "{{".
constexpr AboutText kAboutTexts[] = {
    {"lang", "en", "zh-CN"},
    {"title", "About Nerav", "关于 Nerav"},
    {"fonts", "\"Segoe UI\", \"Noto Sans\", \"DejaVu Sans\", sans-serif",
     "\"微软雅黑\", \"Microsoft YaHei\", \"WenQuanYi Micro Hei\", \"Noto Sans CJK SC\", "
     "sans-serif"},
    {"heading", "Nerav Browser Theme Designer", "Nerav 浏览器主题设计器"},
    {"version_label", "Version", "版本"},
    {"intro",
     "Nerav turns one of your pictures into a browser theme package (<code>.vxtheme</code>): the "
     "picture lies behind the browser window's title bar, toolbar, tab strip and status bar.",
     "Nerav "
     "把你的一张图片做成浏览器的主题包（<code>.vxtheme</"
     "code>）：图片铺在浏览器窗口的标题栏、工具栏、标签栏和状态栏后面。"},
    {"use_heading", "How to use it", "怎样使用"},
    {"step_drop",
     "Drag a picture (JPG, PNG, BMP and so on) into the designer window, or open one with Ctrl+O. "
     "The window shows the theme's preview at once.",
     "把一张图片（JPG、PNG、BMP 等）拖进设计器窗口。窗口立即显示主题的预览。"},
    {"step_align", "Choose where the picture is anchored: left, right or centre.",
     "选择图片的对齐方式：左对齐、右对齐或居中。"},
    {"step_widths",
     "Fill in the left and right widths in pixels (265 by default): these two ends of the picture "
     "stay as they are, and the middle is tiled or stretched with the window's width.",
     "填写左、右两侧的保留宽度（单位为像素，默认 "
     "265）：图片两端这两段保持原样，中间部分随窗口宽度平铺或拉伸。"},
    {"step_tone",
     "Choose the dark tone (white window texts, for a dark picture) or the light tone (black "
     "texts, for a light picture).",
     "选择深色主题（窗口文字为白色，适合深色图片）或浅色主题（文字为黑色）。"},
    {"step_generate",
     "Press &ldquo;Click here to preview&rdquo; to see the result, then fill in the theme's name "
     "and press &ldquo;Generate&rdquo;.",
     "按“点击这里进行预览”查看效果，然后填写主题名称，按“点击这里生成”。"},
    {"where",
     "The package <code>NAME.vxtheme</code> and its 208 × 67 preview <code>NAME.jpg</code> are "
     "saved in the <code>release</code> folder of the current folder; the program then asks "
     "whether to install the theme, and &ldquo;Yes&rdquo; hands it to the browser. Working files "
     "go in the <code>temp</code> folder.",
     "生成的主题包 <code>名称.vxtheme</code> 和 208 × 67 的预览图 <code>名称.jpg</code> "
     "保存在当前文件夹下的 <code>release</code> "
     "文件夹里；程序随后询问是否安装主题，选择“是”即交给浏览器安装。工作文件放在 <code>temp</code> "
     "文件夹中。"},
    {"cli_heading", "Command line", "命令行"},
    {"picture", "PICTURE", "图片"},
    {"options", "OPTIONS", "选项"},
    {"input", "INPUT", "输入"},
    {"output", "OUTPUT", "输出"},
    {"op_args", "OP ARG...", "操作 参数..."},
    {"cli_window", ": opens the designer window, with the picture dropped.",
     "：打开设计器窗口（并导入这张图片）。"},
    {"cli_make",
     ": builds the theme package without a window (<code>nerav make --help</code> lists the "
     "options).",
     "：不开窗口，直接生成主题包（<code>nerav make --help</code> 列出选项）。"},
    {"cli_bitmap",
     ": processes a picture with the program's own picture class (<code>nerav bitmap --help</code> "
     "lists the operations).",
     "：用程序自带的图片类处理图片（<code>nerav bitmap --help</code> 列出所有操作）。"},
    {"licence_heading", "Licence", "许可证"},
    {"licence",
     "Nerav is free software: you can redistribute it and/or modify it under the terms of the GNU "
     "General Public License as published by the Free Software Foundation, either version 3 of the "
     "License, or (at your option) any later version (GPL-3.0-or-later). It is distributed in the "
     "hope that it will be useful, but <strong>without any warranty</strong>; without even the "
     "implied warranty of merchantability or fitness for a particular purpose. See the GNU General "
     "Public License for more details: ",
     "Nerav 是自由软件：你可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 "
     "版或（由你选择）任何更新的版本（GPL-3.0-or-later）再发布和修改它。发布本程序是希望它有用，但<"
     "strong>不提供任何担保</strong>，甚至不包括适销性或适用于特定用途的默示担保。详情请见 GNU "
     "通用公共许可证："},
    {"licence_end", ".", "。"},
    {"footer", "This page is installed with the program and needs no network.",
     "本页面随程序一同安装，无需联网即可查看。"},
};

// The search resumes just past the inserted text, so a text that itself contains the mark is not
// replaced again and the loop ends. Example: in "a{{x}}b{{x}}" with text "yy", the hit at 1 gives
// "ayyb{{x}}", and the next search starts at 3 and finds 4.
void ReplaceAll(std::string& page, std::string_view mark, std::string_view text) {
  for (auto at = page.find(mark); at != std::string::npos; at = page.find(mark, at + text.size())) {
    page.replace(at, mark.size(), text);
  }
}

}  // namespace

// Copies the embedded asset into a string and fills in every table key for the chosen language,
// then the version. Any language other than kEnglish gets the Chinese texts. Marks that are not in
// the table stay in the page.
std::string AboutPageHtml(std::string_view version, Language language) {
  const auto bytes = assets::AboutPageHtml();
  // The bytes are copied into a std::string so that replacements can grow or shrink it in place.
  std::string page(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (const AboutText& text : kAboutTexts) {
    // The mark is built for each key; e.g. key "title" gives "{{title}}".
    ReplaceAll(page, "{{" + std::string(text.key) + "}}",
               language == Language::kEnglish ? text.english : text.chinese);
  }
  ReplaceAll(page, kVersionMark, version);
  return page;
}

// Makes the folder, then writes about.html there and returns its path. An empty string means the
// folder or the file could not be made, so callers test for empty.
std::string WriteAboutPage(const std::string& folder, std::string_view version, Language language) {
  if (!platform::MakeFolders(folder)) return {};
  std::string path = folder + "/about.html";  // not const: it is moved out
  const std::string page = AboutPageHtml(version, language);
  // The page's chars go to the writer as bytes, together with the page size.
  const auto* data = reinterpret_cast<const std::uint8_t*>(page.data());
  if (!platform::WriteWholeFile(path, {data, page.size()})) return {};
  return path;
}

}  // namespace nerav::designer
