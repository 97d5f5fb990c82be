// The window in each language: every text of the form, the mask pictures with their printed
// texts, the About page, Qt's own dialog texts, a failed drop's message, the notes about a
// dropped picture and the question after generating; under English no Chinese text anywhere the
// user can see.
#include "designer/language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "bitmap/bitmap.h"
#include "designer/about_page.h"
#include "designer/assets.h"
#include "designer/contrast.h"
#include "designer/messages.h"
#include "designer/size_notes.h"
#include "designer/start.h"
#include "designer/window.h"
#include "designer/window_actions.h"
#include "designer/work_lock.h"
#include "platform/qt/sprite_canvas.h"
#include "tests/designer/qt_application.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

using designer::Language;

// One case per language: the expected texts are compared either in full or, for the fields marked
// as a start, as a prefix of the longer message. The name is what InstallLanguage and --lang
// receive.
struct LanguageCase {
  const char* name;  // as --lang takes it
  Language language;
  const char* title;
  const char* preview;
  const char* generate;
  const char* about;
  const char* unreadable;  // the start of the message of a drop that is no picture
  const char* problemTitle;
  const char* question;  // after generating "T": its start, before the package's path
  const char* questionTitle;
  const char* qtYes;  // Qt's own Yes button
};

// GoogleTest prints a parameter with this, so failures show "en" or "zh_CN" instead of the
// struct's raw bytes.
void PrintTo(const LanguageCase& which, std::ostream* out) {
  *out << which.name;
}

// The two languages the window supports. The qtYes column proves Qt's own catalogue was installed
// beside the program's.
const LanguageCase kCases[] = {
    {"en", Language::kEnglish, "Nerav Browser Theme Designer", "Click here to preview", "Generate",
     "About this program", "Cannot read the picture ", "Cannot use this picture",
     "The theme package was saved as:\n", "Done!", "&Yes"},
    {"zh_CN", Language::kChinese, "Nerav 浏览器主题设计器", "点击这里进行预览", "点击这里生成",
     "关于本软件", "无法读取", "无法使用这张图片", "生成成功！主题包已保存为：\n", "生成完毕！",
     "是(&Y)"},
};

// A QString is scanned one UTF-16 unit at a time. 0x2E80 to 0x9FFF takes in the CJK radicals,
// punctuation and unified ideographs; 0xFF00 to 0xFFEF takes in the full-width forms. So "是(&Y)"
// returns true on its first unit, and a stray full-width colon alone also counts as Chinese.
bool HoldsChinese(const QString& text) {
  for (const QChar ch : text) {
    const char16_t code = ch.unicode();
    if ((code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF)) return true;
  }
  return false;
}

// Every text a user can see on the window and its controls.
QStringList VisibleTexts(const QWidget& window) {
  // The list starts with the window title. Empty strings are kept, which is harmless because
  // HoldsChinese is false on them.
  QStringList texts{window.windowTitle()};
  // findChildren searches recursively, so controls nested in layouts and group boxes are covered
  // too.
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    texts << widget->toolTip() << widget->statusTip() << widget->whatsThis()
          << widget->accessibleName();
    // qobject_cast yields null for other types, so each widget adds only the texts its own kinds
    // carry.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      texts << edit->text() << edit->placeholderText();
    }
  }
  return texts;
}

// Records the titles and texts the desktop is given.
class RecordingDesktop : public designer::Desktop {
 public:
  // Succeeds without opening anything, so no test ever launches a program.
  bool Open(const std::string&) override { return true; }
  // Always answers No, so a generated package is never installed. Each question, including the one
  // asked before replacing a package, is still recorded.
  bool AskYesNo(const std::string& text, const std::string& title) override {
    asked.push_back({title, text});
    return false;
  }
  void Tell(const std::string& text, const std::string& title, bool) override {
    told.push_back({title, text});
  }
  std::vector<std::pair<std::string, std::string>> asked, told;
};

// Installs the case's language before the window is made, and puts Chinese back afterwards.
struct WithLanguage : WithApplication {
  // Base classes are built before LanguageTest's members: WithApplication first, then this
  // install. The window made afterwards therefore comes up in the case's language.
  explicit WithLanguage(const LanguageCase& which) {
    designer::InstallLanguage(QString::fromUtf8(which.name));
  }
  // Restores Chinese after the window is destroyed, so later tests do not inherit English.
  ~WithLanguage() { designer::InstallLanguage(QStringLiteral("zh_CN")); }
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase>, public WithLanguage {
 protected:
  // The recorder is wrapped in a TranslatingDesktop, so it receives texts after translation. The
  // raw pointer stays valid because ownership passes to the actions, which the window owns.
  LanguageTest() : WithLanguage(GetParam()) {
    auto recording = std::make_unique<RecordingDesktop>();
    desktop = recording.get();
    actions = new designer::WindowActions(
        window, std::make_unique<designer::TranslatingDesktop>(std::move(recording)),
        designer::WorkPaths(dir.path().string()));
  }

  QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
  template <class Control>
  Control* Find(const char* name) {
    // Looks up a control by its object name. The result is null when the name is missing or the
    // control is of another type.
    return window.findChild<Control*>(QString::fromUtf8(name));
  }

  // Declared before the window, so the folder outlives the window and its actions, which work
  // inside it.
  TempDir dir;
  designer::NeravUI window;
  RecordingDesktop* desktop = nullptr;
  designer::WindowActions* actions = nullptr;  // owned by the window
};

TEST_P(LanguageTest, EveryTextOfTheFormIsInTheLanguage) {
  EXPECT_EQ(window.windowTitle(), Text(GetParam().title));
  // The object names are internal identifiers and stay Chinese in every language; only the texts
  // are checked.
  EXPECT_EQ(Find<QPushButton>("超级按钮2")->text(), Text(GetParam().preview));
  EXPECT_EQ(Find<QPushButton>("超级按钮1")->text(), Text(GetParam().generate));
  EXPECT_EQ(Find<QPushButton>("超级按钮3")->text(), Text(GetParam().about));
  // The buttons and boxes the actions add: in the language as well.
  for (const char* name : {"openPicture", "changeWorkFolder", "keepWorkingFiles"}) {
    const auto* button = Find<QAbstractButton>(name);
    ASSERT_NE(button, nullptr) << name;
    // These controls must hold Chinese exactly when Chinese is installed and none under English.
    EXPECT_EQ(HoldsChinese(button->text()), GetParam().language == Language::kChinese) << name;
  }
  // Under English, every text any control can show is scanned, catching anything left
  // untranslated.
  if (GetParam().language == Language::kEnglish) {
    for (const QString& text : VisibleTexts(window))
      EXPECT_FALSE(HoldsChinese(text)) << text.toStdString();
  }
}

TEST_P(LanguageTest, TheCanvasShowsTheMaskOfTheLanguage) {
  const bool english = GetParam().language == Language::kEnglish;
  const auto bytes = english ? designer::assets::EnglishMaskPng() : designer::assets::MaskPng();
  const auto other = english ? designer::assets::MaskPng() : designer::assets::EnglishMaskPng();
  QImage mask, otherMask;
  ASSERT_TRUE(mask.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"));
  ASSERT_TRUE(otherMask.loadFromData(other.data(), static_cast<int>(other.size()), "PNG"));
  const auto* canvas = Find<platform::SpriteCanvas>("动画框1");
  ASSERT_NE(canvas, nullptr);
  // The composed image shows the mask drawn over the picture area.
  const QImage& shown = canvas->Composition();
  int opaque = 0;
  int unlikeTheOther = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      // Only fully opaque mask pixels are compared; translucent ones blend with whatever lies
      // beneath.
      if (qAlpha(mask.pixel(x, y)) != 255) continue;
      ASSERT_EQ(shown.pixel(x, y), mask.pixel(x, y)) << x << "," << y;
      ++opaque;
      if (otherMask.pixel(x, y) != mask.pixel(x, y)) ++unlikeTheOther;
    }
  }
  // 924 × 400 = 369,600 pixels: the comparison must cover most of the mask, not a handful of
  // pixels.
  EXPECT_GT(opaque, 924 * 400);
  // More than 1000 opaque pixels must differ from the other language's mask, which proves the
  // right mask was chosen and not the other.
  EXPECT_GT(unlikeTheOther, 1000);  // the printed texts differ between the languages
}

TEST_P(LanguageTest, AboutPageIsInTheLanguage) {
  // The version string given must appear in the page whatever the language.
  const QString page = QString::fromStdString(designer::AboutPageHtml("9.9", GetParam().language));
  EXPECT_TRUE(page.contains(QStringLiteral("9.9")));
  EXPECT_EQ(HoldsChinese(page), GetParam().language == Language::kChinese);
}

TEST_P(LanguageTest, QtDialogsSpeakTheLanguage) {
  // "QPlatformTheme" is Qt's translation context for standard buttons. English leaves "&Yes"
  // unchanged.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), Text(GetParam().qtYes));
}

TEST_P(LanguageTest, FailedDropIsToldInTheLanguage) {
  const std::string file = dir.File("notes.txt");
  { std::ofstream(file) << "not a picture"; }
  actions->Drop({file});
  ASSERT_EQ(desktop->told.size(), 1U);
  const auto& [title, text] = desktop->told.front();
  EXPECT_EQ(QString::fromStdString(title), Text(GetParam().problemTitle));
  EXPECT_TRUE(QString::fromStdString(text).startsWith(Text(GetParam().unreadable))) << text;
  // The message must name the dropped file by its path.
  EXPECT_NE(text.find(file), std::string::npos) << text;
  if (GetParam().language == Language::kEnglish)
    EXPECT_FALSE(HoldsChinese(QString::fromStdString(text)));
  else
    EXPECT_TRUE(HoldsChinese(QString::fromStdString(text)));
}

TEST_P(LanguageTest, QuestionAfterGeneratingIsInTheLanguage) {
  // A picture 67 rows high, large enough to generate from without a failure.
  ASSERT_TRUE(MakeCoded(67, 300).SaveBmp(dir.File("a.bmp")));
  actions->Drop({dir.File("a.bmp")});
  Find<QLineEdit>("编辑框3")->setText(QStringLiteral("T"));
  actions->Generate();
  ASSERT_EQ(desktop->asked.size(), 1U);
  EXPECT_EQ(QString::fromStdString(desktop->asked[0].first), Text(GetParam().questionTitle));
  const QString question = QString::fromStdString(desktop->asked[0].second);
  EXPECT_TRUE(question.startsWith(Text(GetParam().question))) << desktop->asked[0].second;
  // The package's path is followed by a newline because the question continues after it.
  EXPECT_TRUE(question.contains(QStringLiteral("/release/T.vxtheme\n")))
      << desktop->asked[0].second;
  // Generating again asks before replacing, in the same language.
  actions->Generate();
  ASSERT_EQ(desktop->asked.size(), 2U);
  for (const std::string& text : {desktop->asked[1].first, desktop->asked[1].second}) {
    EXPECT_EQ(HoldsChinese(QString::fromStdString(text)), GetParam().language == Language::kChinese)
        << text;
  }
}

// The notes beside the picture controls after a drop of a small picture: its contrast with the
// place's name, and what the browser shows of it.
TEST_P(LanguageTest, PictureNotesAreInTheLanguage) {
  ASSERT_TRUE(MakeCoded(20, 50).SaveBmp(dir.File("small.bmp")));
  actions->Drop({dir.File("small.bmp")});
  // A small picture is accepted without a message; it only produces the two notes.
  ASSERT_TRUE(desktop->told.empty());
  const auto* contrast = window.findChild<QLabel*>(QStringLiteral("textContrast"));
  const auto* fit = window.findChild<QLabel*>(QStringLiteral("pictureFitNote"));
  ASSERT_TRUE(contrast != nullptr && fit != nullptr);
  for (const QString& text : {contrast->text(), fit->text()}) {
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(HoldsChinese(text), GetParam().language == Language::kChinese) << text.toStdString();
  }
  if (GetParam().language == Language::kEnglish) {
    for (const QString& text : VisibleTexts(window))
      EXPECT_FALSE(HoldsChinese(text)) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) {
                           // Names the instances English and Chinese instead of by index.
                           return param.param.language == Language::kEnglish ? "English"
                                                                             : "Chinese";
                         });

// Sentences that reach the window as text (the desktop's answers) with their names and numbers
// carried over; a text outside the catalogue stays as it is.
TEST(TranslateMessageTest, CarriesNamesAndNumbersIntoChinese) {
  // A QApplication must exist before a translator can be installed.
  TestApplication();
  designer::InstallLanguage(QStringLiteral("zh_CN"));
  // Each pair is an English sentence and its expected result. Paths with colons, such as "a: b/",
  // and a literal "%1 %2" pass through unchanged. A sentence with extra text after a known one, or
  // one missing from the catalogue, stays in English.
  const std::pair<const char*, const char*> cases[] = {
      {"The package /r/T.vxtheme could not be opened: no program is set to open this kind of "
       "file.",
       "无法打开主题包 /r/T.vxtheme：没有设置能打开这类文件的程序。"},
      {"The folder /r/ could not be opened: gio: No application is registered.",
       "无法打开文件夹 /r/：gio: No application is registered。"},
      {"The folder a: b/ could not be opened: c: d.", "无法打开文件夹 a: b/：c: d。"},
      {"The folder a %1 %2/ could not be opened.", "无法打开文件夹 a %1 %2/。"},
      {"a sentence the catalogue does not hold", "a sentence the catalogue does not hold"},
      {"The folder r/ could not be opened. Something else.",
       "The folder r/ could not be opened. Something else."},
      {"cannot read", "cannot read"},
  };
  for (const auto& [english, chinese] : cases) {
    EXPECT_EQ(designer::TranslateMessage(english), QString::fromUtf8(chinese)) << english;
  }
}

// The plain code's sentence values (the notes on sizes, the colours a package lacks, the tone
// chosen, the wait for another run): the same words in English, and in Chinese in the window and
// on the command line, with their names and numbers carried over.
TEST(TranslatedTest, SentenceValuesInEnglishAndChinese) {
  TestApplication();
  // 3840 / 50 = 76.8, the enlargement the note prints with one decimal.
  const designer::SizeFacts enlarged{.ownWidth = 50, .width = 3840, .height = 1536};
  // 265 + 265 = 530 exceeds 529, so no middle strip is left. Because flattened is set, a second
  // note about transparency follows.
  const designer::SizeFacts narrow{.ownWidth = 529,
                                   .width = 529,
                                   .height = 100,
                                   .stretchLeft = 265,
                                   .stretchRight = 265,
                                   .flattened = true};
  // A ratio of 3.2 is printed as 3.20:1, with two decimals.
  designer::ToneChoice dark;
  dark.dark = true;
  dark.darkTone.worst = designer::PlaceContrast{.place = "title", .ratio = 3.2};
  // Left default, the choice is light and measured nothing, which yields the second tone sentence.
  const designer::ToneChoice unmeasured;
  struct Case {
    designer::Sentence sentence;
    const char* english;
    const char* chinese;
  };
  const Case cases[] = {
      {designer::NoteOddSizes(enlarged).at(0),
       "The picture is enlarged 76.8 times, from 50 to 3840 pixels wide: it will look soft.",
       "图片放大了 76.8 倍（宽度从 50 像素到 3840 像素），看起来会发虚。"},
      {designer::NoteOddSizes(narrow).at(0),
       "The stretch widths 265 + 265 are wider than the picture (529 pixels): no middle strip is "
       "left to stretch.",
       "两侧保留宽度 265 + 265 超过了图片宽度（529 像素）：中间没有可以平铺的部分。"},
      {designer::NoteOddSizes(narrow).at(1), "Transparent parts of the picture were laid on white.",
       "图片的透明部分已铺上白色背景。"},
      {designer::DescribeKeptColours({designer::ColourKey::kTabs}),
       "The package's overlay.ini holds no #RRGGBB colour for tabbar_text_color: the template's "
       "colour is kept.",
       "主题包的 overlay.ini 没有为 tabbar_text_color 给出 #RRGGBB 颜色：保留模板的颜色。"},
      {designer::DescribeToneChoice(dark), "tone dark, worst text contrast 3.20:1 at the title",
       "色调：深色，最低文字对比度 3.20:1，位于 title"},
      {designer::DescribeToneChoice(unmeasured),
       "tone light, nothing measured: the picture reaches no text place",
       "色调：浅色，未能测量：图片没有覆盖任何文字位置"},
      {designer::DescribeWaiting({.pid = 4321, .folder = "a%1\nb/"}),
       "another run (process 4321) is using the working folders in a%1\\nb/; waiting for it",
       "另一个正在运行的任务（进程 4321）正在使用 a%1\\nb/ 中的工作文件夹；正在等待它结束"},
      {designer::DescribeWaiting({.folder = "release/"}),
       "another run is using the working folders in release/; waiting for it",
       "另一个正在运行的任务正在使用 release/ 中的工作文件夹；正在等待它结束"},
  };
  // Returns a function from an English template to its Chinese template, used without the window's
  // installed translator.
  const auto commandLine = designer::CommandLineTranslator("zh_CN");
  ASSERT_TRUE(commandLine);
  // Each sentence is checked four ways: plain English, translated under en, translated under
  // zh_CN, and through the command-line translator with FillMarks.
  for (const Case& c : cases) {
    EXPECT_EQ(designer::English(c.sentence), c.english);
    designer::InstallLanguage(QStringLiteral("en"));
    EXPECT_EQ(designer::Translated(c.sentence).toStdString(), c.english);
    // Chinese is reinstalled before the last two checks and is left installed when the loop ends.
    designer::InstallLanguage(QStringLiteral("zh_CN"));
    EXPECT_EQ(designer::Translated(c.sentence).toStdString(), c.chinese) << c.english;
    EXPECT_EQ(designer::FillMarks(commandLine(c.sentence.english), c.sentence.values), c.chinese);
  }
}

TEST(ChooseLanguageTest, LangThenLanguageThenLocale) {
  // An explicit argument wins over LANGUAGE.
  qputenv("LANGUAGE", "de:zh_TW:en");
  EXPECT_EQ(designer::ChooseLanguage("en"), QStringLiteral("en"));
  // de is skipped and zh_TW is taken as zh_CN.
  EXPECT_EQ(designer::ChooseLanguage(""), QStringLiteral("zh_CN"));
  qputenv("LANGUAGE", "fr:en_GB");
  // fr is skipped and en_GB is taken as en.
  EXPECT_EQ(designer::ChooseLanguage(""), QStringLiteral("en"));
  qputenv("LANGUAGE", "fr");
  // With no usable LANGUAGE entry, the choice falls back to the system locale: Chinese gives
  // zh_CN, anything else gives en.
  const QString byLocale = QLocale::system().language() == QLocale::Chinese
                               ? QStringLiteral("zh_CN")
                               : QStringLiteral("en");
  EXPECT_EQ(designer::ChooseLanguage(""), byLocale);
  // Unset so that later tests see the system's own environment.
  qunsetenv("LANGUAGE");
}

}  // namespace
}  // namespace nerav::test
