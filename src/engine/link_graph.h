// The nodes of alternating chains and the links between them, over the candidates as they stand.
// A node is a candidate, or a group: the two or three cells where a box meets a row or a column
// holding one digit, true when one of them holds it.  A strong link X = Y: X false makes Y true
// (the two places of a digit in a unit, the two candidates of a cell).  A weak link X - Y: X true
// makes Y false (one digit in cells that see each other, two digits of one cell).
#pragma once

#include <string>
#include <vector>

#include "engine/advanced_tier.h"

enum class LinkKinds {
  one_digit,  // one digit at a time: the places of a digit in a unit
  bivalues,   // cells of two candidates: strong inside a cell, weak between cells
  all,        // both kinds, every candidate
};

struct Node {
  int d = 0;
  CellSet cells;
  int candidate = -1;  // its index when the node is one candidate, -1 for a group
};

// The links of one node: a range of node numbers.
struct Links {
  const int* first;
  const int* last;
  const int* begin() const { return first; }
  const int* end() const { return last; }
  bool contains(int y) const;
};

class LinkGraph {
 public:
  // Candidates first, by index, then the groups by digit, box and line, when asked for.
  LinkGraph(const AdvancedGrid& g, LinkKinds link_kinds, bool with_groups);

  const AdvancedGrid& grid() const { return grid_; }
  LinkKinds kinds() const { return kinds_; }
  int size() const { return int(nodes_.size()); }
  const Node& node(int x) const { return nodes_[std::size_t(x)]; }
  Links strong(int x) const { return links_of(strong_, strong_at_, x); }
  Links weak(int x) const { return links_of(weak_, weak_at_, x); }
  // Every candidate that node x true makes false, whatever links the graph keeps.
  const CandidateBits& falsified(int x) const { return falsified_[std::size_t(x)]; }
  // Whether nodes x and y true falsify a candidate in common, told from the shape of the two.
  bool falsify_together(int x, int y) const;
  int node_of(int candidate) const { return by_candidate_[std::size_t(candidate)]; }

  // "L3C4", or "(5)L3C4" with its digit.
  std::string name(int x, bool with_digit) const;

 private:
  void add_strong_links(int x, LinkKinds link_kinds, bool with_groups);
  void add_weak_links(int x, LinkKinds link_kinds);
  int group_of(int d, const CellSet& cells) const;
  static Links links_of(const std::vector<int>& links, const std::vector<int>& at, int x) {
    const int* data = links.data();
    return {data + at[std::size_t(x)], data + at[std::size_t(x) + 1]};
  }

  AdvancedGrid grid_;
  LinkKinds kinds_;
  std::vector<Node> nodes_;
  // The links of node x are entries at[x] to at[x + 1], laid node after node.
  std::vector<int> strong_, weak_, strong_at_, weak_at_;
  std::vector<CandidateBits> falsified_;
  // What a node true falsifies: its digit in `places`, and for a candidate the other digits of
  // its cell.
  struct Falsified {
    CellSet places;
    unsigned cell_digits = 0;
    int n = 0;  // the candidate's cell, 0 for a group
  };
  std::vector<Falsified> shape_;
  std::array<int, 729> by_candidate_;
  std::array<CellSet, 10> holding_;  // the cells holding each digit
  std::array<int, 11> groups_of_{};  // the groups of digit d are nodes groups_of_[d] to [d + 1]
};

// The graph of every link, groups included, on grid g: kept from the last call on this thread,
// since the grouped chains and then the forcing chains search the same grid.
const LinkGraph& grouped_graph(const AdvancedGrid& g);

int cell_count(const CellSet& cells);
// The cells that see every cell of the set, the set itself left out.
CellSet common_peers(const CellSet& cells);
