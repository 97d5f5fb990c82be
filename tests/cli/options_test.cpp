// Tests of the option parser shared by the commands: the two value forms, flags, word values in
// any case, help anywhere before `--`, and the one-line refusals.
#include "app/cli/options.h"

#include <gtest/gtest.h>

namespace nerav::cli {
namespace {

// What a parse leaves: the outcome, the values the options took, the operands, the error.
struct Result {
  // Holds what ParseOptions returned: kDone, kHelp or kError, as the tests below check.
  ParseOutcome outcome;
  // The colour handler fills colour, TextOption fills name directly, and each operand is appended
  // as "[word]", so order and empty operands show in one string.
  std::string colour, name, operands, error;
  bool flag = false;
};

// Each call builds a fresh table whose handlers capture this call's result by reference, so no
// state carries over between parses.
Result Parse(std::vector<std::string> words) {
  Result result{};
  const OptionTable table = {
      WordOption("--colour", {"red", "green", "grey", "gray"}, 3, "a colour",
                 [&result](std::size_t at) {
                   // Any index but 3 is stored as "#index", so GREEN gives "#1". Index 3 is gray
                   // and is stored as "grey", so "--colour=Gray" gives "grey" only if gray matched
                   // regardless of case. The refusal messages list red, green and grey, so gray is
                   // accepted without being named.
                   result.colour = at == 3 ? "grey" : "#" + std::to_string(at);
                 }),
      TextOption("--name", "NAME", "a name", result.name),
      {"--flag",
       "",
       {},
       "a flag",
       [&result](std::string_view, std::string&) {
         // Returning true accepts the flag. The handler ignores its value argument, and "--flag=1"
         // is refused before it runs.
         result.flag = true;
         return true;
       }},
  };
  std::vector<std::string> operands;
  // ParseOptions collects every word that is not an option into operands, in the order given.
  result.outcome = ParseOptions(words, table, operands, result.error);
  for (const std::string& operand : operands) result.operands += "[" + operand + "]";
  return result;
}

TEST(OptionsTest, ValuesSpacedOrAfterEquals) {
  // The spaced form shows a word value matched regardless of case. The joined form "--name=x=y"
  // shows that only the first '=' splits, so the value stays "x=y".
  const Result spaced = Parse({"a", "--colour", "GREEN", "--name", "x=y", "b"});
  const Result joined = Parse({"a", "--colour=green", "--name=x=y", "b"});
  for (const Result& result : {spaced, joined}) {
    EXPECT_EQ(result.outcome, ParseOutcome::kDone) << result.error;
    EXPECT_EQ(result.colour, "#1");
    EXPECT_EQ(result.name, "x=y");
    EXPECT_EQ(result.operands, "[a][b]");
  }
  EXPECT_EQ(Parse({"--colour=Gray"}).colour, "grey");
  // "--name=" takes an empty value instead of taking the next word, so --flag is still read as a
  // flag.
  EXPECT_EQ(Parse({"--name=", "--flag"}).name, "");
  // A lone "-" is an operand, not an option, so parsing goes on past it.
  EXPECT_TRUE(Parse({"--flag", "-"}).flag);
  // After "--" every word is an operand, even option names and -h.
  EXPECT_EQ(Parse({"--flag", "-", "--", "--name", "-h"}).operands, "[-][--name][-h]");
  // -h is read as help even where --name waits for a value; it is not taken as the name.
  EXPECT_EQ(Parse({"--name", "-h"}).outcome, ParseOutcome::kHelp);
}

TEST(OptionsTest, HelpAnywhereBeforeTheEnd) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"-h"}, {"a", "--help"}, {"--colour", "mauve", "-h"}}) {
    EXPECT_EQ(Parse(words).outcome, ParseOutcome::kHelp) << words.front();
  }
}

TEST(OptionsTest, RefusalsNameTheOption) {
  // Each case gives the exact one-line error. A close misspelling, a different case, or a near
  // miss of --help gets a "did you mean" hint.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--colour", "mauve"}, "--colour takes red, green or grey, not 'mauve'"},
      {{"--colour="}, "--colour takes red, green or grey, not ''"},
      {{"--colour"}, "option --colour needs a value (red|green|grey)"},
      {{"--flag=1"}, "option --flag takes no value"},
      {{"--size", "3"}, "unknown option '--size'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--Name", "a"}, "unknown option '--Name'; did you mean '--name'?"},
      {{"--colur", "red"}, "unknown option '--colur'; did you mean '--colour'?"},
      {{"--hlep"}, "unknown option '--hlep'; did you mean '--help'?"},
  };
  for (const auto& [words, error] : cases) {
    const Result result = Parse(words);
    EXPECT_EQ(result.outcome, ParseOutcome::kError) << error;
    EXPECT_EQ(result.error, error);
  }
}

TEST(OptionsTest, HelpLinesAreAlignedAndWrapped) {
  // The handlers are nullptr because this table is only described, never parsed.
  const OptionTable table = {
      {"--a", "N", {}, "short", nullptr},
      {"--longer", "", {}, std::string(60, 'x') + " " + std::string(30, 'y'), nullptr},
  };
  const std::string lines = DescribeOptions(table);
  // The option column is 13 wide: "  --longer   " is 2 + 8 + 3 characters, the longest entry plus
  // three spaces. The 91-character text breaks at its space, and the 30 y's continue on a line
  // indented 13 spaces.
  EXPECT_EQ(lines, "  --a N      short\n  --longer   " + std::string(60, 'x') + "\n" +
                       std::string(13, ' ') + std::string(30, 'y') + "\n");
}

}  // namespace
}  // namespace nerav::cli
