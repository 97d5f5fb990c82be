// Handing a path or URL to xdg-open without a shell, and reading its answer: exit status and
// standard error, the latter through a memory file so that a program it starts may keep writing
// there without blocking or breaking.
#include "platform/shell.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/printable.h"

extern char** environ;

namespace platform {
namespace {

constexpr int kPollMs = 20;
constexpr std::size_t kMaxErrorBytes = 4096;
// xdg-open's documented exit statuses.
constexpr int kMissingFile = 2;
constexpr int kNoTool = 3;
constexpr int kActionFailed = 4;

// The last line of the opener's standard error that holds more than spaces.
std::string LastLine(int fd) {
  std::string text(kMaxErrorBytes, '\0');
  const ssize_t got = pread(fd, text.data(), text.size(), 0);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  std::string_view rest(text);
  std::string_view last;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) last = line;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  while (!last.empty() && (last.back() == '\r' || last.back() == ' ')) last.remove_suffix(1);
  return std::string(last);
}

// Why the opener failed, from its exit status and its last words.
std::string Cause(int status, const std::string& said) {
  if (!said.empty()) return Printable(said);
  switch (status) {
    case kMissingFile:
      return "no such file";
    case kNoTool:
      return "the desktop's opener lacks a tool it needs";
    case kActionFailed:
      return "no program is set to open this kind of file";
    default:
      return status < 0 ? "the opener ended abnormally"
                        : "the opener ended with status " + std::to_string(status);
  }
}

}  // namespace

OpenOutcome ShellOpen(const std::string& target) {
  // A name starting with '-' would be read as an option.
  const std::string argument = !target.empty() && target[0] == '-' ? "./" + target : target;
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(argument.c_str()), nullptr};
  const int errors = memfd_create("nerav-open-errors", MFD_CLOEXEC);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (errors >= 0) posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    if (errors >= 0) close(errors);
    return {.cause = "the desktop's opener (xdg-open) could not be started"};
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenerWaitMs);
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
  if (ended == 0) {
    // Still busy: it found a program and runs it. Reaped off this thread.
    // (Without a thread to be had, it stays unreaped until the program ends.)
    try {
      std::thread([child] {
        int lateStatus = 0;
        waitpid(child, &lateStatus, 0);
      }).detach();
    } catch (const std::system_error&) {
    }
    if (errors >= 0) close(errors);
    return {.opened = true};
  }
  OpenOutcome outcome{.opened = ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0};
  if (!outcome.opened) {
    const int code = ended == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.cause = Cause(code, errors >= 0 ? LastLine(errors) : std::string());
  }
  if (errors >= 0) close(errors);
  return outcome;
}

}  // namespace platform
