/*
 * Lays out the inferences between a grid's candidates as a graph whose nodes are one digit in one
 * cell, or one digit in the two or three cells a box shares with a line. The constructor numbers
 * the candidates first and the groups after them, then appends each node's strong links (when it
 * is false the other is true) and weak links (when it is true the other is false) to two flat
 * lists. The weak pass also records what each node falsifies, which falsify_together compares.
 */
#include "engine/link_graph.h"

#include <algorithm>
#include <memory>

int cell_count(const CellSet& cells) {
  int k = 0;
  cells.for_each([&k](int) { ++k; });
  return k;
}

// Narrows the full set by each cell's peers, so an empty input gives the full set back.
CellSet common_peers(const CellSet& cells) {
  CellSet seen = CellSet::all();
  cells.for_each([&seen](int n) { seen = seen & peer_sets[std::size_t(n)]; });
  return seen - cells;
}

LinkGraph::LinkGraph(const AdvancedGrid& g, LinkKinds link_kinds, bool with_groups)
    : grid_(g), kinds_(link_kinds) {
  by_candidate_.fill(-1);
  holding_ = g.holding();
  for (int n = 1; n <= 81; ++n) {
    const unsigned digits = g.candidates[std::size_t(n)];
    if (link_kinds == LinkKinds::bivalues && bit_count(digits) != 2) continue;
    for (int d = 1; d <= 9; ++d) {
      if ((digits >> d & 1u) == 0) continue;
      by_candidate_[std::size_t(candidate_index({n, d}))] = size();
      nodes_.push_back({d, CellSet::of(n), candidate_index({n, d})});
    }
  }
  // Without groups every digit's range starts and ends at size(), so the loops over groups run
  // zero times.
  groups_of_.fill(size());
  for (int d = 1; with_groups && d <= 9; ++d) {
    groups_of_[std::size_t(d)] = size();
    for (int b = 18; b < 27; ++b) {
      const CellSet in_box = holding_[std::size_t(d)] & unit_cell_sets[std::size_t(b)];
      for (int line = 0; line < 18; ++line) {
        const CellSet cells = in_box & unit_cell_sets[std::size_t(line)];
        // A lone cell is already a candidate node. A row and a column cross in one cell, so no set
        // of two or more is added twice.
        if (cell_count(cells) >= 2) nodes_.push_back({d, cells, -1});
      }
    }
  }
  groups_of_[10] = size();
  strong_at_.reserve(nodes_.size() + 1);
  weak_at_.reserve(nodes_.size() + 1);
  falsified_.resize(nodes_.size());
  shape_.resize(nodes_.size());
  // All nodes must exist by now, since links are looked up by node number. Node x's links end
  // where those of x + 1 begin, hence the extra closing entry after the loop.
  for (int x = 0; x < size(); ++x) {
    strong_at_.push_back(int(strong_.size()));
    add_strong_links(x, link_kinds, with_groups);
    weak_at_.push_back(int(weak_.size()));
    add_weak_links(x, link_kinds);
  }
  strong_at_.push_back(int(strong_.size()));
  weak_at_.push_back(int(weak_.size()));
}

bool Links::contains(int y) const { return std::find(first, last, y) != last; }

// The reference holds until this thread asks with a different grid, which replaces the graph.
const LinkGraph& grouped_graph(const AdvancedGrid& g) {
  thread_local std::unique_ptr<LinkGraph> kept;
  const AdvancedGrid* on = kept ? &kept->grid() : nullptr;
  if (on == nullptr || on->digit != g.digit || on->candidates != g.candidates)
    kept = std::make_unique<LinkGraph>(g, LinkKinds::all, true);
  return *kept;
}

int LinkGraph::group_of(int d, const CellSet& cells) const {
  for (int x = groups_of_[std::size_t(d)]; x < groups_of_[std::size_t(d + 1)]; ++x) {
    if (nodes_[std::size_t(x)].cells == cells) return x;
  }
  return -1;
}

void LinkGraph::add_strong_links(int x, LinkKinds link_kinds, bool with_groups) {
  const Node& a = nodes_[std::size_t(x)];
  std::vector<int>& out = strong_;
  const std::size_t own = out.size();  // where node x's links begin
  if (link_kinds != LinkKinds::one_digit && a.candidate >= 0) {
    const int n = a.cells.next(0);
    const unsigned digits = grid_.candidates[std::size_t(n)];
    // In a cell holding 3 and 7, node 3 clears bit 3 and the lowest bit left is 7.
    if (bit_count(digits) == 2) {
      const int other = __builtin_ctz(digits & ~(1u << a.d));
      out.push_back(node_of(candidate_index({n, other})));
    }
  }
  if (link_kinds == LinkKinds::bivalues) return;
  const auto link_in = [&](int u) {
    const CellSet rest = (holding_[std::size_t(a.d)] & unit_cell_sets[std::size_t(u)]) - a.cells;
    if (rest.empty()) return;
    // Several remaining places make a link only if they are exactly one group's cells; otherwise
    // the answer is -1 and nothing is added.
    const int y = cell_count(rest) == 1 ? node_of(candidate_index({rest.next(0), a.d}))
                  : with_groups         ? group_of(a.d, rest)
                                        : -1;
    // Two cells sharing a row and a box can be found through both units; the second find is
    // dropped.
    if (y >= 0 && std::find(out.begin() + std::ptrdiff_t(own), out.end(), y) == out.end())
      out.push_back(y);
  };
  // A candidate lies in its three units, in order; a group is looked for in every unit.
  if (a.candidate >= 0) {
    for (int u : units_of(a.cells.next(0))) link_in(u);
    return;
  }
  for (int u = 0; u < 27; ++u) {
    if ((a.cells - unit_cell_sets[std::size_t(u)]).empty()) link_in(u);
  }
}

void LinkGraph::add_weak_links(int x, LinkKinds link_kinds) {
  const Node& a = nodes_[std::size_t(x)];
  std::vector<int>& out = weak_;
  CandidateBits& falsified = falsified_[std::size_t(x)];
  Falsified& shape = shape_[std::size_t(x)];
  if (a.candidate >= 0) {
    const int n = a.cells.next(0);
    const unsigned digits = grid_.candidates[std::size_t(n)];
    shape.n = n;
    shape.cell_digits = digits & ~(1u << a.d);
    for (int e = 1; e <= 9; ++e) {
      if ((digits >> e & 1u) == 0 || e == a.d) continue;
      // Recorded for every kind of graph, even where no link to the other digit is added.
      falsified.set(std::size_t(candidate_index({n, e})));
      if (link_kinds == LinkKinds::all) out.push_back(node_of(candidate_index({n, e})));
    }
  }
  const CellSet seen = common_peers(a.cells);
  shape.places = seen & holding_[std::size_t(a.d)];
  shape.places.for_each([&](int n) {
    falsified.set(std::size_t(candidate_index({n, a.d})));
    // A bivalue graph has no node for a peer with more candidates, yet that candidate still counts
    // as falsified.
    const int y = node_of(candidate_index({n, a.d}));
    if (y >= 0) out.push_back(y);
  });
  for (int y = groups_of_[std::size_t(a.d)]; y < groups_of_[std::size_t(a.d + 1)]; ++y) {
    // A group is false only when all its cells are seen. One overlapping this node never
    // qualifies, as seen leaves out the node's own cells.
    if ((nodes_[std::size_t(y)].cells - seen).empty()) out.push_back(y);
  }
}

// True when one candidate is falsified by both nodes. With 3 in r1c1 and 7 in r1c5, a cell holding
// 3 and 7, the second test finds the 3 of r1c5.
bool LinkGraph::falsify_together(int x, int y) const {
  const Node& a = nodes_[std::size_t(x)];
  const Node& b = nodes_[std::size_t(y)];
  const Falsified& p = shape_[std::size_t(x)];
  const Falsified& q = shape_[std::size_t(y)];
  return (a.d == b.d && !(p.places & q.places).empty()) ||
         ((q.cell_digits >> a.d & 1u) != 0 && p.places.contains(q.n)) ||
         ((p.cell_digits >> b.d & 1u) != 0 && q.places.contains(p.n)) ||
         (p.n == q.n && (p.cell_digits & q.cell_digits) != 0);
}

std::string LinkGraph::name(int x, bool with_digit) const {
  const Node& a = nodes_[std::size_t(x)];
  const std::string cells = cells_name(a.cells);
  return with_digit ? "(" + std::to_string(a.d) + ")" + cells : cells;
}
