// The sets of 2, 3 or 4 digits that naked and hidden subsets try, and sets of them as bits: bit i
// stands for set i of the list, so one unit's passing sets are found with a few word operations
// on each of its cells instead of a test of every set.
#pragma once

#include <array>
#include <cstdint>

#include "core/bits.h"
#include "engine/candidate_store.h"

// The sets of n digits as increasing tuples, the first digit varying slowest: {1,2}, {1,3}, ...,
// {1,9}, {2,3}, ..., {8,9}; masks of bits 1..9.
struct DigitSets {
  std::array<unsigned, 126> masks{};
  int size = 0;
};

constexpr DigitSets sets_of(int n) {
  DigitSets s;
  int d[4] = {};
  for (int i = 0; i < n; ++i) d[i] = i + 1;
  for (;;) {
    unsigned mask = 0;
    for (int i = 0; i < n; ++i) mask |= 1u << d[i];
    s.masks[std::size_t(s.size++)] = mask;
    int i = n - 1;
    while (i >= 0 && d[i] == 10 - n + i) --i;
    if (i < 0) return s;
    ++d[i];
    for (int j = i + 1; j < n; ++j) d[j] = d[j - 1] + 1;
  }
}

inline constexpr std::array<DigitSets, 3> digit_sets{sets_of(2), sets_of(3), sets_of(4)};
static_assert(digit_sets[0].size == 36 && digit_sets[1].size == 84 && digit_sets[2].size == 126);

// Whether a mask holds more than n bits, for a small n: clearing its n lowest bits leaves some.
// Cheaper than a count where only the first few bits matter.
constexpr bool more_than(unsigned mask, int n) {
  for (int i = 0; i < n; ++i) mask &= mask - 1;
  return mask != 0;
}

// For each set of n digits (bits 1..9, indexed mask >> 1), its place in the list of sets_of(n).
inline constexpr auto set_places = [] {
  std::array<std::array<std::uint8_t, 512>, 3> t{};
  for (std::size_t n = 0; n < 3; ++n) {
    for (int i = 0; i < digit_sets[n].size; ++i)
      t[n][digit_sets[n].masks[std::size_t(i)] >> 1] = std::uint8_t(i);
  }
  return t;
}();
inline int set_place(int n, unsigned set) { return set_places[std::size_t(n - 2)][set >> 1]; }

// Bit i: set i of the list.
struct SetBits {
  std::uint64_t lo = 0, hi = 0;

  constexpr void add(int i) { (i < 64 ? lo : hi) |= std::uint64_t{1} << (i % 64); }
  friend constexpr SetBits operator&(SetBits a, SetBits b) { return {a.lo & b.lo, a.hi & b.hi}; }
  friend constexpr SetBits operator^(SetBits a, SetBits b) { return {a.lo ^ b.lo, a.hi ^ b.hi}; }
  constexpr bool empty() const { return (lo | hi) == 0; }
  // The first set from `from` on, or -1.
  int next(int from) const {
    if (from < 64) {
      const std::uint64_t w = lo & (~std::uint64_t{0} << from);
      if (w != 0) return __builtin_ctzll(w);
      from = 64;
    }
    if (from >= 128) return -1;
    const std::uint64_t w = hi & (~std::uint64_t{0} << (from - 64));
    return w != 0 ? __builtin_ctzll(w) + 64 : -1;
  }
};

// For each mask m of digits (bits 1..9, indexed m >> 1), the sets of n digits within m, and
// those holding all of m.  Built by walking the supersets, or the subsets, of each set.
struct SetTable {
  SetBits all;
  std::array<SetBits, 512> within{}, holding{};
};

constexpr SetTable set_table(int n) {
  SetTable t;
  const DigitSets& sets = digit_sets[std::size_t(n - 2)];
  for (int i = 0; i < sets.size; ++i) {
    const unsigned set = sets.masks[std::size_t(i)] >> 1, rest = 0x1ffu & ~set;
    t.all.add(i);
    for (unsigned extra = rest;; extra = (extra - 1) & rest) {
      t.within[set | extra].add(i);
      if (extra == 0) break;
    }
    for (unsigned part = set;; part = (part - 1) & set) {
      t.holding[part].add(i);
      if (part == 0) break;
    }
  }
  return t;
}

inline constexpr std::array<SetTable, 3> set_tables{set_table(2), set_table(3), set_table(4)};

inline const SetTable& sets_table(int n) { return set_tables[std::size_t(n - 2)]; }
inline SetBits sets_within(int n, unsigned digits) {
  return sets_table(n).within[(digits >> 1) & 0x1ffu];
}
inline SetBits sets_holding(int n, unsigned digits) {
  return sets_table(n).holding[(digits >> 1) & 0x1ffu];
}
inline SetBits sets_meeting(int n, unsigned digits) {
  return sets_table(n).all ^ sets_within(n, 0x3feu & ~digits);
}

// For each set, how many of the masks added hold it, 0..15, in four bit planes.
class SetCounter {
 public:
  void add(SetBits m) {
    for (SetBits& plane : planes_) {
      const SetBits carry = plane & m;
      plane = plane ^ m;
      m = carry;
    }
  }
  SetBits equal_to(int n, SetBits all) const {
    SetBits out = all;
    for (int b = 0; b < 4; ++b) out = out & ((n >> b & 1) != 0 ? planes_[b] : planes_[b] ^ all);
    return out;
  }

 private:
  std::array<SetBits, 4> planes_{};
};
