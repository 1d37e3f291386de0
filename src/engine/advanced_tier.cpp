// The tier's order, simplest first: chains on one digit, chains of two-candidate cells, almost
// locked sets, chains over every candidate, the same with groups, forcing chains, forcing nets.
#include "engine/advanced_tier.h"

#include <algorithm>

GrilleAvancee GrilleAvancee::of(const Possibles& p) {
  GrilleAvancee g;
  for (int n = 1; n <= 81; ++n) {
    const int l = (n - 1) / 9 + 1, c = (n - 1) % 9 + 1;
    g.chiffre[std::size_t(n)] = p(l, c, plan_chiffre);
    if (g.chiffre[std::size_t(n)] == 0) g.candidats[std::size_t(n)] = std::uint16_t(p.flags(l, c));
  }
  return g;
}

namespace {

// The nine cells of each unit of cellules_unite, as numbers, for the searches that walk a unit
// many times over.
constexpr auto unit_cells = [] {
  std::array<std::array<std::uint8_t, 9>, 27> t{};
  std::array<std::size_t, 27> size{};
  for (int n = 1; n <= 81; ++n) {
    for (const int u : unites_de(n)) t[std::size_t(u)][size[std::size_t(u)]++] = std::uint8_t(n);
  }
  return t;
}();

}  // namespace

CellSet places_of(const GrilleAvancee& g, int unite, int d) {
  CellSet places;
  for (const std::uint8_t n : unit_cells[std::size_t(unite)]) {
    if ((g.candidats[n] >> d & 1u) != 0) places = places.with(n);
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

bool search_stopped() { return search_stop != nullptr && search_stop->load(std::memory_order_relaxed); }

bool pas_avance(const GrilleAvancee& g, PasAvance& pas) {
  for (Technique t : palier_avance) {
    pas = PasAvance{};
    if (search_stopped() || !t(g, pas)) continue;
    std::sort(pas.retraits.begin(), pas.retraits.end(),
              [](Candidat a, Candidat b) { return a.n != b.n ? a.n < b.n : a.d < b.d; });
    return true;
  }
  return false;
}
