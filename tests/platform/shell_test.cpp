// ShellOpen hands the target to xdg-open as one argument, with no shell in between, and tells
// why the opener failed: a stand-in xdg-open on PATH records what it was given and answers.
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

// Puts a stand-in xdg-open running `body` first on PATH for the life of this object.
class StandInOpener {
 public:
  StandInOpener(const TempDir& dir, const std::string& body)
      : oldPath_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
    const std::string script = "#!/bin/sh\n" + body;
    WriteFileBytes(dir.File("xdg-open"), FileBytes(script.begin(), script.end()));
    chmod(dir.File("xdg-open").c_str(), 0755);
    setenv("PATH", (dir.path().string() + ":" + oldPath_).c_str(), 1);
  }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;
  ~StandInOpener() { setenv("PATH", oldPath_.c_str(), 1); }

 private:
  std::string oldPath_;
};

TEST(ShellOpen, PassesTheTargetAsOneArgumentWithoutAShell) {
  const TempDir dir;
  const std::string record = dir.File("record");
  const StandInOpener opener(dir, "printf '%s|' \"$#\" \"$@\" > '" + record + ".part'\nmv '" +
                                      record + ".part' '" + record + "'\n");

  const std::pair<std::string, std::string> cases[] = {
      {"release folder; touch hacked $(id)", "1|release folder; touch hacked $(id)|"},
      {"-v", "1|./-v|"},
      {"https://example.org/about?a=1&b=2", "1|https://example.org/about?a=1&b=2|"},
  };
  for (const auto& [target, expected] : cases) {
    std::filesystem::remove(record);
    ASSERT_TRUE(platform::ShellOpen(target).opened);
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const FileBytes got = ReadFileBytes(record);
    EXPECT_EQ(std::string(got.begin(), got.end()), expected);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("hacked")));
}

// The opener's exit status and its last words on standard error decide the outcome.
TEST(ShellOpen, TellsWhyTheOpenerFailed) {
  const struct {
    std::string body;
    bool opened;
    std::string cause;
  } cases[] = {
      {"exit 0\n", true, ""},
      {"echo 'gio: file:///x: No application is registered' >&2\necho ' ' >&2\nexit 4\n", false,
       "gio: file:///x: No application is registered"},
      {"exit 4\n", false, "no program is set to open this kind of file"},
      {"exit 2\n", false, "no such file"},
      {"exit 9\n", false, "the opener ended with status 9"},
      {"kill -9 $$\n", false, "the opener ended abnormally"},
  };
  for (const auto& c : cases) {
    const TempDir dir;
    const StandInOpener opener(dir, c.body);
    const platform::OpenOutcome outcome = platform::ShellOpen("target");
    EXPECT_EQ(outcome.opened, c.opened) << c.body;
    EXPECT_EQ(outcome.cause, c.cause) << c.body;
  }
}

TEST(ShellOpen, FalseWhenNoOpenerCanBeStarted) {
  const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  const TempDir empty;
  setenv("PATH", empty.path().string().c_str(), 1);
  const platform::OpenOutcome outcome = platform::ShellOpen("anything");
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(outcome.cause, "the desktop's opener (xdg-open) could not be started");
  setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace
}  // namespace nerav::test
