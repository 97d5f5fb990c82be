// Work when memory runs short: each case runs in a child process whose address space may grow
// only a little beyond what it holds, and must end normally, with a result or a failure, never
// by a signal (an abort after a double free, or an uncaught exception when a thread cannot start).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <vector>

#include "bitmap/parallel.h"
#include "platform/convert/encoders.h"
#include "platform/threads.h"

namespace {

namespace convert = platform::convert;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The bytes of address space the process holds now.
std::size_t MappedBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (statm != nullptr) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Runs `work` (true: it gave its result; false: it failed) in a child whose address space may
// grow by `room` bytes; the child's wait status.
template <typename Work>
int RunWithRoom(std::size_t room, const Work& work) {
  const pid_t child = fork();
  if (child == 0) {
    const rlim_t limit = MappedBytes() + room;
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

convert::DecodedPicture Noise(int side) {
  convert::DecodedPicture picture = *convert::DecodedPicture::Create(side, side);
  std::mt19937 random(7);
  for (int y = 0; y < side; ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < 3 * side; ++x) row[x] = static_cast<std::uint8_t>(random());
  }
  return picture;
}

TEST(ShortMemory, JpegEncoderFailsCleanlyWhereverMemoryEnds) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer does not run under RLIMIT_AS";
  // Noise at quality 100 makes a JPEG of several megabytes, so the output buffer grows many
  // times; the sweep ends memory before, between and after those growths.
  const convert::DecodedPicture picture = Noise(1000);
  int succeeded = 0;
  int failed = 0;
  for (std::size_t room = 0; room <= (std::size_t{16} << 20); room += std::size_t{256} << 10) {
    // A failure must be told as memory running out; any other failure ends with status 2.
    const int status = RunWithRoom(room, [&picture] {
      convert::EncodeFailure why = convert::EncodeFailure::kLibrary;
      const auto jpeg = convert::EncodeJpeg(picture, {.quality = 100, .optimise = true}, &why);
      if (!jpeg && why != convert::EncodeFailure::kNoMemory) _exit(2);
      return jpeg.has_value();
    });
    ASSERT_TRUE(WIFEXITED(status))
        << "signal " << WTERMSIG(status) << " with " << room << " bytes of room";
    ASSERT_NE(WEXITSTATUS(status), 2) << "a failure other than memory with " << room << " bytes";
    (WEXITSTATUS(status) == 0 ? succeeded : failed) += 1;
  }
  // The sweep crossed the encoder's needs: some runs ran short, some had room enough.
  EXPECT_GT(failed, 0);
  EXPECT_GT(succeeded, 0);
}

TEST(ShortMemory, WorkSharedWithASecondThreadRunsOnOneWhenNoThreadStarts) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer does not run under RLIMIT_AS";
  constexpr std::int32_t kBands = 64;
  std::vector<std::atomic<int>> runs(kBands);
  // No room for a thread's stack: every band still runs exactly once, as do both halves.
  const int status = RunWithRoom(std::size_t{1} << 20, [&runs] {
    const bool finished = nerav::ForEachBand(kBands, std::int64_t{1} << 24,
                                             [&runs](std::int32_t band) { ++runs[band]; });
    bool bandsOnce = finished;
    for (const auto& count : runs) bandsOnce = bandsOnce && count == 1;
    bool beside = false;
    bool here = false;
    platform::RunSideBySide([&beside] { beside = true; }, [&here] { here = true; });
    int answer = 0;
    auto later = platform::StartBeside([] { return 42; });
    answer = later.get();
    return bandsOnce && beside && here && answer == 42;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
