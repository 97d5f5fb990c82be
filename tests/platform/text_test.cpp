// The reader of typed numbers.
#include "platform/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The one reader of typed numbers: ASCII or full-width digits with spaces around, nothing else.
TEST(ReadWholeNumber, DigitsOnlyWithinTheRange) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"265", 265},
      {"0", 0},
      {"100000", 100000},
      {"100001", std::nullopt},
      {"0265", 265},
      {" 42\t", 42},
      {"\xEF\xBC\x93\xEF\xBC\x90\xEF\xBC\x95", 305},  // full-width ３０５
      {"\xE3\x80\x80"
       "0\xEF\xBC\x97 ",
       7},  // ideographic space, 0, full-width ７
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12abc", std::nullopt},
      {"42px", std::nullopt},
      {"-5", std::nullopt},
      {"+8", std::nullopt},
      {"1 2", std::nullopt},
      {"\xEF\xBC\x8D\xEF\xBC\x91", std::nullopt},  // full-width minus, one
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ReadWholeNumber(text, 100000), expected) << text;
  }
  EXPECT_EQ(ReadWholeNumber("2147483647", 2147483647), 2147483647);
  EXPECT_EQ(ReadWholeNumber("2147483648", 2147483647), std::nullopt);
}

}  // namespace
}  // namespace platform
