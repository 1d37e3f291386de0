#include "ui/grid_view.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

class GridViewTest : public ::testing::Test {
 protected:
  GridView grid{52, 21.75, true, nullptr};
};

// Qt moves its current index with the moving end and normalises the range; the grid must still
// name the cell the selection started from.
TEST_F(GridViewTest, ShiftArrows_KeepTheAnchorAsCurrentCellInEveryDirection) {
  struct Case {
    Qt::Key vertical, horizontal;
    Cellule end;
  };
  const Case cases[] = {
      {Qt::Key_Down, Qt::Key_Right, {5, 5}},
      {Qt::Key_Up, Qt::Key_Left, {3, 3}},
      {Qt::Key_Up, Qt::Key_Right, {3, 5}},
      {Qt::Key_Down, Qt::Key_Left, {5, 3}},
  };
  for (const Case& k : cases) {
    grid.set_current(4, 4);
    QTest::keyClick(&grid, k.vertical, Qt::ShiftModifier);
    QTest::keyClick(&grid, k.horizontal, Qt::ShiftModifier);
    EXPECT_EQ(grid.current(), (Cellule{4, 4}));
    EXPECT_EQ(grid.selection_end(), k.end);
  }
}

TEST_F(GridViewTest, SelectRange_AnchorAndEndSurviveAReversedRange) {
  grid.select_range({6, 7}, {2, 1});
  EXPECT_EQ(grid.current(), (Cellule{6, 7}));
  EXPECT_EQ(grid.selection_end(), (Cellule{2, 1}));
  grid.set_current(3, 3);
  EXPECT_EQ(grid.current(), (Cellule{3, 3}));
  EXPECT_EQ(grid.selection_end(), (Cellule{3, 3}));
}

TEST_F(GridViewTest, MouseDrag_AnchorsAtThePressedCell) {
  grid.show();
  const QPoint from = grid.visualItemRect(grid.item(6, 6)).center();
  const QPoint to = grid.visualItemRect(grid.item(2, 3)).center();
  QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &move);
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
  EXPECT_EQ(grid.current(), (Cellule{6, 6}));
  EXPECT_EQ(grid.selection_end(), (Cellule{2, 3}));
}

TEST_F(GridViewTest, Cells_KeepTheirTextColoursAndSizeAndAreNotEditable) {
  grid.set_text(1, 2, " 1 . . \r . 5 . \r . . 9 ");
  grid.set_background(1, 2, QColor(255, 0, 255));
  grid.set_text_colour(1, 2, QColor(0, 128, 0));
  grid.set_font_size(1, 2, 10);
  EXPECT_EQ(grid.text(1, 2), " 1 . . \r . 5 . \r . . 9 ");
  EXPECT_EQ(grid.background(1, 2), QColor(255, 0, 255));
  EXPECT_EQ(grid.text_colour(1, 2), QColor(0, 128, 0));
  EXPECT_EQ(grid.font_size(1, 2), 10);
  EXPECT_EQ(grid.font_size(1, 3), 21.75);
  grid.reset_background(1, 2);
  EXPECT_EQ(grid.background(1, 2), QColor(Qt::white));
  EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
}

TEST_F(GridViewTest, Batch_StopsRepaintsAndSignalsUntilItEnds) {
  QSignalSpy changed(&grid, &QTableWidget::itemChanged);
  {
    const GridView::Batch batch(grid);
    EXPECT_FALSE(grid.updatesEnabled());
    grid.set_text(0, 0, "5");
    { const GridView::Batch inner(grid); }
    EXPECT_FALSE(grid.updatesEnabled());
  }
  EXPECT_TRUE(grid.updatesEnabled());
  EXPECT_EQ(changed.count(), 0);
  grid.set_text(0, 0, "6");
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(GridViewTest, Batch_TheLastCellMadeCurrentIsCurrentInsideAndAfter) {
  grid.set_current(0, 0);
  {
    const GridView::Batch batch(grid);
    grid.set_current(2, 3);
    EXPECT_EQ(grid.current(), (Cellule{2, 3}));
    grid.set_current(6, 7);
    grid.set_current(5, 1);
  }
  EXPECT_EQ(grid.currentRow(), 5);
  EXPECT_EQ(grid.currentColumn(), 1);
  EXPECT_EQ(grid.current(), (Cellule{5, 1}));
  ASSERT_EQ(grid.selectedRanges().size(), 1);
  EXPECT_EQ(grid.selectedRanges()[0].rowCount() * grid.selectedRanges()[0].columnCount(), 1);
  {
    const GridView::Batch batch(grid);
    grid.set_current(4, 4);
    grid.select_range({1, 1}, {2, 2});
  }
  EXPECT_EQ(grid.current(), (Cellule{1, 1}));
  EXPECT_EQ(grid.selection_end(), (Cellule{2, 2}));
}

}  // namespace
