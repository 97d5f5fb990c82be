// The working picture read from a file, and the working BMP written from it.
#include "designer/working_picture.h"

#include <algorithm>
#include <filesystem>

#include "designer/work_lock.h"
#include "platform/file.h"

namespace nerav::designer {

PictureImport ReadWorkingPicture(const std::string& file) {
  platform::PictureRead read = platform::ReadPictureFile(file);
  // A kOk status without a picture is reported as kUnreadable, so callers can rely on kOk meaning
  // a picture is present.
  if (read.status != platform::PictureReadStatus::kOk || !read.picture) {
    return {.status = read.status == platform::PictureReadStatus::kOk
                          ? platform::PictureReadStatus::kUnreadable
                          : read.status};
  }
  return {.picture = std::move(read.picture), .status = read.status};
}

std::optional<DraftFailure> WriteWorkingBmp(const Picture& picture, const WorkPaths& paths) {
  // The lock stays held until return, covering both the write and RemoveLeftovers, which must run
  // under it.
  const WorkLock lock(paths);
  if (!lock.Held()) return lock.Failure();
  int error = 0;
  if (!platform::MakeFolders(paths.TempFolder(), &error)) {
    return DraftFailure{
        .problem = DraftProblem::kCannotCreateFolder, .path = paths.TempFolder(), .error = error};
  }
  // Leftovers of killed runs are settled after temp/ exists and before the new BMP lands in it.
  RemoveLeftovers(paths);
  if (!platform::WriteWholeFile(paths.WorkingBmp(), picture.FileBytes(), &error)) {
    return DraftFailure{
        .problem = DraftProblem::kCannotWrite, .path = paths.WorkingBmp(), .error = error};
  }
  return std::nullopt;
}

namespace {

// The order matters: identities[i] in WorkingFiles belongs to the i-th name here, in both
// SeeWorkingFiles and RemoveWorkingFiles.
std::array<std::string, 3> WorkingFileNames(const WorkPaths& paths) {
  return {paths.WorkingBmp(), paths.PreparedPng(), paths.PreparedIni()};
}

}  // namespace

WorkingFiles SeeWorkingFiles(const WorkPaths& paths) {
  WorkingFiles seen;
  const auto names = WorkingFileNames(paths);
  for (std::size_t i = 0; i < names.size(); ++i)
    seen.identities[i] = platform::IdentifyFile(names[i]);
  return seen;
}

bool IsWorkingFile(const WorkingFiles& seen, const std::string& file) {
  const auto identity = platform::IdentifyFile(file);
  // A file that cannot be identified never matches, even where seen holds nullopt for a working
  // file that was missing.
  return identity && std::find(seen.identities.begin(), seen.identities.end(), identity) !=
                         seen.identities.end();
}

void RemoveWorkingFiles(const WorkPaths& paths, const WorkingFiles& before) {
  const WorkLock lock(paths);
  if (!lock.Held()) return;
  const auto names = WorkingFileNames(paths);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto now = platform::IdentifyFile(names[i]);
    // A file that was missing before and exists now, or that was replaced since, is deleted; one
    // unchanged since `before` stays.
    if (now && now != before.identities[i]) platform::DeleteFile(names[i]);
  }
  std::error_code error;
  // temp/prepare/ goes first so that temp/ can become empty. The error is ignored, so a folder
  // that still holds files simply stays.
  std::filesystem::remove(paths.PrepareFolder(), error);  // only when empty
  std::filesystem::remove(paths.TempFolder(), error);
}

}  // namespace nerav::designer
