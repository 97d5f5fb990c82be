// The help texts: the fixed sentences here, the options and operations from their tables.
#include "app/usage.h"

#include "app/cli/bitmap_help.h"
#include "app/cli/make_command.h"
#include "app/cli/window_options.h"

namespace nerav::app {
namespace {

// These help pieces are joined by the three functions below, and kExitStatus ends each of them.
constexpr const char* kCommands =
    "Usage:\n"
    "  nerav [PICTURE] [--lang LANG]              start the designer window (with PICTURE "
    "dropped)\n"
    "  nerav make PICTURE [OPTIONS]               build a theme package without a window\n"
    "  nerav bitmap INPUT OUTPUT [OP ARG...]...   apply Bitmap operations to a picture file\n"
    "  nerav bitmap --help [OP]                   list the operations, or show one\n"
    "  nerav --help | --version                   (-h and --help work on every command)\n";

constexpr const char* kOptionForms =
    "Options take their value as --opt value or --opt=value; word values are "
    "case-insensitive.\n";

constexpr const char* kExitStatus =
    "Exit status: 0 when everything asked was done; 1 when input or output failed or an\n"
    "operation could not do what was asked (its message printed, the output left as it was);\n"
    "2 for a malformed command line or an option or argument value outside its range;\n"
    "130 when ended by Ctrl+C, SIGTERM or SIGHUP (nothing written). Every message printed as an\n"
    "error ends in a non-zero status.\n";

std::string WindowOptionLines() {
  // WindowOptions binds its handlers to this request by reference; the table is only described,
  // not parsed, and lives no longer than this statement, so the local outlives it as required.
  designer::StartRequest unused;
  return cli::DescribeOptions(cli::WindowOptions(unused));
}

// As above: MakeOptions writes into this request, which outlives the table built here.
std::string MakeOptionLines() {
  cli::MakeRequest unused;
  return cli::DescribeOptions(cli::MakeOptions(unused));
}

}  // namespace

std::string Usage() {
  // The leading std::string lets the chain of + work with the C-string pieces; the option lines
  // come from the same tables the parsers use, so help and parsing stay in step.
  return std::string(kCommands) + "\nWindow options:\n" + WindowOptionLines() +
         "\nmake options:\n" + MakeOptionLines() + "\n" + kOptionForms +
         "bitmap: INPUT is any picture file; OUTPUT ends in .bmp, .png, .jpg or .jpeg, or is - "
         "for none.\nOperations run in order (nerav bitmap --help lists them), e.g.:\n"
         "  nerav bitmap photo.jpg small.png scale 67 670 crop 0 0 0 462\n" +
         kExitStatus;
}

std::string MakeUsage() {
  return "Usage: nerav make PICTURE [OPTIONS]\n"
         "Builds release/NAME.vxtheme and its preview release/NAME.jpg from PICTURE, as the\n"
         "window's generate button does, and prints their paths.\n\nOptions:\n" +
         MakeOptionLines() + "\n" + kOptionForms + kExitStatus;
}

std::string BitmapUsage() {
  // The operation list is generated from AllOperations, so an operation added to any family
  // appears here without editing this text.
  return "Usage: nerav bitmap INPUT OUTPUT [OP ARG...]...\n"
         "Reads INPUT, runs the operations in order, writes OUTPUT (.bmp, .png, .jpg or .jpeg;\n"
         "- for none). Operations that answer a value print it, one line each.\n"
         "Rows and columns count from 1; integers may be hexadecimal (0xFF0000); booleans are\n"
         "0 or 1; a lone - skips an optional argument [IN BRACKETS]. A colour may also be\n"
         "written #RRGGBB (red, green, blue); a 0x colour keeps the operation's own order, which\n"
         "its help states. Operation names may be written in any case.\n"
         "nerav bitmap --help OP (or --help=OP) shows one operation: each argument's meaning,\n"
         "values and default.\n\n"
         "Operations:\n" +
         cli::DescribeOperations(cli::AllOperations()) + "\n" + kExitStatus;
}

}  // namespace nerav::app
