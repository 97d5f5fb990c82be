// The program's version and its usage text.
#pragma once

#include <string>

#include "designer/options.h"

namespace nerav::app {

inline constexpr const char* kVersion = NERAV_VERSION;

inline std::string Usage() {
  using namespace designer;
  const std::string alignment = kDefaultAlignment == kAlignLeft    ? "left"
                                : kDefaultAlignment == kAlignRight ? "right"
                                                                   : "centre";
  return std::string(
             "Usage:\n"
             "  nerav                                      start the designer window\n"
             "  nerav make PICTURE [OPTIONS]               build a theme package without a "
             "window\n"
             "  nerav bitmap INPUT OUTPUT [OP ARG...]...   apply Bitmap operations to a picture "
             "file\n"
             "  nerav --help | --version\n"
             "\n"
             "make options:\n"
             "  --align left|right|centre   alignment (center accepted too); default ") +
         alignment + "\n  --stretch-left TEXT         left stretch text; default " +
         kDefaultStretch + "\n  --stretch-right TEXT        right stretch text; default " +
         kDefaultStretch + "\n  --tone light|dark           frame text tone; default " +
         (kDefaultDark ? "dark" : "light") +
         "\n  --name NAME                 theme name; default " + kDefaultThemeName +
         "\n"
         "  --dir DIR                   run in DIR instead of the current directory\n"
         "\n"
         "bitmap: INPUT is any picture file; OUTPUT ends in .bmp, .png, .jpg or .jpeg, or is - "
         "for\n"
         "none. Operations run in order, e.g.:\n"
         "  nerav bitmap photo.jpg small.png scale 67 670 crop 0 0 0 462\n"
         "Exit status: 0 success, 1 unreadable input, unwritable output or a value an operation\n"
         "cannot take, 2 a malformed command line.\n";
}

}  // namespace nerav::app
