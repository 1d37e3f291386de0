// The built-in solver on any grid: out-of-range values and clues that break the rules give no
// solution, a solution is a completion of the clues that keeps every rule, and on grids with
// few empty cells it is the one a plain search in reading order finds first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/rules.h"
#include "solver/reference_search.h"
#include "solver/solver.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// Beyond this many empty cells the plain search below could take too long.
constexpr int max_empty_for_reference = 20;

bool in_range(const Cells& g) {
  for (int v : g) {
    if (v < 0 || v > 9) return false;
  }
  return true;
}

bool is_completion_of(const Cells& solution, const Cells& grid) {
  for (std::size_t i = 0; i < 81; ++i) {
    if (solution[i] < 1 || solution[i] > 9) return false;
    if (grid[i] != 0 && solution[i] != grid[i]) return false;
  }
  return keeps_rule(solution);
}

// The first byte chooses the form: bit 0 set, 81 raw values (some out of range), else a text
// read by cells_of; bit 1 set, also solve with a stop asked for at the first check.
Cells grid_of(std::uint8_t form, std::string_view rest) {
  if ((form & 1) == 0) return cells_of(rest);
  Cells g{};
  for (std::size_t i = 0; i < 81 && i < rest.size(); ++i) g[i] = int(std::int8_t(rest[i])) % 12;
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const Cells grid = grid_of(data[0], rest);

  const SolveResult r = smallest_completion(grid);
  require(r.status != SolveStatus::stopped);
  if (!in_range(grid) || !keeps_rule(grid)) require(r.status == SolveStatus::no_solution);
  if (r.status == SolveStatus::solved) {
    require(is_completion_of(r.cells, grid));
    const SolveResult again = smallest_completion(r.cells);
    require(again.status == SolveStatus::solved && again.cells == r.cells);
  } else {
    require(r.cells == grid);
  }

  int empty = 0;
  for (int v : grid) empty += v == 0 ? 1 : 0;
  if (empty <= max_empty_for_reference && in_range(grid)) {
    const SolveResult reference = plain_completion(grid);
    require(reference.status == r.status);
    if (reference.status == SolveStatus::solved) require(reference.cells == r.cells);
  }

  if (data[0] & 2) {
    const StopCheck stop_at_once{[] { return true; }, std::chrono::steady_clock::duration::zero()};
    const SolveResult s = smallest_completion(grid, stop_at_once);
    if (s.status == SolveStatus::stopped) {
      require(s.cells == grid);
    } else {
      require(s.status == r.status && s.cells == r.cells);
    }
  }
  return 0;
}
