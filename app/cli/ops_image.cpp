// `nerav bitmap` operations that read other picture files through the converter.
#include "app/cli/operation.h"
#include "platform/file.h"
#include "platform/picture_file.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

OpResult PasteImage(Bitmap& picture, const Args& args, OpContext& context) {
  const std::string& file = args.Text(0);
  if (!platform::FileExists(file))
    return context.Error("cannot read file '" + platform::Printable(file) + "'");
  if (!picture.PasteImage(file, args.Int(1), args.Int(2))) {
    // A picture that cannot be read is an error; one that would stick out is a false answer.
    const platform::PictureReadStatus read = platform::ReadPictureFile(file).status;
    if (read != platform::PictureReadStatus::kOk) {
      return context.Error("cannot read picture '" + platform::Printable(file) +
                           "': " + platform::DescribePictureRead(read));
    }
    return context.Error("the picture would not lie inside at that offset");
  }
  return OpResult::kOk;
}

}  // namespace

void AddImageOperations(OperationTable& table) {
  table.push_back({"paste-image",
                   {Text("FILE").Means("any picture file"),
                    Int("ROWOFF").Means("rows from the top to its top edge"),
                    Int("COLOFF").Means("columns from the left to its left edge")},
                   PasteImage,
                   "paste the picture FILE with its top-left corner at ROWOFF, COLOFF",
                   "Other pictures"});
}

}  // namespace nerav::cli
