// The working picture read from a file, and the working BMP written from it.
#include "designer/working_picture.h"

#include <filesystem>

#include "designer/failures.h"
#include "designer/work_lock.h"
#include "platform/file.h"
#include "platform/printable.h"

namespace nerav::designer {

PictureImport ReadWorkingPicture(const std::string& file) {
  platform::PictureRead read = platform::ReadPictureFile(file);
  if (read.status != platform::PictureReadStatus::kOk || !read.picture) {
    return {.status = read.status == platform::PictureReadStatus::kOk
                          ? platform::PictureReadStatus::kUnreadable
                          : read.status};
  }
  return {.picture = std::move(read.picture), .status = read.status};
}

std::optional<std::string> WriteWorkingBmp(const Picture& picture, const WorkPaths& paths) {
  const WorkLock lock(paths);
  if (!lock.Held()) return lock.Failure();
  if (!platform::MakeFolders(paths.TempFolder())) {
    return "cannot create the folder " + platform::Printable(paths.TempFolder());
  }
  RemoveLeftovers(paths);
  int error = 0;
  if (!platform::WriteWholeFile(paths.WorkingBmp(), picture.FileBytes(), &error)) {
    return CannotWrite(paths.WorkingBmp(), error);
  }
  return std::nullopt;
}

void RemoveWorkingFiles(const WorkPaths& paths) {
  const WorkLock lock(paths);
  if (!lock.Held()) return;
  for (const std::string& file : {paths.WorkingBmp(), paths.PreparedPng(), paths.PreparedIni()}) {
    platform::DeleteFile(file);
  }
  std::error_code error;
  std::filesystem::remove(paths.PrepareFolder(), error);  // only when empty
  std::filesystem::remove(paths.TempFolder(), error);
}

}  // namespace nerav::designer
