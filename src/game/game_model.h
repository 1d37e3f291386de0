// The game in progress, without Qt: every cell of the playing grid with its digit, whether it is
// a clue, who placed it and how it is drawn; the candidate grid as the engine last drew it; the
// known solution, the options, the level, the language, the file in the caption and the current
// cell and selection.  Every change the player makes is one of its moves, kept in its history;
// it plays the hint runs its engine answers, and tells its observers once per move what changed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules.h"
#include "engine/hint_engine.h"
#include "engine/rater.h"
#include "game/clock.h"
#include "game/game_cell.h"
#include "game/history.h"
#include "game/journal.h"
#include "game/look.h"
#include "game/messages.h"
#include "game/nudge.h"
#include "game/records.h"

// What a move, or a batch of the engine's changes, changed.
enum Change : unsigned {
  change_cells = 1u << 0,       // digits, looks or marks of the playing grid
  change_candidates = 1u << 1,  // the candidate grid and its highlights
  change_selection = 1u << 2,   // the current cell or the selection
  change_fields = 1u << 3,      // the solution, the file, the header lines, the hint's offer
  change_journal = 1u << 4,     // the hint journal
  change_history = 1u << 5,     // a step was added to the history
  change_language = 1u << 6,
  // What a kept game holds: a cell's digit, who placed it, its size or marks; a field; an option;
  // whether the clock runs.  The colours of the digits are not part of it.
  change_game = 1u << 7,
};

class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void game_changed(unsigned changes) = 0;  // a set of Changement
};

// What the game asks of the window it is shown in.
class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual void focus_playing_grid() = 0;
  virtual Reply message(std::string_view text, MessageIcon icon, MessageButtons buttons) = 0;
  virtual Reply offer_single(const Singleton&, std::string_view text) {
    return message(text, MessageIcon::none, MessageButtons::yes_no);
  }
  // The grid is full and keeps the rule: what to say after the completion message.
  virtual std::string completion_note() { return {}; }
};

// A host with no window: focus requests do nothing, and every Yes/No box gets the same answer.
class AnsweringHost : public GameHost {
 public:
  explicit AnsweringHost(Reply yes_no) : yes_no_(yes_no) {}
  void focus_playing_grid() override {}
  Reply message(std::string_view, MessageIcon, MessageButtons buttons) override {
    return buttons == MessageButtons::yes_no ? yes_no_ : Reply::ok;
  }

 private:
  Reply yes_no_;
};

// The clue background of each level, 0 (Newbie) to 4 (Diabolic), and of a grid read from a file.
inline constexpr Rgb level_colours[5] = {
    {192, 255, 192}, {255, 255, 192}, {255, 224, 192}, {255, 192, 192}, {255, 192, 255}};
inline constexpr Rgb loaded_grid_colour = rgb::light_grey;

// The model plays the hint runs its engine answers: each technique that removed candidates becomes
// a step of the journal, with the cells it painted during its call.
class GameModel {
 public:
  GameModel();
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

  // The window the game is shown in; without one, focus requests do nothing and every message
  // is answered Yes, or OK.
  void set_host(GameHost* host) { host_ = host; }
  void add_observer(GameObserver* observer) { observers_.push_back(observer); }
  HintEngine& engine() { return engine_; }

  // The playing grid.
  const GameCell& cell(int row, int col) const { return cells_[index(row, col)]; }
  int digit(int row, int col) const { return cell(row, col).digit; }
  Cells digits() const;        // the playing grid's digits, 0 for an empty cell
  std::string grid() const;       // the same as 81 characters, '.' for an empty cell
  const std::array<GameCell, 81>& cells() const { return cells_; }
  int filled_count() const;
  bool completed() const;  // full, and keeping the rule
  bool placed_by(Origin who) const;  // some digit of the grid
  Rgb clue_colour() const { return fields_.clue_colour; }

  // The current cell (the anchor of the selection) and the selection's other end, as the player
  // chose them.
  CellPos current() const { return selection_.current; }
  CellPos selection_end() const { return selection_.end; }
  void select(CellPos anchor, CellPos end) { selection_ = {anchor, end}; }

  // The candidate grid as last drawn: nothing, or the store's candidates and digits; and each
  // cell's background by its colour code.
  bool candidates_drawn() const { return candidates_drawn_; }
  const CandidateStore& drawn_store() const { return drawn_; }
  int highlight(int row, int col) const;
  // The digits a journal step shown again took from the cell, pattern cells included (bits
  // 1..9): drawn marked among the candidates it had, until the grid is drawn anew.
  unsigned removed_marks(int row, int col) const { return removed_marks_[index(row, col)]; }
  std::string candidate_text(int row, int col) const;
  // The chain of the advanced step shown again, drawn over the candidate grid; none otherwise.
  const std::vector<ChainLink>& chain_links() const { return chain_links_; }
  // The candidate grid drawn again from the playing grid.
  void update_candidate_grid();

  // The known solution (81 digits, or empty), the file shown in the caption (empty: the
  // program's title), the puzzle's header lines as read ("#A author", ...), written back on
  // save, and whether the grid holds a puzzle that hints can be asked on.
  const std::string& solution_digits() const { return fields_.solution_digits; }
  const std::string& file_name() const { return fields_.file_name; }
  const std::vector<std::string>& header_lines() const { return *fields_.header_lines; }
  bool hints_possible() const { return fields_.hints_possible; }
  // The rating of the puzzle's clues, made once as the puzzle is laid; null without a puzzle.
  const Rating* rating() const { return fields_.rating.get(); }
  // "Difficulty 4.2: XY-wing", in the game's language; for clues without a single solution,
  // that they have several or none.
  std::string note_text() const;
  int clue_solutions() const { return fields_.clue_solutions; }  // 0, 1, or 2 for several
  // The technique a practice puzzle was laid for, by its name in the chain; empty otherwise.
  const std::string& practised_technique() const { return fields_.practised_technique; }
  // The level that made the puzzle (0..4), or -1: a grid read, pasted, practised or cleared.
  int puzzle_level() const { return fields_.puzzle_level; }
  // The game just finished by the player, as the record of its level keeps it; none when it is
  // of no level, when the solver filled part of it, or when this game was already recorded,
  // however often it is taken back and finished again.
  std::optional<FinishedGame> record_finish();

  // The options, the level in force and the language.
  bool protect_clues() const { return protect_clues_; }
  void set_protect_clues(bool on);
  bool verify_on_the_fly() const { return verify_on_the_fly_; }
  void set_verify_on_the_fly(bool on);  // every digit takes the colour of the rule now in force
  bool show_candidates() const { return show_candidates_; }
  void set_show_candidates(bool on);
  void set_auto_clean(bool on) { auto_clean_ = on; }
  int chosen_level() const { return chosen_level_; }
  Rgb level_colour() const { return level_colour_; }  // the clue colour of the next grid laid
  void choose_level(int level);                       // 0..4; another number changes nothing
  Language language() const { return language_; }
  void set_language(Language language);
  const Messages& messages() const { return messages_; }

  // The moves.  Each one is a step of the history when it changes the game.
  void type_digit(int digit);  // into the selection's end, the colours to the current cell
  // A protected clue stays; `marks_too`: the pencil marks go as well, as the pad's erase has it.
  void clear_selection(bool marks_too = false);
  void clear_grid();  // without protection, the clues and the solution go too
  // A puzzle of 81 symbols (a digit a clue, a blank an empty cell) and its solution.
  void new_puzzle(std::string_view puzzle, std::string_view solution);
  // The same, laid to practise a technique (by its name in the chain).
  void practice(std::string_view technique, std::string_view puzzle, std::string_view solution);
  // The same, of a band of the difficulty scale (tenths): of no level.
  void new_rated_puzzle(std::string_view puzzle, std::string_view solution, int lo, int hi);
  // A grid read: its clues on the light grey of a read grid, under the caption given; then,
  // once its solution is learnt, the player's digits and marks it holds, and with `looks` their
  // font sizes.
  void load_cells(const std::array<GameCell, 81>& cells, std::string caption,
                  std::vector<std::string> header_lines);
  void place_cells(const std::array<GameCell, 81>& cells, bool looks);
  void learn_solution(const Cells& solution);
  // A solve's result: `solution` fills the cells that were empty in `asked`.
  void show_solved_grid(const Cells& asked, const Cells& solution);
  void toggle_mark(int digit);  // in the empty cell at the selection's end
  void clear_marks(CellPos from, CellPos to);
  void fill_marks();  // each empty cell gets its candidates as the rules leave them
  void accept_hint(CellPos cell, int digit);
  // A game kept from an earlier run, as it was left, with the time it had taken and the level
  // that made it: no move, and the history starts afresh.
  void resume_saved(const std::array<GameCell, 81>& cells, std::vector<std::string> header_lines,
                    Rgb clue_colour, std::string solution, GameClock::Seconds taken = {},
                    int level = -1);

  // The time spent on the game.  A move that lays another game starts it again, and taking the
  // move back or playing it again gives each game back the time it had.
  const GameClock& clock() const { return clock_; }
  void set_clock_stop(GameClock::Stop why, bool on);  // from now
  GameClock::Time now() const { return now_(); }
  GameClock::Seconds elapsed() const { return clock_.elapsed(now()); }
  void set_time_source(std::function<GameClock::Time()> now);  // the clock starts again
  // Within a move that lays a game: the time it had already taken (a game file keeps it).
  void start_clock(GameClock::Seconds taken);

  // Several calls as one move: the outermost end records the step with its label, or, without a
  // label, keeps the changes out of the history.  The observers hear of the changes at the end,
  // or at once through show_progress().
  void begin_move();
  void end_move(const MoveLabel& label);
  void end_move();
  void show_progress();
  const History& history() const { return history_; }
  void undo();
  void redo();
  // The game laid when the program starts has nothing before it to go back to.
  void forget_history();

  // Marks that are no move: every wrong digit red, the right ones in their colours, the current
  // cell left where it was (true when every digit is right); the digits blamed for a grid
  // without completion red, the first of them current.
  bool mark_wrong_values();
  void mark_wrong(const std::vector<CellPos>& wrong);

  // Colours every digit by the rule in force: red when it repeats in its row, column or box, or,
  // with verification on the fly and a known solution on a grid with no repeat, when it is not
  // the solution's digit; otherwise a clue is black and any other digit green.
  void colour_by_rule();
  // The marks of a cell that clash with a digit placed in its row, column or box.
  unsigned clashing_marks(int row, int col) const;

  // The steps of this game's hint runs.
  const Journal& journal() const { return journal_; }
  void note_single(const Singleton& single, bool accepted);
  // A hint run played in front of the player: show_run lays its findings into the journal and its
  // display onto the grids, as the engine left them; tell_end then shows the box that says how it
  // ended, and notes a single offered with the answer, which it returns.
  Reply play_run(const HintRun& run);
  void show_run(const HintRun& run);
  Reply tell_end(const HintRun& run);
  // The game's engine plays the grid's hints one run after another, each single offered taken
  // when the host says Yes: how the last run ended.
  HintEnd play_hints(Tier tier = Tier::chain);
  // The candidate grid as a technique step of the journal saw it, with that step's highlights.
  void show_step(const JournalStep& step);
  // Lays a puzzle of 81 symbols (digits are clues, anything else an empty cell) in the colour
  // given, with every look reset, the candidate grid and the journal emptied; no move.
  void lay(std::string_view puzzle, Rgb clue_colour);

  // A puzzle of the player's own: the grid emptied, every digit typed (or pasted) is one of its
  // clues, the rating line tells at once whether they have no solution, one or several, and
  // play_composed() makes them the game's clues, as a grid read becomes a puzzle.
  void compose();
  bool composing() const { return fields_.composing; }
  int composed_solutions() const;  // 0, 1, or 2 for several
  // The digits given, as typed, in one move.
  void compose_digits(const Cells& digits, const MoveLabel& label);
  bool play_composed();  // false, changing nothing, unless the digits have exactly one solution

  // The graduated hint: each press shows one more part of the step the hint button would take
  // next, the cells of a pattern framed on the playing grid, its removals on the candidate grid
  // as a journal step is shown again, the single's cell painted as a hint paints it.  Any move
  // begins it again.
  NudgeLevel give_nudge(std::optional<NudgePlan> plan = std::nullopt);
  // The nudge's run as the hint button's would be: its steps, then its single with the answer.
  void log_nudge(bool accepted);
  const Nudge& nudge() const { return nudge_; }
  bool framed(int row, int col) const { return nudge_.framed({row, col}); }
  void reset_nudge();

  // An accepted single written into the grid, and the candidate grid as nothing drew it.
  void place_hint(int row, int col, int digit);
  void clear_candidate_grid();
  const std::string& message_text(TextKey key) const { return messages_[key]; }

 private:
  static std::size_t index(int row, int col) { return std::size_t(row * 9 + col); }
  static std::size_t index(CellPos x) { return index(x.row, x.col); }
  GameCell& at(CellPos x) { return cells_[index(x)]; }
  bool writable(CellPos x) const { return !protect_clues_ || !cells_[index(x)].clue(); }
  void create_grid(const std::array<int, 81>& clues, Rgb colour);
  void number_game(int level);
  void rate_clues();  // the rating and the solution count of the clues laid
  void clear_peer_marks(CellPos x);
  HistoryStep step_since_begin() const;
  void apply(HistoryStep& step, bool forward);
  void give_back_clock(HistoryStep::Times& times, bool forward);
  void touch(unsigned changes);
  void publish();
  void show_display(const RunDisplay& display);
  void paint_pattern_cell(int row, int col);
  void focus_playing_grid();
  void after_cells_changed();
  void show_under_box();
  Reply message(std::string_view text, MessageIcon icon, MessageButtons buttons);

  GameHost* host_ = nullptr;
  std::vector<GameObserver*> observers_;
  std::array<GameCell, 81> cells_{};
  GameFields fields_;
  Selection selection_{{0, 0}, {0, 0}};
  bool protect_clues_ = true;
  bool verify_on_the_fly_ = false;
  bool show_candidates_ = false;
  bool auto_clean_ = false;
  int chosen_level_ = 1;
  Rgb level_colour_ = level_colours[1];
  Language language_ = Language::en;
  Messages messages_;
  Journal journal_;
  History history_;
  unsigned games_laid_ = 0;
  std::set<unsigned> recorded_games_;
  std::unique_ptr<Rater> rater_;  // made at the first puzzle laid
  Nudge nudge_;
  // The move in progress: how deep its calls nest, the game as it began, and what changed that
  // the observers have not heard of.
  int depth_ = 0;
  std::array<GameCell, 81> cells_before_{};
  GameFields fields_before_;
  Selection selection_before_{};
  GameClock::Seconds elapsed_before_{};
  bool clock_started_ = false;  // the move laid a game
  unsigned pending_ = 0;
  bool candidates_drawn_ = false;
  CandidateStore drawn_;
  CodePlanes codes_;
  std::array<std::uint16_t, 81> removed_marks_{};
  std::vector<ChainLink> chain_links_;
  HintEngine engine_;
  std::function<GameClock::Time()> now_ = [] { return std::chrono::steady_clock::now(); };
  GameClock clock_;
};
