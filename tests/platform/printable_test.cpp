// Printable: control characters and stray bytes escaped, everything else kept.
#include "platform/printable.h"

#include <gtest/gtest.h>

namespace nerav::test {
namespace {

// Each case pairs an input with the exact expected output: controls, stray or overlong UTF-8 bytes
// and bidirectional marks come out as escapes, while other multi-byte characters stay as they are.
TEST(Printable, EscapesControlsAndStrayBytesOnly) {
  // The NUL case is built with an explicit length of 5, so the embedded zero byte stays in the
  // string instead of ending the literal.
  const std::pair<std::string, std::string> cases[] = {
      {"plain name.png", "plain name.png"},
      {"a\nb", "a\\nb"},
      {"tab\there\r", "tab\\there\\r"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"del\x7f", "del\\x7F"},
      {"back\\slash", "back\\\\slash"},
      {"主题 ü", "主题 ü"},
      {"c1 \xc2\x9b"
       "1m",
       "c1 \\u009B1m"},
      {"stray \xff\xc3", "stray \\xFF\\xC3"},
      {"gpj.\u202Eexe", "gpj.\\u202Eexe"},
      {"\u2066iso\u2069 \u200Fmark \u061C", "\\u2066iso\\u2069 \\u200Fmark \\u061C"},
      {"quote \u201D dash \u2014", "quote \u201D dash \u2014"},
      {"overlong \xe0\x80\xaf", "overlong \\xE0\\x80\\xAF"},
  };
  // Streaming `shown` into the failure message names the case that failed.
  for (const auto& [text, shown] : cases) EXPECT_EQ(platform::Printable(text), shown) << shown;
}

}  // namespace
}  // namespace nerav::test
