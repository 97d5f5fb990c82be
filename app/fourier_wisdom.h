// Keeping the Fourier transforms' plans between runs: FFTW's wisdom in the user's cache folder.
#pragma once

namespace nerav::app {

// Sets the planner's wisdom store to the cache file "fftw-wisdom" ($XDG_CACHE_HOME/nerav/,
// else ~/.cache/nerav/): read at the first plan, replaced whole after each new measurement.
// Without a writable cache folder (a read-only home) the plans are made as before.
void KeepFourierWisdom();

}  // namespace nerav::app
