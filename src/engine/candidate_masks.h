// The candidate flags of a store as bit masks, by cell and by digit over each unit, for the
// searches that ask which cells of a unit hold a digit, or which digits a cell holds; and the
// cells with a digit placed, and those with a count.  The bits of each mask are drawn in
// core/bits.h.
#pragma once

#include <array>
#include <cstdint>

#include "core/cell_set.h"
#include "engine/possibles.h"

class CandidateMasks {
 public:
  CandidateMasks() = default;
  explicit CandidateMasks(const Possibles& p) {
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) update(p, l, c);
    }
  }

  // The flags of (l, c) as bits 1..9.
  unsigned digits(int l, int c) const { return cell_[std::size_t(9 * l + c - 10)]; }
  // The cells of row l holding k, bit c for column c; of column c, bit l for row l.
  unsigned row(int k, int l) const { return row_[std::size_t(k)][std::size_t(l)]; }
  unsigned column(int k, int c) const { return column_[std::size_t(k)][std::size_t(c)]; }
  // The cells of box b (1..9) holding k, bit i for its cell i in walk order.
  unsigned box(int k, int b) const { return box_[std::size_t(k)][std::size_t(b)]; }

  const CellSet& filled() const { return filled_; }    // plane 10 not 0
  const CellSet& counted() const { return counted_; }  // plane 11 not 0
  const CellSet& singles() const { return singles_; }  // plane 11 equal to 1

  // Reads cell (l, c) of the store again.
  void update(const Possibles& p, int l, int c) {
    set(l, c, p.flags(l, c));
    const int n = 9 * l + c - 9;
    filled_ = p(l, c, plan_chiffre) != 0 ? filled_.with(n) : filled_.without(n);
    counted_ = p(l, c, plan_compte) != 0 ? counted_.with(n) : counted_.without(n);
    singles_ = p(l, c, plan_compte) == 1 ? singles_.with(n) : singles_.without(n);
  }

 private:
  void set(int l, int c, unsigned digits) {
    std::uint16_t& old = cell_[std::size_t(9 * l + c - 10)];
    const std::size_t b = std::size_t(3 * ((l - 1) / 3) + (c - 1) / 3 + 1);
    const unsigned in_box = 1u << (3 * ((l - 1) % 3) + (c - 1) % 3);
    for (unsigned changed = old ^ digits; changed != 0; changed &= changed - 1) {
      const std::size_t k = std::size_t(__builtin_ctz(changed));
      row_[k][std::size_t(l)] ^= std::uint16_t(1u << c);
      column_[k][std::size_t(c)] ^= std::uint16_t(1u << l);
      box_[k][b] ^= std::uint16_t(in_box);
    }
    old = std::uint16_t(digits);
  }

  std::array<std::uint16_t, 81> cell_{};
  std::array<std::array<std::uint16_t, 10>, 10> row_{}, column_{}, box_{};
  CellSet filled_, counted_, singles_;
};
