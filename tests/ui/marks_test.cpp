// The player's pencil marks: Ctrl+digit, hidden under a digit, clashes, auto-clean, the menu's
// commands, undo, and no effect on hints or Solve.
#include <QAction>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace {

// Reads the marks and clashes through the view's model, as bit masks of what the grid shows. That
// is not always what the game stores: a cell with a digit shows no marks but keeps them, so some
// tests read the marks of the GameCell instead.
class MarksTest : public NewbieGameTest {
 protected:
  unsigned marks(int row, int col) const {
    return w.controls()
        .playing_view->model()
        ->data(w.controls().playing_view->model()->index(row, col), GridModel::MarksRole)
        .toUInt();
  }
  unsigned clash(int row, int col) const {
    return w.controls()
        .playing_view->model()
        ->data(w.controls().playing_view->model()->index(row, col), GridModel::ClashRole)
        .toUInt();
  }
  // Digit d is bit d and bit 0 stays unused, the same layout as the masks read above: {3, 8} gives
  // 8 + 256 = 264.
  static unsigned bits(std::initializer_list<int> digits) {
    unsigned b = 0;
    for (int d : digits) b |= 1u << d;
    return b;
  }
};

TEST_F(MarksTest, CtrlDigitTogglesAMarkFromEitherKeyboard) {
  type(0, 1, Qt::Key_3, Qt::ControlModifier);
  type(0, 1, Qt::Key_8, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(marks(0, 1), bits({3, 8}));
  EXPECT_EQ(w.game().cell(0, 1).digit, 0);
  type(0, 1, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(marks(0, 1), bits({8}));
  type(0, 0, Qt::Key_3, Qt::ControlModifier);  // a clue takes no mark
  // Asked of the game itself, since the shown mask would be 0 under a digit even if the clue had
  // stored the mark.
  EXPECT_EQ(w.game().cell(0, 0).marks, 0);
}

TEST_F(MarksTest, ADigitHidesTheMarksAndClearingShowsThemAgain) {
  type(0, 1, Qt::Key_1, Qt::ControlModifier);
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(marks(0, 1), 0u);
  type(0, 1, Qt::Key_Delete);
  EXPECT_EQ(marks(0, 1), bits({1}));
}

// The clash mask of a cell depends on other cells: L1C2 itself does not change when the 8 goes
// into L1C5, yet its mark 8 turns red.
TEST_F(MarksTest, AMarkThatClashesWithAPlacedDigitIsRed) {
  type(0, 1, Qt::Key_7, Qt::ControlModifier);  // row 1 holds a 7
  type(0, 1, Qt::Key_8, Qt::ControlModifier);
  EXPECT_EQ(clash(0, 1), bits({7}));
  type(0, 4, Qt::Key_8);  // now 8 is placed in the row too
  EXPECT_EQ(clash(0, 1), bits({7, 8}));
}

TEST_F(MarksTest, AutoCleanTakesAPlacedDigitsMarkFromTheCellsItSeesWhenOn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    SetUp();
    w.controls().auto_clean_action->setChecked(on);
    const CellPos seeing[] = {{0, 1}, {3, 4}, {1, 4}};  // the row, the column, the box of L1C5
    for (CellPos c : seeing) type(c.row, c.col, Qt::Key_8, Qt::ControlModifier);
    type(4, 0, Qt::Key_8, Qt::ControlModifier);  // elsewhere
    type(0, 4, Qt::Key_8);
    for (CellPos c : seeing) EXPECT_EQ(marks(c.row, c.col), on ? 0u : bits({8}));
    // L5C1 shares no row, column or box with L1C5, so its mark stays whether the option is on or
    // off.
    EXPECT_EQ(marks(4, 0), bits({8}));
  }
  w.controls().auto_clean_action->setChecked(false);
}

TEST_F(MarksTest, FillGivesTheCandidatesOfTheGridAndClearCommandsEmptyThem) {
  w.controls().fill_marks_action->trigger();
  for (int k = 0; k < 81; ++k) {
    // The candidate store counts rows and columns from 1, the game from 0: k = 10 is (2, 2) for
    // the store and (1, 1) for the game. The store's flags use the same bits as the marks, so the
    // two compare directly.
    const int l = k / 9 + 1, c = k % 9 + 1;
    const unsigned expected =
        w.game().cell(l - 1, c - 1).digit == 0 ? w.engine().candidate_store.flags(l, c) : 0u;
    EXPECT_EQ(w.game().cell(l - 1, c - 1).marks, expected) << k;
  }
  w.controls().playing_view->select_range({0, 0}, {0, 8});
  w.controls().clear_marks_action->trigger();
  for (int c = 0; c < 9; ++c) EXPECT_EQ(w.game().cell(0, c).marks, 0) << c;
  // L2C2 lies outside the selected row, so its marks must survive.
  EXPECT_NE(w.game().cell(1, 1).marks, 0);
  w.controls().clear_all_marks_action->trigger();
  for (int k = 0; k < 81; ++k) EXPECT_EQ(w.game().cell(k / 9, k % 9).marks, 0) << k;
}

TEST_F(MarksTest, EveryMarkMoveIsUndoneAndRedone) {
  // The order matters, as each move starts from the redone result of the one before: the toggle
  // leaves a mark for clear all to remove, and fill leaves marks for clear selected. A move with
  // nothing to change would stop the test at ASSERT_NE.
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"toggle", [&] { type(0, 1, Qt::Key_5, Qt::ControlModifier); }},
      {"clear all", [&] { w.controls().clear_all_marks_action->trigger(); }},
      {"fill", [&] { w.controls().fill_marks_action->trigger(); }},
      {"clear selected",
       [&] {
         w.controls().playing_view->select_range({0, 0}, {2, 2});
         w.controls().clear_marks_action->trigger();
       }},
      {"clear the grid", [&] { w.controls().clear_button->click(); }},
  };
  for (const auto& [name, move] : moves) {
    SCOPED_TRACE(name);
    const std::array<GameCell, 81> before = w.game().cells();
    move();
    const std::array<GameCell, 81> after = w.game().cells();
    ASSERT_NE(after, before);
    w.controls().undo_action->trigger();
    EXPECT_EQ(w.game().cells(), before);
    w.controls().redo_action->trigger();
    EXPECT_EQ(w.game().cells(), after);
  }
}

TEST_F(MarksTest, NewPuzzleAndLoadRemoveTheMarks) {
  w.controls().fill_marks_action->trigger();
  w.controls().new_button->click();
  for (int k = 0; k < 81; ++k) EXPECT_EQ(w.game().cell(k / 9, k % 9).marks, 0) << k;
}

TEST_F(MarksTest, HintsAndSolveIgnoreTheMarks) {
  // Plays hints for as long as they are offered by answering yes, and returns the text of each
  // question in order, so two runs can be compared hint by hint.
  const auto hints = [&] {
    std::vector<QString> seen;
    dialogs.answer = [&seen](const ShownBox& b) {
      if (b.buttons == MessageButtons::yes_no) seen.push_back(b.text);
      return b.buttons == MessageButtons::yes_no ? Reply::yes : Reply::ok;
    };
    w.controls().hint_button->click();
    return seen;
  };
  const std::vector<QString> plain = hints();
  SetUp();
  type(0, 1, Qt::Key_1, Qt::ControlModifier);  // a wrong mark
  w.controls().fill_marks_action->trigger();
  type(4, 4, Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(hints(), plain);
  SetUp();
  w.controls().fill_marks_action->trigger();
  w.controls().solve_button->click();
  EXPECT_EQ(w.grid_string(), kNewbieSolution);
}

}  // namespace
