// Simple colouring, the last resort: for each digit, then each strongly linked ordered pair of
// cells (a, b) in number order, colours the cluster of a and b in two alternating colours and
// removes the digit from the cells that see both colours (trap), or else from every cell of a
// colour two of whose cells see each other (wrap).
#include "engine/digit_cells.h"

namespace {

using ColourTable = std::array<std::int16_t, 82>;

struct Classes {
  CellSet first, second;  // colours 1 and -1
};

// Depth first from a, in number order: a holds the colour of `same`, and each cell it reaches
// first takes the other.
void spread(const DigitLinks& links, int a, CellSet& same, CellSet& other) {
  for (int m = links[a].next(0); m != 0; m = links[a].next(m)) {
    if (m == a || same.contains(m) || other.contains(m)) continue;
    other = other.with(m);
    spread(links, m, other, same);
  }
}

Classes colour_classes(const ColourTable& colours) {
  Classes s;
  for (int n = 1; n <= 81; ++n) {
    if (colours[n] == 1) s.first = s.first.with(n);
    if (colours[n] == -1) s.second = s.second.with(n);
  }
  return s;
}

void paint(ColourTable& colours, const Classes& s) {
  s.first.for_each([&](int n) { colours[std::size_t(n)] = 1; });
  s.second.for_each([&](int n) { colours[std::size_t(n)] = -1; });
}

CellSet seen_by(CellSet cells) {
  CellSet seen;
  cells.for_each([&](int n) { seen = seen | peer_sets[n]; });
  return seen;
}

// The cells of `cells` (those holding k) that see both colours lose k.
bool trap(HintEngine& e, int k, const Classes& s, CellSet cells) {
  const CellSet targets = (cells - s.first - s.second) & seen_by(s.first) & seen_by(s.second);
  for (int n = targets.next(0); n != 0; n = targets.next(n)) {
    e.candidate_store(row_of(n), column_of(n), k) = 0;
    if (e.hint_mode) e.colour_cell(row_of(n), column_of(n), code_magenta);
  }
  return !targets.empty();
}

// The first colour, in the order of its cells holding k, two of whose cells see each other loses
// k everywhere.
bool wrap(HintEngine& e, int k, const Classes& s, CellSet cells) {
  const CellSet coloured = cells & (s.first | s.second);
  for (int n = coloured.next(0); n != 0; n = coloured.next(n)) {
    const CellSet same = s.first.contains(n) ? s.first : s.second;
    if ((peer_sets[n] & same.without(n)).empty()) continue;
    for (int m = same.next(0); m != 0; m = same.next(m))
      e.candidate_store(row_of(m), column_of(m), k) = 0;
    return true;
  }
  return false;
}

// The colourings of one digit that removed nothing.  Both rules read the two colour classes
// alike, so a colouring already tried, or its mirror image, removes nothing again; most linked
// pairs of a cluster give the same colouring.
class FailedColourings {
 public:
  bool contains(Classes c) const {
    for (int i = 0; i < size_; ++i) {
      const Classes& e = list_[i];
      if ((e.first == c.first && e.second == c.second) ||
          (e.first == c.second && e.second == c.first)) {
        return true;
      }
    }
    return false;
  }
  void add(Classes c) {
    if (size_ < int(list_.size())) list_[size_++] = c;
  }
  void clear() { size_ = 0; }

 private:
  std::array<Classes, 81> list_;
  int size_ = 0;
};

// True when every link of each cell of one colour, but a link to itself, goes to a cell of the
// other colour that links back.  The cells then form a cluster closed under the links and
// coloured in the only way, but for the mirror image, that alternates: whichever linked pair of
// them the search starts from gives this colouring again.
bool is_whole_alternating_cluster(const DigitLinks& links, CellSet same, CellSet other) {
  for (int x = same.next(0); x != 0; x = same.next(x)) {
    const CellSet out = links[x].without(x);
    if (!(out - other).empty()) return false;
    for (int y = out.next(0); y != 0; y = out.next(y)) {
      if (!links[y].contains(x)) return false;
    }
  }
  return true;
}

}  // namespace

bool HintEngine::simple_colouring() {
  reset_colours();
  const CandidateMasks& masks = candidate_masks();
  FailedColourings failed;
  for (int k = 1; k <= 9; ++k) {
    const DigitLinks& links = strong_links(k);
    const CellSet cells = candidate_cells(masks, k);
    failed.clear();
    CellSet settled;  // the cells of whole alternating clusters that removed nothing
    for (int a = links[0].next(0); a != 0; a = links[0].next(a)) {
      if (settled.contains(a)) continue;
      for (int b = links[a].next(0); b != 0; b = links[a].next(b)) {
        if (b == a) continue;
        Classes s{CellSet::of(a), CellSet::of(b)};
        spread(links, a, s.first, s.second);
        spread(links, b, s.second, s.first);
        if (failed.contains(s)) continue;
        if (trap(*this, k, s, cells) || wrap(*this, k, s, cells)) {
          if (hint_mode) {
            paint(colours, s);
            show_colours();
            reset_colours();
          }
          return true;
        }
        failed.add(s);
        if (is_whole_alternating_cluster(links, s.first, s.second) &&
            is_whole_alternating_cluster(links, s.second, s.first)) {
          settled = settled | s.first | s.second;
          break;
        }
      }
    }
  }
  return false;
}

void HintEngine::colour_from(int a, int k) {
  if (colours[a] == 0) return;  // no colour to pass on
  Classes s = colour_classes(colours);
  const bool first = colours[a] == 1;
  spread(strong_links(k), a, first ? s.first : s.second, first ? s.second : s.first);
  paint(colours, s);
}

void HintEngine::reset_colours() { colours.fill(0); }

bool HintEngine::trap_colours(int k) {
  return trap(*this, k, colour_classes(colours), candidate_cells(candidate_masks(), k));
}

bool HintEngine::wrap_colours(int k) {
  return wrap(*this, k, colour_classes(colours), candidate_cells(candidate_masks(), k));
}

void HintEngine::show_colours() {
  for (int m = 1; m <= 81; ++m) {
    const int l = row_of(m), c = column_of(m);
    if (candidate_store(l, c, digit_plane) != 0) continue;
    colour_cell(l, c,
                colours[m] == 1    ? code_light_green
                : colours[m] == -1 ? code_yellow
                                   : code_clear);
  }
}
