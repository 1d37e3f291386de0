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
#include "engine/possibles.h"

// The grid as the tier reads it, cells 1..81: the digit placed in each cell (0 when empty) and the
// candidates of each empty cell as bits 1..9.
struct GrilleAvancee {
  std::array<std::uint8_t, 82> chiffre{};
  std::array<std::uint16_t, 82> candidats{};

  static GrilleAvancee of(const Possibles& p);
  bool has(Candidat x) const { return (candidats[std::size_t(x.n)] >> x.d & 1u) != 0; }
};

// Every candidate of the grid by number: (n - 1) * 9 + d - 1.
using CandidateBits = std::bitset<729>;
constexpr int candidate_index(Candidat x) { return (x.n - 1) * 9 + x.d - 1; }
constexpr Candidat candidate_at(int i) { return {i / 9 + 1, i % 9 + 1}; }

// The cells of each of the 27 units (rows 1..9, columns 1..9, boxes 1..9), and the three units of
// each cell.
inline constexpr auto cellules_unite = [] {
  std::array<CellSet, 27> u{};
  for (int n = 1; n <= 81; ++n) {
    const int l = (n - 1) / 9, c = (n - 1) % 9;
    u[std::size_t(l)] = u[std::size_t(l)].with(n);
    u[std::size_t(9 + c)] = u[std::size_t(9 + c)].with(n);
    u[std::size_t(18 + 3 * (l / 3) + c / 3)] = u[std::size_t(18 + 3 * (l / 3) + c / 3)].with(n);
  }
  return u;
}();
constexpr std::array<int, 3> unites_de(int n) {
  const int l = (n - 1) / 9, c = (n - 1) % 9;
  return {l, 9 + c, 18 + 3 * (l / 3) + c / 3};
}

// The cells of a unit holding digit d.
CellSet places_of(const GrilleAvancee& g, int unite, int d);
// "L3C4", and a group of cells of one row or one column as "L3C45" or "L34C5".
std::string cells_name(const CellSet& cells);

using Technique = bool (*)(const GrilleAvancee& g, PasAvance& pas);

// One technique each, in the tier's order: the first that finds a step wins.
bool X_Chain(const GrilleAvancee& g, PasAvance& pas);
bool XY_Chain(const GrilleAvancee& g, PasAvance& pas);
bool ALS_XZ(const GrilleAvancee& g, PasAvance& pas);
bool AIC(const GrilleAvancee& g, PasAvance& pas);
bool Grouped_AIC(const GrilleAvancee& g, PasAvance& pas);
bool Forcing_Chain(const GrilleAvancee& g, PasAvance& pas);
bool Forcing_Net(const GrilleAvancee& g, PasAvance& pas);

// The tier in its order, simplest first.
inline constexpr std::array<Technique, 7> palier_avance = {
    X_Chain, XY_Chain, ALS_XZ, AIC, Grouped_AIC, Forcing_Chain, Forcing_Net,
};

// The first step of the tier, its removals sorted; false when no technique finds one, or when
// a stop was asked for.
bool pas_avance(const GrilleAvancee& g, PasAvance& pas);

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
