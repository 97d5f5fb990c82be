// The working BMP made from a picture file.
#include "designer/working_picture.h"

#include "designer/failures.h"
#include "platform/convert.h"
#include "platform/file.h"

namespace nerav::designer {

std::optional<std::string> MakeWorkingBmp(const std::string& picture, const WorkPaths& paths) {
  if (!platform::MakeFolders(paths.TempFolder())) {
    return "cannot create the folder " + paths.TempFolder();
  }
  const std::string workingBmp = paths.WorkingBmp();
  const int code = platform::ConvertToBmp(picture, workingBmp);
  if (code != platform::kConvertOk) return DescribeConvertFailure(code, picture, workingBmp);
  return std::nullopt;
}

}  // namespace nerav::designer
