// The working folders' lock file and the clean-up of partial files.
#include "designer/work_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "platform/file.h"
#include "platform/printable.h"

namespace nerav::designer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPart = ".part";
constexpr std::size_t kUniqueLength = 6;  // the XXXXXX of mkstemp

bool IsUniqueSuffix(std::string_view text) {
  return text.size() == kUniqueLength + 1 && text.front() == '.';
}

// "NAME.XXXXXX.part" (ReplacingWriter) or "NAME.XXXXXX.part.XXXXXX" (libzip's own file beside
// the archive it writes).
bool IsPartialName(std::string_view name) {
  if (name.size() > kUniqueLength + 1 && IsUniqueSuffix(name.substr(name.size() - 7))) {
    const std::string_view rest = name.substr(0, name.size() - 7);
    if (rest.ends_with(kPart)) name = rest;
  }
  if (!name.ends_with(kPart)) return false;
  name.remove_suffix(kPart.size());
  return name.size() > kUniqueLength + 1 && IsUniqueSuffix(name.substr(name.size() - 7));
}

void RemovePartialFiles(const std::string& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::file_status status = it->symlink_status(error);
    if (error) break;
    if (fs::is_regular_file(status) && IsPartialName(it->path().filename().string())) {
      fs::remove(it->path(), error);
    }
  }
}

}  // namespace

WorkLock::WorkLock(const WorkPaths& paths) {
  if (!platform::MakeFolders(paths.ReleaseFolder())) {
    failure_ = "cannot create the folder " + platform::Printable(paths.ReleaseFolder());
    return;
  }
  const std::string path = paths.LockFile();
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    // The lock file is the program's own business: what the user can act on is the folder.
    failure_ = "cannot write in the folder " + platform::Printable(paths.ReleaseFolder()) + ": " +
               platform::ErrorText(errno);
    return;
  }
  int result = 0;
  if (result == 0) {
    do {
      result = flock(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
  }
  if (result != 0) {
    failure_ = "cannot lock " + platform::Printable(path) + ": " + platform::ErrorText(errno);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
}

WorkLock::~WorkLock() {
  if (fd_ >= 0) close(fd_);
}

void RemoveLeftovers(const WorkPaths& paths) {
  for (const std::string& folder :
       {paths.TempFolder(), paths.PrepareFolder(), paths.ReleaseFolder()}) {
    RemovePartialFiles(folder);
  }
}

}  // namespace nerav::designer
