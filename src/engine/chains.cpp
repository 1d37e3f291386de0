// Alternating chains: X-chains and X-cycles on one digit, XY-chains, chains over every candidate
// (AIC, nice loops), then the same with groups.  Search order: from each node in graph order
// (candidates by cell and digit, then groups), the shortest chain X = ... = Y whose two ends
// falsify a candidate, or that comes back to X true; the shortest over all starts wins, the
// earliest start among equals.  A chain whose ends see each other closes into a loop, and then
// every weak link of the loop removes what sees both its ends.
#include <algorithm>
#include <climits>
#include <vector>

#include "engine/link_graph.h"

namespace {

// A state is a node and its truth: 2x false, 2x + 1 true.  A chain goes from a node false, by a
// strong link to a node true, by a weak link to a node false, and so on.
constexpr int state(int x, bool on) { return 2 * x + (on ? 1 : 0); }

struct Chain {
  std::vector<int> states;  // from the start false to the end true
  CandidateBits removals;
  bool places = false;  // the end is the start: it is true
  bool loop = false;
};

CandidateBits end_removals(const LinkGraph& g, int start, int end, bool* places) {
  *places = end == start;
  if (!*places) return g.falsified(start) & g.falsified(end);
  const Node& a = g.node(start);
  if (a.candidate < 0) return g.falsified(start);
  CandidateBits same_cell;
  const int n = a.cells.next(0);
  for (int e = 1; e <= 9; ++e) {
    if (e != a.d && g.grid().has({n, e})) same_cell.set(std::size_t(candidate_index({n, e})));
  }
  return same_cell;
}

// The arrays of the searches from each start, laid once: a search leaves -1 again in the distances
// of the states it reached, and a parent is read only along states reached by the same search.
struct SearchArrays {
  std::vector<int> dist, parent, queue;
  explicit SearchArrays(const LinkGraph& g)
      : dist(std::size_t(2 * g.size()), -1), parent(dist.size(), -1) {}
};

// The shortest chain from `start` shorter than `limit` links, or none.
bool chain_from(const LinkGraph& g, int start, int limit, Chain& found, SearchArrays& arrays) {
  std::vector<int>& dist = arrays.dist;
  std::vector<int>& parent = arrays.parent;
  std::vector<int>& queue = arrays.queue;
  const auto done = [&](bool chain) {
    for (int s : queue) dist[std::size_t(s)] = -1;
    return chain;
  };
  queue.assign(1, state(start, false));
  dist[std::size_t(queue.front())] = 0;
  parent[std::size_t(queue.front())] = -1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int s = queue[head], x = s / 2;
    const bool on = s % 2 == 1;
    if (dist[std::size_t(s)] + 1 >= limit) break;
    for (int y : on ? g.weak(x) : g.strong(x)) {
      const int t = state(y, !on);
      if (dist[std::size_t(t)] >= 0) continue;
      dist[std::size_t(t)] = dist[std::size_t(s)] + 1;
      parent[std::size_t(t)] = s;
      queue.push_back(t);
      if (on || (y != start && !g.falsify_together(start, y))) continue;
      bool places = false;
      const CandidateBits removals = end_removals(g, start, y, &places);
      if (removals.none()) continue;
      found = Chain{{}, removals, places, false};
      for (int u = t; u >= 0; u = parent[std::size_t(u)])
        found.states.insert(found.states.begin(), u);
      return done(true);
    }
  }
  return done(false);
}

bool distinct_nodes(const std::vector<int>& states) {
  std::vector<bool> seen;
  for (int s : states) {
    const std::size_t x = std::size_t(s / 2);
    if (seen.size() <= x) seen.resize(x + 1);
    if (seen[x]) return false;
    seen[x] = true;
  }
  return true;
}

// A chain of four nodes or more whose end sees its start is a loop of alternating links: each
// weak link of it has one true end.
void close_loop(const LinkGraph& g, Chain& chain) {
  const int start = chain.states.front() / 2, end = chain.states.back() / 2;
  if (chain.places || chain.states.size() < 4 || !g.weak(end).contains(start) ||
      !distinct_nodes(chain.states)) {
    return;
  }
  chain.loop = true;
  for (std::size_t i = 1; i + 1 < chain.states.size(); i += 2) {
    chain.removals |= g.falsified(chain.states[i] / 2) & g.falsified(chain.states[i + 1] / 2);
  }
  chain.removals |= g.falsified(end) & g.falsified(start);
}

// The shortest over all starts, the earliest start among equals: each search stops short of the
// best so far.
bool shortest_chain(const LinkGraph& g, Chain& best) {
  SearchArrays arrays(g);
  int limit = INT_MAX;
  for (int start = 0; start < g.size(); ++start) {
    Chain c;
    if (!chain_from(g, start, limit, c, arrays)) continue;
    limit = int(c.states.size()) - 1;
    best = c;
  }
  if (limit == INT_MAX) return false;
  close_loop(g, best);
  return true;
}

std::string chain_text(const LinkGraph& g, const Chain& chain, bool with_digit) {
  std::string text;
  for (std::size_t i = 0; i < chain.states.size(); ++i) {
    if (i > 0) text += i % 2 == 1 ? " = " : " - ";
    text += g.name(chain.states[i] / 2, with_digit);
  }
  if (chain.loop) text += " - " + g.name(chain.states.front() / 2, with_digit);
  return text;
}

// Strong and weak links alternate from the start, a loop closing on a weak one.
void link_chain(const LinkGraph& g, const Chain& chain, AdvancedStep& step) {
  const auto add = [&](int from, int to, ChainLink::Kind kind) {
    const Node& a = g.node(from / 2);
    const Node& b = g.node(to / 2);
    step.links.push_back({kind, a.cells, b.cells, a.d, b.d});
  };
  for (std::size_t i = 1; i < chain.states.size(); ++i) {
    add(chain.states[i - 1], chain.states[i],
        i % 2 == 1 ? ChainLink::Kind::strong : ChainLink::Kind::weak);
  }
  if (chain.loop) add(chain.states.back(), chain.states.front(), ChainLink::Kind::weak);
}

// The chain's cells, false ones in the second colour, true ones in the first, and the cells
// losing a candidate outside it.
void paint_chain(const LinkGraph& g, const Chain& chain, AdvancedStep& step) {
  CellSet cells;
  for (bool on : {false, true}) {
    for (int s : chain.states) {
      if ((s % 2 == 1) != on) continue;
      g.node(s / 2).cells.for_each([&](int n) {
        step.painted.push_back({n, on ? 4 : 6});
        cells = cells.with(n);
      });
    }
  }
  for (const Candidate& r : step.removals) {
    if (!cells.contains(r.n)) step.painted.push_back({r.n, 3});
  }
}

struct Names {
  std::string_view open, loop, places;
};

bool chain_step(const LinkGraph& g, const Names& names, AdvancedStep& step) {
  Chain chain;
  if (!shortest_chain(g, chain)) return false;
  for (std::size_t i = 0; i < chain.removals.size(); ++i) {
    if (chain.removals.test(i)) step.removals.push_back(candidate_at(int(i)));
  }
  const Node& start = g.node(chain.states.front() / 2);
  if (chain.places && start.candidate >= 0) step.place = candidate_at(start.candidate);
  step.name = chain.loop ? names.loop : chain.places ? names.places : names.open;
  const bool one_digit = g.kinds() == LinkKinds::one_digit;
  if (one_digit) step.digit = start.d;
  step.proof.emplace_back(chain_text(g, chain, !one_digit));
  paint_chain(g, chain, step);
  link_chain(g, chain, step);
  return true;
}

}  // namespace

bool X_Chain(const AdvancedGrid& g, AdvancedStep& step) {
  return chain_step(LinkGraph(g, LinkKinds::one_digit, false), {"X_Chain", "X_Cycle", "X_Cycle"},
                    step);
}

bool XY_Chain(const AdvancedGrid& g, AdvancedStep& step) {
  return chain_step(LinkGraph(g, LinkKinds::bivalues, false),
                    {"XY_Chain", "Continuous_Nice_Loop", "Discontinuous_Nice_Loop"}, step);
}

bool AIC(const AdvancedGrid& g, AdvancedStep& step) {
  return chain_step(LinkGraph(g, LinkKinds::all, false),
                    {"AIC", "Continuous_Nice_Loop", "Discontinuous_Nice_Loop"}, step);
}

bool Grouped_AIC(const AdvancedGrid& g, AdvancedStep& step) {
  return chain_step(grouped_graph(g),
                    {"Grouped_AIC", "Continuous_Nice_Loop", "Discontinuous_Nice_Loop"}, step);
}
