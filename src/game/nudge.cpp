/*
 * Plays one hint run on a grid and lets it out in portions, one press at a time. plan_nudge runs
 * the engine, turns its findings into journal steps and picks those to tell. Nudge::advance moves
 * a level through that plan, and step, text and framed answer according to where it stands.
 * Journal steps and singles count rows and columns from 1 but CellPos from 0, so each crossing
 * between them shifts by one.
 */
#include "game/nudge.h"

#include <algorithm>

#include "engine/hint_engine.h"
#include "game/journal.h"
#include "solver/solver.h"

namespace {

// Boxes are numbered row by row: L5 C7 gives 3 * 1 + 2 + 1 = 6.
int box_of(int l, int c) { return 3 * ((l - 1) / 3) + (c - 1) / 3 + 1; }

int unit_of(UnitKind kind, int l, int c) {
  switch (kind) {
    case UnitKind::row:
      return l;
    case UnitKind::column:
      return c;
    case UnitKind::box:
      break;
  }
  return box_of(l, c);
}

// The unit a single was found in: a naked single by its row, the order in which the cells are
// searched; a hidden single by the first of its row, column and box where no other open cell
// can take the digit.  The store holds the single's digit placed.
Place single_place(const Singleton& s, const CandidateStore& store) {
  if (s.kind == TextKey::naked_single) return {UnitKind::row, {s.l}};
  for (UnitKind kind : {UnitKind::row, UnitKind::column, UnitKind::box}) {
    const int unit = unit_of(kind, s.l, s.c);
    bool alone = true;
    for (int l = 1; l <= 9 && alone; ++l) {
      for (int c = 1; c <= 9 && alone; ++c) {
        // The single's own cell passes because its digit is already placed; only another open cell
        // of the unit that still has the digit ends the search.
        alone =
            unit_of(kind, l, c) != unit || store(l, c, digit_plane) != 0 || store(l, c, s.k) == 0;
      }
    }
    if (alone) return {kind, {unit}};
  }
  return {UnitKind::row, {s.l}};
}

std::vector<int> digits_of(unsigned mask) {
  std::vector<int> digits;
  for (int k = 1; k <= 9; ++k) {
    if ((mask >> k & 1u) != 0) digits.push_back(k);
  }
  return digits;
}

std::string number_list(const std::vector<int>& numbers, const Messages& messages) {
  std::string list;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The joining word goes only before the last number; earlier ones are parted by commas, and a
    // lone number stands bare.
    if (i > 0) list += i + 1 == numbers.size() ? messages[TextKey::list_and] : ", ";
    list += std::to_string(numbers[i]);
  }
  return list;
}

}  // namespace

namespace {

const HintRun& run_for_nudge(HintEngine& engine, const Cells& cells) {
  const HintRun& run = engine.next_hint(cells);
  // Solutions are counted only once the first run has found no hint. The result belongs to the
  // engine, which has to outlive it.
  if (run.end != HintEnd::no_hint || count_solutions(cells).count != 1) return run;
  return engine.next_hint(cells, Tier::advanced);
}

}  // namespace

NudgePlan plan_nudge(std::string_view grid, const std::vector<JournalStep>& shown,
                     const std::atomic<bool>* stop) {
  NudgePlan plan;
  plan.grid.assign(grid);
  Cells cells{};
  // Characters past 81 are ignored and missing ones leave 0, while plan.grid keeps the whole text
  // for needs_plan to compare.
  for (std::size_t k = 0; k < cells.size() && k < grid.size(); ++k) {
    cells[k] = grid[k] >= '1' && grid[k] <= '9' ? grid[k] - '0' : 0;
  }
  HintEngine engine;
  engine.hint_mode = true;
  engine.keep_findings = true;
  engine.stop = stop;
  const HintRun& run = run_for_nudge(engine, cells);
  Journal journal;
  for (const Finding& f : run.findings) {
    if (f.advanced) {
      journal.add_advanced(*f.advanced, f.pattern, f.before, f.after);
    } else {
      journal.add_technique(f.technique, f.pattern, f.before, f.after);
    }
  }
  plan.steps = journal.steps();
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const auto again = [&](const JournalStep& s) { return found_again(plan.steps[i], s); };
    if (std::none_of(shown.begin(), shown.end(), again)) plan.told.push_back(i);
  }
  if (run.end == HintEnd::single) {
    plan.single = run.single;
    plan.single_place = single_place(run.single, engine.candidate_store);
  }
  return plan;
}

std::vector<CellPos> pattern_of(const JournalStep& step) {
  std::vector<CellPos> cells;
  for (const PaintedCell& p : step.pattern) {
    if (p.code != code_magenta) cells.push_back({p.l - 1, p.c - 1});
  }
  if (!cells.empty()) return cells;
  // There is one removal per digit, so a cell that lost both 2 and 5 comes up twice and is kept
  // once.
  for (const Removal& r : step.removed) {
    const CellPos x{r.l - 1, r.c - 1};
    if (std::find(cells.begin(), cells.end(), x) == cells.end()) cells.push_back(x);
  }
  return cells;
}

Place where_to_look(const JournalStep& step) {
  const std::vector<CellPos> cells = pattern_of(step);
  Place best;
  for (UnitKind kind : {UnitKind::row, UnitKind::column, UnitKind::box}) {
    std::vector<int> units;
    for (CellPos x : cells) units.push_back(unit_of(kind, x.row + 1, x.col + 1));
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    // Only a strictly smaller count replaces the best, so the earlier kind keeps a tie. L3C4 and
    // L3C7 lie in row 3, columns 4 and 7, boxes 2 and 3: row 3 wins.
    if (best.units.empty() || units.size() < best.units.size()) best = {kind, units};
  }
  return best;
}

std::string place_text(const Place& place, const Messages& messages) {
  const bool one = place.units.size() == 1;
  TextKey key = one ? TextKey::pattern_in_row : TextKey::pattern_in_rows;
  if (place.kind == UnitKind::column)
    key = one ? TextKey::pattern_in_column : TextKey::pattern_in_columns;
  if (place.kind == UnitKind::box) key = one ? TextKey::pattern_in_box : TextKey::pattern_in_boxes;
  return messages.fill(key, number_list(place.units, messages));
}

std::string single_text(const Singleton& single, const Messages& messages) {
  // The message is joined to the row number with no space, so it has to end with the row's letter
  // itself.
  return messages[single.kind] + std::to_string(single.l) + " C" + std::to_string(single.c) + " " +
         std::to_string(single.k);
}

bool Nudge::needs_plan(std::string_view grid) const {
  return level_ == NudgeLevel::none || level_ == NudgeLevel::single || plan_.grid != grid;
}

NudgeLevel Nudge::advance(std::string_view grid, std::optional<NudgePlan> plan) {
  if (needs_plan(grid)) {
    // The old plan's steps count as already shown, so they are read before the new plan replaces
    // them. A plan handed in is taken without comparing its grid.
    plan_ = plan ? std::move(*plan) : plan_nudge(grid, plan_.steps);
    level_ = NudgeLevel::none;
    step_ = 0;
  }
  const std::size_t steps = plan_.told.size();
  // With two steps to tell, the presses give where, pattern, removals, where, pattern, removals,
  // single; with none, where then single. Without a single the level stays at none and the next
  // press plans again.
  switch (level_) {
    case NudgeLevel::none:
      level_ = plan_.single ? NudgeLevel::where : NudgeLevel::none;
      break;
    case NudgeLevel::where:
      level_ = step_ < steps ? NudgeLevel::pattern : NudgeLevel::single;
      break;
    case NudgeLevel::pattern:
      level_ = NudgeLevel::removals;
      break;
    case NudgeLevel::removals:
      level_ = ++step_ < steps ? NudgeLevel::where : NudgeLevel::single;
      break;
    case NudgeLevel::single:
      break;
  }
  framed_.fill(false);
  if (level_ == NudgeLevel::pattern || level_ == NudgeLevel::removals) {
    // step() is not null here: pattern is entered only while step_ < steps, and step_ moves on
    // only when removals is left.
    for (CellPos x : pattern_of(*step())) framed_[std::size_t(9 * x.row + x.col)] = true;
  }
  return level_;
}

void Nudge::reset() {
  // plan_ stays, so its steps still count as shown if the next press makes a plan of its own.
  level_ = NudgeLevel::none;
  step_ = 0;
  framed_.fill(false);
}

const JournalStep* Nudge::step() const {
  const bool telling = level_ != NudgeLevel::none && level_ != NudgeLevel::single;
  // The pointer leads into plan_.steps and does not outlast a new plan.
  return telling && step_ < plan_.told.size() ? &plan_.steps[plan_.told[step_]] : nullptr;
}

std::string Nudge::text(const Messages& messages, Language language) const {
  if (const JournalStep* s = step()) {
    std::string text = technique_name(s->technique, language);
    if (s->digits != 0)
      text += messages[TextKey::journal_on] + number_list(digits_of(s->digits), messages);
    return text + ' ' + place_text(where_to_look(*s), messages);
  }
  // At where, step() is null when the plan has nothing to tell, and the single is named instead.
  if (!plan_.single) return {};
  const TextKey name = plan_.single->kind == TextKey::naked_single ? TextKey::nudge_naked_single
                                                                   : TextKey::nudge_hidden_single;
  return messages[name] + ' ' + place_text(plan_.single_place, messages);
}
