// ALS-XZ: two almost locked sets (n cells of one unit holding n + 1 digits), apart, sharing a
// digit x whose places in both all see each other (so x lies in one set at most) and a digit z:
// one set holds z, so z goes from every cell seeing all the places of z in both.  Search order:
// the pairs with the fewest cells first; among equals, sets by size, unit and cells, the first set
// before the second, then x and z ascending.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/link_graph.h"

namespace {

struct Als {
  CellSet cells;
  unsigned digits = 0;
  int size = 0;
  // For each digit, the set's cells holding it and the cells that see all of those.
  std::array<CellSet, 10> holding, seen;
};

// A set of a box within one row or column is found in that line already.
bool in_one_line(const CellSet& cells) {
  for (int line = 0; line < 18; ++line) {
    if ((cells - unit_cell_sets[std::size_t(line)]).empty()) return true;
  }
  return false;
}

// `with`: the cells of the grid holding each digit.
void add_set(const std::array<CellSet, 10>& with, Als a, std::vector<Als>& sets) {
  for (unsigned ds = a.digits; ds != 0; ds &= ds - 1) {
    const std::size_t d = std::size_t(__builtin_ctz(ds));
    a.holding[d] = a.cells & with[d];
    a.seen[d] = CellSet::all();
    a.holding[d].for_each([&](int n) { a.seen[d] = a.seen[d] & peer_sets[std::size_t(n)]; });
  }
  sets.push_back(a);
}

// Every almost locked set, smallest first, each cell set once; those of one size in the order
// they are found, units and then subsets ascending.  The sets stay until the next call.
std::vector<const Als*> almost_locked_sets(const AdvancedGrid& g,
                                           const std::array<CellSet, 10>& with) {
  thread_local std::array<std::vector<Als>, 10> by_size;  // kept from call to call
  for (std::vector<Als>& sets : by_size) sets.clear();
  for (int u = 0; u < 27; ++u) {
    std::array<int, 9> open{};
    std::size_t count = 0;
    unit_cell_sets[std::size_t(u)].for_each([&](int n) {
      if (g.digit[std::size_t(n)] == 0) open[count++] = n;
    });
    // The digits of each subset: those of the subset without its first cell, and that cell's.
    std::array<unsigned, 512> digits_of;
    digits_of[0] = 0;
    for (unsigned pick = 1; pick < 1u << count; ++pick) {
      const unsigned digits = digits_of[pick & (pick - 1)] |
                              g.candidates[std::size_t(open[std::size_t(__builtin_ctz(pick))])];
      digits_of[pick] = digits;
      const int size = cells_in(pick);
      if (digits_in(digits) != size + 1) continue;
      CellSet cells;
      for (unsigned p = pick; p != 0; p &= p - 1)
        cells = cells.with(open[std::size_t(__builtin_ctz(p))]);
      if (u < 18 || !in_one_line(cells))
        add_set(with, Als{cells, digits, size, {}, {}}, by_size[std::size_t(size)]);
    }
  }
  std::size_t total = 0;
  for (const std::vector<Als>& sets : by_size) total += sets.size();
  std::vector<const Als*> sets;
  sets.reserve(total);
  for (const std::vector<Als>& of_size : by_size) {
    for (const Als& a : of_size) sets.push_back(&a);
  }
  return sets;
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

struct Xz {
  int x = 0, z = 0;
  CellSet removed;
};

// The first x, then z, for which two apart sets remove something.
bool first_xz(const Als& a, const Als& b, const std::array<CellSet, 10>& with, Xz& found) {
  const unsigned common = a.digits & b.digits;
  // At most one digit in common, or a cell shared: no pair.
  if ((common & (common - 1)) == 0 || !(a.cells & b.cells).empty()) return false;
  for (unsigned xs = common; xs != 0; xs &= xs - 1) {
    const int x = __builtin_ctz(xs);
    const std::size_t i = std::size_t(x);
    if (!(b.holding[i] - a.seen[i]).empty()) continue;
    for (int z = 1; z <= 9; ++z) {
      const std::size_t k = std::size_t(z);
      if (z == x || (common >> z & 1u) == 0) continue;
      const CellSet removed = (a.seen[k] & b.seen[k] & with[k]) - a.cells - b.cells;
      if (removed.empty()) continue;
      found = {x, z, removed};
      return true;
    }
  }
  return false;
}

// For each set, the sets that may pair with it, as bits by set number: those apart from it whose
// first place of some digit x of both lies where the places of x in it are all seen.  A pair
// without such an x has no x, so only these are tried.  A set's partners are listed when first
// asked for.
class Partners {
 public:
  Partners(const std::vector<const Als*>& sets, const std::array<CellSet, 10>& with)
      : sets_(sets), with_(with), words_((sets.size() + 63) / 64) {
    first_place_.assign(10 * 82 * words_, 0);
    in_cell_.assign(82 * words_, 0);
    for (std::size_t j = 0; j < sets.size(); ++j) {
      const std::uint64_t bit = std::uint64_t{1} << (j % 64);
      for (unsigned ds = sets[j]->digits; ds != 0; ds &= ds - 1) {
        const std::size_t d = std::size_t(__builtin_ctz(ds));
        const std::size_t n = std::size_t(sets[j]->holding[d].next(0));
        first_place_[(d * 82 + n) * words_ + j / 64] |= bit;
      }
      sets[j]->cells.for_each([&](int n) { in_cell_[std::size_t(n) * words_ + j / 64] |= bit; });
    }
    rows_.assign(sets.size() * words_, 0);
    listed_.assign(sets.size(), false);
  }

  // The first set j in [from, to), ascending, that may pair with set i and for which f(j) holds.
  template <typename F>
  bool any(std::size_t i, std::size_t from, std::size_t to, F f) {
    const std::uint64_t* row = partners_of(i);
    for (std::size_t w = from / 64; w * 64 < to; ++w) {
      std::uint64_t bits = row[w];
      if (w == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
      if (to < (w + 1) * 64) bits &= (std::uint64_t{1} << (to % 64)) - 1;
      for (; bits != 0; bits &= bits - 1) {
        if (f(w * 64 + std::size_t(__builtin_ctzll(bits)))) return true;
      }
    }
    return false;
  }

 private:
  const std::uint64_t* partners_of(std::size_t i) {
    std::uint64_t* row = &rows_[i * words_];
    if (listed_[i]) return row;
    listed_[i] = true;
    for (unsigned ds = sets_[i]->digits; ds != 0; ds &= ds - 1) {
      const std::size_t d = std::size_t(__builtin_ctz(ds));
      ((sets_[i]->seen[d] & with_[d]) - sets_[i]->cells).for_each([&](int n) {
        const std::uint64_t* from = &first_place_[(d * 82 + std::size_t(n)) * words_];
        for (std::size_t w = 0; w < words_; ++w) row[w] |= from[w];
      });
    }
    sets_[i]->cells.for_each([&](int n) {
      const std::uint64_t* sharing = &in_cell_[std::size_t(n) * words_];
      for (std::size_t w = 0; w < words_; ++w) row[w] &= ~sharing[w];
    });
    return row;
  }

  const std::vector<const Als*>& sets_;
  const std::array<CellSet, 10>& with_;
  std::size_t words_;
  // The sets whose first place of digit d is cell n: row (d, n).
  std::vector<std::uint64_t> first_place_;
  std::vector<std::uint64_t> in_cell_;  // the sets holding cell n: row n
  std::vector<std::uint64_t> rows_;
  std::vector<bool> listed_;
};

void tell(const Als& a, const Als& b, const Xz& xz, AdvancedStep& step) {
  step = AdvancedStep{};
  step.name = "ALS_XZ";
  xz.removed.for_each([&](int n) { step.removals.push_back({n, xz.z}); });
  step.proof.emplace_back(als_text(a) + " - " + als_text(b) + ", x = " + std::to_string(xz.x) +
                          ", z = " + std::to_string(xz.z));
  a.cells.for_each([&](int n) { step.painted.push_back({n, 4}); });
  b.cells.for_each([&](int n) { step.painted.push_back({n, 6}); });
  for (const Candidate& c : step.removals) step.painted.push_back({c.n, 3});
}

}  // namespace

bool ALS_XZ(const AdvancedGrid& g, AdvancedStep& step) {
  const std::array<CellSet, 10> with = g.holding();
  const std::vector<const Als*> sets = almost_locked_sets(g, with);
  // The sets of each size lie together, sizes ascending: [first[k], first[k + 1]) for size k.
  std::array<std::size_t, 11> first{};
  for (int k = 1; k <= 10; ++k) {
    first[std::size_t(k)] = first[std::size_t(k - 1)];
    while (first[std::size_t(k)] < sets.size() && sets[first[std::size_t(k)]]->size < k)
      ++first[std::size_t(k)];
  }
  Partners partners(sets, with);
  // By the pair's total of cells, fewest first; within a total, the first set before the second.
  for (int total = 2; total <= 18; ++total) {
    for (std::size_t i = 0; i < sets.size() && 2 * sets[i]->size <= total; ++i) {
      const int other = total - sets[i]->size;
      if (other > 9) continue;
      const std::size_t end = first[std::size_t(std::min(other + 1, 10))];
      const auto pairs = [&](std::size_t j) {
        Xz xz;
        if (!first_xz(*sets[i], *sets[j], with, xz)) return false;
        tell(*sets[i], *sets[j], xz, step);
        return true;
      };
      if (partners.any(i, std::max(i + 1, first[std::size_t(other)]), end, pairs)) return true;
    }
  }
  return false;
}
