// TextToInt and the GBK conversions.
#include "platform/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextToInt, LeadingNumberLikeTheStretchFieldsNeed) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"265", 265},
      {"  42px", 42},
      {"\t-17", -17},
      {"+8", 8},
      {"", 0},
      {"abc", 0},
      {"- 5", 0},
      {"\xEF\xBC\x93\xEF\xBC\x90\xEF\xBC\x95", 305},  // full-width ３０５
      {"\xE3\x80\x80\xEF\xBC\x8D\xEF\xBC\x91"
       "2",
       -12},  // ideographic space, full-width －１, 2
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-99999999999999999999", -2147483647 - 1},
      {"007", 7},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(TextToInt(text), expected) << text;
}

TEST(Gbk, ConvertsBothWays) {
  const std::string utf8 = "1MySkin \xE4\xB8\xAD\xE6\x96\x87";  // 中文
  const std::string gbk = "1MySkin \xD6\xD0\xCE\xC4";
  EXPECT_EQ(Utf8ToGbk(utf8), gbk);
  EXPECT_EQ(GbkToUtf8(gbk), utf8);
  EXPECT_EQ(Utf8ToGbk(""), "");
}

TEST(Gbk, ClearErrorsForWhatCannotBeConverted) {
  std::string error;
  EXPECT_FALSE(Utf8ToGbk("ok \xF0\x9F\x98\x80", &error));  // an emoji
  EXPECT_NE(error.find("U+1F600"), std::string::npos) << error;
  EXPECT_NE(error.find("GBK"), std::string::npos) << error;
  EXPECT_FALSE(Utf8ToGbk("bad \xFF", &error));
  EXPECT_NE(error.find("not valid UTF-8"), std::string::npos) << error;
  EXPECT_FALSE(GbkToUtf8("cut \xD6", &error));
  EXPECT_NE(error.find("ends inside a character"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
