// FFTW plans for row transforms, made once per row length and kept for the process.
#pragma once

#include <cstddef>
#include <mutex>

namespace nerav::fft {

// A block of rows of one length in an aligned buffer of interleaved complex values (real,
// imaginary, real, ...), with the plans that transform every row of the block in place.
class RowBlock {
 public:
  RowBlock(const RowBlock&) = delete;
  RowBlock& operator=(const RowBlock&) = delete;
  ~RowBlock();

  std::size_t length() const { return length_; }
  std::size_t rows() const { return rows_; }
  double* Row(std::size_t row) { return buffer_ + 2 * row * length_; }

  // Unscaled: forward with e^(-2 pi i k n / length), backward with e^(+2 pi i k n / length).
  void Forward();
  void Backward();

 private:
  friend class RowBlockLease;
  explicit RowBlock(std::size_t length);

  std::size_t length_;
  std::size_t rows_;
  double* buffer_;
  void* forward_;
  void* backward_;
};

// Exclusive use of the block for one row length; the block is made on first use. Holding the
// lease keeps other threads away from the block and from the FFTW planner.
class RowBlockLease {
 public:
  explicit RowBlockLease(std::size_t length);
  RowBlock& operator*() { return *block_; }
  RowBlock* operator->() { return block_; }

 private:
  std::unique_lock<std::mutex> lock_;
  RowBlock* block_;
};

}  // namespace nerav::fft
