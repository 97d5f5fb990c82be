// FFTW plans for row transforms, made once per row length and kept for the process.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace nerav::fft {

// A block of rows of one length in an aligned buffer, with the plans that transform every row
// of the block in place. Complex rows hold interleaved values (real, imaginary, real, ...);
// real rows hold `length` values padded to length / 2 + 1 complex values, the room their
// transform needs.
class RowBlock {
 public:
  RowBlock(const RowBlock&) = delete;
  RowBlock& operator=(const RowBlock&) = delete;
  ~RowBlock();

  std::size_t length() const { return length_; }
  std::size_t rows() const { return rows_; }
  double* Row(std::size_t row) { return buffer_ + 2 * row * length_; }
  double* RealRow(std::size_t row) { return buffer_ + 2 * row * (length_ / 2 + 1); }
  // Room beside the block for 2 x rows x length doubles, which no transform touches.
  double* Aside() { return aside_; }

  // Unscaled: forward with e^(-2 pi i k n / length), backward with e^(+2 pi i k n / length).
  void Forward();
  void Backward();
  // Whether the plans were measured (FFTW_MEASURE) rather than estimated.
  bool Measured() const { return measured_; }
  // Forward transform of the real rows: coefficients k = 0 .. length / 2 of each row, the
  // others being their conjugates.
  void ForwardReal();

 private:
  friend class RowBlockLease;
  explicit RowBlock(std::size_t length);
  // False, with no plans, when `flags` ask for wisdom only and the wisdom has none for them.
  bool Plan(unsigned flags);
  void DestroyPlans();

  std::size_t length_;
  std::size_t rows_;
  double* buffer_;
  double* aside_;
  void* forward_ = nullptr;
  void* backward_ = nullptr;
  void* forwardReal_ = nullptr;
  bool measured_ = false;
  bool leased_ = false;
};

// Where FFTW's wisdom (what measuring found) is kept between runs. The program sets a store at
// start; the planner reads the wisdom at its first plan. While the store can save, every new
// length is measured at once, or planned from the wisdom when it knows the length, and the
// wisdom is saved after each new measurement; otherwise lengths are estimated first and
// measured only when they come back often (fft_plans.cpp). The bitmap code itself reads and
// writes no files: the store does.
struct WisdomStore {
  std::function<std::optional<std::string>()> load;  // the saved wisdom, if any
  std::function<bool()> canSave;
  std::function<void(const std::string&)> save;  // replaces the saved wisdom
};
void KeepWisdom(WisdomStore store);

// Exclusive use of a block for one row length, for `rows` rows: a free one of that length, or
// one made for the purpose, so that two threads can each transform with a block of their own.
// The blocks are kept for the process.
class RowBlockLease {
 public:
  RowBlockLease(std::size_t length, std::size_t rows);
  ~RowBlockLease();
  RowBlockLease(const RowBlockLease&) = delete;
  RowBlockLease& operator=(const RowBlockLease&) = delete;
  RowBlock& operator*() { return *block_; }
  RowBlock* operator->() { return block_; }

 private:
  RowBlock* block_;
};

}  // namespace nerav::fft
