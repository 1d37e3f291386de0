// What the candidate refresh remembers of the store it left: the store itself, the digits placed
// in each unit and the candidate masks, so that the next refresh reworks only the cells changed
// since, and a search finds the masks made.
#pragma once

#include <array>
#include <cstdint>

#include "engine/candidate_masks.h"
#include "engine/candidate_store.h"

// The digits placed in each row, column and box of a store.  Placed digits never change during a
// refresh, so they are gathered per unit first; the result is the same as scanning the row,
// column and box of every cell.
class PlacedDigits {
 public:
  explicit PlacedDigits(const CandidateStore& p) {
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) {
        const int d = p(l, c, digit_plane);
        add_bits(l, c, d != 0 ? std::uint16_t(1u << d) : std::uint16_t(0));
      }
    }
  }

  // The digits placed in the row, column and box of (l, c), as bits 1..9.
  unsigned seen_by(int l, int c) const {
    return in_row_[l - 1] | in_column_[c - 1] | in_box_[box(l, c)];
  }

  void add(int l, int c, int d) { add_bits(l, c, std::uint16_t(1u << d)); }

 private:
  void add_bits(int l, int c, std::uint16_t bits) {
    in_row_[l - 1] |= bits;
    in_column_[c - 1] |= bits;
    in_box_[box(l, c)] |= bits;
  }

  static std::size_t box(int l, int c) { return std::size_t(3 * ((l - 1) / 3) + (c - 1) / 3); }

  std::array<std::uint16_t, 9> in_row_{}, in_column_{}, in_box_{};
};

struct RefreshedStore {
  CandidateStore store;
  PlacedDigits placed{store};
  CandidateMasks masks;
  bool known = false;
};
