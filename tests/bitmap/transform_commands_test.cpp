// Tests of the transform and frequency operations of `nerav bitmap`: names, arguments, values
// printed, and the preconditions the command line tests.
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/bitmap_command.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav::cli {
namespace {

// Holds the exit status and the text the command wrote to each stream.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs `nerav bitmap INPUT - words...` on the given picture.
Outcome RunOn(const Bitmap& picture, const std::vector<std::string>& words) {
  test::TempDir dir;
  Bitmap input = picture.Clone();
  const std::string file = dir.File("in.bmp");
  EXPECT_TRUE(input.SaveBmp(file));
  // The saved file comes first, then `-`, then the words.
  std::vector<std::string> all = {file, "-"};
  all.insert(all.end(), words.begin(), words.end());
  std::ostringstream out, err;
  const int status = RunBitmapCommand(all, out, err);
  return {status, out.str(), err.str()};
}

// Each case runs a chain of operations on one copy of the picture and compares everything printed.
// The third number printed by `info` is 1 while a spectrum is held, as it is after
// forward-fourier.
TEST(TransformCommands, ChainsRunOnOnePicture) {
  const Bitmap square = test::MakeRandom(8, 8, 1);
  struct Case {
    std::vector<std::string> words;
    std::string out;
  };
  // The spectrum value -2.5 doubles to -5 and then clears to 0. Blending 0x80 with 0xFF at 0.5
  // gives 191, which is 0xBF. Threshold 256 turns pixel (3, 3) black, and negate turns it white.
  const Case cases[] = {
      {{"forward-fourier", "0", "info", "ideal-low-pass", "0.5", "info", "inverse-fourier", "info"},
       "8 8 1\n8 8 1\n8 8 0\n"},
      {{"toggle-spectrum", "info", "toggle-spectrum", "info"}, "8 8 1\n8 8 0\n"},
      {{"forward-fourier", "get-spectrum-value", "1", "1", "0", "0"}, "0\n"},
      {{"forward-fourier",
        "-",
        "set-spectrum-value",
        "2",
        "3",
        "7",
        "1",
        "-2.5",
        "get-spectrum-value",
        "2",
        "3",
        "2",
        "1",
        "scale-frequency",
        "2",
        "3",
        "2",
        "get-spectrum-value",
        "2",
        "3",
        "2",
        "1",
        "clear-frequency",
        "2",
        "3",
        "get-spectrum-value",
        "2",
        "3",
        "2",
        "1"},
       "-2.5\n-5\n0\n"},
      {{"transpose", "rotate-right", "rotate-left", "flip-horizontal", "flip-vertical", "rotate",
        "30", "rotate-zoom", "30", "2", "rotate-zoom", "-10", "0.5", "0xFF0000", "info"},
       "8 8 0\n"},
      {{"set-pixel", "1", "1", "0x808080", "blend-pixel", "1", "1", "0xFFFFFF", "0.5", "get-pixel",
        "1", "1"},
       "0x00BFBFBF\n"},
      {{"set-pixel", "2",          "2",       "0", "set-pixel", "2",         "8",
        "0",         "fade-edges", "0,0,0,1", "2", "0xFFFFFF",  "get-pixel", "2",
        "8",         "fade-edges", "-",       "1", "get-pixel", "2",         "2"},
       "0x008C8C8C\n0x00000000\n"},
      {{"to-grey", "threshold", "256", "get-pixel", "3", "3", "negate", "get-pixel", "3", "3",
        "dither-rows", "dither-columns", "swap-quadrants", "info"},
       "0x00000000\n0x00FFFFFF\n8 8 0\n"},
      {{"gaussian-low-pass", "1.5", "info"}, "8 8 0\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunOn(square, c.words);
    // On a failure the command's error text is shown.
    EXPECT_EQ(outcome.status, 0) << c.words[0] << ": " << outcome.err;
    EXPECT_EQ(outcome.out, c.out) << c.words[0];
  }
}

// Each case must give status 1 with a message prefixed by the command's name. The cases are
// coordinates outside the 4 × 4 picture, spectrum operations with no spectrum held, and a spectrum
// left stale by set-size.
TEST(TransformCommands, PreconditionsAreErrors) {
  const Bitmap square = test::MakeRandom(4, 4, 2);
  struct Case {
    std::vector<std::string> words;
    std::string failing;
  };
  const Case cases[] = {
      {{"blend-pixel", "5", "1", "0", "0.5"}, "blend-pixel"},
      {{"blend-pixel", "1", "0", "0", "0.5"}, "blend-pixel"},
      {{"inverse-fourier"}, "inverse-fourier"},
      {{"get-spectrum-value", "1", "1", "0", "1"}, "get-spectrum-value"},
      {{"set-spectrum-value", "1", "1", "0", "1", "2"}, "set-spectrum-value"},
      {{"clear-frequency", "1", "1"}, "clear-frequency"},
      {{"scale-frequency", "1", "1", "2"}, "scale-frequency"},
      {{"forward-fourier", "clear-frequency", "5", "1"}, "clear-frequency"},
      {{"forward-fourier", "get-spectrum-value", "1", "0", "0", "1"}, "get-spectrum-value"},
      // the spectrum no longer matches once the picture changes size
      {{"forward-fourier", "set-size", "2", "2", "inverse-fourier"}, "inverse-fourier"},
      {{"forward-fourier", "set-size", "2", "8", "toggle-spectrum"}, "toggle-spectrum"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunOn(square, c.words);
    EXPECT_EQ(outcome.status, 1) << c.failing;
    // Only the prefix is checked, so the wording after it may change.
    EXPECT_NE(outcome.err.find("nerav bitmap: " + c.failing + ": "), std::string::npos)
        << outcome.err;
  }
}

// A 4 × 6 picture is refused by every frequency operation, and the chain stops before `info`
// prints anything.
TEST(TransformCommands, RefusedSizesStopTheChain) {
  const Bitmap oblong = test::MakeRandom(4, 6, 3);
  const std::vector<std::string> refused[] = {
      {"forward-fourier", "info"},
      {"toggle-spectrum", "info"},
      {"ideal-low-pass", "0.5", "info"},
      {"gaussian-low-pass", "1", "info"},
  };
  for (const auto& words : refused) {
    const Outcome outcome = RunOn(oblong, words);
    EXPECT_EQ(outcome.status, 1) << words[0];
    // Nothing reaches the output stream; only the fixed message goes to the error stream.
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "nerav bitmap: " + words[0] +
                               ": the picture is not a square with a power-of-two side\n");
  }
}

// Wrong arguments give status 2. The cases are a missing or non-numeric value, a fractional
// threshold or one above 256 (256 itself is accepted), and a blend factor above 1. They also
// include three comma-separated values where four are given elsewhere, forward-fourier given 2
// where 0 is accepted, and get-spectrum-value with only three numbers.
TEST(TransformCommands, MalformedArgumentsAreCommandLineErrors) {
  const Bitmap square = test::MakeRandom(2, 2, 4);
  const std::vector<std::string> malformed[] = {
      {"rotate"},
      {"rotate", "x"},
      {"threshold", "1.5"},
      {"threshold", "257"},
      {"blend-pixel", "1", "1", "0", "1.5"},
      {"fade-edges", "1,1,1"},
      {"forward-fourier", "2"},
      {"get-spectrum-value", "1", "1", "0"},
  };
  for (const auto& words : malformed) {
    EXPECT_EQ(RunOn(square, words).status, 2) << words[0];
  }
}

}  // namespace
}  // namespace nerav::cli
