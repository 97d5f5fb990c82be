// Tests of how `nerav bitmap` splits its words into operations and optional arguments.
#include <gtest/gtest.h>

#include "app/cli/bitmap_command.h"

namespace nerav::cli {
namespace {

// A small table with the shapes that matter: required, optional, and an operation name.
OperationTable TestTable() {
  // Every handler is this no-op, so only the parsing is tested.
  auto noop = [](Bitmap&, const Args&, OpContext&) { return OpResult::kOk; };
  return {
      {"one", {{"A", ArgKind::kInt}}, noop},
      {"opt", {{"A", ArgKind::kInt, true}, {"B", ArgKind::kReal, true}}, noop},
      {"name", {{"F", ArgKind::kText, true}}, noop},
      {"lim", {Int("A").Within(0, 3)}, noop},
  };
}

// The names of the parsed steps in order, and per step whether each declared argument was
// supplied.
struct Parsed {
  bool ok;
  std::vector<std::string> names;
  std::vector<std::vector<bool>> given;
  std::string error;
};

Parsed Parse(std::vector<std::string> words) {
  // The table is static because each Step points into it through step.operation, so it must
  // outlive every parse.
  static const OperationTable table = TestTable();
  std::vector<Step> steps;
  Parsed parsed;
  parsed.ok = ParseSteps(words, table, steps, parsed.error);
  for (const Step& step : steps) {
    parsed.names.emplace_back(step.operation->name);
    std::vector<bool> given;
    for (std::size_t i = 0; i < step.operation->args.size(); ++i)
      given.push_back(step.args.Given(i));
    parsed.given.push_back(given);
  }
  return parsed;
}

TEST(ParseSteps, OptionalArgumentsTakeOnlyValuesOfTheirKind) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> names;
    std::vector<std::vector<bool>> given;
  };
  const Case cases[] = {
      {{"opt"}, {"opt"}, {{false, false}}},
      {{"opt", "5"}, {"opt"}, {{true, false}}},
      {{"opt", "5", "0.5"}, {"opt"}, {{true, true}}},
      {{"opt", "-", "0.5"}, {"opt"}, {{false, true}}},
      {{"opt", "one", "3"}, {"opt", "one"}, {{false, false}, {true}}},
      {{"opt", "5", "one", "3"}, {"opt", "one"}, {{true, false}, {true}}},
      // A text argument never swallows an operation's name.
      {{"name", "one", "1"}, {"name", "one"}, {{false}, {true}}},
      {{"name", "file.bmp", "opt"}, {"name", "opt"}, {{true}, {false, false}}},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.words);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.names, c.names);
    EXPECT_EQ(parsed.given, c.given);
  }
}

TEST(ParseSteps, MalformedLinesNameTheProblem) {
  // "-" cannot stand in for a required argument. Once both optional arguments of opt are filled,
  // "3" is read as an operation name.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"frobnicate"}, "unknown operation 'frobnicate'"},
      {{"onr", "1"}, "unknown operation 'onr'; did you mean 'one'?"},
      {{"one", "x"}, "one: argument A must be an integer, not 'x'"},
      {{"lim", "4"}, "lim: argument A must be an integer from 0 to 3, not '4'"},
      {{"lim", "-1"}, "lim: argument A must be an integer from 0 to 3, not '-1'"},
      {{"one"}, "one: missing argument A"},
      {{"one", "-"}, "one: argument A must be an integer, not '-'"},
      {{"opt", "1", "2", "3"}, "unknown operation '3'"},
  };
  for (const auto& [words, error] : cases) {
    const Parsed parsed = Parse(words);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, error);
  }
}

// Names are compared pairwise across the whole table, so any duplicate fails here.
TEST(BitmapCommand, EveryOperationOfTheTableHasAUniqueName) {
  const OperationTable& table = AllOperations();
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) EXPECT_NE(table[i].name, table[j].name);
  }
}

}  // namespace
}  // namespace nerav::cli
