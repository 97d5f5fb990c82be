// The private staging folders: files that take their places together, a kill at every rename,
// destinations checked first, modes, and a sweep that touches nothing of the user's.
#include "platform/staging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nerav::test::TempDir;

// kPackage and kPreview are the pair every test stages and commits together; sorted by name,
// "S.jpg" comes before "S.vxtheme" because 'j' < 'v', which is why the expected name lists put
// kPreview first.
const std::string kPackage = "S.vxtheme";
const std::string kPreview = "S.jpg";

// Views the characters of `text` as bytes without copying, so the span is only valid while the
// caller's string or literal lives; every use passes it straight into a Write call.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads the whole file in binary, so the comparisons see the exact bytes, with no line-ending
// translation.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const std::string& path, std::string_view text) {
  // The temporary stream is destroyed at the end of this statement, which closes the file, so its
  // contents are complete before the next line reads or renames it.
  std::ofstream(path, std::ios::binary) << text;
}

// Stages both files with `text` and commits them.
bool StageAndCommit(const std::string& folder, std::string_view text) {
  platform::Staging staging(folder);
  const std::string names[] = {kPackage, kPreview};
  // The && chain short-circuits: if either Write fails, the rest is skipped and Commit never runs,
  // so nothing is renamed.
  return staging.Write(kPackage, Bytes(text)) && staging.Write(kPreview, Bytes(text)) &&
         staging.Commit(names);
}

// The names in the folder, sorted, hidden ones included.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  // directory_iterator lists every entry except "." and "..", including names that begin with a
  // dot, so a leftover staging folder shows up in the comparisons.
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// -1 matches no step, so the hook never fires unless a forked child sets this; the parent's copy
// stays -1.
int killAtStep = -1;
void KillAtStep(int step) {
  // SIGKILL cannot be caught, so the child ends at once, with no destructors and no cleanup, as a
  // real crash would.
  if (step == killAtStep) raise(SIGKILL);
}

TEST(Staging, BothFilesTakeTheirPlacesAndNothingStays) {
  const TempDir dir;
  const std::string folder = dir.path().string();
  Put(dir.File(kPackage), "old");
  ASSERT_TRUE(StageAndCommit(folder, "new"));
  EXPECT_EQ(Contents(dir.File(kPackage)), "new");
  EXPECT_EQ(Contents(dir.File(kPreview)), "new");
  // Exactly these two names mean the commit left no staging folder or other file behind.
  EXPECT_EQ(Names(folder), (std::vector<std::string>{kPreview, kPackage}));
}

// A run killed before each rename of its commit (and one killed before committing at all):
// once the next run has finished the folder, both files are old or both are new.
TEST(Staging, AKillAtAnyRenameLeavesBothOldOrBothNew) {
  // Step -1 dies after one staged Write and never reaches Commit, so the old contents must
  // survive; steps 0 and 1 die inside Commit at the hook, and FinishStagings must then complete
  // the commit, so both files must read "new".
  for (int step = -1; step < 2; ++step) {
    SCOPED_TRACE("killed at rename " + std::to_string(step));
    const TempDir dir;
    const std::string folder = dir.path().string();
    Put(dir.File(kPackage), "old");
    Put(dir.File(kPreview), "old");
    // The kill happens in a forked child, so only the child dies and the parent can inspect the
    // folder.
    const pid_t child = fork();
    if (child == 0) {
      if (step < 0) {
        platform::Staging staging(folder);
        staging.Write(kPackage, Bytes("new"));
        raise(SIGKILL);
      }
      killAtStep = step;
      platform::SetCommitStepHook(KillAtStep);
      StageAndCommit(folder, "new");
      // _exit keeps the child from returning into the test loop; a child that got here was never
      // killed, and the WIFSIGNALED check fails.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Running FinishStagings in the parent plays the next run that finds the dead run's leftovers.
    platform::FinishStagings(folder);
    const std::string expected = step < 0 ? "old" : "new";
    EXPECT_EQ(Contents(dir.File(kPackage)), expected);
    EXPECT_EQ(Contents(dir.File(kPreview)), expected);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{kPreview, kPackage}));
  }
}

TEST(Staging, AFolderAtEitherDestinationReplacesNothing) {
  for (const std::string& blocked : {kPackage, kPreview}) {
    const TempDir dir;
    const std::string folder = dir.path().string();
    // Each pass blocks one destination with a folder and keeps "old" in the other. The other file
    // must still read "old" whichever one is blocked, so Commit must check every destination
    // before it renames anything.
    const std::string other = blocked == kPackage ? kPreview : kPackage;
    Put(dir.File(other), "old");
    fs::create_directory(dir.File(blocked));
    platform::Staging staging(folder);
    const std::string names[] = {kPackage, kPreview};
    ASSERT_TRUE(staging.Write(kPackage, Bytes("new")) && staging.Write(kPreview, Bytes("new")));
    EXPECT_FALSE(staging.Commit(names));
    EXPECT_EQ(staging.Error(), EISDIR);
    EXPECT_EQ(staging.FailedPath(), dir.File(blocked));
    EXPECT_EQ(Contents(dir.File(other)), "old");
  }
}

TEST(Staging, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirMode) {
  const TempDir dir;
  const std::string folder = dir.path().string();
  Put(dir.File(kPreview), "old");
  chmod(dir.File(kPreview).c_str(), 0640);
  // A umask of 077 leaves only the owner's bits, so the new package is expected at 0600, while the
  // replaced preview must keep its own 0640.
  const mode_t previous = umask(077);
  const bool committed = StageAndCommit(folder, "new");
  // The umask is restored before any ASSERT can return early, so a failure here does not leave 077
  // in force for later tests.
  umask(previous);
  ASSERT_TRUE(committed);
  struct stat info {};
  ASSERT_EQ(stat(dir.File(kPackage).c_str(), &info), 0);
  // Masking with 07777 drops the file-type bits and keeps the permission bits, plus the setuid,
  // setgid and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0600U);
  ASSERT_EQ(stat(dir.File(kPreview).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640U);
}

TEST(Staging, TheSweepLeavesEverythingButItsOwnFolders) {
  const TempDir dir;
  const std::string folder = dir.path().string();
  // These names look like staging leftovers but are plain files of the user's, so the sweep must
  // leave every one of them.
  const std::vector<std::string> users = {"archive.tar.gz.part", "holiday.backup.part",
                                          "report.draft1.part",  ".nerav-staging-ab",
                                          "S.jpg.AbC123.part",   ".nerav-staging-Ab12Cd"};
  for (const std::string& name : users) Put(dir.File(name), "mine");
  // A folder of the user's named as ours are, but with the mode folders usually have.
  fs::create_directory(dir.File(".nerav-staging-photos"));
  chmod(dir.File(".nerav-staging-photos").c_str(), 0755);
  Put(dir.File(".nerav-staging-photos/a.jpg"), "mine");
  // Named and made as ours are, but holding a folder.
  fs::create_directory(dir.File(".nerav-staging-Xy12Cd"));
  chmod(dir.File(".nerav-staging-Xy12Cd").c_str(), 0700);
  fs::create_directory(dir.File(".nerav-staging-Xy12Cd/keep"));
  Put(dir.File(".nerav-staging-Xy12Cd/a.jpg"), "mine");
  {
    // The killed child leaves a real half-made staging folder, and that folder is the only thing
    // the sweep may remove.
    const pid_t child = fork();
    if (child == 0) {
      platform::Staging staging(folder);
      staging.Write(kPackage, Bytes("half"));
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  // The expected list is exactly the user's names plus their two folders: the child's staging
  // folder must be gone, and no S.vxtheme may appear, since nothing was committed.
  platform::FinishStagings(folder);
  std::vector<std::string> expected = users;
  expected.insert(expected.end(), {".nerav-staging-photos", ".nerav-staging-Xy12Cd"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder), expected);
  EXPECT_EQ(Contents(dir.File(".nerav-staging-photos/a.jpg")), "mine");
  EXPECT_EQ(Contents(dir.File(".nerav-staging-Xy12Cd/a.jpg")), "mine");
}

}  // namespace
