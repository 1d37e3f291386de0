// The generator and the rater: minimal puzzles per second, with and without a rating or a
// technique asked for, and the rating of one puzzle.
#include <benchmark/benchmark.h>

#include "generator/puzzle_generator.h"

namespace {

// A fixed seed, so that runs of the benchmark meet the same puzzles.
void BM_Minimal(benchmark::State& state) {
  PuzzleGenerator g(1);
  const Symmetry s = Symmetry(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(g.minimal(s));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Minimal)->Arg(int(Symmetry::none))->Arg(int(Symmetry::central));

// Ratings in tenths, both ends included.
void BM_Rating(benchmark::State& state) {
  PuzzleGenerator g(1);
  PuzzleRequest r;
  r.min_tenths = int(state.range(0));
  r.max_tenths = int(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(g.generate(r));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rating)->Args({10, 20})->Args({30, 38})->Args({40, 46})->Unit(benchmark::kMillisecond);

void BM_Technique(benchmark::State& state, const char* technique) {
  PuzzleGenerator g(1);
  PuzzleRequest r;
  r.technique = technique;
  for (auto _ : state) benchmark::DoNotOptimize(g.generate(r));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Technique, x_wing, "X_Wing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Technique, xy_wing, "XY_Wing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Technique, w_wing, "W_Wing")->Unit(benchmark::kMillisecond);

// A puzzle of the rated sample worth 4.2 (XY-wing).
void BM_Rate(benchmark::State& state) {
  const char* puzzle =
      ".6..5..3....3.6.....7...4...3.....6..14.2.79.7.......1.........9..147..5.516.987.";
  std::array<std::uint8_t, 81> grid{};
  for (std::size_t i = 0; i < 81; ++i)
    grid[i] = puzzle[i] == '.' ? 0 : std::uint8_t(puzzle[i] - '0');
  Rater rater;
  for (auto _ : state) benchmark::DoNotOptimize(rater.rate(grid));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rate);

}  // namespace
