// Tests of the command line's number and list parsing.
#include "app/cli/values.h"

#include <gtest/gtest.h>

namespace nerav::cli {
namespace {

TEST(ParseInt, AcceptedForms) {
  // Decimal and hex words up to 2^32 - 1 are accepted and wrap to 32-bit two's complement:
  // 4294967295 and 0xFFFFFFFF give -1, and 2147483648 gives INT32_MIN. A minus sign also works
  // before hex, so "-0x10" is -16.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"0xFF0000", 0xFF0000},
      {"0x1f", 31},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"4294967295", -1},
      {"0xFFFFFFFF", -1},
      {"2147483648", INT32_MIN},
      {"-0x10", -16},
  };
  for (const auto& [word, value] : cases) EXPECT_EQ(ParseInt(word), value) << word;
}

TEST(ParseInt, RefusedForms) {
  // Refused: a leading plus, spaces, exponents, fractions, stray letters, a bare sign or "0x", a
  // doubled minus, and anything outside 32 bits either way.
  for (const char* word : {"", "-", "+5", "4294967296", "-2147483649", "0x", "0x100000000", "12a",
                           "1.5", " 1", "1e3", "0xG", "--1", "99999999999999999999999"}) {
    EXPECT_FALSE(ParseInt(word)) << word;
  }
}

TEST(ParseReal, AcceptsDecimalsRefusesTheRest) {
  // Exact equality holds because each word parses to the nearest double, the same value as the
  // literal.
  EXPECT_EQ(ParseReal("0.5"), 0.5);
  EXPECT_EQ(ParseReal("-2"), -2.0);
  EXPECT_EQ(ParseReal("1e-3"), 1e-3);
  EXPECT_EQ(ParseReal(".25"), 0.25);
  // Infinities, NaN, overflow such as 1e999, hex, commas and trailing letters are all refused.
  for (const char* word : {"", "inf", "nan", "-inf", "1e999", "0x10", "1,5", "e", ".", "1.5x"}) {
    EXPECT_FALSE(ParseReal(word)) << word;
  }
}

TEST(ParseValue, BooleansEdgesAndByteLists) {
  ArgValue value;
  // A boolean accepts "1" and stores it in value.integer; "2" is refused.
  EXPECT_TRUE(ParseValue("1", ArgKind::kBool, value));
  EXPECT_EQ(value.integer, 1);
  EXPECT_FALSE(ParseValue("2", ArgKind::kBool, value));
  // Edges need exactly four comma-separated 0 or 1 values; three, five, a 2 or an empty item fail.
  EXPECT_TRUE(ParseValue("1,1,0,1", ArgKind::kEdges, value));
  EXPECT_EQ(value.edges, (EdgeSet{true, true, false, true}));
  for (const char* bad : {"1,1,0", "1,1,0,1,1", "1,2,0,1", "1,,0,1", ""}) {
    EXPECT_FALSE(ParseValue(bad, ArgKind::kEdges, value)) << bad;
  }
  // Each listed byte must be 0 to 255. A trailing comma leaves an empty item, which is refused.
  EXPECT_TRUE(ParseValue("0,255,7", ArgKind::kByteList, value));
  EXPECT_EQ(value.bytes, (Bytes{0, 255, 7}));
  EXPECT_FALSE(ParseValue("256", ArgKind::kByteList, value));
  EXPECT_FALSE(ParseValue("1,", ArgKind::kByteList, value));
}

}  // namespace
}  // namespace nerav::cli
