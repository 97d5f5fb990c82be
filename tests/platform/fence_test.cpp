// The fence: pictures decoded in a child come back exactly as decoded in process; a child that
// crashes, hogs memory or time gives the clear failure, and the next picture reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/decode_fence.h"
#include "platform/picture_file.h"
#include "tests/platform/damaged_heif.h"
#include "tests/platform/fence_decoders.h"
#include "tests/platform/sample_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

using platform::PictureRead;
using platform::PictureReadStatus;

constexpr int kTimeoutMs = 3000;

// Each test runs with each way of handing the picture over: the memfd and the copy.
class Fence : public testing::TestWithParam<platform::FenceHandOver> {
 protected:
  void SetUp() override {
    platform::SetDecodeFence({.enabled = true,
                              .startAhead = true,
                              .cpuSeconds = 1,
                              .timeoutMs = kTimeoutMs,
                              .handOver = GetParam()});
  }
  void TearDown() override { platform::SetDecodeFence({}); }

  std::string Write(const std::string& name, const FileBytes& bytes) {
    WriteFileBytes(dir_.File(name), bytes);
    return dir_.File(name);
  }
  static FileBytes Text(std::string_view text) { return {text.begin(), text.end()}; }

  TempDir dir_;
};

PictureRead ReadInProcess(const std::string& path) {
  const platform::DecodeFence fence = platform::CurrentDecodeFence();
  platform::SetDecodeFence({});
  PictureRead read = platform::ReadPictureFile(path);
  platform::SetDecodeFence(fence);
  return read;
}

TEST_P(Fence, PicturesComeBackAsDecodedInProcess) {
  const Rgba sample = MakeSample(37, 21, true);
  const std::pair<std::string, FileBytes> files[] = {
      {"PNG", PngFile(sample, PngKind::kRgba8)},
      {"JPEG", JpegFile(sample, {.quality = 90, .orientation = 6})},
      // Upright, its rows are reported as they are decoded (every 64).
      {"JPEG", JpegFile(MakeSample(37, 150), {.quality = 90})},
      {"GIF", GifFile(MakeSample(7, 5), 10, 8, 2, 3, true)},  // at most 256 colours
      {"TIFF", TiffFile(sample, true)},
      {"WebP", WebpLosslessFile(sample, true)},
  };
  for (const auto& [format, bytes] : files) {
    const std::string path = Write("picture", bytes);
    const PictureRead fenced = platform::ReadPictureFile(path);
    const PictureRead local = ReadInProcess(path);
    ASSERT_EQ(fenced.status, PictureReadStatus::kOk) << format;
    ASSERT_TRUE(local.picture) << format;
    EXPECT_EQ(fenced.format, format);
    const auto a = fenced.picture->FileBytes();
    const auto b = local.picture->FileBytes();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << format;
  }
}

TEST_P(Fence, RowsReportedAmissDoNotSpoilThePicture) {
  const PictureRead read = platform::ReadPictureFile(Write("stray", Text(kStrayRowsFormat)));
  ASSERT_EQ(read.status, PictureReadStatus::kOk);
  ASSERT_EQ(read.picture->Width(), kStrayWidth);
  ASSERT_EQ(read.picture->Height(), kStrayHeight);
  int wrong = 0;
  for (int y = 0; y < kStrayHeight; ++y) {
    for (int x = 0; x < 3 * kStrayWidth; ++x) wrong += read.picture->Row(y)[x] != StraySample(x, y);
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(Fence, UnreadableDataIsToldApartFromATroubledDecoder) {
  const PictureRead read = platform::ReadPictureFile(Write("bad.png", Text("\x89PNG\r\n\x1A\n..")));
  EXPECT_EQ(read.status, PictureReadStatus::kUnreadable);
  EXPECT_FALSE(read.picture);
}

TEST_P(Fence, TheDecoderHoldsNoWritableFileAndCannotOpenOne) {
  const PictureRead read = platform::ReadPictureFile(Write("x", Text(kInspectingFormat)));
  ASSERT_EQ(read.status, PictureReadStatus::kOk);
  const std::uint8_t* pixel = read.picture->Row(0);
  EXPECT_EQ(pixel[2], 1) << "writable descriptors besides the reply socket";
  EXPECT_EQ(pixel[1], 1) << "a file could be opened";
}

TEST_P(Fence, MisbehavingDecodersGiveTheClearMessageAndTheNextPictureReads) {
  const std::string good = Write("good.png", PngFile(MakeSample(5, 4), PngKind::kRgb8));
  std::vector<std::string_view> formats = {kAbortingFormat, kSpinningFormat, kSleepingFormat};
  // Without a bound on its address space (AddressSanitizer) the hog would take the machine's.
  if (platform::kFenceBoundsAddressSpace) formats.push_back(kHoggingFormat);
  for (const std::string_view format : formats) {
    const auto start = std::chrono::steady_clock::now();
    const PictureRead read = platform::ReadPictureFile(Write("bad", Text(format)));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(read.status, PictureReadStatus::kTooDemanding) << format;
    EXPECT_EQ(platform::DescribePictureRead(read.status),
              "the picture is damaged or too demanding");
    EXPECT_FALSE(read.picture);
    // The wait ends at the time-out, where the sleeper alone would hold it for ever; the bound
    // leaves ample room for the sanitizers and a loaded machine.
    EXPECT_LT(waited, std::chrono::milliseconds(kTimeoutMs + 20000)) << format;
    const PictureRead next = platform::ReadPictureFile(good);
    EXPECT_EQ(next.status, PictureReadStatus::kOk) << "after " << format;
  }
}

std::atomic<bool> stopAsked{false};
bool StopAsked() {
  return stopAsked;
}

TEST_P(Fence, AStopAskedForEndsTheWaitForADecoderAndTheNextPictureReads) {
  // A time-out far beyond any slow start, so that only the stop can end the wait early.
  constexpr int kLongTimeoutMs = 120000;
  platform::DecodeFence fence = platform::CurrentDecodeFence();
  fence.stopRequested = StopAsked;
  fence.timeoutMs = kLongTimeoutMs;
  platform::SetDecodeFence(fence);
  stopAsked = false;
  const std::string good = Write("good.png", PngFile(MakeSample(5, 4), PngKind::kRgb8));
  const auto start = std::chrono::steady_clock::now();
  std::thread asker([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stopAsked = true;
  });
  const PictureRead read = platform::ReadPictureFile(Write("bad", Text(kSleepingFormat)));
  const auto waited = std::chrono::steady_clock::now() - start;
  asker.join();
  EXPECT_EQ(read.status, PictureReadStatus::kStopped);
  EXPECT_EQ(platform::DescribePictureRead(read.status), "reading was stopped");
  EXPECT_FALSE(read.picture);
  // Asked after 0.1 s, the sleeper would hold the wait to the time-out: it ends long before.
  EXPECT_LT(waited, std::chrono::milliseconds(kLongTimeoutMs / 4));
  stopAsked = false;
  EXPECT_EQ(platform::ReadPictureFile(good).status, PictureReadStatus::kOk);
}

// In process, libheif takes over 5 GB and half a minute on this file before it fails; behind the
// fence the address space is bounded by the declared 48 x 32, and the file is refused at once.
TEST_P(Fence, ADamagedAvifAskingForGigabytesIsRefusedWithinItsBound) {
  const std::optional<FileBytes> sound = GridAvif(48, 32);
  const std::optional<FileBytes> damaged = GridAvif(30000, 30000);
  ASSERT_TRUE(sound && damaged);
  const PictureRead control = platform::ReadPictureFile(Write("sound.avif", *sound));
  ASSERT_EQ(control.status, PictureReadStatus::kOk);
  EXPECT_EQ(platform::DescribePicture(control), "AVIF 48 × 32");
  const PictureRead read = platform::ReadPictureFile(Write("damaged.avif", *damaged));
  EXPECT_NE(read.status, PictureReadStatus::kOk);
  EXPECT_FALSE(read.picture);
  EXPECT_EQ(platform::ReadPictureFile(Write("again.avif", *sound)).status, PictureReadStatus::kOk);
}

// Whether transparent pixels were laid on white comes through the fence as it comes from the
// decoder in process: an opaque PNG with an alpha channel counts as opaque.
TEST_P(Fence, SaysWhetherTransparencyWasFlattened) {
  const std::pair<std::string, bool> cases[] = {
      {Write("clear.png", PngFile(MakeSample(30, 20, true), PngKind::kRgba8)), true},
      {Write("opaque.png", PngFile(MakeSample(30, 20), PngKind::kRgba8)), false},
      {Write("grey.png", PngFile(MakeSample(30, 20, true), PngKind::kGreyAlpha8)), true},
      {Write("plain.png", PngFile(MakeSample(30, 20), PngKind::kRgb8)), false},
  };
  for (const auto& [path, flattened] : cases) {
    for (const PictureRead& read : {platform::ReadPictureFile(path), ReadInProcess(path)}) {
      ASSERT_TRUE(read.picture) << path;
      EXPECT_EQ(read.picture->Flattened(), flattened) << path;
    }
  }
}

// Each read failure names its real cause: no such file, permission denied, a folder, a FIFO, not
// a picture.
TEST_P(Fence, NamesWhyAFileCannotBeRead) {
  const std::string locked = Write("locked.png", FileBytes{0x89, 'P', 'N', 'G'});
  chmod(locked.c_str(), 0);
  mkfifo(dir_.File("pipe.png").c_str(), 0600);
  const std::pair<std::string, PictureReadStatus> cases[] = {
      {dir_.File("missing"), PictureReadStatus::kMissing},
      {dir_.File("missing/in/folders.png"), PictureReadStatus::kMissing},
      {dir_.path().string(), PictureReadStatus::kFolder},
      {dir_.File("pipe.png"), PictureReadStatus::kNotRegularFile},
      {Write("text.png", FileBytes{'h', 'e', 'l', 'l', 'o'}), PictureReadStatus::kUnreadable},
  };
  for (const auto& [path, status] : cases) {
    EXPECT_EQ(platform::ReadPictureFile(path).status, status) << path;
  }
  // The file no one may read, read by a user who is not its owner (root reads anything, so a
  // test run as root reads it as nobody, in a child process).
  if (geteuid() != 0) {
    EXPECT_EQ(platform::ReadPictureFile(locked).status, PictureReadStatus::kNoPermission);
  } else {
    chmod(dir_.path().c_str(), 0755);
    const pid_t reader = fork();
    if (reader == 0) {
      const bool denied =
          setresuid(65534, 65534, 65534) == 0 &&
          platform::ReadPictureFile(locked).status == PictureReadStatus::kNoPermission;
      _exit(denied ? 0 : 1);
    }
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "read as nobody";
  }
  EXPECT_EQ(platform::DescribePictureRead(PictureReadStatus::kNoPermission), "permission denied");
  EXPECT_EQ(platform::DescribePictureRead(PictureReadStatus::kFolder),
            "it is a folder, not a picture file");
}

INSTANTIATE_TEST_SUITE_P(HandOver, Fence,
                         testing::Values(platform::FenceHandOver::kSharedMemory,
                                         platform::FenceHandOver::kCopy),
                         [](const testing::TestParamInfo<platform::FenceHandOver>& handOver) {
                           return handOver.param == platform::FenceHandOver::kCopy ? "Copy"
                                                                                   : "SharedMemory";
                         });

}  // namespace
}  // namespace nerav::test
