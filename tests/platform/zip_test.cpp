// ZipFolder: entries at the root with the files' exact bytes, Deflate, subfolders as folder
// entries, and an earlier archive kept when packing fails.
#include "platform/zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <random>

#include "tests/platform/sample_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string name;
  FileBytes bytes;
  zip_uint16_t method = 0;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> ReadArchive(const std::string& path) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive == nullptr) return {};
  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    Entry entry{stat.name, FileBytes(stat.size), stat.comp_method};
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (file != nullptr) {
      zip_fread(file, entry.bytes.data(), entry.bytes.size());
      zip_fclose(file);
    }
    entries.push_back(std::move(entry));
  }
  zip_close(archive);
  return entries;
}

FileBytes Text(std::string_view text) {
  return FileBytes(text.begin(), text.end());
}

TEST(ZipFolder, PacksEveryFileAtTheRootWithItsExactBytes) {
  const TempDir dir;
  const fs::path folder = dir.path() / "prepare";
  fs::create_directories(folder / "more");
  FileBytes png = PngFile(MakeSample(50, 40), PngKind::kRgb8);
  const FileBytes ini = Text("[theme]\r\noverlay = 2\r\n");
  WriteFileBytes((folder / "overlay.png").string(), png);
  WriteFileBytes((folder / "overlay.ini").string(), ini);
  WriteFileBytes((folder / "more" / "note.txt").string(), Text("note"));
  std::string error;
  ASSERT_TRUE(platform::ZipFolder(folder.string(), dir.File("theme.vxtheme"), &error)) << error;
  const std::vector<Entry> expected = {
      {"more/", {}, ZIP_CM_STORE},
      {"more/note.txt", Text("note"), ZIP_CM_DEFLATE},
      {"overlay.ini", ini, ZIP_CM_DEFLATE},
      {"overlay.png", png, ZIP_CM_DEFLATE},
  };
  EXPECT_EQ(ReadArchive(dir.File("theme.vxtheme")), expected);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
      << "the folder and the archive, no temporary file";
}

TEST(ZipFolder, ReplacesAnEarlierArchiveOnlyWhenPackingSucceeds) {
  const TempDir dir;
  fs::create_directories(dir.path() / "prepare");
  WriteFileBytes(dir.File("prepare/a.txt"), Text("new"));
  WriteFileBytes(dir.File("old.zip"), Text("old archive"));
  std::string error;
  EXPECT_FALSE(platform::ZipFolder(dir.File("missing"), dir.File("old.zip"), &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_EQ(ReadFileBytes(dir.File("old.zip")), Text("old archive"));
  EXPECT_FALSE(platform::ZipFolder(dir.File("prepare"), dir.File("no/folder/x.zip"), &error));
  ASSERT_TRUE(platform::ZipFolder(dir.File("prepare"), dir.File("old.zip"), &error)) << error;
  EXPECT_EQ(ReadArchive(dir.File("old.zip")),
            (std::vector<Entry>{{"a.txt", Text("new"), ZIP_CM_DEFLATE}}));
}

TEST(ZipFolder, EmptyFolderGivesAnEmptyArchive) {
  const TempDir dir;
  fs::create_directories(dir.path() / "empty");
  ASSERT_TRUE(platform::ZipFolder(dir.File("empty"), dir.File("e.zip")));
  int error = 0;
  zip_t* archive = zip_open(dir.File("e.zip").c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(zip_get_num_entries(archive, 0), 0);
  zip_close(archive);
}

}  // namespace
}  // namespace nerav::test
