// The candidate flags of a store as bit masks, by cell and by digit over each unit, for the
// searches that ask which cells of a unit hold a digit, or which digits a cell holds; and the
// cells with a digit placed, and those with a count.  The bits of each mask are drawn in
// core/bits.h.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "core/cell_set.h"
#include "engine/candidate_store.h"

// A number never handed out before in this process: each thread draws from a block of its own, so
// that the common counter is touched once in a million.
inline std::uint64_t new_unit_stamp() {
  constexpr std::uint64_t block = std::uint64_t{1} << 20;
  static std::atomic<std::uint64_t> blocks{1};
  thread_local std::uint64_t next = 0, end = 0;
  if (next == end) {
    next = blocks.fetch_add(block);
    end = next + block;
  }
  return next++;
}

class CandidateMasks {
 public:
  CandidateMasks() = default;
  // As if each cell were updated in turn from masks holding nothing, under one stamp: the units
  // and digits of cells holding nothing keep stamp 0.  The digit masks of each unit are gathered
  // side by side, digit k in lane k of three words of four 16-bit lanes, and laid out at the end.
  explicit CandidateMasks(const CandidateStore& p) {
    const std::uint64_t stamp = new_unit_stamp();
    std::uint32_t units = 0;  // bit u: unit u of unites holds a cell written
    unsigned held = 0;        // the digits some cell holds
    using Lanes = std::array<std::uint64_t, 3>;
    std::array<Lanes, 10> rows{}, columns{}, boxes{};
    for (std::size_t i = 0; i < 81; ++i) {
      const int l = int(i) / 9 + 1, c = int(i) % 9 + 1;
      const unsigned digits = p.flags(l, c);
      const std::uint8_t count = p(l, c, count_plane);
      const CellSet one = CellSet::of(int(i) + 1);
      filled_ = p(l, c, digit_plane) != 0 ? filled_ | one : filled_;
      counted_ = count != 0 ? counted_ | one : counted_;
      singles_ = count == 1 ? singles_ | one : singles_;
      cell_[i] = std::uint16_t(digits);
      count_[i] = count;
      units |=
          (digits | count) != 0 ? 1u << (l - 1) | 1u << (9 + c - 1) | 1u << (17 + box_of[i]) : 0u;
      held |= digits;
      for (std::size_t w = 0; w < 3; ++w) {
        // Bit j of the nibble lands in bit 0 of lane j.
        const std::uint64_t lanes =
            ((digits >> 4 * w & 0xfu) * 0x0000200040008001u) & 0x0001000100010001u;
        rows[std::size_t(l)][w] |= lanes << c;
        columns[std::size_t(c)][w] |= lanes << l;
        boxes[box_of[i]][w] |= lanes << place_in_box[i];
      }
    }
    for (std::size_t u = 1; u <= 9; ++u) {
      for (std::size_t k = 1; k <= 9; ++k) {
        const int shift = 16 * int(k % 4);
        row_[k][u] = std::uint16_t(rows[u][k / 4] >> shift);
        column_[k][u] = std::uint16_t(columns[u][k / 4] >> shift);
        box_[k][u] = std::uint16_t(boxes[u][k / 4] >> shift);
      }
    }
    for (std::size_t u = 0; u < stamp_.size(); ++u) stamp_[u] = (units >> u & 1u) != 0 ? stamp : 0;
    for (std::size_t k = 0; k < digit_stamp_.size(); ++k)
      digit_stamp_[k] = (held >> k & 1u) != 0 ? stamp : 0;
  }

  // The flags of (l, c) as bits 1..9.
  unsigned digits(int l, int c) const { return cell_[std::size_t(9 * l + c - 10)]; }
  // The cells of row l holding k, bit c for column c; of column c, bit l for row l.
  unsigned row(int k, int l) const { return row_[std::size_t(k)][std::size_t(l)]; }
  unsigned column(int k, int c) const { return column_[std::size_t(k)][std::size_t(c)]; }
  // The cells of box b (1..9) holding k, bit i for its cell i in walk order.
  unsigned box(int k, int b) const { return box_[std::size_t(k)][std::size_t(b)]; }

  int count(int l, int c) const { return count_[std::size_t(9 * l + c - 10)]; }  // plane 11
  // Unit u of unites (rows, columns, boxes) holds the same flags and counts under the same stamp,
  // in this set of masks or any other.
  std::uint64_t unit_stamp(std::size_t u) const { return stamp_[u]; }
  // Digit k (1..9) lies in the same cells under the same stamp, in this set of masks or any other.
  std::uint64_t digit_stamp(int k) const { return digit_stamp_[std::size_t(k)]; }

  // The smallest digit k, then the smallest unit u (1..9) of a kind (0 rows, 1 columns, 2 boxes),
  // with k in exactly one cell of u: that cell as row(k, u), column(k, u) or box(k, u) give it.
  // k is 0 when there is none.
  struct HeldOnce {
    int k = 0, u = 0;
  };
  HeldOnce first_held_once(int kind) const {
    const Masks& m = kind == 0 ? row_ : kind == 1 ? column_ : box_;
    // Each digit's masks side by side, four to a word: digit k's unit u is lane 10k + u, so the
    // first lane found is the one sought.  Lanes of digit 0 and of unit 0 are always 0, so the
    // first two words, of digit 0 alone, are passed over.
    constexpr std::uint64_t low15 = 0x7fff7fff7fff7fffu, top = 0x8000800080008000u,
                            ones = 0x0001000100010001u;
    constexpr std::size_t words = sizeof(Masks) / sizeof(std::uint64_t);
    static_assert(sizeof(Masks) % sizeof(std::uint64_t) == 0, "the masks fill whole words");
    for (std::size_t w = 2; w < words; ++w) {
      std::uint64_t x;
      std::memcpy(&x, reinterpret_cast<const unsigned char*>(&m) + w * sizeof x, sizeof x);
      // Lanes below 0x8000: a lane less one borrows nothing once its top bit is set.
      const std::uint64_t without_lowest = ((x | top) - ones) & x;
      const std::uint64_t one = (x + low15) & ~(without_lowest + low15) & top;
      if (one == 0) continue;
      const int lane = int(4 * w) + __builtin_ctzll(one) / 16;
      return {lane / 10, lane % 10};
    }
    return {};
  }

  const CellSet& filled() const { return filled_; }    // plane 10 not 0
  const CellSet& counted() const { return counted_; }  // plane 11 not 0
  const CellSet& singles() const { return singles_; }  // plane 11 equal to 1

  // Reads cell (l, c) of the store again.
  void update(const CandidateStore& p, int l, int c) {
    const unsigned digits = p.flags(l, c);
    const std::uint8_t count = p(l, c, count_plane);
    const std::size_t i = std::size_t(9 * l + c - 10);
    const CellSet one = CellSet::of(int(i) + 1);
    filled_ = p(l, c, digit_plane) != 0 ? filled_ | one : filled_ - one;
    if (digits == cell_[i] && count == count_[i]) return;
    change(l, c, digits, count);
  }

  // What update reads once candidate d, which the masks hold in empty cell (l, c), is gone from
  // the store and the cell counted `count`; under a stamp drawn for all the cells changed at once.
  void take(int l, int c, int d, std::uint8_t count, std::uint64_t stamp) {
    write(l, c, cell_[std::size_t(9 * l + c - 10)] & ~(1u << d), count, stamp);
  }

 private:
  // The box of each cell (1..9) and the cell's place in the box's walk (0..8), by cell index.
  static constexpr auto box_of = [] {
    std::array<std::uint8_t, 81> t{};
    for (int i = 0; i < 81; ++i) t[std::size_t(i)] = std::uint8_t(3 * (i / 27) + (i % 9) / 3 + 1);
    return t;
  }();
  static constexpr auto place_in_box = [] {
    std::array<std::uint8_t, 81> t{};
    for (int i = 0; i < 81; ++i) t[std::size_t(i)] = std::uint8_t(3 * (i / 9 % 3) + i % 3);
    return t;
  }();

  void change(int l, int c, unsigned digits, std::uint8_t count) {
    write(l, c, digits, count, new_unit_stamp());
  }

  void write(int l, int c, unsigned digits, std::uint8_t count, std::uint64_t stamp) {
    const std::size_t i = std::size_t(9 * l + c - 10);
    const CellSet one = CellSet::of(int(i) + 1);
    stamp_[std::size_t(l - 1)] = stamp_[std::size_t(9 + c - 1)] = stamp;
    stamp_[std::size_t(17 + box_of[i])] = stamp;
    count_[i] = count;
    counted_ = count != 0 ? counted_ | one : counted_ - one;
    singles_ = count == 1 ? singles_ | one : singles_ - one;
    set(l, c, digits, stamp);
  }

  void set(int l, int c, unsigned digits, std::uint64_t stamp) {
    std::uint16_t& old = cell_[std::size_t(9 * l + c - 10)];
    const std::size_t i = std::size_t(9 * l + c - 10), b = box_of[i];
    const unsigned in_box = 1u << place_in_box[i];
    for (unsigned changed = old ^ digits; changed != 0; changed &= changed - 1) {
      const std::size_t k = std::size_t(__builtin_ctz(changed));
      row_[k][std::size_t(l)] ^= std::uint16_t(1u << c);
      column_[k][std::size_t(c)] ^= std::uint16_t(1u << l);
      box_[k][b] ^= std::uint16_t(in_box);
      digit_stamp_[k] = stamp;
    }
    old = std::uint16_t(digits);
  }

  std::array<std::uint16_t, 81> cell_{};
  std::array<std::uint8_t, 81> count_{};
  std::array<std::uint64_t, 27> stamp_{};
  std::array<std::uint64_t, 10> digit_stamp_{};
  using Masks = std::array<std::array<std::uint16_t, 10>, 10>;
  Masks row_{}, column_{}, box_{};
  CellSet filled_, counted_, singles_;
};
