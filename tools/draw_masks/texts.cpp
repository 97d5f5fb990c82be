// The mask pictures' texts: Chinese as the window has always printed them, and English.
#include "tools/draw_masks/texts.h"

namespace nerav::masks {

// The static is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid. Its designated initializers must follow MaskTexts' member order, or it
// does not compile.
const MaskTexts& ChineseTexts() {
  // The empty suffix makes SaveMasks write this language as mask.png.
  static const MaskTexts texts{
      .suffix = QString(),
      .startLinks = {QStringLiteral("新闻"), QStringLiteral("网页"), QStringLiteral("图片"),
                     QStringLiteral("视频"), QStringLiteral("地图"), QStringLiteral("更多")},
      .searchButton = QStringLiteral("搜索"),
      .startFooter = QStringLiteral("设为首页  ·  关于  ·  帮助  ·  隐私"),
      .dropStep = QStringLiteral("把你喜欢的图片拖进这个窗口"),
      .dropHint = QStringLiteral("JPG、PNG、BMP 等常见格式都可以，宽一些的图片效果更好"),
      .optionsStep = QStringLiteral("设置下面的选项"),
      .alignHeading = QStringLiteral("图片的对齐方式"),
      .alignLeft = QStringLiteral("左对齐"),
      .alignRight = QStringLiteral("右对齐"),
      .alignCentre = QStringLiteral("居中"),
      .stretchLeft = QStringLiteral("左侧保留"),
      .stretchRight = QStringLiteral("右侧保留"),
      .stretchUnit = QStringLiteral("px"),
      .stretchHint = QStringLiteral("两端按原样保留，中间部分随窗口平铺"),
      .toneDark = QStringLiteral("深色主题"),
      .toneLight = QStringLiteral("浅色主题"),
      .toneHint = QStringLiteral("色调：深色图片配白色文字，浅色图片配黑色文字"),
      .generateStep = QStringLiteral("生成主题包"),
      .themeName = QStringLiteral("主题名称"),
      .themeNameHint = QStringLiteral("主题包保存在 release 文件夹中"),
  };
  return texts;
}

// The "_en" suffix makes SaveMasks write mask_en.png. The six startLinks fill the six 46 px slots
// that DrawStartPage lays out.
const MaskTexts& EnglishTexts() {
  static const MaskTexts texts{
      .suffix = QStringLiteral("_en"),
      .startLinks = {QStringLiteral("News"), QStringLiteral("Web"), QStringLiteral("Images"),
                     QStringLiteral("Videos"), QStringLiteral("Maps"), QStringLiteral("More")},
      .searchButton = QStringLiteral("Search"),
      .startFooter = QStringLiteral("Home page  ·  About  ·  Help  ·  Privacy"),
      .dropStep = QStringLiteral("Drag a picture you like into this window"),
      .dropHint =
          QStringLiteral("JPG, PNG, BMP and other common formats; wider pictures look best"),
      .optionsStep = QStringLiteral("Set the options below"),
      .alignHeading = QStringLiteral("Where the picture is anchored"),
      .alignLeft = QStringLiteral("Left"),
      .alignRight = QStringLiteral("Right"),
      .alignCentre = QStringLiteral("Centre"),
      .stretchLeft = QStringLiteral("Left"),
      .stretchRight = QStringLiteral("Right"),
      .stretchUnit = QStringLiteral("px"),
      .stretchHint = QStringLiteral("kept whole at each end; the middle is tiled"),
      .toneDark = QStringLiteral("Dark"),
      .toneLight = QStringLiteral("Light"),
      .toneHint = QStringLiteral("Tone: white texts for a dark picture, black for a light one"),
      .generateStep = QStringLiteral("Build the theme package"),
      .themeName = QStringLiteral("Name"),
      .themeNameHint = QStringLiteral("saved in the release folder"),
  };
  // Each call returns the same object, built on the first call.
  return texts;
}

}  // namespace nerav::masks
