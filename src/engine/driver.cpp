// The hint driver: refresh, stop on a complete grid (a contradiction when it repeats a digit) or
// a contradictory one, look for a single, else try the techniques in chain order until one
// removes candidates, and start the pass again.
#include "core/rules.h"
#include "engine/advanced_tier.h"
#include "engine/hint_engine.h"
#include "engine/techniques.h"

namespace {

Cells placed_digits(const CandidateStore& p) {
  Cells grid{};
  for (int k = 0; k < 81; ++k) grid[std::size_t(k)] = p(k / 9 + 1, k % 9 + 1, digit_plane);
  return grid;
}

}  // namespace

const HintRun& HintEngine::next_hint(const Cells& grid, Tier tier) {
  init_candidates(grid);
  return run_passes(tier);
}

const HintRun& HintEngine::next_hint_after_single(Tier tier) {
  const Singleton s = run_.single;
  lay_placed_single({std::uint8_t(s.l), std::uint8_t(s.c)}, s.k);
  return run_passes(tier);
}

const HintRun& HintEngine::run_passes(Tier tier) {
  run_.findings.clear();
  const SearchStop searches(stop);
  // The run's store was laid by the engine, and loses candidates only.
  in_run_ = true;
  while (run_pass(tier) == Pass::again) {
    if (search_stopped()) {
      run_.end = HintEnd::stopped;
      break;
    }
  }
  in_run_ = false;
  if (run_.end == HintEnd::no_hint && search_stopped()) run_.end = HintEnd::stopped;
  return run_;
}

HintEngine::Pass HintEngine::end_run(HintEnd end) {
  run_.end = end;
  return Pass::ended;
}

HintEngine::Pass HintEngine::run_pass(Tier tier) {
  refresh_candidates();
  // Nothing below changes the store before a single is found, which ends the pass.
  const CandidateMasks& masks = candidate_masks();
  if (complete_grid(masks)) {
    // A full grid that repeats a digit is no solved puzzle.
    return end_run(keeps_rule(placed_digits(candidate_store)) ? HintEnd::completed
                                                              : HintEnd::repeated_digit);
  }
  if (contradictory_grid(masks)) return end_run(HintEnd::dead_cell);
  if (hint_mode) draw_candidates(masks);
  if (find_naked_single(masks) || find_hidden_single(masks)) return end_run(HintEnd::single);
  if (run_chain() || (tier == Tier::advanced && run_advanced())) return Pass::again;
  trace_candidates();
  return end_run(HintEnd::no_hint);
}

bool HintEngine::run_chain() {
  for (std::size_t i = 0; i < chain_length; ++i) {
    if (run_technique(techniques[i])) return true;
  }
  recorder_.stop();
  return false;
}

bool HintEngine::run_technique(const TechniqueInfo& t) {
  const bool counts = t.stage == Stage::chain;
  if (!keep_findings) return (this->*t.routine)() && counts;
  const CandidateStore before = candidate_store;
  recorder_.start();
  if (!(this->*t.routine)() || !counts) return false;
  add_finding(t.name, before);
  return true;
}

void HintEngine::add_finding(std::string_view technique, const CandidateStore& before) {
  recorder_.stop();
  run_.findings.push_back({technique, recorder_.pattern(), before, candidate_store, std::nullopt});
}

bool HintEngine::grid_complete() { return complete_grid(candidate_masks()); }

bool HintEngine::complete_grid(const CandidateMasks& masks) {
  if (!(CellSet::all() - masks.filled()).empty()) return false;
  draw_candidates(masks);
  return true;
}

bool HintEngine::contradiction() { return contradictory_grid(candidate_masks()); }

// The first empty cell in reading order without a count.
bool HintEngine::contradictory_grid(const CandidateMasks& masks) {
  const int n = (CellSet::all() - masks.filled() - masks.counted()).next(0);
  if (n == 0) return false;
  colour_cell(row_of(n), column_of(n), code_magenta);
  draw_candidates(masks);
  return true;
}
