/*
 * Drives a GridView by keyboard, mouse and direct calls to check which cell it reports as current
 * and as selection end, then reads cells back to check what they show. One GameModel feeds both
 * GridModels, so a change to the game reaches the playing and the candidate data alike. The
 * selection tests leave the game alone; the later ones change it or refresh the model.
 */
#include "ui/grid_view.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

class GridViewTest : public ::testing::Test {
 protected:
  GameModel game;
  // Both models are built on game and grid on model, so the order of these members matters: what
  // is used is constructed first and destroyed last.
  GridModel model{game, GridKind::playing_view, 21.75, nullptr};
  GridModel candidates{game, GridKind::candidate_view, 15.75, nullptr};
  GridView grid{&model, 52, true, nullptr};

  QPoint centre(int row, int col) const { return grid.visualRect(model.index(row, col)).center(); }
};

// Qt moves its current index with the moving end and normalises the range; the grid must still
// name the cell the selection started from.
TEST_F(GridViewTest, ShiftArrows_KeepTheAnchorAsCurrentCellInEveryDirection) {
  struct Case {
    Qt::Key vertical, horizontal;
    CellPos end;
  };
  const Case cases[] = {
      {Qt::Key_Down, Qt::Key_Right, {5, 5}},
      {Qt::Key_Up, Qt::Key_Left, {3, 3}},
      {Qt::Key_Up, Qt::Key_Right, {3, 5}},
      {Qt::Key_Down, Qt::Key_Left, {5, 3}},
  };
  for (const Case& k : cases) {
    // Collapses the range left by the previous case, so each case starts from the single cell (4,
    // 4).
    grid.set_current(4, 4);
    QTest::keyClick(&grid, k.vertical, Qt::ShiftModifier);
    QTest::keyClick(&grid, k.horizontal, Qt::ShiftModifier);
    EXPECT_EQ(grid.current(), (CellPos{4, 4}));
    EXPECT_EQ(grid.selection_end(), k.end);
  }
}

TEST_F(GridViewTest, SelectRange_AnchorAndEndSurviveAReversedRange) {
  grid.select_range({6, 7}, {2, 1});
  EXPECT_EQ(grid.current(), (CellPos{6, 7}));
  EXPECT_EQ(grid.selection_end(), (CellPos{2, 1}));
  grid.set_current(3, 3);
  EXPECT_EQ(grid.current(), (CellPos{3, 3}));
  EXPECT_EQ(grid.selection_end(), (CellPos{3, 3}));
  EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(GridViewTest, MouseDrag_AnchorsAtThePressedCell) {
  grid.show();
  const QPoint from = centre(6, 6), to = centre(2, 3);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
  // The held left button goes in the buttons argument, while the move itself has no button.
  // Without it the view would see a hover, not a drag.
  QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &move);
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
  EXPECT_EQ(grid.current(), (CellPos{6, 6}));
  EXPECT_EQ(grid.selection_end(), (CellPos{2, 3}));
}

// The grids draw the game's roles: clue colour, text colour, the hinted cells' 20 points; the
// candidate grid its texts, highlights and sizes.
TEST_F(GridViewTest, CellsShowTheGameAndAreNotEditable) {
  game.lay("7" + std::string(80, '.'), {255, 255, 192});
  game.select({1, 2}, {1, 2});
  game.type_digit(5);
  HintRun run;
  // Cell sets count from 1 in row order: 12 is index 11, so row 1, column 2, the cell just typed
  // in.
  run.display.pattern_cells = CellSet::of(12);
  game.show_run(run);
  model.refresh();
  EXPECT_EQ(grid.text(0, 0), "7");
  EXPECT_EQ(grid.background(0, 0), QColor(255, 255, 192));
  EXPECT_EQ(grid.text_colour(0, 0), QColor(Qt::black));
  EXPECT_EQ(grid.font_size(0, 0), 21.75);
  EXPECT_EQ(grid.text(0, 1), " ");
  EXPECT_EQ(grid.background(1, 2), QColor(Qt::white));
  EXPECT_EQ(grid.text_colour(1, 2), QColor(0, 128, 0));
  EXPECT_EQ(grid.font_size(1, 2), 20);
  EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

  CandidateStore store;
  // The store's rows and columns count from 1, so (1, 2) here is cell (0, 1) in the model.
  store(1, 1, digit_plane) = 7;
  store(1, 2, 1) = store(1, 2, 5) = 1;
  run.display = {true, store, {}, {}, 0};
  run.display.codes.fill(CellSet::of(2), code_magenta);
  game.show_run(run);
  const auto shown = [&](int row, int col, int role) {
    return candidates.data(candidates.index(row, col), role);
  };
  EXPECT_EQ(shown(0, 0, Qt::DisplayRole).toString(), "7");
  EXPECT_EQ(shown(0, 0, Qt::FontRole).value<QFont>().pointSizeF(), 20);
  // The 1 and the 5 keep their places in three rows of three, with dots for the absent digits and
  // a carriage return after the first two rows.
  EXPECT_EQ(shown(0, 1, Qt::DisplayRole).toString(), " 1  .  . \r .  5  . \r .  .  . ");
  EXPECT_EQ(shown(0, 1, Qt::FontRole).value<QFont>().pointSizeF(), 10);
  EXPECT_EQ(shown(0, 1, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 255));
}

TEST_F(GridViewTest, RefreshRedrawsEveryCellInOneSignal) {
  // One signal spanning the corners (0, 0) and (8, 8) covers all 81 cells.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.refresh();
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex(), model.index(0, 0));
  EXPECT_EQ(changed[0][1].toModelIndex(), model.index(8, 8));
}

}  // namespace
