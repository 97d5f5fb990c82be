// ShellOpen hands the target to xdg-open as one argument, with no shell in between: a stand-in
// xdg-open on PATH records what it was given.
#include "platform/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/platform/sample_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

TEST(ShellOpen, PassesTheTargetAsOneArgumentWithoutAShell) {
  const TempDir dir;
  const std::string record = dir.File("record");
  const std::string script = "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record + ".part'\nmv '" +
                             record + ".part' '" + record + "'\n";
  WriteFileBytes(dir.File("xdg-open"), FileBytes(script.begin(), script.end()));
  chmod(dir.File("xdg-open").c_str(), 0755);
  const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);

  const std::pair<std::string, std::string> cases[] = {
      {"release folder; touch hacked $(id)", "1|release folder; touch hacked $(id)|"},
      {"-v", "1|./-v|"},
      {"https://example.org/about?a=1&b=2", "1|https://example.org/about?a=1&b=2|"},
  };
  for (const auto& [target, expected] : cases) {
    std::filesystem::remove(record);
    ASSERT_TRUE(platform::ShellOpen(target));
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const FileBytes got = ReadFileBytes(record);
    EXPECT_EQ(std::string(got.begin(), got.end()), expected);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("hacked")));
  setenv("PATH", oldPath.c_str(), 1);
}

TEST(ShellOpen, FalseWhenNoOpenerCanBeStarted) {
  const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  const TempDir empty;
  setenv("PATH", empty.path().string().c_str(), 1);
  EXPECT_FALSE(platform::ShellOpen("anything"));
  setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace
}  // namespace nerav::test
