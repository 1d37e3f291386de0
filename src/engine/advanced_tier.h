// The advanced tier: chains, almost locked sets and forcing chains and nets, tried only after the
// chain of techniques has given up, on the candidates as they stand.  Each technique finds the
// first step in its own search order; the tier tries them simplest first.
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "core/bits.h"
#include "core/cells.h"
#include "engine/advanced_step.h"
#include "engine/candidate_store.h"

// The grid as the tier reads it, cells 1..81: the digit placed in each cell (0 when empty) and the
// candidates of each empty cell as bits 1..9.
struct AdvancedGrid {
  std::array<std::uint8_t, 82> digit{};
  std::array<std::uint16_t, 82> candidates{};

  static AdvancedGrid of(const CandidateStore& p);
  bool has(Candidate x) const { return (candidates[std::size_t(x.n)] >> x.d & 1u) != 0; }
  // The cells holding each digit 1..9.
  std::array<CellSet, 10> holding() const;
};

// Every candidate of the grid by number: (n - 1) * 9 + d - 1.
using CandidateBits = std::bitset<729>;
constexpr int candidate_index(Candidate x) { return (x.n - 1) * 9 + x.d - 1; }
constexpr Candidate candidate_at(int i) { return {i / 9 + 1, i % 9 + 1}; }

// The cells of each of the 27 units (rows 1..9, columns 1..9, boxes 1..9), and the three units of
// each cell.
inline constexpr auto unit_cell_sets = [] {
  std::array<CellSet, 27> u{};
  for (int n = 1; n <= 81; ++n) {
    const int l = (n - 1) / 9, c = (n - 1) % 9;
    u[std::size_t(l)] = u[std::size_t(l)].with(n);
    u[std::size_t(9 + c)] = u[std::size_t(9 + c)].with(n);
    u[std::size_t(18 + 3 * (l / 3) + c / 3)] = u[std::size_t(18 + 3 * (l / 3) + c / 3)].with(n);
  }
  return u;
}();
constexpr std::array<int, 3> units_of(int n) {
  const int l = (n - 1) / 9, c = (n - 1) % 9;
  return {l, 9 + c, 18 + 3 * (l / 3) + c / 3};
}

// The cells of a unit holding digit d.
CellSet places_of(const AdvancedGrid& g, int unit, int d);
// "L3C4", and a group of cells of one row or one column as "L3C45" or "L34C5".
std::string cells_name(const CellSet& cells);

using Technique = bool (*)(const AdvancedGrid& g, AdvancedStep& step);

// One technique each, in the tier's order: the first that finds a step wins.
bool X_Chain(const AdvancedGrid& g, AdvancedStep& step);
bool XY_Chain(const AdvancedGrid& g, AdvancedStep& step);
bool ALS_XZ(const AdvancedGrid& g, AdvancedStep& step);
bool AIC(const AdvancedGrid& g, AdvancedStep& step);
bool Grouped_AIC(const AdvancedGrid& g, AdvancedStep& step);
bool Forcing_Chain(const AdvancedGrid& g, AdvancedStep& step);
bool Forcing_Net(const AdvancedGrid& g, AdvancedStep& step);

// The tier in its order, simplest first.
inline constexpr std::array<Technique, 7> advanced_techniques = {
    X_Chain, XY_Chain, ALS_XZ, AIC, Grouped_AIC, Forcing_Chain, Forcing_Net,
};

// The first step of the tier, its removals sorted; false when no technique finds one, or when
// a stop was asked for.
bool find_advanced_step(const AdvancedGrid& g, AdvancedStep& step);

// While one lives, the tier's searches on this thread poll the flag between their pieces of work,
// and give up once it is set.
class SearchStop {
 public:
  explicit SearchStop(const std::atomic<bool>* flag);
  ~SearchStop();
  SearchStop(const SearchStop&) = delete;
  SearchStop& operator=(const SearchStop&) = delete;

 private:
  const std::atomic<bool>* outer_;
};
bool search_stopped();
