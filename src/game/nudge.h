// The graduated hint: the step the hint button would take next, told a little at a time, one
// press each.  A technique on the way is named with where to look, then its pattern is framed on
// the playing grid, then what it removes is shown on the candidate grid; then comes the single.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_cell.h"
#include "game/journal.h"
#include "game/look.h"

enum class NudgeLevel {
  none,      // nothing shown; a grid with no single ahead stays there
  where,     // the technique, or a single needing none, and the unit to look at
  pattern,   // the technique's pattern framed
  removals,  // what it removes
  single,    // the single it leads to
};

enum class UnitKind { row, column, box };

// Units of one kind, numbered 1..9, ascending.
struct Place {
  UnitKind kind = UnitKind::row;
  std::vector<int> units;
};

// The hint run the hint button would play next, up to its single: the techniques it took on the
// way, in order, those of them to tell, and the single with the unit it was found in.
struct NudgePlan {
  std::string grid;  // the grid it was played on, '.' for an empty cell
  std::vector<JournalStep> steps;
  std::vector<std::size_t> told;  // the steps not found again among those already shown
  std::optional<Singleton> single;
  Place single_place;
};

// The run on the grid, the advanced tier going on where the chain gives up on a grid with one
// solution; the steps found again among `shown` are not told.  Without a single when asked to
// stop.
NudgePlan plan_nudge(std::string_view grid, const std::vector<JournalStep>& shown,
                     const std::atomic<bool>* stop = nullptr);

// The kind of unit that holds the step's pattern in the fewest units, rows before columns before
// boxes on a tie.
Place where_to_look(const JournalStep& step);
// "in column 6", "in rows 2 and 5" / "dans la colonne 6", "dans les lignes 2 et 5".
std::string place_text(const Place& place, const Messages& messages);
// The cells of a step's pattern; a step that painted none stands by the cells it took from.
std::vector<CellPos> pattern_of(const JournalStep& step);

class Nudge {
 public:
  // One more press on the grid given.  A press after the single, or on another grid, begins
  // again from a new run: the plan given, or one made now.
  bool needs_plan(std::string_view grid) const;
  NudgeLevel advance(std::string_view grid, std::optional<NudgePlan> plan = std::nullopt);
  void reset();
  const NudgePlan& plan() const { return plan_; }

  NudgeLevel level() const { return level_; }
  // The technique being told, from `where` to `removals`; null at a single needing none.
  const JournalStep* step() const;
  const std::optional<Singleton>& single() const { return plan_.single; }
  // At `where`: "Hidden pair in column 6" / "Paire cachée dans la colonne 6".
  std::string text(const Messages& messages, Language language) const;
  bool framed(CellPos x) const { return framed_[std::size_t(9 * x.row + x.col)]; }

 private:
  NudgePlan plan_;
  NudgeLevel level_ = NudgeLevel::none;
  std::size_t step_ = 0;
  std::array<bool, 81> framed_{};
};

// The single as the hint's box names it: "Naked single L3 C7 5".
std::string single_text(const Singleton& single, const Messages& messages);
