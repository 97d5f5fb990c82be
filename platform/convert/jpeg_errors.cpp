// libjpeg error and message hooks: jump back on errors and on a source that ends early; print
// nothing.
#include "platform/convert/jpeg_errors.h"

#include <jerror.h>

namespace platform::convert {
namespace {

[[noreturn]] void JumpBack(j_common_ptr common) {
  auto* errors = reinterpret_cast<JpegErrors*>(common->err);
  std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr common, int level) {
  auto* errors = reinterpret_cast<JpegErrors*>(common->err);
  if (level < 0) {
    ++errors->manager.num_warnings;
    if (errors->manager.msg_code == JWRN_JPEG_EOF) JumpBack(common);
  }
}

void Silent(j_common_ptr /*common*/) {}

}  // namespace

jpeg_error_mgr* UseJpegErrors(JpegErrors& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.manager);
  manager->error_exit = JumpBack;
  manager->emit_message = OnMessage;
  manager->output_message = Silent;
  return manager;
}

}  // namespace platform::convert
