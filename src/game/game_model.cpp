/*
 * Holds the state of a Sudoku game and turns changes to it into steps that can be undone. A change
 * runs between begin_move, which takes a snapshot, and end_move, which compares the state with it,
 * records the difference and tells the observers. Moves nest, and only the outermost pair does
 * that work, so large operations are built from smaller ones. Change flags gather in pending_
 * until publish sends them. The candidate grid is a separate drawing, copied from the engine's
 * display or from a journal step.
 */
#include "game/game_model.h"

#include <algorithm>
#include <cassert>

#include "game/rating_text.h"
#include "solver/solver.h"

namespace {

// An empty list rather than a null pointer, so that header_lines points at a list from the
// constructor on.
std::shared_ptr<const std::vector<std::string>> no_headers() {
  return std::make_shared<const std::vector<std::string>>();
}

std::string solution_text(const Cells& solution) {
  std::string text;
  for (int v : solution) text += char('0' + v);
  return text;
}

// A digit's colour follows from the rules and the options; the rest of a cell is the game's own.
bool same_but_colour(GameCell a, const GameCell& b) {
  // The first cell is passed by value, so giving it the other's ink changes only the copy; the
  // cell's own comparison then covers the remaining fields.
  a.ink = b.ink;
  return a == b;
}

}  // namespace

GameModel::GameModel() {
  fields_.clue_colour = level_colours[1];
  fields_.header_lines = no_headers();
  set_language(Language::en);
  engine_.keep_findings = true;
  clock_.restart(now());
}

void GameModel::set_language(Language language) {
  language_ = language;
  messages_.set_language(language);
  touch(change_language | change_journal);
  // Inside an open move the flags stay in pending_ for the outermost end_move to send; outside one
  // they go out at once. The other setters follow the same pattern.
  if (depth_ == 0) publish();
}

void GameModel::set_protect_clues(bool on) {
  if (on != protect_clues_) touch(change_game);
  protect_clues_ = on;
  if (depth_ == 0) publish();
}

void GameModel::set_verify_on_the_fly(bool on) {
  if (on != verify_on_the_fly_) touch(change_game);
  verify_on_the_fly_ = on;
  // The recolouring opens no move, so switching the option adds nothing to the undo history.
  colour_by_rule();
  touch(change_cells);
  if (depth_ == 0) publish();
}

void GameModel::set_show_candidates(bool on) {
  if (on != show_candidates_) touch(change_game);
  show_candidates_ = on;
  update_candidate_grid();
  if (depth_ == 0) publish();
}

// Takes effect with the next new_puzzle: the game in play keeps its own puzzle_level and clue
// colour. A level outside 0 to 4 is ignored.
void GameModel::choose_level(int level) {
  if (level < 0 || level > 4) return;
  chosen_level_ = level;
  level_colour_ = level_colours[level];
}

// Starts the engine's candidates again from the digits on the playing grid. show_display also
// drops the removal marks and chain links of a step drawn before.
void GameModel::update_candidate_grid() {
  engine_.init_candidates(digits());
  engine_.refresh_candidates();
  engine_.trace_candidates();
  show_display(engine_.display());
}

// The clues take the colour given, every text is black, the marks go; a cell painted by a hint
// keeps its font size.
void GameModel::create_grid(const std::array<int, 81>& clues, Rgb colour) {
  fields_.clue_colour = colour;
  fields_.composing = false;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    GameCell& x = cells_[k];
    x.digit = clues[k];
    x.origin = clues[k] != 0 ? Origin::clue : Origin::none;
    x.ink = Ink::black;
    x.marks = 0;
  }
  selection_ = {{8, 8}, {8, 8}};
}

// The number lets record_finish count a game once at most. games_laid_ lies outside the fields
// that undo restores, so a number taken back is not given to another game. A level of -1 keeps the
// game out of the level records.
void GameModel::number_game(int level) {
  fields_.puzzle_level = level;
  fields_.game_number = ++games_laid_;
}

// Opens no move and publishes nothing itself: the flags wait in pending_ until a later publish.
void GameModel::lay(std::string_view puzzle, Rgb clue_colour) {
  std::array<int, 81> clues{};
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    // A puzzle shorter than 81 characters is filled up with empty cells, and a character other
    // than 1 to 9 also reads as empty.
    const char ch = k < puzzle.size() ? puzzle[k] : '.';
    clues[k] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
    cells_[k].type_size = TypeSize::grid;
  }
  // create_grid moves the selection to the last cell, so the present one is saved here and put
  // back after it.
  const Selection kept = selection_;
  create_grid(clues, clue_colour);
  selection_ = kept;
  clear_candidate_grid();
  journal_.clear();
  nudge_.reset();
  touch(change_cells | change_journal);
}

void GameModel::type_digit(int digit) {
  if (digit < 1 || digit > 9) return;  // the keys and the pad give 1..9; nothing else is a move
  begin_move();
  const CellPos here = current();
  const CellPos end = selection_end();
  if (writable(here) && writable(end)) {
    GameCell& first = at(here);
    // The cell where the selection starts gives up being a clue even when the digit goes to the
    // other end: it becomes the player's if it holds a digit, and nobody's if it is empty.
    if (first.clue()) first.origin = first.digit != 0 ? Origin::player : Origin::none;
    GameCell& typed = at(end);
    typed.digit = digit;
    typed.origin = Origin::player;
    clear_peer_marks(end);
    // Must come before after_cells_changed, which may open a message box over the grid: the views
    // then already show the right colours.
    colour_by_rule();
  }
  after_cells_changed();
  end_move(digit_label(digit, end));
}

void GameModel::clear_selection(bool marks_too) {
  begin_move();
  const CellPos from = current();
  const CellPos to = selection_end();
  for (int r = from.row; r <= to.row; ++r) {
    for (int c = from.col; c <= to.col; ++c) {
      GameCell& x = at({r, c});
      if (protect_clues_ && x.clue()) continue;
      x.digit = 0;
      if (marks_too) x.marks = 0;
      if (!x.clue()) x.origin = Origin::none;
    }
  }
  colour_by_rule();
  select(from, from);
  after_cells_changed();
  end_move(clearing_label(from, to));
}

// Without protection the grid keeps no puzzle: no clue, no solution, nothing to hint on.
void GameModel::clear_grid() {
  begin_move();
  const bool was_protected = protect_clues_;
  fields_.hints_possible = was_protected;
  for (GameCell& x : cells_) {
    x.marks = 0;
    // Under protection a clue loses its marks, cleared just above, but keeps its digit and origin.
    if (was_protected && x.clue()) continue;
    x.digit = 0;
    x.origin = Origin::none;
  }
  selection_ = {{8, 8}, {8, 8}};
  if (!was_protected) {
    fields_.solution_digits.clear();
    fields_.rating.reset();
    fields_.practised_technique.clear();
    fields_.puzzle_level = -1;
  }
  colour_by_rule();
  journal_.clear();
  touch(change_journal);
  after_cells_changed();
  end_move(clear_grid_label);
}

void GameModel::new_puzzle(std::string_view puzzle, std::string_view solution) {
  begin_move();
  fields_.hints_possible = true;
  level_colour_ = level_colours[chosen_level_];
  fields_.file_name.clear();
  fields_.header_lines = no_headers();
  fields_.solution_digits.assign(solution);
  fields_.practised_technique.clear();
  journal_.clear();
  touch(change_journal);
  std::array<int, 81> clues{};
  for (std::size_t k = 0; k < clues.size() && k < puzzle.size(); ++k) {
    clues[k] = puzzle[k] >= '1' && puzzle[k] <= '9' ? puzzle[k] - '0' : 0;
  }
  create_grid(clues, level_colour_);
  // Reads the clues back from cells_, so create_grid has to run first.
  rate_clues();
  number_game(chosen_level_);
  start_clock({});
  end_move(new_puzzle_label);
}

void GameModel::practice(std::string_view technique, std::string_view puzzle,
                         std::string_view solution) {
  begin_move();
  // Its begin and end nest in this move, so its label is dropped and everything becomes one step
  // under the practice label. It also clears the technique and sets a level, so the two
  // assignments below must follow it.
  new_puzzle(puzzle, solution);
  fields_.practised_technique.assign(technique);
  fields_.puzzle_level = -1;  // a practice puzzle joins no level's record
  touch(change_journal);
  end_move(practice_label(technique));
}

void GameModel::new_rated_puzzle(std::string_view puzzle, std::string_view solution, int lo,
                                 int hi) {
  begin_move();
  new_puzzle(puzzle, solution);
  fields_.puzzle_level = -1;  // a band is no level: its games join no level's record
  end_move(rated_puzzle_label(lo, hi));
}

// Composing comes first, then a grid without a rating gives an empty note. Any text about the
// number of solutions takes the place of the rating.
std::string GameModel::note_text() const {
  if (fields_.composing) return composed_text(composed_solutions(), messages_);
  if (!fields_.rating) return {};
  const std::string count = solution_count_text(fields_.clue_solutions, messages_);
  return count.empty() ? rating_text(*fields_.rating, language_) : count;
}

void GameModel::rate_clues() {
  if (!rater_) rater_ = std::make_unique<Rater>();
  std::array<std::uint8_t, 81> clues{};
  Cells grid{};
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    // Only clues are counted, so a resumed game is rated on its puzzle and not on the digits
    // entered since.
    grid[k] = cells_[k].clue() ? cells_[k].digit : 0;
    clues[k] = std::uint8_t(grid[k]);
  }
  fields_.rating = std::make_shared<const Rating>(rater_->rate(clues));
  fields_.clue_solutions = count_solutions(grid).count;
}

void GameModel::compose() {
  begin_move();
  for (GameCell& x : cells_) x = GameCell{};
  fields_.file_name.clear();
  fields_.header_lines = no_headers();
  fields_.solution_digits.clear();
  fields_.rating.reset();
  fields_.clue_solutions = 1;
  fields_.practised_technique.clear();
  fields_.hints_possible = false;
  fields_.composing = true;
  number_game(-1);
  selection_ = {{0, 0}, {0, 0}};
  journal_.clear();
  touch(change_journal);
  after_cells_changed();
  end_move(compose_label);
}

int GameModel::composed_solutions() const { return count_solutions(digits()).count; }

void GameModel::compose_digits(const Cells& digits, const MoveLabel& label) {
  begin_move();
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    cells_[k] = GameCell{};
    cells_[k].digit = digits[k];
    // Composed digits belong to the player, not to the puzzle; play_composed is what turns them
    // into clues.
    if (digits[k] != 0) cells_[k].origin = Origin::player;
  }
  colour_by_rule();
  after_cells_changed();
  end_move(label);
}

// Laid as a grid read is, its solution known at once.
bool GameModel::play_composed() {
  if (!fields_.composing) return false;
  // Counted before any move is opened, so a refused grid leaves the game untouched. A grid with no
  // solution and one with several are refused alike.
  const SolutionCount count = count_solutions(digits());
  if (count.count != 1) return false;
  std::array<GameCell, 81> clues{};
  for (std::size_t k = 0; k < clues.size(); ++k) {
    if (cells_[k].digit != 0) clues[k] = {cells_[k].digit, Origin::clue};
  }
  begin_move();
  load_cells(clues, {}, {});
  // load_cells empties solution_digits, so the solution has to be stored after it. Both calls nest
  // in this move and make a single step.
  learn_solution(count.first);
  end_move(composed_puzzle_label);
  return true;
}

// The solution is forgotten until learnt: an unsolvable grid keeps none of the grid before it.
void GameModel::load_cells(const std::array<GameCell, 81>& cells, std::string caption,
                           std::vector<std::string> header_lines) {
  begin_move();
  fields_.file_name = std::move(caption);
  fields_.header_lines = std::make_shared<const std::vector<std::string>>(std::move(header_lines));
  fields_.hints_possible = true;
  fields_.solution_digits.clear();
  fields_.practised_technique.clear();
  std::array<int, 81> clues{};
  // Digits that are not clues are left out here; place_cells can put them back with their origins
  // and marks.
  for (std::size_t k = 0; k < clues.size(); ++k) clues[k] = cells[k].clue() ? cells[k].digit : 0;
  level_colour_ = loaded_grid_colour;
  create_grid(clues, level_colour_);
  rate_clues();
  colour_by_rule();  // clues that repeat show it at once
  journal_.clear();
  touch(change_journal);
  number_game(-1);
  start_clock({});
  // Ending without a label records no step when this is the outermost move. Inside a labelled
  // move, as in play_composed, the change joins that move's step.
  end_move();
}

void GameModel::place_cells(const std::array<GameCell, 81>& cells, bool looks) {
  begin_move();
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const GameCell& from = cells[k];
    GameCell& x = cells_[k];
    x.digit = from.digit;
    x.origin = from.origin;
    x.marks = from.marks;
    if (looks) x.type_size = from.type_size;
  }
  // The ink of the given cells is not copied, since it follows from the digits, the solution and
  // the options.
  colour_by_rule();
  end_move();
}

void GameModel::learn_solution(const Cells& solution) {
  begin_move();
  fields_.solution_digits = solution_text(solution);
  end_move();
}

// The solver's digits are green; the clues and the player's digits keep theirs.
void GameModel::show_solved_grid(const Cells& asked, const Cells& solution) {
  begin_move();
  fields_.solution_digits = solution_text(solution);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    GameCell& x = cells_[k];
    if (asked[k] == 0) {
      x.ink = Ink::green;
      // A cell with this origin makes record_finish refuse the game, so a grid filled by the
      // solver enters no record.
      if (solution[k] != 0) x.origin = Origin::solver;
    }
    // A 0 in the solution leaves the cell's digit as it was.
    if (solution[k] != 0) x.digit = solution[k];
  }
  colour_by_rule();
  selection_ = {{8, 8}, {8, 8}};
  after_cells_changed();
  end_move(solve_label);
}

void GameModel::toggle_mark(int digit) {
  const CellPos end = selection_end();
  GameCell& x = at(end);
  if (x.digit != 0) return;
  begin_move();
  // The exclusive or adds a missing mark and removes a present one: digit 3 flips bit 3, worth 8.
  x.marks ^= std::uint16_t(1u << digit);
  end_move(mark_label(digit, end));
}

// The rectangle between the two cells, whichever way it was selected.
void GameModel::clear_marks(CellPos from, CellPos to) {
  begin_move();
  for (int r = std::min(from.row, to.row); r <= std::max(from.row, to.row); ++r) {
    for (int c = std::min(from.col, to.col); c <= std::max(from.col, to.col); ++c) {
      at({r, c}).marks = 0;
    }
  }
  end_move(marks_cleared_label);
}

void GameModel::fill_marks() {
  begin_move();
  // Brings the engine's store in line with the digits first, as it is the source of the marks
  // below.
  update_candidate_grid();
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    GameCell& x = cells_[k];
    // The engine counts rows and columns from 1: k = 40 gives 40 / 9 + 1 = 5 and 40 % 9 + 1 = 5,
    // the centre cell.
    const int l = int(k / 9) + 1, c = int(k % 9) + 1;
    if (x.digit == 0) x.marks = std::uint16_t(engine_.candidate_store.flags(l, c));
  }
  end_move(marks_filled_label);
}

void GameModel::accept_hint(CellPos cell, int digit) {
  begin_move();
  place_hint(cell.row, cell.col, digit);
  colour_by_rule();
  after_cells_changed();
  focus_playing_grid();
  end_move(hint_label(digit, cell));
}

void GameModel::resume_saved(const std::array<GameCell, 81>& cells,
                             std::vector<std::string> header_lines, Rgb clue_colour,
                             std::string solution, GameClock::Seconds taken, int level) {
  begin_move();
  start_clock(taken);
  number_game(level);
  fields_.file_name.clear();
  fields_.header_lines = std::make_shared<const std::vector<std::string>>(std::move(header_lines));
  fields_.hints_possible = true;
  fields_.solution_digits = std::move(solution);
  fields_.clue_colour = clue_colour;
  fields_.practised_technique.clear();
  fields_.composing = false;
  cells_ = cells;
  rate_clues();
  nudge_.reset();
  colour_by_rule();
  selection_ = {{0, 0}, {0, 0}};
  journal_.clear();
  touch(change_journal);
  end_move();
  // The unlabelled end adds no step, but older steps hold differences against the former game, and
  // undoing one would mix its cells into this grid.
  forget_history();
}

void GameModel::forget_history() { history_ = History(); }

void GameModel::begin_move() {
  // Only the outermost call takes the snapshots; inner ones just raise the depth. Each begin_move
  // needs exactly one end_move, or the depth never returns to 0 and nothing is recorded.
  if (depth_++ > 0) return;
  cells_before_ = cells_;
  fields_before_ = fields_;
  selection_before_ = selection_;
  elapsed_before_ = elapsed();
  clock_started_ = false;
}

void GameModel::set_time_source(std::function<GameClock::Time()> now) {
  now_ = std::move(now);
  // Times from two sources cannot be subtracted from each other, so the clock starts again from
  // zero on the new one.
  clock_.restart(now_());
}

void GameModel::set_clock_stop(GameClock::Stop why, bool on) {
  const bool was_running = clock_.running();
  clock_.set_stop(why, on, now());
  // Observers hear only of a real change of state: pausing a clock that a minimised window has
  // already stopped raises no flag.
  if (clock_.running() != was_running) touch(change_game);
  if (depth_ == 0) publish();
}

void GameModel::start_clock(GameClock::Seconds taken) {
  clock_.restart(now(), taken);
  // Makes step_since_begin store both games' times in the step, so that undo can give the former
  // game its time back.
  clock_started_ = true;
}

HistoryStep GameModel::step_since_begin() const {
  HistoryStep step;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    // Only cells that differ are kept, each with its value before and after, so a step that types
    // one digit stays small.
    if (cells_[k] != cells_before_[k])
      step.changed_cells.push_back({std::uint8_t(k), cells_before_[k], cells_[k]});
  }
  step.changed_cells.shrink_to_fit();
  if (fields_ != fields_before_) {
    step.fields_before = std::make_unique<const GameFields>(fields_before_);
    step.fields_after = std::make_unique<const GameFields>(fields_);
  }
  step.selection_before = selection_before_;
  step.selection_after = selection_;
  if (clock_started_) step.times = HistoryStep::Times{elapsed_before_, elapsed()};
  return step;
}

void GameModel::end_move(const MoveLabel& label) {
  // A nested end only lowers the depth and its label is lost; the outermost label names the step.
  if (depth_ > 1) {
    --depth_;
    return;
  }
  HistoryStep step = step_since_begin();
  // A move that changed only the selection, or nothing at all, adds no step.
  if (!step.changed_cells.empty() || step.fields_before) {
    step.label = label;
    history_.add(std::move(step));
    reset_nudge();
    touch(change_history);
  }
  // The depth is still 1 here, so this call closes the move and publishes. The step is already in
  // the history by then, and reset_nudge above has not published early.
  end_move();
}

void GameModel::end_move() {
  if (--depth_ > 0) return;
  bool digits_changed = false;
  bool kept_changed = clock_started_;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    digits_changed = digits_changed || cells_[k].digit != cells_before_[k].digit;
    // A change of colour alone does not count as a change to the game, though it still raises
    // change_cells below.
    kept_changed = kept_changed || !same_but_colour(cells_[k], cells_before_[k]);
  }
  // With the digits unchanged the drawing is left alone, so the move in which give_nudge paints a
  // cell does not wipe what is drawn.
  if (digits_changed) update_candidate_grid();
  if (cells_ != cells_before_) touch(change_cells);
  if (fields_ != fields_before_) touch(change_fields | change_game);
  if (kept_changed) touch(change_game);
  if (selection_.current != selection_before_.current || selection_.end != selection_before_.end)
    touch(change_selection);
  publish();
}

void GameModel::show_progress() {
  touch(change_cells | change_selection | change_fields);
  publish();
}

void GameModel::undo() {
  // Refused while a move is open, because replacing the cells would spoil the comparison with that
  // move's snapshot.
  if (depth_ > 0) return;
  if (HistoryStep* step = history_.undo()) apply(*step, false);
}

void GameModel::redo() {
  if (depth_ > 0) return;
  if (HistoryStep* step = history_.redo()) apply(*step, true);
}

// The game left keeps the time it has now, for when the step is taken back or played again; a
// game brought back full and right is finished, its clock stopped.
void GameModel::give_back_clock(HistoryStep::Times& times, bool forward) {
  (forward ? times.before : times.after) = elapsed();
  // Say a new puzzle was begun at 5:00 and is undone after 2:00 of play: times.after becomes 2:00
  // and the clock resumes at 5:00. A redo then stores the old game's time and resumes at 2:00.
  clock_.restart(now(), forward ? times.after : times.before);
  if (completed()) {
    clock_.set_stop(GameClock::finished, true, now());
  }
}

void GameModel::apply(HistoryStep& step, bool forward) {
  bool digits_changed = false;
  for (const HistoryStep::ChangedCell& x : step.changed_cells) {
    const GameCell& to = forward ? x.after : x.before;
    digits_changed = digits_changed || cells_[x.cell].digit != to.digit;
    cells_[x.cell] = to;
  }
  if (step.fields_before) fields_ = forward ? *step.fields_after : *step.fields_before;
  selection_ = forward ? step.selection_after : step.selection_before;
  // Checks whether the grid is completed, so the cells must already be in place.
  if (step.times) give_back_clock(*step.times, forward);
  nudge_.reset();
  if (digits_changed) update_candidate_grid();
  touch(change_cells | change_selection | change_fields | change_game);
  publish();
}

// A step told is cleared from the candidate grid as the next one begins.
NudgeLevel GameModel::give_nudge(std::optional<NudgePlan> plan) {
  const NudgeLevel before = nudge_.level();
  const NudgeLevel level = nudge_.advance(grid(), std::move(plan));
  touch(change_cells);
  // Has to run before show_step, as it redraws the candidate grid and would wipe a step just
  // shown.
  if (before == NudgeLevel::removals) update_candidate_grid();
  if (level == NudgeLevel::removals) show_step(*nudge_.step());
  if (level == NudgeLevel::single) {
    const Singleton& s = *nudge_.single();
    // An unlabelled move, so the painted cell is not an undo step of its own.
    begin_move();
    paint_pattern_cell(s.l - 1, s.c - 1);
    end_move();
  }
  if (depth_ == 0) publish();
  return level;
}

void GameModel::log_nudge(bool accepted) {
  const NudgePlan& plan = nudge_.plan();
  if (!plan.single) return;
  // The steps that lead to the single go into the journal before it, in the plan's order. A plan
  // without a single is not logged.
  for (const JournalStep& step : plan.steps) journal_.add(step);
  note_single(*plan.single, accepted);
  if (depth_ == 0) publish();
}

void GameModel::reset_nudge() {
  if (nudge_.level() == NudgeLevel::none) return;
  nudge_.reset();
  touch(change_cells);
  if (depth_ == 0) publish();
}

void GameModel::touch(unsigned changes) { pending_ |= changes; }

void GameModel::publish() {
  const unsigned changes = pending_;
  // Cleared before the observers are called, so a flag raised during a call is kept for the next
  // publish and none is sent twice.
  pending_ = 0;
  if (changes == 0) return;
  for (GameObserver* observer : observers_) observer->game_changed(changes);
}

bool GameModel::mark_wrong_values() {
  const std::string& solution = fields_.solution_digits;
  if (solution.empty()) return false;
  bool all_right = true;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    GameCell& x = cells_[k];
    const bool right = k < solution.size() && x.digit != 0 && solution[k] == char('0' + x.digit);
    x.ink = !right ? Ink::red : x.clue() ? Ink::black : Ink::green;
    // An empty cell is given red ink too, but only a wrong digit makes the result false. Without a
    // known solution the function has already returned false and coloured nothing.
    if (x.digit != 0 && !right) all_right = false;
  }
  touch(change_cells);
  if (depth_ == 0) publish();
  return all_right;
}

void GameModel::mark_wrong(const std::vector<CellPos>& wrong) {
  for (CellPos x : wrong) at(x).ink = Ink::red;
  if (!wrong.empty()) select(wrong.front(), wrong.front());
  touch(change_cells | change_selection);
  if (depth_ == 0) publish();
}

void GameModel::colour_by_rule() {
  const Cells grid = digits();
  const std::string& solution = fields_.solution_digits;
  // The solution is consulted only while the grid keeps the rule. A 5 where the solution has 7 is
  // then red, but once some digit repeats, only repeated digits are.
  const bool compare = verify_on_the_fly_ && solution.size() == grid.size() && keeps_rule(grid);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    GameCell& x = cells_[k];
    if (x.digit == 0) continue;
    const bool wrong =
        digit_repeats(grid, int(k)) || (compare && !x.clue() && solution[k] != char('0' + x.digit));
    x.ink = wrong ? Ink::red : x.clue() ? Ink::black : Ink::green;
  }
}

unsigned GameModel::clashing_marks(int row, int col) const {
  const Cells grid = digits();
  unsigned clash = 0;
  for (unsigned marks = cell(row, col).marks; marks != 0; marks &= marks - 1) {
    const int d = __builtin_ctz(marks);
    // Each mark is tried in a copy of the grid as if it had been placed. With marks 3 and 5 and
    // another 5 in the row, only bit 5 comes back, worth 32.
    Cells probe = grid;
    probe[index(row, col)] = d;
    if (digit_repeats(probe, int(index(row, col)))) clash |= 1u << d;
  }
  return clash;
}

// A placed digit takes its mark from the empty cells that see it, when the player wants it.
void GameModel::clear_peer_marks(CellPos x) {
  // The digit is read from the cell, so callers must write it before calling.
  const int digit = at(x).digit;
  if (!auto_clean_ || digit == 0) return;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const bool sees = r == x.row || c == x.col || (r / 3 == x.row / 3 && c / 3 == x.col / 3);
      if (sees && cell(r, c).digit == 0) at({r, c}).marks &= std::uint16_t(~(1u << digit));
    }
  }
}

Cells GameModel::digits() const {
  Cells d{};
  for (std::size_t k = 0; k < cells_.size(); ++k) d[k] = cells_[k].digit;
  return d;
}

std::string GameModel::grid() const {
  std::string g;
  for (const GameCell& x : cells_) g += x.digit == 0 ? '.' : char('0' + x.digit);
  return g;
}

bool GameModel::placed_by(Origin who) const {
  return std::any_of(cells_.begin(), cells_.end(),
                     [who](const GameCell& x) { return x.origin == who; });
}

std::optional<FinishedGame> GameModel::record_finish() {
  if (!completed() || fields_.puzzle_level < 0 || placed_by(Origin::solver)) return std::nullopt;
  // Inserting fails for a number already present, so a game undone and finished again is not
  // reported twice. This test comes last because it records the number.
  if (!recorded_games_.insert(fields_.game_number).second) return std::nullopt;
  return FinishedGame{fields_.puzzle_level, elapsed().count(), placed_by(Origin::hint)};
}

int GameModel::filled_count() const {
  int n = 0;
  for (const GameCell& x : cells_) n += x.digit != 0 ? 1 : 0;
  return n;
}

// Three lines of three pieces: " k " for a candidate, " . " otherwise, a carriage return before
// the pieces of 4 and 7; a filled cell shows its digit alone.
std::string GameModel::candidate_text(int row, int col) const {
  if (!candidates_drawn_) return {};
  const int digit = drawn_(row + 1, col + 1, digit_plane);
  if (digit != 0) return std::string(1, char('0' + digit));
  std::string text;
  for (int k = 1; k <= 9; ++k) {
    if (k == 4 || k == 7) text += '\r';
    text += ' ';
    text += drawn_(row + 1, col + 1, k) == 1 ? char('0' + k) : '.';
    text += ' ';
  }
  return text;
}

void GameModel::place_hint(int row, int col, int digit) {
  GameCell& x = at({row, col});
  x.digit = digit;
  x.origin = Origin::hint;
  clear_peer_marks({row, col});
  touch(change_cells);
}

void GameModel::clear_candidate_grid() { show_display(RunDisplay{}); }

void GameModel::show_display(const RunDisplay& display) {
  candidates_drawn_ = display.drawn;
  // An undrawn display leaves the old store in place; candidate_text looks at candidates_drawn_
  // before reading it.
  if (display.drawn) drawn_ = display.store;
  codes_ = display.codes;
  removed_marks_.fill(0);
  chain_links_.clear();
  touch(change_candidates);
}

int GameModel::highlight(int row, int col) const { return codes_.code(int(index(row, col)) + 1); }

void GameModel::show_run(const HintRun& run) {
  show_display(run.display);
  for (const Finding& f : run.findings) {
    journal_.add_finding(f);
    touch(change_journal);
  }
  run.display.pattern_cells.for_each(
      [&](int n) { paint_pattern_cell(row_of(n) - 1, column_of(n) - 1); });
  // Painting a pattern cell also selects it, so the run's current cell is selected afterwards to
  // be the one that stays selected.
  if (run.display.current != 0) {
    const CellPos x{row_of(run.display.current) - 1, column_of(run.display.current) - 1};
    select(x, x);
  }
}

Reply GameModel::tell_end(const HintRun& run) {
  switch (run.end) {
    case HintEnd::completed:
      return message(messages_[TextKey::completed], MessageIcon::none,
                     MessageButtons::ok);  // no warning
    case HintEnd::repeated_digit:
      return message(messages_[TextKey::impossible], MessageIcon::exclamation, MessageButtons::ok);
    case HintEnd::dead_cell:
    case HintEnd::stopped:
      return Reply::ok;
    case HintEnd::no_hint: {
      focus_playing_grid();
      colour_by_rule();
      touch(change_cells);
      const Reply answer =
          message(messages_[TextKey::no_more_hints], MessageIcon::exclamation, MessageButtons::ok);
      focus_playing_grid();
      return answer;
    }
    case HintEnd::single:
      break;
  }
  show_under_box();
  const std::string text = single_text(run.single, messages_);
  // Without a host the single counts as accepted, which lets play_hints carry on by itself.
  const Reply answer = host_ ? host_->offer_single(run.single, text) : Reply::yes;
  note_single(run.single, answer == Reply::yes);
  return answer;
}

Reply GameModel::play_run(const HintRun& run) {
  show_run(run);
  return tell_end(run);
}

// A single taken is written as the engine's next run reads it: the run starts from it.  The
// single that fills the grid says so; the run after it only shows the full grid.
HintEnd GameModel::play_hints(Tier tier) {
  for (const HintRun* run = &engine_.next_hint(digits(), tier);;
       run = &engine_.next_hint_after_single(tier)) {
    // Any answer but yes, or any end but a single, stops the loop.
    if (play_run(*run) != Reply::yes || run->end != HintEnd::single) return run->end;
    const Singleton& s = run->single;
    place_hint(s.l - 1, s.c - 1, s.k);
    after_cells_changed();
    focus_playing_grid();
    if (completed()) {
      run = &engine_.next_hint_after_single(tier);
      show_run(*run);
      return run->end;
    }
  }
}

bool GameModel::completed() const { return filled_count() == 81 && keeps_rule(digits()); }

// The game's own look: the cell made current, its text green and 20 points; a clue stays a clue,
// drawn white while it is so painted.
void GameModel::paint_pattern_cell(int row, int col) {
  select({row, col}, {row, col});
  GameCell& x = at({row, col});
  x.ink = Ink::green;
  x.type_size = TypeSize::hint;
  touch(change_cells | change_selection);
}

void GameModel::focus_playing_grid() {
  if (host_) host_->focus_playing_grid();
}

// A full grid is told whether it keeps the rule, and one that keeps it stops the clock; the first
// empty cell ends the look.
void GameModel::after_cells_changed() {
  touch(change_cells);
  if (std::any_of(cells_.begin(), cells_.end(), [](const GameCell& x) { return x.digit == 0; }))
    return;
  const bool valid = keeps_rule(digits());
  // Stopped before the message box opens, so the time it stays open is not added to the game.
  if (valid) clock_.set_stop(GameClock::finished, true, now());
  const std::string after = valid && host_ ? host_->completion_note() : std::string();
  message(messages_[valid ? TextKey::completed : TextKey::impossible] + after,
          valid ? MessageIcon::none : MessageIcon::exclamation,
          MessageButtons::ok);  // success is no warning
}

// The views show the game as it stands under the message box.
void GameModel::show_under_box() {
  // Inside a move the cells have not been compared yet, so show_progress raises the flags for
  // cells, selection and fields without a test.
  if (depth_ > 0) show_progress();
  publish();
}

Reply GameModel::message(std::string_view text, MessageIcon icon, MessageButtons buttons) {
  show_under_box();
  if (host_) return host_->message(text, icon, buttons);
  return buttons == MessageButtons::yes_no ? Reply::yes : Reply::ok;
}

void GameModel::note_single(const Singleton& single, bool accepted) {
  journal_.add_single(single.kind, single.l, single.c, single.k, accepted);
  touch(change_journal);
}

void GameModel::show_step(const JournalStep& step) {
  RunDisplay shown;
  shown.drawn = true;
  shown.store = step.before;
  CellSet filled;
  for (int n = 1; n <= 81; ++n) {
    if (step.before(row_of(n), column_of(n), digit_plane) != 0) filled = filled.with(n);
  }
  shown.codes.fill(filled, code_light_grey);
  for (const PaintedCell& p : step_highlights(step)) {
    shown.codes.fill(CellSet::of(cell_number(p.l, p.c)), p.code);
  }
  show_display(shown);
  // The links and removal marks are set after show_display, which clears both. Removing digit 4 at
  // row 1, column 2 sets bit 4, worth 16, in the entry for index(0, 1).
  if (step.advanced) chain_links_ = step.advanced_step.links;
  for (const Removal& r : step.removed) removed_marks_[index(r.l - 1, r.c - 1)] |= 1u << r.k;
  if (depth_ == 0) publish();
}
