// W-wing: for each pair of cells a < b holding the same two candidates p < q, in number order, and
// each pair of cells (c, d) in number order with c seeing a, d seeing b and a strong link between
// them on exactly one of p and q: the other digit goes from every cell that sees both a and b.
// The first (c, d) that removes something makes all its removals and ends the search.
#include <utility>

#include "engine/digit_cells.h"

namespace {

class WWingSearch {
 public:
  WWingSearch(HintEngine& e, const CandidateMasks& masks) : e_(e), masks_(masks) {}

  bool use_pair(int a, int b, int p, int q) {
    const CellSet pair = CellSet::of(a).with(b);
    const CellSet common = (peer_sets[a] & peer_sets[b]) - pair;
    const CellSet lose_p = common & cells(p);
    const CellSet lose_q = common & cells(q);
    if (lose_p.empty() && lose_q.empty()) return false;
    const DigitLinks& on_p = e_.strong_links(p);
    const DigitLinks& on_q = e_.strong_links(q);
    const CellSet link_ends = peer_sets[a] - pair;
    for (int c = link_ends.next(0); c != 0; c = link_ends.next(c)) {
      const CellSet only_p = on_p[c] - on_q[c], only_q = on_q[c] - on_p[c];
      const CellSet ends = ((only_p | only_q) & peer_sets[b]) - pair.with(c);
      for (int d = ends.next(0); d != 0; d = ends.next(d)) {
        const bool link_on_p = only_p.contains(d);
        const CellSet targets = (link_on_p ? lose_q : lose_p).without(c).without(d);
        if (targets.empty()) continue;
        remove(targets, link_on_p ? q : p);
        if (e_.hint_mode) highlight(a, b, c, d);
        return true;
      }
    }
    return false;
  }

 private:
  const CellSet& cells(int k) {
    if (!read_[std::size_t(k)]) cells_[std::size_t(k)] = candidate_cells(masks_, k);
    read_[std::size_t(k)] = true;
    return cells_[std::size_t(k)];
  }

  void remove(CellSet targets, int r) {
    for (int t = targets.next(0); t != 0; t = targets.next(t)) {
      e_.candidate_store(row_of(t), column_of(t), r) = 0;
      if (e_.hint_mode) e_.colour_cell(row_of(t), column_of(t), code_magenta);
    }
  }

  void highlight(int a, int b, int c, int d) {
    const std::pair<int, int> cells[] = {
        {a, code_light_green}, {b, code_yellow}, {c, code_yellow}, {d, code_light_green}};
    for (auto [n, code] : cells) e_.colour_cell(row_of(n), column_of(n), code);
  }

  HintEngine& e_;
  const CandidateMasks& masks_;
  std::array<CellSet, 10> cells_;
  std::array<bool, 10> read_{};
};

// The cell's candidates as bits 1..9 when its count (plane 11) is 2 and it has two digits at
// least, else 0.
unsigned bivalue_mask(const CandidateMasks& masks, int n) {
  const int l = row_of(n), c = column_of(n);
  if (masks.count(l, c) != 2) return 0;
  const unsigned digits = masks.digits(l, c);
  return bit_count(digits) >= 2 ? digits : 0;
}

}  // namespace

bool HintEngine::w_wing() {
  const CandidateMasks& masks = candidate_masks();
  std::array<unsigned, 82> pairs{};
  for (int n = 1; n <= 81; ++n) pairs[std::size_t(n)] = bivalue_mask(masks, n);
  WWingSearch search(*this, masks);
  for (int a = 1; a <= 81; ++a) {
    const unsigned digits = pairs[std::size_t(a)];
    if (digits == 0) continue;
    const int p = __builtin_ctz(digits), q = __builtin_ctz(digits & (digits - 1));
    for (int b = a + 1; b <= 81; ++b) {
      if (pairs[std::size_t(b)] == digits && search.use_pair(a, b, p, q)) return true;
    }
  }
  return false;
}
