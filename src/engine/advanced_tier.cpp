// The tier's order, simplest first: chains on one digit, chains of two-candidate cells, almost
// locked sets, chains over every candidate, the same with groups, forcing chains, forcing nets.
#include "engine/advanced_tier.h"

#include <algorithm>

AdvancedGrid AdvancedGrid::of(const CandidateStore& p) {
  AdvancedGrid g;
  for (int n = 1; n <= 81; ++n) {
    const int l = (n - 1) / 9 + 1, c = (n - 1) % 9 + 1;
    g.digit[std::size_t(n)] = p(l, c, digit_plane);
    if (g.digit[std::size_t(n)] == 0) g.candidates[std::size_t(n)] = std::uint16_t(p.flags(l, c));
  }
  return g;
}

std::array<CellSet, 10> AdvancedGrid::holding() const {
  std::array<CellSet, 10> cells;
  for (int n = 1; n <= 81; ++n) {
    for (unsigned ds = candidates[std::size_t(n)] & 0x3feu; ds != 0; ds &= ds - 1) {
      CellSet& of_digit = cells[std::size_t(__builtin_ctz(ds))];
      of_digit = of_digit.with(n);
    }
  }
  return cells;
}

namespace {

// The nine cells of each unit of unit_cell_sets, as numbers, for the searches that walk a unit
// many times over.
constexpr auto unit_numbers = [] {
  std::array<std::array<std::uint8_t, 9>, 27> t{};
  std::array<std::size_t, 27> size{};
  for (int n = 1; n <= 81; ++n) {
    for (const int u : units_of(n)) t[std::size_t(u)][size[std::size_t(u)]++] = std::uint8_t(n);
  }
  return t;
}();

}  // namespace

CellSet places_of(const AdvancedGrid& g, int unit, int d) {
  CellSet places;
  for (const std::uint8_t n : unit_numbers[std::size_t(unit)]) {
    if ((g.candidates[n] >> d & 1u) != 0) places = places.with(n);
  }
  return places;
}

std::string cells_name(const CellSet& cells) {
  std::string rows, columns;
  cells.for_each([&](int n) {
    const char l = char('1' + (n - 1) / 9), c = char('1' + (n - 1) % 9);
    if (rows.find(l) == std::string::npos) rows += l;
    if (columns.find(c) == std::string::npos) columns += c;
  });
  return "L" + rows + "C" + columns;
}

namespace {
thread_local const std::atomic<bool>* search_stop = nullptr;
}  // namespace

SearchStop::SearchStop(const std::atomic<bool>* flag) : outer_(search_stop) { search_stop = flag; }
SearchStop::~SearchStop() { search_stop = outer_; }

bool search_stopped() {
  return search_stop != nullptr && search_stop->load(std::memory_order_relaxed);
}

bool find_advanced_step(const AdvancedGrid& g, AdvancedStep& step) {
  for (Technique t : advanced_techniques) {
    step = AdvancedStep{};
    if (search_stopped() || !t(g, step)) continue;
    std::sort(step.removals.begin(), step.removals.end(),
              [](Candidate a, Candidate b) { return a.n != b.n ? a.n < b.n : a.d < b.d; });
    return true;
  }
  return false;
}
