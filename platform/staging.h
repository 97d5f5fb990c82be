// Files written in a private folder beside their destinations, then moved into place together.
//
// Every file the program writes is first written under its final name inside a folder of its
// own, ".nerav-staging-XXXXXX" (made by mkdtemp, mode 0700), in the destination's folder. Only
// folders of that name, mode and owner that hold nothing but files are ever swept as leftovers,
// so no file of the user's is taken for one. A run
// killed while writing leaves at most that folder; a run killed while its files take their
// names leaves the folder with a mark, and the next FinishStagings of the folder completes the
// moves, so a package and its preview are always both old or both new once it has run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The private folder of one group of files.
class Staging {
 public:
  // Makes the private folder inside `folder` ("" is the current directory; otherwise a '/' at
  // its end is optional).
  explicit Staging(std::string folder);
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  ~Staging();  // removes the private folder and its files, unless Commit emptied it

  bool IsReady() const { return !private_.empty(); }
  // Where the file that is to take `name` in the folder is written.
  std::string PathOf(std::string_view name) const;
  // Creates that file (0666 less the umask) open for writing, for the caller to close; -1
  // when it cannot be made (Error() says why).
  int Create(std::string_view name);
  // Creates the file with exactly these bytes; false when that fails.
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes);
  // Moves the staged files `names` into the folder, replacing files of those names. Every
  // destination is checked first (a folder there fails the whole commit, nothing replaced); each
  // staged file takes the mode and, where allowed, the owner of the file it replaces (a new file
  // keeps 0666 less the umask). The renames run with SIGINT, SIGTERM and SIGHUP held back, which
  // arrive once all are done. False when a step failed: FailedPath() and Error() say which.
  bool Commit(std::span<const std::string> names);
  const std::string& FailedPath() const { return failedPath_; }
  int Error() const { return error_; }

 private:
  bool Fail(std::string path, int error);

  std::string folder_;   // ends in '/' unless empty
  std::string private_;  // folder_ + ".nerav-staging-XXXXXX/", or empty when it could not be made
  std::string failedPath_;
  int error_ = 0;
  bool committed_ = false;
};

// Completes the commits that a killed run left half done in `folder`, and removes the private
// folders of runs killed before their commit. Call only while no other run writes there.
void FinishStagings(const std::string& folder);

// For tests: called with the number of each rename of a commit (0, 1, …) just before it runs.
using CommitStepHook = void (*)(int step);
void SetCommitStepHook(CommitStepHook hook);

}  // namespace platform
