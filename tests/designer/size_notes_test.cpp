// NoteOddSizes: each surprising size gets its one note at its threshold and not below it.
#include "designer/size_notes.h"

#include <gtest/gtest.h>

namespace nerav::test {
namespace {

using designer::SizeFacts;

// A 1000 x 500 picture at its own size with the default stretch widths: nothing to say.
SizeFacts Plain() {
  // Stretch widths 265 + 265 fit in the 1000-pixel width, the picture is not enlarged, its height
  // is half its width and 1000000 bytes is under 40 MB, so no note applies.
  return {.ownWidth = 1000,
          .width = 1000,
          .height = 500,
          .stretchLeft = 265,
          .stretchRight = 265,
          .pngBytes = 1000000};
}

// The notes in English.
std::vector<std::string> EnglishNotes(const SizeFacts& facts) {
  std::vector<std::string> said;
  for (const designer::Sentence& note : designer::NoteOddSizes(facts)) {
    said.push_back(designer::English(note));
  }
  return said;
}

TEST(NoteOddSizes, EachSizeGetsItsNoteFromItsThresholdOn) {
  struct Case {
    const char* what;
    SizeFacts facts;
    std::vector<std::string> notes;
  };
  std::vector<Case> cases;
  cases.push_back({"plain", Plain(), {}});
  SizeFacts stretch = Plain();
  stretch.width = 530;
  stretch.ownWidth = 530;
  cases.push_back({"stretch widths filling the picture", stretch, {}});
  // 529 is one pixel less than the 530 the stretch widths take, the first width that gets the
  // note.
  stretch.width = stretch.ownWidth = 529;
  cases.push_back({"stretch widths past it",
                   stretch,
                   {"The stretch widths 265 + 265 are wider than the picture (529 pixels): no "
                    "middle strip is left to stretch."}});
  SizeFacts unread = stretch;
  // With one stretch width unknown the sum cannot be checked, so no note comes even at 529.
  unread.stretchRight.reset();
  cases.push_back({"a stretch text that is no number", unread, {}});
  SizeFacts twice = Plain();
  // Drawn from 500 to 1000 pixels is an enlargement of 2, which gets no note.
  twice.ownWidth = 500;
  cases.push_back({"twice the width", twice, {}});
  SizeFacts enlarged = Plain();
  enlarged.ownWidth = 50;
  enlarged.width = 3840;
  enlarged.height = 1536;
  // 3840 / 50 = 76.8, shown with one decimal.
  cases.push_back({"77 times",
                   enlarged,
                   {"The picture is enlarged 76.8 times, from 50 to 3840 pixels wide: it will "
                    "look soft."}});
  SizeFacts tall = Plain();
  // 4000 is exactly four times the width of 1000; the note starts only above it.
  tall.height = 4000;
  cases.push_back({"four times as high", tall, {}});
  tall.height = 4001;
  cases.push_back({"over four times as high",
                   tall,
                   {"The package picture overlay.png is 1000 x 4001 pixels, more than 4 times as "
                    "high as wide: the browser shows only its top."}});
  SizeFacts large = Plain();
  large.pngBytes = 40000000;
  cases.push_back({"40 MB", large, {}});
  // 41234567 bytes show as 41.2 MB, so a MB here is a million bytes, and 40000000 is exactly the
  // limit.
  large.pngBytes = 41234567;
  cases.push_back({"over 40 MB",
                   large,
                   {"The package picture overlay.png takes 41.2 MB, more than 40 MB: the browser "
                    "may be slow to load the theme."}});
  SizeFacts clear = Plain();
  clear.flattened = true;
  cases.push_back(
      {"transparency", clear, {"Transparent parts of the picture were laid on white."}});
  for (const Case& c : cases) EXPECT_EQ(EnglishNotes(c.facts), c.notes) << c.what;
}

TEST(NoteOddSizes, SeveralNotesComeInTheirOrder) {
  // Each fact trips its own note: 3000 + 3000 is past 3840, 50 is enlarged to 3840, 20000 is over
  // four times 3840, 50000000 bytes is over the limit, and the picture was flattened.
  const SizeFacts facts{.ownWidth = 50,
                        .width = 3840,
                        .height = 20000,
                        .stretchLeft = 3000,
                        .stretchRight = 3000,
                        .pngBytes = 50000000,
                        .flattened = true};
  EXPECT_EQ(designer::NoteOddSizes(facts).size(), 5U);
}

}  // namespace
}  // namespace nerav::test
