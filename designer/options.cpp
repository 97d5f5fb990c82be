// Paths of the designer's working files.
#include "designer/options.h"

namespace nerav::designer {

WorkPaths::WorkPaths(std::string base) : base_(std::move(base)) {
  // "." is treated like "" so the paths stay bare, and a trailing '/' is added: base "out" gives
  // Package("x") as "out/release/x.vxtheme".
  if (base_ == ".") base_.clear();
  if (!base_.empty() && base_.back() != '/') base_ += '/';
}

std::string WorkPaths::Join(std::string_view relative) const {
  // Plain concatenation is enough because the constructor leaves base_ empty or ending in '/'.
  return base_ + std::string(relative);
}

std::string WorkPaths::Released(std::string_view name, std::string_view extension) const {
  return ReleaseFolder() + std::string(name) + std::string(extension);
}

}  // namespace nerav::designer
