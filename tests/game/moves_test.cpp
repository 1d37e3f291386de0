// The moves of the game and its history, without a window.
#include <gtest/gtest.h>
#include <malloc.h>

#include <functional>
#include <string>

#include "../engine/fixtures.h"
#include "game/game_model.h"

namespace {

// Row 1 of the puzzle: 4 . 7 5 . . 2 . . (clues at columns 1, 3, 4 and 7).
const std::string kPuzzle = masked(kNewbieMask, kNewbieSolution);

// Takes dots for empty cells, not blanks: a blank would come out as ' ' - '0', which is -16. The
// string needs at least 81 characters.
Cells digits_of(const std::string& grid) {
  Cells cells{};
  for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = grid[k] == '.' ? 0 : grid[k] - '0';
  return cells;
}

class MovesTest : public ::testing::Test, public GameObserver {
 protected:
  GameModel game;
  std::vector<unsigned> notices;

  void SetUp() override {
    game.add_observer(this);
    game.new_puzzle(blanks(kPuzzle), kNewbieSolution);
    notices.clear();
  }
  void game_changed(unsigned changes) override { notices.push_back(changes); }

  static std::string blanks(std::string grid) {
    for (char& ch : grid) ch = ch == '.' ? ' ' : ch;
    return grid;
  }
  void at(int row, int col) { game.select({row, col}, {row, col}); }
  // The digits, who placed them and the marks of every cell, the solution and the file.
  std::string state() const {
    std::string s;
    for (const GameCell& x : game.cells()) {
      s += char('0' + x.digit);
      s += char('0' + int(x.origin));
      s += std::to_string(x.marks) + ' ';
    }
    return s + game.solution_digits() + '|' + game.file_name() +
           (game.hints_possible() ? "+" : "-");
  }
};

TEST_F(MovesTest, EachMoveIsOneStepThatUndoAndRedoTakeBackAndPlayAgain) {
  std::array<GameCell, 81> read{};
  read[0] = {9, Origin::clue};
  read[1] = {3, Origin::player};
  struct Move {
    const char* fr;
    const char* en;
    std::function<void()> play;
  };
  const Move moves[] = {
      {"8 en L1C2", "8 in L1C2", [&] { at(0, 1), game.type_digit(8); }},
      {"1 en L1C1", "1 in L1C1",
       [&] { at(0, 0), game.set_protect_clues(false), game.type_digit(1); }},
      {"Effacer L1C1-L3C9", "Clear L1C1-L3C9",
       [&] {
         game.set_protect_clues(false);
         game.select({0, 0}, {2, 8});
         game.clear_selection();
       }},
      {"Effacer la grille", "Clear the grid",
       [&] { game.set_protect_clues(false), game.clear_grid(); }},
      {"Marque 3 en L1C2", "Mark 3 in L1C2", [&] { at(0, 1), game.toggle_mark(3); }},
      {"Remplir les marques", "Fill the marks", [&] { game.fill_marks(); }},
      {"Suggestion 8 en L1C2", "Hint 8 in L1C2",
       [&] {
         game.accept_hint({0, 1}, 8);
       }},
      {"Résoudre la grille", "Solve the grid",
       [&] { game.show_solved_grid(game.digits(), digits_of(kNewbieSolution)); }},
      {"Nouvelle grille", "New puzzle",
       [&] { game.new_puzzle(std::string(80, ' ') + "5", std::string(81, '1')); }},
      {"Charger une grille", "Load a grid",
       [&] {
         game.begin_move();
         game.load_cells(read, "a.sdk", {"#A me"});
         game.place_cells(read, false);
         game.end_move(load_label);
       }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.en);
    SetUp();
    game.set_protect_clues(true);
    const std::size_t steps = game.history().position();
    const std::string before = state();
    m.play();
    const std::string after = state();
    ASSERT_NE(after, before);
    ASSERT_EQ(game.history().position(), steps + 1);
    ASSERT_NE(game.history().to_undo(), nullptr);
    EXPECT_EQ(*game.history().to_undo(), (MoveLabel{m.fr, m.en}));
    game.undo();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(*game.history().to_redo(), (MoveLabel{m.fr, m.en}));
    game.redo();
    EXPECT_EQ(state(), after);
  }
}

TEST_F(MovesTest, ASequenceUndoneAndRedoneStepByStep) {
  at(0, 1), game.type_digit(8);
  at(0, 4), game.toggle_mark(6);
  at(0, 4), game.toggle_mark(1);
  at(0, 2), game.type_digit(3);              // a protected clue: no move
  EXPECT_EQ(game.history().position(), 4u);  // the New of the fixture, then three
  game.undo();
  EXPECT_EQ(game.cell(0, 4).marks, 1u << 6);
  EXPECT_EQ(game.current(), (CellPos{0, 4}));
  game.undo();
  game.undo();
  EXPECT_EQ(game.cell(0, 1).digit, 0);
  EXPECT_EQ(game.cell(0, 4).marks, 0u);
  game.redo();
  EXPECT_EQ(game.cell(0, 1).digit, 8);
  EXPECT_EQ(game.cell(0, 1).ink, Ink::green);
  at(0, 5), game.type_digit(2);  // a new move drops the moves undone
  EXPECT_EQ(game.history().to_redo(), nullptr);
  EXPECT_EQ(game.history().size(), 3u);
}

TEST_F(MovesTest, NewThenUndoGivesBackTheGameThePlayerHad) {
  std::array<GameCell, 81> read{};
  read[40] = {7, Origin::clue};
  game.begin_move();
  game.load_cells(read, "mine.sdk", {"#C mine"});
  game.end_move(load_label);
  at(0, 0), game.type_digit(4);
  const std::string had = state();
  game.new_puzzle(blanks(kPuzzle), kNewbieSolution);
  EXPECT_TRUE(game.file_name().empty());
  EXPECT_TRUE(game.header_lines().empty());
  game.undo();
  EXPECT_EQ(state(), had);
  EXPECT_EQ(game.header_lines(), std::vector<std::string>{"#C mine"});
  EXPECT_EQ(game.clue_colour(), loaded_grid_colour);
  EXPECT_EQ(game.candidate_text(0, 0), "4");  // the candidate grid follows
}

// A puzzle is rated from its clues as it is laid, whatever digits the player's game holds; the
// rating goes and comes back with its puzzle.
TEST_F(MovesTest, EveryPuzzleLaidShowsItsRatingUndoBringsItBack) {
  EXPECT_EQ(game.note_text(), "Difficulty 1.2: Hidden single in a box");
  game.set_language(Language::fr);
  EXPECT_EQ(game.note_text(), "Difficulté 1,2 : Singleton caché dans un carré");
  game.set_language(Language::en);
  const Rating* newbie = game.rating();
  std::array<GameCell, 81> read{};
  const std::string wing =
      "..31.85...6.....2.....2....63.....54.82...96...5...3..9.67341.28...5...9...9.6...";
  for (std::size_t k = 0; k < 81; ++k) {
    if (wing[k] != '.') read[k] = {wing[k] - '0', Origin::clue};
  }
  read[0] = {7, Origin::player};
  game.begin_move();
  game.load_cells(read, "wing.sdk", {});
  game.place_cells(read, true);
  game.end_move(load_label);
  EXPECT_EQ(game.note_text(), "Difficulty 4.6: W-wing");
  GameModel resumed;
  resumed.resume_saved(game.cells(), {}, loaded_grid_colour, "");
  EXPECT_EQ(resumed.note_text(), "Difficulty 4.6: W-wing");
  for (int col : {1, 4}) at(0, col), game.type_digit(5);
  EXPECT_EQ(game.note_text(), "Difficulty 4.6: W-wing");
  game.undo(), game.undo(), game.undo();
  EXPECT_EQ(game.rating(), newbie);
  game.set_protect_clues(false);
  game.clear_grid();
  EXPECT_EQ(game.rating(), nullptr);
  EXPECT_EQ(game.note_text(), "");
}

// Clues with several solutions or none are no puzzle, however they are laid: the rating line
// says so instead of a rating, in the game's language.
TEST_F(MovesTest, RatingLineTellsCluesWithSeveralSolutionsOrNone) {
  struct Case {
    std::string clues;
    int solutions;
    std::string en, fr;
  };
  const std::string several =
      "2.....6....7............8..3..4....7...5...1.6...2........6.2...7.1.....45.......";
  std::string repeat = kPuzzle;
  repeat[1] = '4';              // row 1 starts 4 4
  std::string stuck = kPuzzle;  // no repeat, yet no completion: r1c2 can only be 1
  stuck[1] = '3';
  const std::vector<Case> cases = {
      {several, 2, "This grid has several solutions: it is no puzzle",
       "Cette grille a plusieurs solutions : ce n'est pas une grille à résoudre"},
      {repeat, 0, "This grid has no solution", "Cette grille n'a pas de solution"},
      {stuck, 0, "This grid has no solution", "Cette grille n'a pas de solution"},
      {kPuzzle, 1, "Difficulty 1.2: Hidden single in a box",
       "Difficulté 1,2 : Singleton caché dans un carré"},
  };
  for (const Case& c : cases) {
    std::array<GameCell, 81> read{};
    for (std::size_t k = 0; k < 81; ++k) {
      if (c.clues[k] != '.') read[k] = {c.clues[k] - '0', Origin::clue};
    }
    game.set_language(Language::en);
    game.load_cells(read, "read.sdk", {});
    EXPECT_EQ(game.clue_solutions(), c.solutions) << c.clues;
    EXPECT_EQ(game.note_text(), c.en) << c.clues;
    game.set_language(Language::fr);
    EXPECT_EQ(game.note_text(), c.fr) << c.clues;
    game.new_puzzle(blanks(c.clues), "");
    EXPECT_EQ(game.note_text(), c.fr) << "laid as New: " << c.clues;
  }
}

// A puzzle of the player's own: the rating line follows the digits typed, Play lays them as the
// clues of a puzzle read, and each step is a move.
TEST_F(MovesTest, OwnPuzzle_ToldAsTypedThenPlayedAsTheGame) {
  const std::string before = game.grid();
  game.compose();
  EXPECT_TRUE(game.composing());
  EXPECT_EQ(game.filled_count(), 0);
  EXPECT_FALSE(game.hints_possible());
  EXPECT_EQ(game.note_text(), "Your puzzle: several solutions, add clues");
  EXPECT_FALSE(game.play_composed());
  game.compose_digits(digits_of(kPuzzle), paste_label);
  EXPECT_EQ(game.note_text(), "Your puzzle: one solution, ready to play");
  game.set_language(Language::fr);
  EXPECT_EQ(game.note_text(), "Votre grille : une seule solution, prête à jouer");
  game.set_language(Language::en);
  at(0, 1), game.type_digit(3);  // the solution has 8 there
  EXPECT_EQ(game.note_text(), "Your puzzle: no solution");
  EXPECT_FALSE(game.play_composed());
  EXPECT_TRUE(game.composing());
  game.undo();
  ASSERT_TRUE(game.play_composed());
  EXPECT_FALSE(game.composing());
  EXPECT_EQ(game.grid(), kPuzzle);
  EXPECT_TRUE(game.cell(0, 0).clue());
  EXPECT_EQ(game.clue_colour(), loaded_grid_colour);
  EXPECT_EQ(game.solution_digits(), kNewbieSolution);
  EXPECT_TRUE(game.hints_possible());
  EXPECT_EQ(game.note_text(), "Difficulty 1.2: Hidden single in a box");
  game.undo();
  EXPECT_TRUE(game.composing());
  EXPECT_FALSE(game.cell(0, 0).clue());
  EXPECT_EQ(game.grid(), kPuzzle);
  game.undo(), game.undo();
  EXPECT_FALSE(game.composing());
  EXPECT_EQ(game.grid(), before);
}

TEST_F(MovesTest, ClearWithoutProtectionTakesTheHintAwayUntilUndone) {
  game.set_protect_clues(false);
  game.clear_grid();
  EXPECT_FALSE(game.hints_possible());
  EXPECT_TRUE(game.solution_digits().empty());
  EXPECT_NE(notices.back() & change_fields, 0u);
  game.undo();
  EXPECT_TRUE(game.hints_possible());
  EXPECT_EQ(game.solution_digits(), kNewbieSolution);
  game.redo();
  EXPECT_FALSE(game.hints_possible());
}

// After every move each digit is red exactly when it breaks the rule in force: the cells that
// repeat (a clue among them), and with verification on the fly and no repeat on the grid, the
// player's digits that are not the solution's.
TEST_F(MovesTest, ColoursTellTheRuleInForceAtEveryStep) {
  game.new_puzzle(
      blanks("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"),
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
  struct Step {
    const char* what;
    int row, col;
    int digit;  // 0: the cell cleared
    bool verification;
    const char* colours;  // the cells (0,0) (0,5) (0,6) (1,1): Black, Green, Red, - empty
  };
  const Step steps[] = {
      {"5 repeats the clue of L1C1", 0, 5, 5, false, "R R - -"},
      {"a right 9 is green", 0, 6, 9, false, "R R G -"},
      {"a right 7 is green", 1, 1, 7, false, "R R G G"},
      {"the 5 gone, nothing is red", 0, 5, 0, false, "B - G G"},
      {"a wrong 2 that repeats nothing", 0, 5, 2, false, "B G G G"},
      {"verification marks it", 0, 6, 9, true, "B R G G"},
      {"a repeat stops the comparison", 1, 1, 5, true, "R G G R"},
  };
  const CellPos watched[] = {{0, 0}, {0, 5}, {0, 6}, {1, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    game.set_verify_on_the_fly(s.verification);
    at(s.row, s.col);
    s.digit == 0 ? game.clear_selection() : game.type_digit(s.digit);
    std::string seen;
    for (CellPos c : watched) {
      const GameCell& x = game.cell(c.row, c.col);
      seen += x.digit == 0 ? "- " : x.ink == Ink::red ? "R " : x.ink == Ink::green ? "G " : "B ";
    }
    EXPECT_EQ(seen.substr(0, seen.size() - 1), s.colours);
    EXPECT_TRUE(game.cell(0, 0).clue());
  }
}

TEST_F(MovesTest, VerificationSwitchedRecoloursAtOnce) {
  // An open cell of the first row and a digit there that breaks no rule but is not the solution's.
  int col = 0, wrong = 0;
  for (Cells probe = game.digits(); col < 9 && wrong == 0; ++col) {
    if (probe[std::size_t(col)] != 0) continue;
    for (int d = 1; d <= 9 && wrong == 0; ++d) {
      probe[std::size_t(col)] = d;
      if (!digit_repeats(probe, col) && kNewbieSolution[std::size_t(col)] - '0' != d) wrong = d;
    }
    probe[std::size_t(col)] = 0;
  }
  ASSERT_NE(wrong, 0);
  --col;
  at(0, col), game.type_digit(wrong);
  ASSERT_EQ(game.cell(0, col).ink, Ink::green);
  game.set_verify_on_the_fly(true);
  EXPECT_EQ(game.cell(0, col).ink, Ink::red);
  EXPECT_NE(notices.back() & change_cells, 0u);
  game.set_verify_on_the_fly(false);
  EXPECT_EQ(game.cell(0, col).ink, Ink::green);
}

TEST_F(MovesTest, MarksClearedOverARangeSelectedEitherWay) {
  game.fill_marks();
  game.clear_marks({2, 2}, {0, 0});
  EXPECT_EQ(game.cell(0, 1).marks, 0u);
  EXPECT_NE(game.cell(3, 1).marks, 0u);
  EXPECT_EQ(*game.history().to_undo(), marks_cleared_label);
  game.undo();
  EXPECT_NE(game.cell(0, 1).marks, 0u);
}

TEST_F(MovesTest, ShowWrongValuesLeavesTheCurrentCell) {
  at(0, 1), game.type_digit(1);
  at(3, 3);
  EXPECT_FALSE(game.mark_wrong_values());
  EXPECT_EQ(game.cell(0, 1).ink, Ink::red);
  EXPECT_EQ(game.current(), (CellPos{3, 3}));
}

TEST_F(MovesTest, OneNoticePerMove) {
  at(0, 1), game.type_digit(8);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0] & (change_cells | change_candidates | change_history),
            change_cells | change_candidates | change_history);
  notices.clear();
  game.undo();
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0] & change_history, 0u);  // taking a step back adds none
}

// What a kept game holds is told apart from what only shows it: the colours of the digits, the
// selection, an option set to what it was.
TEST_F(MovesTest, ChangesOfWhatTheGameKeepsAreNoticedAsSuch) {
  at(0, 1), game.type_digit(1);  // a wrong digit, for the check to paint
  const struct {
    const char* what;
    std::function<void()> act;
    bool kept;
  } cases[] = {
      {"digit", [&] { at(0, 1), game.type_digit(8); }, true},
      {"mark", [&] { at(0, 4), game.toggle_mark(3); }, true},
      {"undo", [&] { game.undo(); }, true},
      {"option", [&] { game.set_protect_clues(false); }, true},
      {"pause", [&] { game.set_clock_stop(GameClock::paused, true); }, true},
      {"minimised while paused", [&] { game.set_clock_stop(GameClock::minimised, true); }, false},
      {"same option", [&] { game.set_protect_clues(false); }, false},
      {"check", [&] { game.mark_wrong_values(); }, false},
      {"digit typed again", [&] { at(0, 1), game.type_digit(game.digit(0, 1)); }, false},
  };
  for (const auto& c : cases) {
    notices.clear();
    c.act();
    unsigned all = 0;
    for (unsigned n : notices) all |= n;
    EXPECT_EQ((all & change_game) != 0, c.kept) << c.what;
  }
}

// A 10 MB header line is shared by the steps, never copied into them.
TEST_F(MovesTest, AStepStaysSmallWhateverTheHeaderLinesHold) {
  std::array<GameCell, 81> read{};
  for (std::size_t k = 0; k < 81; ++k) {
    if (kPuzzle[k] != '.') read[k] = {kPuzzle[k] - '0', Origin::clue};
  }
  game.begin_move();
  game.load_cells(read, "big.sdk", {"#C" + std::string(10 << 20, 'x')});
  game.end_move(load_label);
  const std::size_t steps = game.history().size();
  const std::size_t bytes = game.history().bytes();
  const std::size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
  for (int col : {1, 4, 5, 7, 8})
    at(0, col), game.type_digit(kNewbieSolution[std::size_t(col)] - '0');
  for (int col : {1, 4}) at(0, col), game.clear_selection();
  const std::size_t moves = game.history().size() - steps;
  ASSERT_EQ(moves, 7u);
  EXPECT_LT((game.history().bytes() - bytes) / moves, 1024u);
  EXPECT_LT((mallinfo2().uordblks + mallinfo2().hblkhd - heap) / moves, 4096u);
}

}  // namespace
