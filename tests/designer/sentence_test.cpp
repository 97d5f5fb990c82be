// FillMarks: each %1 .. %9 takes its value once, left to right; nothing else changes.
#include "designer/sentence.h"

#include <gtest/gtest.h>

namespace nerav::test {
namespace {

TEST(FillMarks, EachMarkTakesItsValueOnce) {
  struct Case {
    const char* text;
    std::vector<std::string> values;
    const char* filled;
  };
  // Values are put in once and not scanned again, so a value's own %2 stays; a mark with no value,
  // and a % not followed by a mark digit, stay as written.
  const Case cases[] = {
      {"no marks", {"a"}, "no marks"},
      {"%1 + %2 = %3", {"1", "2", "3"}, "1 + 2 = 3"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"a value's own %1 stays: %1", {"%2"}, "a value's own %2 stays: %2"},
      {"no value for %2, 100% and %", {"x"}, "no value for %2, 100% and %"},
      {"%1%1", {"ab"}, "abab"},
  };
  for (const Case& c : cases) EXPECT_EQ(designer::FillMarks(c.text, c.values), c.filled) << c.text;
  // English fills a Sentence's marks from the values it carries.
  EXPECT_EQ(designer::English({"in %1", {"release/"}}), "in release/");
}

}  // namespace
}  // namespace nerav::test
