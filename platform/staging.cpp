// The private staging folders: making them, committing their files together, finishing or
// removing what killed runs left.
#include "platform/staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/file.h"

namespace platform {
namespace {

constexpr std::string_view kPrefix = ".nerav-staging-";
constexpr std::size_t kUniqueLength = 6;  // the XXXXXX of mkdtemp
// Present in a private folder from just before its first rename: the commit has begun.
constexpr std::string_view kCommitMark = ".commit";

CommitStepHook stepHook = nullptr;

bool IsUniqueChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsPrivateName(std::string_view name) {
  if (name.size() != kPrefix.size() + kUniqueLength || !name.starts_with(kPrefix)) return false;
  for (const char c : name.substr(kPrefix.size())) {
    if (!IsUniqueChar(c)) return false;
  }
  return true;
}

// The names in a folder, without "." and "..".
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
  if (directory == nullptr) return names;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(directory);
  return names;
}

// Removes a private folder that holds only regular files (as every private folder does);
// anything else found in it leaves it whole.
void RemovePrivateFolder(const std::string& privateFolder) {
  const std::vector<std::string> names = Entries(privateFolder);
  for (const std::string& name : names) {
    struct stat info {};
    if (lstat((privateFolder + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  }
  for (const std::string& name : names) unlink((privateFolder + name).c_str());
  rmdir(privateFolder.c_str());
}

// SIGINT, SIGTERM and SIGHUP held back for the object's life.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_{};
};

std::string AsFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

}  // namespace

Staging::Staging(std::string folder) : folder_(AsFolder(std::move(folder))) {
  std::string pattern = folder_ + std::string(kPrefix) + "XXXXXX";
  if (mkdtemp(pattern.data()) != nullptr) {
    private_ = pattern + "/";
  } else {
    failedPath_ = folder_.empty() ? "." : folder_;
    error_ = errno;
  }
}

Staging::~Staging() {
  if (!committed_ && IsReady()) RemovePrivateFolder(private_);
}

std::string Staging::PathOf(std::string_view name) const {
  return private_ + std::string(name);
}

int Staging::Create(std::string_view name) {
  if (!IsReady()) return -1;
  const std::string path = PathOf(name);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) Fail(path, errno);
  return fd;
}

bool Staging::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
  const int fd = Create(name);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes);
  const int error = errno;
  if (close(fd) != 0 && written) return Fail(PathOf(name), errno);
  return written || Fail(PathOf(name), error);
}

bool Staging::Fail(std::string path, int error) {
  failedPath_ = std::move(path);
  error_ = error;
  return false;
}

bool Staging::Commit(std::span<const std::string> names) {
  if (!IsReady()) return false;
  for (const std::string& name : names) {
    const std::string destination = folder_ + name;
    struct stat info {};
    if (lstat(destination.c_str(), &info) != 0) {
      if (errno != ENOENT) return Fail(destination, errno);
      continue;
    }
    if (S_ISDIR(info.st_mode)) return Fail(destination, EISDIR);
    if (S_ISREG(info.st_mode)) {
      const std::string staged = PathOf(name);
      // The owner can only be kept by a process allowed to give the file away; the mode
      // follows either way.
      if (lchown(staged.c_str(), info.st_uid, info.st_gid) != 0) {
        lchown(staged.c_str(), static_cast<uid_t>(-1), info.st_gid);
      }
      if (chmod(staged.c_str(), info.st_mode & 07777) != 0) return Fail(staged, errno);
    }
  }
  const HeldSignals held;
  if (names.size() > 1) {
    const std::string mark = PathOf(kCommitMark);
    const int fd = open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(mark, errno);
    close(fd);
  }
  int step = 0;
  for (const std::string& name : names) {
    if (stepHook != nullptr) stepHook(step);
    ++step;
    const std::string destination = folder_ + name;
    if (rename(PathOf(name).c_str(), destination.c_str()) != 0) {
      // The files already moved stay; the mark stays too, so that the next run finishing this
      // folder moves the rest and the two end up alike.
      committed_ = step > 1;
      return Fail(destination, errno);
    }
  }
  committed_ = true;
  unlink(PathOf(kCommitMark).c_str());
  rmdir(private_.c_str());
  return true;
}

void FinishStagings(const std::string& folder) {
  const std::string base = AsFolder(folder);
  for (const std::string& name : Entries(folder)) {
    if (!IsPrivateName(name)) continue;
    const std::string privateFolder = base + name + "/";
    struct stat info {};
    // mkdtemp makes the folder 0700: a folder of the user's with a name of this shape is
    // still recognised by its mode (or owner) and left alone.
    if (lstat((base + name).c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        (info.st_mode & 07777) != 0700 || info.st_uid != geteuid()) {
      continue;
    }
    if (access((privateFolder + std::string(kCommitMark)).c_str(), F_OK) == 0) {
      for (const std::string& staged : Entries(privateFolder)) {
        if (staged != kCommitMark)
          rename((privateFolder + staged).c_str(), (base + staged).c_str());
      }
    }
    RemovePrivateFolder(privateFolder);
  }
}

void SetCommitStepHook(CommitStepHook hook) {
  stepHook = hook;
}

}  // namespace platform
