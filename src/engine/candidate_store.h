// The candidate store: for each cell, planes 1..9 of candidate flags, the placed digit and the
// candidate count (see the planes pictured in hint_engine.h).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "core/bits.h"
#include "core/cell_set.h"

// flags and held read planes 1..8 of a cell as the bytes of one word, plane 1 in the lowest byte.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the store's planes are read as words");

// The planes past the nine candidate flags.
inline constexpr int digit_plane = 10;  // the digit placed in the cell, 0 when empty
inline constexpr int count_plane =
    11;  // the candidate count, recomputed only by refresh_candidates

// The store also knows which cells were written since it was last told to forget, so that the
// engine compares with an earlier store only the cells that may differ.  A store copied whole
// counts as written everywhere.
class CandidateStore {
 public:
  // One entry of the store, read as a number; writing it marks its cell written.
  class Entry {
   public:
    operator std::uint8_t() const { return *v_; }
    Entry& operator=(std::uint8_t x) {
      *v_ = x;
      *written_ = written_->with(cell_);
      return *this;
    }
    Entry& operator=(const Entry& e) { return *this = std::uint8_t(e); }
    Entry& operator--() { return *this = std::uint8_t(*v_ - 1); }

   private:
    friend class CandidateStore;
    Entry(std::uint8_t* v, CellSet* written, int cell) : v_(v), written_(written), cell_(cell) {}
    std::uint8_t* v_;
    CellSet* written_;
    int cell_;
  };

  CandidateStore() = default;
  CandidateStore(const CandidateStore& other) : v_(other.v_) {}
  CandidateStore& operator=(const CandidateStore& other) {
    v_ = other.v_;
    written_ = CellSet::all();
    return *this;
  }

  Entry operator()(int l, int c, int p) { return {&v_[index(l, c, p)], &written_, 9 * l + c - 9}; }
  std::uint8_t operator()(int l, int c, int p) const { return v_[index(l, c, p)]; }
  friend bool operator==(const CandidateStore& a, const CandidateStore& b) { return a.v_ == b.v_; }

  // The cells written since forget_writes (cell n = 9(l-1)+c).
  const CellSet& written() const { return written_; }
  void forget_writes() { written_ = CellSet(); }

  // Bit k set for each plane k of 1..9 holding exactly 1: planes 1..8 tested side by side in one
  // word (a byte equal to 1 becomes 0x80, then the eight top bits are gathered), plane 9 alone.
  unsigned flags(int l, int c) const {
    const std::uint8_t* p = &v_[std::size_t(index(l, c, 1))];
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    constexpr std::uint64_t ones = 0x0101010101010101u, low7 = 0x7f7f7f7f7f7f7f7fu;
    const std::uint64_t t = x ^ ones;
    const std::uint64_t is_one = ~(((t & low7) + low7) | t | low7);
    const unsigned eight = unsigned(((is_one >> 7) * 0x0102040810204080u) >> 56);
    return eight << 1 | unsigned(p[8] == 1) << 9;
  }

  // Bit k set for each plane k of 1..9 that is not 0, gathered as in flags.
  unsigned held(int l, int c) const {
    const std::uint8_t* p = &v_[std::size_t(index(l, c, 1))];
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7fu;
    const std::uint64_t non_zero = (((x & low7) + low7) | x) & ~low7;
    const unsigned eight = unsigned(((non_zero >> 7) * 0x0102040810204080u) >> 56);
    return eight << 1 | unsigned(p[8] != 0) << 9;
  }

  // The sum of planes 1..9, a count of candidates when the flags are 0 or 1.
  int flag_sum(int l, int c) const {
    const std::uint8_t* p = &v_[std::size_t(index(l, c, 1))];
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return plane_sum(x, p[8]);
  }

  // Plane k (1..9) of (l, c) set to 0 and plane 11 to the flag sum then, worked on the cell's
  // planes as one word: the sum reads no byte just written.
  void take_counted(int l, int c, int k) {
    std::uint8_t* p = &v_[std::size_t(index(l, c, 1))];
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    std::uint8_t ninth = p[8];
    if (k <= 8) {
      x &= ~(std::uint64_t{0xff} << 8 * (k - 1));
      std::memcpy(p, &x, sizeof x);
    } else {
      ninth = p[8] = 0;
    }
    p[count_plane - 1] = std::uint8_t(plane_sum(x, ninth));
    written_ = written_.with(9 * l + c - 9);
  }

  bool same_cell(const CandidateStore& other, int l, int c) const {
    const std::size_t i = std::size_t(index(l, c, 1)) - 1;
    return std::memcmp(&v_[i], &other.v_[i], stride) == 0;
  }

  // The cells as they stand in `other`.
  void copy_cells(const CandidateStore& other, const CellSet& cells) {
    cells.for_each([&](int n) {
      const std::size_t i = std::size_t(n - 1) * stride;
      std::memcpy(&v_[i], &other.v_[i], stride);
    });
    written_ = written_ | cells;
  }

  // Planes k of (l, c) set to 0 for each bit k of `digits` (bits 1..9): planes 1..8 in one word,
  // each bit spread to an all-ones byte of a mask.
  void clear_flags(int l, int c, unsigned digits) {
    if (digits == 0) return;
    std::uint8_t* p = &v_[std::size_t(index(l, c, 1))];
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    constexpr std::uint64_t top = 0x8080808080808080u, low7 = 0x7f7f7f7f7f7f7f7fu;
    const std::uint64_t spread =
        ((digits >> 1 & 0xffu) * 0x0101010101010101u) & 0x8040201008040201u;
    const std::uint64_t held = ((spread + low7) | spread) & top;  // top bit of each chosen byte
    x &= ~((held >> 7) * 0xffu);
    std::memcpy(p, &x, sizeof x);
    if ((digits >> 9 & 1u) != 0) p[8] = 0;
    written_ = written_.with(9 * l + c - 9);
  }

  // Planes 1..9 of (l, c) set to 1 for the bits 1..9 of `digits` and to 0 for the others, and
  // plane 11 to their count.
  void lay_candidates(int l, int c, unsigned digits) {
    std::uint8_t* p = &v_[std::size_t(index(l, c, 1))];
    constexpr std::uint64_t ones = 0x0101010101010101u, low7 = 0x7f7f7f7f7f7f7f7fu;
    // Bit i of the low eight lands in byte i, then each byte not 0 becomes 1.
    const std::uint64_t spread = ((digits >> 1 & 0xffu) * ones) & 0x8040201008040201u;
    const std::uint64_t x = ((spread + low7) >> 7) & ones;
    std::memcpy(p, &x, sizeof x);
    p[8] = std::uint8_t(digits >> 9 & 1u);
    p[count_plane - 1] = std::uint8_t(bit_count(digits & 0x3feu));
    written_ = written_.with(9 * l + c - 9);
  }

  // The cell as a new store lays it: every digit a candidate of an empty cell, none of a filled
  // one.
  void lay_cell(int l, int c, int digit) {
    static constexpr std::uint8_t empty[stride] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 9};
    static constexpr std::uint8_t filled[stride] = {};
    std::uint8_t* p = &v_[std::size_t(index(l, c, 1)) - 1];
    std::memcpy(p, digit == 0 ? empty : filled, stride);
    p[digit_plane] = std::uint8_t(digit);
    written_ = written_.with(9 * l + c - 9);
  }

 private:
  // Planes 1..8 of 0 or 1 are added side by side in the top byte.
  static int plane_sum(std::uint64_t x, std::uint8_t ninth) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    if ((x & ~ones) == 0 && ninth <= 1) return int((x * ones) >> 56) + ninth;
    int n = ninth;
    for (; x != 0; x >>= 8) n += int(x & 0xffu);
    return n;
  }
  static constexpr int stride = 12;  // planes 1..11 of one cell lie together; slot 0 is unused
  static_assert(count_plane < stride, "a cell's planes stay within its slots");
  static constexpr int index(int l, int c, int p) {
    // An index out of range could land inside a neighbouring entry, where no sanitizer sees it.
    assert(l >= 1 && l <= 9 && c >= 1 && c <= 9 && p >= 1 && p <= 11);
    return ((l - 1) * 9 + (c - 1)) * stride + p;
  }
  std::array<std::uint8_t, 81 * stride> v_{};
  CellSet written_ = CellSet::all();
};
