// The moves of a game, each kept as no more than what it changed: the cells it changed, before
// and after, the few game fields it changed, and the selection around it, with a label in both
// languages.  The header lines of a puzzle are shared, never copied, so a step stays small
// whatever they hold.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/clock.h"
#include "game/game_cell.h"
#include "game/look.h"

struct Rating;

struct MoveLabel {
  std::string fr, en;
  friend bool operator==(const MoveLabel& a, const MoveLabel& b) {
    return a.fr == b.fr && a.en == b.en;
  }
};

// The game's fields besides its cells that a move can change.
struct GameFields {
  std::string solution_digits;  // 81 digits, or empty when no solution is known
  std::string file_name;        // the file in the caption; empty: the program's title
  std::shared_ptr<const std::vector<std::string>> header_lines;  // the puzzle's header lines
  Rgb clue_colour;
  bool hints_possible = true;            // the grid holds a puzzle to give hints on
  std::shared_ptr<const Rating> rating;  // the puzzle's rating, shared as the header lines are
  int clue_solutions = 1;  // how many completions the clues have: 0, 1, or 2 for several
  bool composing = false;  // the player types a puzzle of their own, to be played as the game
  std::string practised_technique;  // the technique a practice puzzle trains, or empty
  int puzzle_level = -1;  // the level that made the puzzle, 0..4; -1 when no level made it
  // Each puzzle laid gets the next number, so that a game taken back and played again is still
  // known as the same game.
  unsigned game_number = 0;

  friend bool operator==(const GameFields& a, const GameFields& b) {
    return a.solution_digits == b.solution_digits && a.file_name == b.file_name &&
           a.header_lines == b.header_lines && a.clue_colour == b.clue_colour &&
           a.hints_possible == b.hints_possible && a.rating == b.rating &&
           a.clue_solutions == b.clue_solutions && a.composing == b.composing &&
           a.practised_technique == b.practised_technique && a.puzzle_level == b.puzzle_level &&
           a.game_number == b.game_number;
  }
  friend bool operator!=(const GameFields& a, const GameFields& b) { return !(a == b); }
};

struct Selection {
  CellPos current, end;
};

struct HistoryStep {
  struct ChangedCell {
    std::uint8_t cell;  // 0..80, row-major
    GameCell before, after;
  };
  MoveLabel label;
  std::vector<ChangedCell> changed_cells;
  std::unique_ptr<const GameFields> fields_before, fields_after;  // both, or neither
  Selection selection_before, selection_after;
  // A move that lays another game: the time each of the two games had taken when the move was
  // last made or taken back.
  struct Times {
    GameClock::Seconds before, after;
  };
  std::optional<Times> times;

  // What the step holds, in bytes.
  std::size_t size() const;
};

class History {
 public:
  // A new step drops the steps that were undone.
  void add(HistoryStep step);
  // The step to take back, or to play again, moving past it; null when there is none.
  HistoryStep* undo();
  HistoryStep* redo();
  const MoveLabel* to_undo() const;
  const MoveLabel* to_redo() const;
  std::size_t size() const { return steps_.size(); }
  std::size_t position() const { return done_; }  // the steps done, not undone
  std::size_t bytes() const;

 private:
  std::vector<HistoryStep> steps_;
  std::size_t done_ = 0;
};

// The labels of the moves.
MoveLabel digit_label(int digit, CellPos cell);
MoveLabel clearing_label(CellPos from, CellPos to);
MoveLabel mark_label(int digit, CellPos cell);
MoveLabel hint_label(int digit, CellPos cell);
MoveLabel practice_label(std::string_view technique);  // by its name in the chain
extern const MoveLabel clear_grid_label, new_puzzle_label, solve_label, marks_cleared_label,
    marks_filled_label, load_label, paste_label, drop_label, compose_label, composed_puzzle_label;
