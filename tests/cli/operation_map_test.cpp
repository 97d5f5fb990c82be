// bitmap/README.md maps every operation of `nerav bitmap` to the file that holds it: a new
// operation without a line there, or a line naming a file that is gone, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "app/cli/operation.h"

namespace nerav::cli {
namespace {

namespace fs = std::filesystem;

// The table rows "| `operation-name` | `path` | ..." of the README, operation name to path.
std::map<std::string, std::string> OperationFiles() {
  std::ifstream readme(fs::path(NERAV_SOURCE_DIR) / "bitmap" / "README.md");
  EXPECT_TRUE(readme.is_open()) << "bitmap/README.md is missing";
  const std::regex row(R"(^\| `([a-z0-9-]+)` \| `([^`]+)` \|)");
  std::map<std::string, std::string> files;
  for (std::string line; std::getline(readme, line);) {
    std::smatch match;
    if (std::regex_search(line, match, row)) files[match[1]] = match[2];
  }
  return files;
}

TEST(OperationMap, EveryOperationHasAnExistingFile) {
  const std::map<std::string, std::string> files = OperationFiles();
  std::set<std::string> names;
  for (const Operation& operation : AllOperations()) {
    const std::string name(operation.name);
    names.insert(name);
    const auto entry = files.find(name);
    if (entry == files.end()) {
      ADD_FAILURE() << "bitmap/README.md has no line for " << name;
      continue;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::path(NERAV_SOURCE_DIR) / entry->second))
        << name << ": " << entry->second << " does not exist";
  }
  for (const auto& [name, file] : files) {
    EXPECT_TRUE(names.contains(name))
        << "bitmap/README.md names " << name << ", which `nerav bitmap` does not know";
  }
}

}  // namespace
}  // namespace nerav::cli
