// Sets of cells as bits, for the searches that walk cell numbers 1..81 in ascending order
// (wings, strong links, colouring): cell n is bit n - 1, cells 1..64 in one word, 65..81 in the
// next.
#pragma once

#include <cstdint>

class CellSet {
 public:
  constexpr CellSet() = default;
  static constexpr CellSet of(int n) { return CellSet().with(n); }
  static constexpr CellSet all() { return {~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1}; }
  // The cells of row l (1..9) in the columns c of the bits c of `columns` (bits 1..9).
  static constexpr CellSet of_row(int l, unsigned columns) {
    const std::uint64_t m = columns >> 1 & 0x1ffu;
    const int first = 9 * (l - 1);  // the bit of column 1
    if (first + 9 <= 64) return {m << first, 0};
    if (first >= 64) return {0, m << (first - 64)};
    return {m << first, m >> (64 - first)};
  }

  constexpr bool empty() const { return (lo_ | hi_) == 0; }
  constexpr bool contains(int n) const { return (word(n) >> bit(n)) & 1; }
  // Both words are written, so that the choice of word is no branch.
  constexpr CellSet with(int n) const {
    const std::uint64_t b = std::uint64_t{1} << bit(n);
    return n <= 64 ? CellSet(lo_ | b, hi_) : CellSet(lo_, hi_ | b);
  }
  constexpr CellSet without(int n) const {
    const std::uint64_t b = std::uint64_t{1} << bit(n);
    return n <= 64 ? CellSet(lo_ & ~b, hi_) : CellSet(lo_, hi_ & ~b);
  }

  // The smallest cell of the set above `after` (0 to start), or 0 when there is none:
  //   for (int n = s.next(0); n != 0; n = s.next(n))
  int next(int after) const {
    if (after < 64) {
      const std::uint64_t w = lo_ & (~std::uint64_t{0} << after);
      if (w != 0) return __builtin_ctzll(w) + 1;
      after = 64;
    }
    const std::uint64_t w = hi_ & (~std::uint64_t{0} << (after - 64));
    return w != 0 ? __builtin_ctzll(w) + 65 : 0;
  }

  // Calls f(n) for each cell n of the set, ascending.
  template <typename F>
  void for_each(F f) const {
    for (std::uint64_t w = lo_; w != 0; w &= w - 1) f(__builtin_ctzll(w) + 1);
    for (std::uint64_t w = hi_; w != 0; w &= w - 1) f(__builtin_ctzll(w) + 65);
  }

  friend constexpr CellSet operator&(CellSet a, CellSet b) {
    return {a.lo_ & b.lo_, a.hi_ & b.hi_};
  }
  friend constexpr CellSet operator|(CellSet a, CellSet b) {
    return {a.lo_ | b.lo_, a.hi_ | b.hi_};
  }
  friend constexpr CellSet operator-(CellSet a, CellSet b) {
    return {a.lo_ & ~b.lo_, a.hi_ & ~b.hi_};
  }
  friend constexpr bool operator==(CellSet a, CellSet b) {
    return a.lo_ == b.lo_ && a.hi_ == b.hi_;
  }

 private:
  constexpr CellSet(std::uint64_t lo, std::uint64_t hi) : lo_(lo), hi_(hi) {}
  constexpr std::uint64_t word(int n) const { return n <= 64 ? lo_ : hi_; }
  static constexpr int bit(int n) { return (n - 1) & 63; }  // n >= 1

  std::uint64_t lo_ = 0, hi_ = 0;
};
