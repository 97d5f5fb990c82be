// Setting up and resetting the mask on the canvas, and the About page written out.
#include "designer/canvas_setup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "designer/about_page.h"
#include "designer/assets.h"
#include "tests/designer/recording_canvas.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

using designer::Template;
using Object = RecordingCanvas::Object;

// Copies the span into a vector so EXPECT_EQ compares the contents.
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(CanvasSetupTest, SetUpCanvasPutsTheMaskOverTwoEmptyBackgroundObjects) {
  RecordingCanvas canvas;
  // SetUpCanvas returns the id of the mask object it placed, here the third object created.
  const int mask = designer::SetUpCanvas(canvas);
  // With no background picture the bottom copy stands at 574 - 0.
  const std::vector<Object> expected = {{1, Template::kBackground, 0, 0, 0},
                                        {2, Template::kBackground, 0, 574, 0},
                                        {3, Template::kMask, 0, 0, 0}};
  // Objects come back in creation order with ids 1, 2, 3, all on layer 0. Only the second
  // background object is at 574.
  EXPECT_EQ(canvas.Objects(), expected);
  EXPECT_EQ(mask, 3);
  EXPECT_EQ(canvas.TemplateBytes(Template::kMask), Bytes(designer::assets::MaskPng()));
}

TEST(CanvasSetupTest, ResetCanvasLeavesOnlyTheMaskOnLayerOne) {
  for (const designer::Language language :
       {designer::Language::kChinese, designer::Language::kEnglish}) {
    RecordingCanvas canvas;
    designer::SetUpCanvas(canvas, language);
    // The count is taken after setup, so only the reset's own template changes are counted:
    // exactly one, for the mask.
    const int changesBefore = canvas.TemplateChanges();
    const int mask = designer::ResetCanvas(canvas, language);
    // The reset clears all three objects and places a new mask with id 4, on layer 1 this time.
    EXPECT_EQ(canvas.Objects(), (std::vector<Object>{{4, Template::kMask, 0, 0, 1}}));
    EXPECT_EQ(mask, 4);
    EXPECT_EQ(canvas.TemplateChanges() - changesBefore, 1);
    // The mask picture depends on the language: Chinese uses MaskPng and English uses
    // EnglishMaskPng.
    const auto expected = language == designer::Language::kEnglish
                              ? designer::assets::EnglishMaskPng()
                              : designer::assets::MaskPng();
    EXPECT_EQ(canvas.TemplateBytes(Template::kMask), Bytes(expected));
  }
}

TEST(AboutPageTest, CarriesTheVersionEverywhereItIsNamed) {
  const std::string page = designer::AboutPageHtml("9.8.7");
  // The version passed in must appear in the page text.
  EXPECT_NE(page.find("版本 9.8.7"), std::string::npos);
  EXPECT_NE(page.find("GPL-3.0-or-later"), std::string::npos);
  // Every mark of the one page is filled in, in either language.
  for (const designer::Language language :
       {designer::Language::kChinese, designer::Language::kEnglish}) {
    const std::string filled = designer::AboutPageHtml("1", language);
    // gtest evaluates the streamed message only when the check fails, so substr runs only when
    // "{{" was found, never on npos.
    EXPECT_EQ(filled.find("{{"), std::string::npos) << filled.substr(filled.find("{{"), 40);
  }
  // The English page must declare its language in the html tag.
  EXPECT_NE(designer::AboutPageHtml("2", designer::Language::kEnglish).find("<html lang=\"en\">"),
            std::string::npos);
}

TEST(AboutPageTest, IsWrittenIntoANewFolder) {
  TempDir temp;
  // The folder is nested and does not exist yet, so WriteAboutPage must create it.
  const std::string folder = temp.File("cache/nerav");
  // The returned path is the folder plus "/about.html".
  const std::string path = designer::WriteAboutPage(folder, "1.2.3");
  ASSERT_EQ(path, folder + "/about.html");
  // Reading in binary mode keeps the bytes exact for the comparison with AboutPageHtml.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), designer::AboutPageHtml("1.2.3"));
}

TEST(AboutPageTest, AnUnwritableFolderGivesNoPath) {
  TempDir temp;
  // A plain file at "plain" means "plain/sub" cannot be a folder. The write then fails and returns
  // an empty path.
  std::ofstream(temp.File("plain")) << "a file, not a folder";
  EXPECT_EQ(designer::WriteAboutPage(temp.File("plain/sub"), "1"), "");
}

}  // namespace
}  // namespace nerav::test
