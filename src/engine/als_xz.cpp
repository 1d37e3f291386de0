// ALS-XZ: two almost locked sets (n cells of one unit holding n + 1 digits), apart, sharing a
// digit x whose places in both all see each other (so x lies in one set at most) and a digit z:
// one set holds z, so z goes from every cell seeing all the places of z in both.  Search order:
// the pairs with the fewest cells first; among equals, sets by size, unit and cells, the first set
// before the second, then x and z ascending.
#include <algorithm>
#include <climits>
#include <vector>

#include "engine/link_graph.h"

namespace {

struct Als {
  CellSet cells;
  unsigned digits = 0;
  int size = 0;
};

CellSet holding(const GrilleAvancee& g, const Als& a, int d) {
  CellSet s;
  a.cells.for_each([&](int n) {
    if (g.has({n, d})) s = s.with(n);
  });
  return s;
}

// A set of a box within one row or column is found in that line already.
bool in_one_line(const CellSet& cells) {
  for (int line = 0; line < 18; ++line) {
    if ((cells - cellules_unite[std::size_t(line)]).empty()) return true;
  }
  return false;
}

// Every almost locked set, smallest first, each cell set once.
std::vector<Als> almost_locked_sets(const GrilleAvancee& g) {
  std::vector<Als> sets;
  for (int u = 0; u < 27; ++u) {
    std::vector<int> open;
    cellules_unite[std::size_t(u)].for_each([&](int n) {
      if (g.chiffre[std::size_t(n)] == 0) open.push_back(n);
    });
    for (unsigned pick = 1; pick < 1u << open.size(); ++pick) {
      Als a;
      for (std::size_t i = 0; i < open.size(); ++i) {
        if ((pick >> i & 1u) == 0) continue;
        a.cells = a.cells.with(open[i]);
        a.digits |= g.candidats[std::size_t(open[i])];
        ++a.size;
      }
      if (bit_count(a.digits) == a.size + 1 && (u < 18 || !in_one_line(a.cells))) sets.push_back(a);
    }
  }
  std::stable_sort(sets.begin(), sets.end(),
                   [](const Als& a, const Als& b) { return a.size < b.size; });
  return sets;
}

bool sees_all(const CellSet& from, const CellSet& to) {
  bool all = true;
  from.for_each([&](int n) { all = all && (to - voisins[std::size_t(n)]).empty(); });
  return all;
}

CandidateBits removals_of(const GrilleAvancee& g, const Als& a, const Als& b, int z) {
  CandidateBits r;
  common_peers(holding(g, a, z) | holding(g, b, z)).for_each([&](int n) {
    if (!a.cells.contains(n) && !b.cells.contains(n) && g.has({n, z}))
      r.set(std::size_t(candidate_index({n, z})));
  });
  return r;
}

std::string als_text(const Als& a) {
  std::string cells;
  a.cells.for_each(
      [&](int n) { cells += (cells.empty() ? "" : " ") + cells_name(CellSet::of(n)); });
  std::string digits;
  for (int d = 1; d <= 9; ++d) {
    if (a.digits >> d & 1u) digits += char('0' + d);
  }
  return "{" + cells + "} (" + digits + ")";
}

}  // namespace

bool ALS_XZ(const GrilleAvancee& g, PasAvance& pas) {
  const std::vector<Als> sets = almost_locked_sets(g);
  int best = INT_MAX;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const Als& a = sets[i];
    if (2 * a.size >= best) break;
    for (std::size_t j = i + 1; j < sets.size() && a.size + sets[j].size < best; ++j) {
      const Als& b = sets[j];
      const unsigned common = a.digits & b.digits;
      if (bit_count(common) < 2 || !(a.cells & b.cells).empty()) continue;
      for (int x = 1; x <= 9 && a.size + b.size < best; ++x) {
        if ((common >> x & 1u) == 0 || !sees_all(holding(g, a, x), holding(g, b, x))) continue;
        for (int z = 1; z <= 9; ++z) {
          if (z == x || (common >> z & 1u) == 0) continue;
          const CandidateBits r = removals_of(g, a, b, z);
          if (r.none()) continue;
          best = a.size + b.size;
          pas = PasAvance{};
          pas.nom = "ALS_XZ";
          for (std::size_t k = 0; k < r.size(); ++k) {
            if (r.test(k)) pas.retraits.push_back(candidate_at(int(k)));
          }
          pas.preuve.emplace_back(als_text(a) + " - " + als_text(b) + ", x = " + std::to_string(x) +
                                  ", z = " + std::to_string(z));
          a.cells.for_each([&](int n) { pas.peintes.push_back({n, 4}); });
          b.cells.for_each([&](int n) { pas.peintes.push_back({n, 6}); });
          for (const Candidat& c : pas.retraits) pas.peintes.push_back({c.n, 3});
          break;
        }
        if (best == a.size + b.size) break;
      }
    }
  }
  return best != INT_MAX;
}
