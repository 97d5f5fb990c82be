// SetIniValue edits one value and keeps every other byte: golden inputs and outputs.
#include "platform/ini.h"

#include <gtest/gtest.h>

#include "tests/platform/sample_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

// One golden case. It holds the file's bytes before the edit, the section, key and value passed to
// SetIniValue, and the exact bytes expected after it. `name` becomes the test's suffix through the
// lambda given to INSTANTIATE_TEST_SUITE_P, so it must be a valid test name.
struct IniCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

class IniEdit : public testing::TestWithParam<IniCase> {};

// The whole file is compared as one string. A change to line ends, spacing around '=', comments or
// another section fails as surely as a wrong value; for example "overlay = 2\r\n" must become
// exactly "overlay = 3\r\n".
TEST_P(IniEdit, ChangesOnlyTheValue) {
  const IniCase& c = GetParam();
  const TempDir dir;
  const std::string path = dir.File("overlay.ini");
  WriteFileBytes(path, FileBytes(c.before.begin(), c.before.end()));
  // The edit must report success before the bytes are compared, so a failing call stops the case
  // instead of comparing an untouched file.
  ASSERT_TRUE(platform::SetIniValue(path, c.section, c.key, c.value));
  const FileBytes after = ReadFileBytes(path);
  EXPECT_EQ(std::string(after.begin(), after.end()), c.after);
}

// "\xD6\xD0\xCE\xC4" is 中文 in GBK.
INSTANTIATE_TEST_SUITE_P(
    Ini, IniEdit,
    testing::Values(IniCase{"LayoutAroundEqualsKept", "[theme]\r\noverlay = 2\r\nname=x\r\n",
                            "theme", "overlay", "3", "[theme]\r\noverlay = 3\r\nname=x\r\n"},
                    IniCase{"NamesIgnoreCase", "[Theme]\r\n  Overlay\t=  1 old\r\n", "THEME",
                            "overlay", "2", "[Theme]\r\n  Overlay\t=  2\r\n"},
                    IniCase{"OtherSectionsUntouched", "[a]\nk=1\n[b]\nk=1\n", "b", "k", "9",
                            "[a]\nk=1\n[b]\nk=9\n"},
                    IniCase{"CommentsAndOddLinesKept",
                            "; k=0\r\n[s]\r\n# k=1\r\n \r\n\xD6\xD0\xCE\xC4=\xCE\xC4\r\nk=2", "s",
                            "k", "3",
                            "; k=0\r\n[s]\r\n# k=1\r\n \r\n\xD6\xD0\xCE\xC4=\xCE\xC4\r\nk=3"},
                    IniCase{"MissingKeyBeforeTrailingBlankLines", "[s]\r\na = 1\r\n\r\n[t]\r\n",
                            "s", "b", "2", "[s]\r\na = 1\r\nb = 2\r\n\r\n[t]\r\n"},
                    IniCase{"MissingKeyAfterLastLineWithoutEnd", "[s]\r\na=1", "s", "b", "2",
                            "[s]\r\na=1\r\nb=2\r\n"},
                    IniCase{"MissingSectionAtTheEndInTheFilesLineEnds", "[s]\na=1", "new", "k", "v",
                            "[s]\na=1\n[new]\nk=v\n"},
                    IniCase{"EmptyFile", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
                    IniCase{"EmptyValue", "[s]\r\nk = old\r\n", "s", "k", "", "[s]\r\nk = \r\n"}),
    [](const testing::TestParamInfo<IniCase>& p) { return std::string(p.param.name); });

// A file that does not exist gives false rather than being created. By contrast, an existing empty
// file (the EmptyFile case) gets a new section written with "\r\n" line ends.
TEST(IniEdit, MissingFileIsAFailure) {
  const TempDir dir;
  EXPECT_FALSE(platform::SetIniValue(dir.File("none.ini"), "s", "k", "v"));
}

}  // namespace
}  // namespace nerav::test
