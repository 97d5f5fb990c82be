// Keeping the Fourier transforms' plans between runs: FFTW's wisdom in the user's cache folder.
#include "app/fourier_wisdom.h"

#include "bitmap/transform/fft_plans.h"
#include "platform/cache_file.h"

namespace nerav::app {
namespace {

constexpr const char* kWisdomFile = "fftw-wisdom";
// Wisdom for every row length this program plans is a few tens of kilobytes.
constexpr std::size_t kLargestWisdom = std::size_t{4} << 20;

}  // namespace

void KeepFourierWisdom() {
  fft::KeepWisdom({
      .load = [] { return platform::ReadCacheFile(kWisdomFile, kLargestWisdom); },
      .canSave = [] { return platform::CacheWritable(); },
      .save = [](const std::string& text) { platform::WriteCacheFile(kWisdomFile, text); },
  });
}

}  // namespace nerav::app
