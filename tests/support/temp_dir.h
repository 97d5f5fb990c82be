// A temporary folder for a test, removed afterwards, optionally made the current directory.
#pragma once

#include <filesystem>
#include <string>

namespace nerav::test {

class TempDir {
 public:
  explicit TempDir(bool enter = false);
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  bool entered_;
};

// The public test suites copied into the repository (tests/data: BMP Suite, PngSuite).
std::filesystem::path TestDataDir();

}  // namespace nerav::test
