// WriteZip: entries in order with their exact bytes, each deflated or stored as its content
// calls for, mode 0644, an earlier file replaced.
#include "platform/zip.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/file.h"
#include "tests/platform/sample_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;

// One entry as read back from an archive. The defaulted == compares the name, bytes, method and
// mode, so any difference in any of them fails the comparison.
struct Entry {
  std::string name;
  FileBytes bytes;
  zip_uint16_t method = 0;
  zip_uint32_t mode = 0;  // the Unix mode from the entry's external attributes
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> ReadArchive(const std::string& path) {
  int error = 0;
  // ZIP_CHECKCONS makes opening fail on an inconsistent archive; the empty vector returned then
  // differs from any non-empty expected list.
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive == nullptr) return {};
  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &system,
                                     &attributes);
    // The Unix mode is kept in the high 16 bits of the external attributes only when the entry
    // records a Unix system; for example, 0644 on a regular file is stored as 0100644 << 16. Any
    // other system gives 0 here.
    Entry entry{stat.name, FileBytes(stat.size), stat.comp_method,
                system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0};
    // An entry that cannot be opened keeps the initial contents of its buffer, which will not
    // match the expected bytes.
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

constexpr zip_uint32_t kMode = 0100644;

// An overlay.ini of the usual kind: text that Deflate shrinks.
std::string IniText() {
  // The repeated keys and identical "#000000" values, with CRLF endings, give Deflate plenty of
  // repetition to shrink.
  std::string text = "[theme]\r\n\r\noverlay = 2\r\n";
  for (const char* key :
       {"frame_border_title_activate_color", "toolbar_text_color", "address_bar_input_text_color",
        "search_bar_input_text_color", "tabbar_text_color", "statusbar_text_color"}) {
    text += std::string("#") + key + "\r\n" + key + " = #000000\r\n";
  }
  return text;
}

FileBytes Text(std::string_view text) {
  return FileBytes(text.begin(), text.end());
}

TEST(WriteZip, PacksTheEntriesInOrderWithTheirExactBytes) {
  const TempDir dir;
  // The PNG bytes are already compressed, so they are expected stored, while the INI text is
  // expected deflated.
  const FileBytes png = PngFile(MakeSample(50, 40), PngKind::kRgb8);
  const FileBytes ini = Text(IniText());
  const platform::ZipEntry entries[] = {{"overlay.ini", ini}, {"overlay.png", png}};
  platform::ZipFailure error;
  ASSERT_TRUE(platform::WriteZip(entries, dir.File("theme.vxtheme"), &error))
      << platform::DescribeZipFailure(error);
  const std::vector<Entry> expected = {
      {"overlay.ini", ini, ZIP_CM_DEFLATE, kMode},
      {"overlay.png", png, ZIP_CM_STORE, kMode},
  };
  EXPECT_EQ(ReadArchive(dir.File("theme.vxtheme")), expected);
  // Exactly one entry in the folder means WriteZip left no temporary file beside the archive.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
      << "the archive alone, no temporary file";
}

// The method follows the content, not the name: random bytes of every size are stored (and
// read back whole), repeated text is deflated even when it is called .png.
TEST(WriteZip, StoresWhatDeflateCannotShrink) {
  const TempDir dir;
  // A fixed seed makes the random contents, and so the expected bytes, the same on every run.
  std::mt19937 random(5);
  std::vector<FileBytes> data;
  // The sizes are 0, 1, 65535, 196622 and 614400 bytes, covering empty and one-byte entries,
  // exactly 65535 bytes, an odd size past three times that, and a large entry.
  for (const std::size_t size : {0, 1, 65535, 3 * 65535 + 17, 600 * 1024}) {
    FileBytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    data.push_back(std::move(bytes));
  }
  std::string repeated;
  while (repeated.size() < 100000) repeated += "overlay_stretch_left = 265\r\n";
  data.push_back(Text(repeated));
  std::vector<platform::ZipEntry> entries;
  std::vector<Entry> expected;
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Even indices get ".png" and odd ones ".txt", so the extension alternates regardless of what
    // the entry holds.
    const std::string name = "e" + std::to_string(i) + (i % 2 == 0 ? ".png" : ".txt");
    entries.push_back({name, data[i]});
    // Only the last entry is the repeated text, expected deflated; every random entry is expected
    // stored.
    const bool text = i + 1 == data.size();
    expected.push_back(
        {name, data[i], static_cast<zip_uint16_t>(text ? ZIP_CM_DEFLATE : ZIP_CM_STORE), kMode});
  }
  ASSERT_TRUE(platform::WriteZip(entries, dir.File("stored.zip")));
  EXPECT_EQ(ReadArchive(dir.File("stored.zip")), expected);
}

// Into an open file: the same entries (one larger than a write-back step), nothing beside it;
// no entries give the empty archive; a descriptor that cannot be written fails with its errno.
TEST(WriteZip, IntoAnOpenFileHoldsTheEntries) {
  const TempDir dir;
  std::mt19937 random(9);
  // 9 << 20 is 9437184 random bytes, the entry that is larger than a write-back step.
  FileBytes large(9 << 20);
  for (auto& byte : large) byte = static_cast<std::uint8_t>(random());
  const FileBytes ini = Text(IniText());
  const platform::ZipEntry entries[] = {{"overlay.ini", ini}, {"overlay.png", large}};
  const std::string path = dir.File("open.zip");
  // O_EXCL guarantees a fresh, empty file, so whatever ReadArchive finds was written through this
  // descriptor.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  platform::ZipFailure error;
  EXPECT_TRUE(platform::WriteZip(entries, fd, &error)) << platform::DescribeZipFailure(error);
  // Closed before reading back by path, so every write made through the descriptor is already in
  // the file.
  close(fd);
  EXPECT_EQ(ReadArchive(path), (std::vector<Entry>{{"overlay.ini", ini, ZIP_CM_DEFLATE, kMode},
                                                   {"overlay.png", large, ZIP_CM_STORE, kMode}}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

  // Writes to a read-only descriptor fail, so systemError must carry the errno and
  // DescribeZipFailure must return that errno's ErrorText.
  const int readOnly = open(path.c_str(), O_RDONLY);
  EXPECT_FALSE(platform::WriteZip(entries, readOnly, &error));
  EXPECT_NE(error.systemError, 0);  // the system's cause, in its words
  EXPECT_EQ(platform::DescribeZipFailure(error), platform::ErrorText(error.systemError));
  close(readOnly);

  const int empty = open(dir.File("e.zip").c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
  EXPECT_TRUE(platform::WriteZip({}, empty));
  close(empty);
  int openError = 0;
  zip_t* archive = zip_open(dir.File("e.zip").c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError);
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(zip_get_num_entries(archive, 0), 0);
  zip_close(archive);
}

TEST(WriteZip, ReplacesAnEarlierFileAndSaysWhenItCannotWrite) {
  const TempDir dir;
  // The earlier file holds bytes that are not an archive; afterwards exactly the one new entry
  // must be present.
  WriteFileBytes(dir.File("old.zip"), Text("old archive"));
  const FileBytes text = Text("new");
  const platform::ZipEntry entries[] = {{"a.txt", text}};
  platform::ZipFailure error;
  // The parent folders do not exist, so the failure must report ENOENT.
  EXPECT_FALSE(platform::WriteZip(entries, dir.File("no/folder/x.zip"), &error));
  EXPECT_EQ(error.systemError, ENOENT);
  ASSERT_TRUE(platform::WriteZip(entries, dir.File("old.zip")));
  EXPECT_EQ(ReadArchive(dir.File("old.zip")),
            (std::vector<Entry>{{"a.txt", Text("new"), ZIP_CM_STORE, kMode}}));
}

TEST(WriteZip, NoEntriesGiveAnEmptyArchive) {
  const TempDir dir;
  ASSERT_TRUE(platform::WriteZip({}, dir.File("e.zip")));
  int error = 0;
  zip_t* archive = zip_open(dir.File("e.zip").c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(zip_get_num_entries(archive, 0), 0);
  zip_close(archive);
}

}  // namespace
}  // namespace nerav::test
