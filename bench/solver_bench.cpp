// The built-in solver against the plain search it must agree with, on grids of our own.
#include <benchmark/benchmark.h>

#include <string_view>

#include "solver/reference_search.h"
#include "solver/solver.h"

namespace {

// One benchmark case. An empty smallest makes run() compute the expected answer with the plain
// search, and it also decides whether the PlainSearch benchmark covers the grid.
struct Grid {
  const char* name;
  std::string_view cells;
  // The smallest completion, given where the plain search takes too long to tell it.
  std::string_view smallest = {};
};

// Order matters: entries without a smallest completion come first, because plain_count stops at
// the first one that has it. A grid added after the sparse ones would be timed by Solver only,
// even with smallest left empty.
constexpr Grid grids[] = {
    {"empty", "................................................................................."},
    {"three_clues",
     "......6....................................................9..........1.........."},
    {"two_completions",
     ".35.79468.47.68935689435172314592687526781394798346251471653829853924716962817543"},
    {"bank_1", "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3"},
    {"minimal_24",
     "...56....5....2.3......42.6271.........8..7.....2.35...1.35..........84..9.....21"},
    {"minimal_25",
     "1.....4....6....387.......5.....5.....4.1...28...93.4.56...9.7..4.6.1.......3.89."},
    {"minimal_26",
     "14.....7.........56.9....8...2.....84....256....81943.5.4.7.8.6.....4..3...2....."},
    {"many_completions",
     "...26....2...9.8.....3.8...4...5.9..6...8..3........1.13......2......78.84...2.5."},
    // Sparse grids with dead ends that singles see only deep down.
    {"sparse_dead_end_1",
     ".8..................6...............2......976.1...........16.2..................",
     "183245769425679138796138245349527816258316497671894523534981672812763954967452381"},
    {"sparse_dead_end_2",
     ".8...1.........65.................2.......56..............26..3..................",
     "283561479147239658569478132314685927728193564695742381451826793836917245972354816"},
    {"sparse_dead_end_3",
     ".8...1.........65.................2......956..............26..3..................",
     "283561479147293658569478132314685927728139564695742381451826793836917245972354816"},
};

// The solver is a template argument, so each instantiation is a plain function of State that
// BENCHMARK can register.
template <SolveResult (*solve)(const Cells&)>
void run(benchmark::State& state) {
  const Grid& grid = grids[state.range(0)];
  const Cells cells = cells_of(grid.cells);
  state.SetLabel(grid.name);
  // Found before the timed loop, so neither the plain search nor the parsing counts in the result.
  const Cells smallest =
      grid.smallest.empty() ? plain_completion(cells).cells : cells_of(grid.smallest);
  // Only the cells are compared, not the status.
  if (solve(cells).cells != smallest) {
    state.SkipWithError("the solver and the plain search disagree");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(solve(cells));
}

// Gives smallest_completion, which can also take a StopCheck, the one-argument signature that
// run's template parameter requires.
SolveResult fast(const Cells& cells) { return smallest_completion(cells); }

constexpr int grid_count = int(sizeof grids / sizeof grids[0]);
// Here n stops at 8, the index of sparse_dead_end_1. The bound is tested first, so grids[n] is
// never read past the end.
constexpr int plain_count = [] {  // the grids before the first with its smallest completion given
  int n = 0;
  while (n < grid_count && grids[n].smallest.empty()) ++n;
  return n;
}();

}  // namespace

// DenseRange includes both ends, hence the - 1: indices 0 to 10 here, and 0 to 7 for PlainSearch.
BENCHMARK(run<fast>)->Name("Solver")->DenseRange(0, grid_count - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(run<plain_completion>)
    ->Name("PlainSearch")
    ->DenseRange(0, plain_count - 1)
    ->Unit(benchmark::kMicrosecond);
