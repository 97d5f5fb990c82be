// Every failure of the draft in words: the command line's English line (DescribeFailure), the
// window's sentence in English and in Chinese (FailureText), and the command line's Chinese line
// from the same catalogue; the system's causes by their errno.
#include "designer/failure_text.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QCoreApplication>
#include <cerrno>
#include <set>

#include "designer/language.h"
#include "designer/start.h"
#include "tests/designer/qt_application.h"

namespace nerav::test {
namespace {

using designer::DraftFailure;
using designer::DraftProblem;

struct FailureCase {
  // Each case sets only the fields its texts need. Unset fields keep their defaults, which select
  // the forms without a cause, e.g. "cannot create the folder d/temp/".
  DraftFailure failure;
  const char* english;  // the command line's line
  const char* window;   // the window's sentence in English
  const char* chinese;  // the window's sentence in Chinese
};

// Package path shared by every package case, so their texts differ only in the cause.
const std::string kPackage = "t.vxtheme";

// The catalogue covers at least one case for each problem, as the coverage loop checks. Some
// problems appear twice, with and without a system cause. Control characters in names and paths
// appear escaped in every language ("\n", "\x1B"). The English line and the window can word the
// same cause differently: EPERM reads "operation not permitted" on the command line but
// "permission denied" in the window. For ZIP_ER_INTERNAL, the line uses the ZIP library's own text
// while the window gives its code, 20.
const FailureCase kCases[] = {
    {{.problem = DraftProblem::kNoPicture},
     "no picture is open",
     "No picture is open: drop a picture first.",
     "还没有打开图片：请先拖入一张图片。"},
    {{.problem = DraftProblem::kPictureUnreadable,
      .path = "p/a.png",
      .readStatus = platform::PictureReadStatus::kNoPermission},
     "cannot read the picture p/a.png: permission denied",
     "Cannot read the picture p/a.png: permission denied.",
     "无法读取图片 p/a.png：没有权限。"},
    {{.problem = DraftProblem::kStretchNotWhole,
      .text = "12abc",
      .side = designer::Side::kRight,
      .limit = 100000},
     "the right stretch width \"12abc\" is not a whole number from 0 to 100000",
     "The right margin \"12abc\" is not a whole number from 0 to 100000.",
     "右侧保留宽度“12abc”不是 0 到 100000 之间的整数。"},
    {{.problem = DraftProblem::kNameEmpty},
     "the theme name is empty",
     "The theme name is empty.",
     "主题名称为空。"},
    {{.problem = DraftProblem::kNameTooLong, .limit = 200},
     "the theme name is longer than 200 bytes",
     "The theme name is longer than 200 bytes.",
     "主题名称超过 200 字节。"},
    {{.problem = DraftProblem::kNameHoldsDots, .text = "a..b"},
     "the theme name \"a..b\" holds \"..\"",
     "The theme name \"a..b\" holds \"..\".",
     "主题名称“a..b”含有“..”。"},
    {{.problem = DraftProblem::kNameForbiddenCharacter, .text = "a\nb"},
     "the theme name \"a\\nb\" holds a character a file name cannot hold (one of / \\ : * ? \" < > "
     "| or a control character)",
     "The theme name \"a\\nb\" holds a character a file name cannot hold (one of / \\ : * ? \" < > "
     "| or a control character).",
     "主题名称“a\\nb”含有文件名不能使用的字符（/ \\ : * ? \" < > | 之一或控制字符）。"},
    {{.problem = DraftProblem::kCannotScale, .value = 0, .limit = 30000},
     "cannot scale the picture to 0 columns",
     "Cannot scale the picture to 0 columns: widths from 1 to 30000 can be chosen.",
     "无法把图片缩放到 0 列宽：可选宽度为 1 到 30000 列。"},
    {{.problem = DraftProblem::kTopRowBelowPicture, .value = 500, .limit = 300},
     "the top row 500 lies below the picture, which has 300 rows",
     "The top row 500 lies below the picture: rows 0 to 299 can be chosen.",
     "起始行 500 超出了图片：可选第 0 到 299 行。"},
    {{.problem = DraftProblem::kLeftColumnPastPicture, .value = 90, .limit = 80},
     "the first column 90 lies right of the picture, which has 80 columns",
     "The first column 90 lies right of the picture: columns 0 to 79 can be chosen.",
     "起始列 90 超出了图片：可选第 0 到 79 列。"},
    {{.problem = DraftProblem::kPackageUnreadable, .path = kPackage},
     "cannot read the package t.vxtheme: no such file, or it cannot be opened",
     "Cannot read the package t.vxtheme: no such file, or it cannot be opened.",
     "无法读取主题包 t.vxtheme：文件不存在或无法打开。"},
    {{.problem = DraftProblem::kPackageDamaged, .path = kPackage},
     "cannot open the package t.vxtheme: it is not a ZIP archive, or it is damaged",
     "Cannot open the package t.vxtheme: it is not a ZIP archive, or it is damaged.",
     "无法打开主题包 t.vxtheme：不是 ZIP 压缩包，或已损坏。"},
    {{.problem = DraftProblem::kPackageTooLarge, .path = kPackage, .text = "overlay.png"},
     "cannot open the package t.vxtheme: its entry \"overlay.png\" is too large",
     "Cannot open the package t.vxtheme: its entry \"overlay.png\" is too large.",
     "无法打开主题包 t.vxtheme：其中的“overlay.png”太大。"},
    {{.problem = DraftProblem::kPackageOtherEntries, .path = kPackage, .text = "x.txt"},
     "cannot open the package t.vxtheme: it holds \"x.txt\", but a theme package holds only "
     "overlay.png and overlay.ini",
     "Cannot open the package t.vxtheme: it holds \"x.txt\", but a theme package holds only "
     "overlay.png and overlay.ini.",
     "无法打开主题包 t.vxtheme：其中有“x.txt”，而主题包只应包含 overlay.png 和 overlay.ini。"},
    {{.problem = DraftProblem::kPackageIniUnreadable, .path = kPackage, .text = "overlay"},
     "cannot open the package t.vxtheme: its overlay.ini has no readable overlay",
     "Cannot open the package t.vxtheme: its overlay.ini has no readable overlay.",
     "无法打开主题包 t.vxtheme：其 overlay.ini 中没有可读的 overlay。"},
    {{.problem = DraftProblem::kPackagePictureUnreadable,
      .path = kPackage,
      .readStatus = platform::PictureReadStatus::kTooDemanding},
     "cannot open the package t.vxtheme: its overlay.png cannot be read (the picture is damaged "
     "or too demanding)",
     "Cannot open the package t.vxtheme: its overlay.png cannot be read (the picture is damaged "
     "or too demanding).",
     "无法打开主题包 t.vxtheme：无法读取其 overlay.png（图片已损坏或要求过高）。"},
    {{.problem = DraftProblem::kOutOfMemory},
     "not enough memory",
     "Not enough memory.",
     "内存不足。"},
    {{.problem = DraftProblem::kCannotCreateFolder, .path = "d/temp/", .error = ENOTDIR},
     "cannot create the folder d/temp/: not a directory",
     "Cannot create the folder d/temp/: a part of the path is not a folder.",
     "无法创建文件夹 d/temp/：路径中有一部分不是文件夹。"},
    {{.problem = DraftProblem::kCannotCreateFolder, .path = "d/temp/"},
     "cannot create the folder d/temp/",
     "Cannot create the folder d/temp/.",
     "无法创建文件夹 d/temp/。"},
    {{.problem = DraftProblem::kCannotWrite, .path = "temp/temp.bmp", .error = ENOSPC},
     "cannot write temp/temp.bmp: no space left on device",
     "Cannot write temp/temp.bmp: no space left on device.",
     "无法写入 temp/temp.bmp：磁盘空间不足。"},
    {{.problem = DraftProblem::kCannotWrite, .path = "a\x1b[31m.bmp"},
     "cannot write a\\x1B[31m.bmp",
     "Cannot write a\\x1B[31m.bmp.",
     "无法写入 a\\x1B[31m.bmp。"},
    {{.problem = DraftProblem::kCannotReplace, .path = "release/J.jpg", .error = EISDIR},
     "cannot write release/J.jpg: is a directory",
     "Cannot put release/J.jpg in place: a folder stands in its place.",
     "无法保存 release/J.jpg：那里已有一个同名文件夹。"},
    {{.problem = DraftProblem::kCannotReplace, .path = "release/J.jpg"},
     "cannot write release/J.jpg",
     "Cannot put release/J.jpg in place.",
     "无法保存 release/J.jpg。"},
    {{.problem = DraftProblem::kCannotEncodePng},
     "cannot encode overlay.png",
     "Cannot make the package picture overlay.png.",
     "无法生成主题图片 overlay.png。"},
    {{.problem = DraftProblem::kCannotPack,
      .path = "release/T.vxtheme",
      .value = ZIP_ER_WRITE,
      .error = EFBIG},
     "cannot pack release/T.vxtheme: file too large",
     "Cannot pack release/T.vxtheme: file too large.",
     "无法打包 release/T.vxtheme：文件过大。"},
    {{.problem = DraftProblem::kCannotPack, .path = "release/T.vxtheme", .value = ZIP_ER_INTERNAL},
     "cannot pack release/T.vxtheme: Internal error",
     "Cannot pack release/T.vxtheme: the ZIP library failed with code 20.",
     "无法打包 release/T.vxtheme：ZIP 库出错（代码 20）。"},
    {{.problem = DraftProblem::kPreviewTooWide, .value = 50000, .limit = 10},
     "the picture (50000 x 10) is too wide to scale to 67 rows",
     "The picture (50000 x 10) is too wide to scale to 67 rows for the preview JPEG.",
     "图片（50000 × 10）太宽，无法缩放到 67 像素高来生成预览图。"},
    {{.problem = DraftProblem::kCannotCutPreview},
     "cannot cut the preview strip",
     "Cannot cut the strip of the preview JPEG.",
     "无法裁出预览图。"},
    {{.problem = DraftProblem::kCannotEncodeJpeg},
     "cannot encode the preview JPEG",
     "Cannot make the preview JPEG.",
     "无法生成预览图（JPEG）。"},
    {{.problem = DraftProblem::kCannotUseFolder, .path = "locked/release/", .error = EACCES},
     "cannot write in the folder locked/release/: permission denied",
     "Cannot write in the folder locked/release/: permission denied.",
     "无法写入文件夹 locked/release/：没有权限。"},
    {{.problem = DraftProblem::kCannotUseFolder, .path = "locked/release/", .error = EPERM},
     "cannot write in the folder locked/release/: operation not permitted",
     "Cannot write in the folder locked/release/: permission denied.",
     "无法写入文件夹 locked/release/：没有权限。"},
    {{.problem = DraftProblem::kCannotUseFolder, .path = "locked/release/"},
     "cannot write in the folder locked/release/",
     "Cannot write in the folder locked/release/.",
     "无法写入文件夹 locked/release/。"},
    // A cause without a phrase of its own is said in the system's words.
    {{.problem = DraftProblem::kCannotLock, .path = "r/.nerav.lock", .error = ENOLCK},
     "cannot lock r/.nerav.lock: no locks available",
     "Cannot lock r/.nerav.lock: no locks available.",
     "无法锁定 r/.nerav.lock：no locks available。"},
    {{.problem = DraftProblem::kCannotLock, .path = "r/.nerav.lock"},
     "cannot lock r/.nerav.lock",
     "Cannot lock r/.nerav.lock.",
     "无法锁定 r/.nerav.lock。"},
    {{.problem = DraftProblem::kLockTimedOut, .path = "stopped/", .value = 4242, .limit = 2},
     "another run (process 4242) is still using the working folders in stopped/ after 2 s of "
     "waiting",
     "Another run (process 4242) is still using the working folders in stopped/ after 2 s of "
     "waiting.",
     "已等待 2 秒，另一个正在运行的任务（进程 4242）仍在使用 stopped/ 中的工作文件夹。"},
    {{.problem = DraftProblem::kLockTimedOut, .path = "stopped/", .limit = 2},
     "another run is still using the working folders in stopped/ after 2 s of waiting",
     "Another run is still using the working folders in stopped/ after 2 s of waiting.",
     "已等待 2 秒，另一个正在运行的任务仍在使用 stopped/ 中的工作文件夹。"},
    {{.problem = DraftProblem::kLockWaitInterrupted},
     "interrupted while waiting",
     "Interrupted while waiting for the working folders.",
     "等待工作文件夹时被中断。"},
    {{.problem = DraftProblem::kInterrupted},
     "interrupted; nothing was replaced",
     "Interrupted; nothing was replaced.",
     "已中断；没有替换任何文件。"},
};

// The common causes of a failed write, each with a phrase of its own in both languages.
struct CauseCase {
  // errno value placed in a kCannotWrite failure.
  int error;
  // Phrase after "Cannot write x.bmp: " in English.
  const char* window;
  // Same phrase in Chinese, before the full-width stop.
  const char* chinese;
};

// EACCES and EPERM share one phrase in both languages. ENOLCK is absent from this table and is
// said in the system's own words.
const CauseCase kCauses[] = {
    {ENOSPC, "no space left on device", "磁盘空间不足"},
    {EACCES, "permission denied", "没有权限"},
    {EPERM, "permission denied", "没有权限"},
    {EFBIG, "file too large", "文件过大"},
    {EROFS, "read-only file system", "文件系统是只读的"},
    {ENOENT, "no such file or folder", "文件或文件夹不存在"},
    {ENOTDIR, "a part of the path is not a folder", "路径中有一部分不是文件夹"},
    {EISDIR, "a folder stands in its place", "那里已有一个同名文件夹"},
    {EDQUOT, "disk quota exceeded", "超出了磁盘配额"},
    {ENOMEM, "not enough memory", "内存不足"},
};

class FailureTextTest : public ::testing::Test {
 protected:
  // Makes sure the Qt application exists before FailureText and InstallLanguage are used.
  void SetUp() override { TestApplication(); }
  // Restores English after each test, so a test that ended in Chinese does not change the language
  // of the tests that follow.
  void TearDown() override { designer::InstallLanguage(QStringLiteral("en")); }

  // Installs the language before each call. The sentence therefore depends only on the argument,
  // not on which language the previous call left installed.
  static QString Window(const DraftFailure& failure, const char* language) {
    designer::InstallLanguage(QString::fromLatin1(language));
    return designer::FailureText(failure);
  }
};

TEST_F(FailureTextTest, EveryProblemInEnglishAndChinese) {
  // Returns a callable for zh_CN but an empty one for "en", because English command lines are
  // written by DescribeFailure.
  const auto chineseLine = designer::CommandLineFailureText("zh_CN");
  ASSERT_TRUE(chineseLine);
  EXPECT_FALSE(designer::CommandLineFailureText("en"));  // English: DescribeFailure says it
  // Collects the problems the catalogue reaches, checked for gaps after the loop.
  std::set<DraftProblem> covered;
  for (const FailureCase& c : kCases) {
    covered.insert(c.failure.problem);
    // The English command-line line comes straight from the failure, with no language installed.
    const std::string english = designer::DescribeFailure(c.failure);
    EXPECT_EQ(english, c.english);
    EXPECT_EQ(Window(c.failure, "en"), QString::fromUtf8(c.window)) << english;
    const QString chinese = QString::fromUtf8(c.chinese);
    // Same failure rendered after switching to zh_CN. Its text also serves as the base for the
    // Chinese command-line line.
    EXPECT_EQ(Window(c.failure, "zh_CN"), chinese) << english;
    // The command line says the window's sentence, without its full stop.
    EXPECT_EQ(chineseLine(c.failure), chinese.chopped(1).toStdString()) << english;
  }
  // Treats the values 0 through kInterrupted as the full set of problems. Each must appear in at
  // least one case; the failure message names the missing value.
  for (int problem = 0; problem <= static_cast<int>(DraftProblem::kInterrupted); ++problem) {
    EXPECT_TRUE(covered.contains(static_cast<DraftProblem>(problem))) << "problem " << problem;
  }
}

TEST_F(FailureTextTest, CommonSystemCausesHaveTheirOwnPhrase) {
  for (const CauseCase& c : kCauses) {
    // Every cause goes through the same kCannotWrite failure, so only the phrase after the colon
    // differs.
    const DraftFailure failure{
        .problem = DraftProblem::kCannotWrite, .path = "x.bmp", .error = c.error};
    // %1 receives the English phrase. The sentence keeps its full stop.
    EXPECT_EQ(Window(failure, "en"), QStringLiteral("Cannot write x.bmp: %1.").arg(c.window));
    // In Chinese the phrase follows the full-width colon and ends with "。".
    EXPECT_EQ(Window(failure, "zh_CN"),
              QStringLiteral("无法写入 x.bmp：%1。").arg(QString::fromUtf8(c.chinese)));
  }
}

// A picture refused as too large is told with its size, in the language of the rest of the line.
TEST_F(FailureTextTest, TooLargePictureIsToldWithItsSizeInTheLanguage) {
  // The failure below carries no size, so the 10000 × 10001 in all three texts comes from this
  // note. It covers 10000 × 10001 = 100,010,000 pixels, just over 100,000,000.
  platform::NoteTooLarge({.width = 10000, .height = 10001});
  const DraftFailure failure{.problem = DraftProblem::kPictureUnreadable,
                             .path = "big.png",
                             .readStatus = platform::PictureReadStatus::kTooLarge};
  // The command line says the size with "×" and names the limit in megapixels.
  EXPECT_EQ(designer::DescribeFailure(failure),
            "cannot read the picture big.png: the picture is 10000 × 10001, over the "
            "100-megapixel limit");
  EXPECT_EQ(Window(failure, "en"),
            QStringLiteral("Cannot read the picture big.png: the picture is 10000 × 10001, over "
                           "the 100-megapixel limit."));
  // The Chinese sentence states the same limit as 1 亿 (100 million) pixels.
  EXPECT_EQ(Window(failure, "zh_CN"),
            QStringLiteral("无法读取图片 big.png：图片为 10000 × 10001，超出了 1 亿像素的上限。"));
}

}  // namespace
}  // namespace nerav::test
