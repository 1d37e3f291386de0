// The advanced tier in a hint run: its step painted on the candidate grid and its removals made
// in the store.
#include "engine/advanced_tier.h"
#include "engine/hint_engine.h"

bool HintEngine::run_advanced() {
  if (keep_findings) recorder_.start();
  AdvancedStep step;
  if (!find_advanced_step(AdvancedGrid::of(candidate_store), step)) return false;
  const CandidateStore before = candidate_store;
  if (hint_mode) {
    for (const AdvancedStep::Painted& p : step.painted)
      colour_cell(row_of(p.n), column_of(p.n), p.code);
  }
  for (const Candidate& r : step.removals) candidate_store(row_of(r.n), column_of(r.n), r.d) = 0;
  if (keep_findings) {
    add_finding(step.name, before);
    run_.findings.back().advanced = std::move(step);
  }
  return true;
}
