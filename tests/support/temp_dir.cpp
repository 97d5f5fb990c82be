// A temporary folder for a test, removed afterwards.
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <string>

namespace nerav::test {

TempDir::TempDir(bool enter) : entered_(enter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "nerav-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, which is why the pattern is a mutable string.
  path_ = mkdtemp(pattern.data());
  if (enter) {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
}

TempDir::~TempDir() {
  std::error_code error;
  // The error_code overloads keep the destructor from throwing; the old directory is restored
  // before the folder it leaves is removed.
  if (entered_) std::filesystem::current_path(previous_, error);
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path TestDataDir() {
  return NERAV_TESTDATA_DIR;
}

}  // namespace nerav::test
