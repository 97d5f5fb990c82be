// Handing a path or URL to xdg-open without a shell, and reaping it in the background.
#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>

extern char** environ;

namespace platform {

bool ShellOpen(const std::string& target) {
  // A name starting with '-' would be read as an option.
  const std::string argument = !target.empty() && target[0] == '-' ? "./" + target : target;
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(argument.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) return false;
  // The opener may run as long as the program it starts; wait for it off this thread (without a
  // thread to be had, it stays unreaped until the program ends).
  try {
    std::thread([child] {
      int status = 0;
      waitpid(child, &status, 0);
    }).detach();
  } catch (const std::system_error&) {
  }
  return true;
}

}  // namespace platform
