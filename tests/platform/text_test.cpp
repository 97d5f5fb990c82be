// TextToInt: the leading number of a text, full-width digits included.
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

}  // namespace
}  // namespace platform
