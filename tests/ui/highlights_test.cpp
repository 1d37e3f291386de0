// The playing grid's tints around the current cell, the frame of a red digit, and what a screen
// reader hears of a cell, on the grid alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>

#include "ui/grid_view.h"

namespace {

constexpr int kCell = 52;

class HighlightViewTest : public ::testing::Test {
 protected:
  // A clue 5 in r1c1, the player's 5 in r5c6, two 7s that repeat in row 5, a mark 5 in r9c9.
  HighlightViewTest() {
    std::array<GameCell, 81> cells{};
    const auto place = [&cells](int k, int digit, Origin who) {
      cells[std::size_t(k)].digit = digit;
      cells[std::size_t(k)].origin = who;
    };
    place(0, 5, Origin::clue);
    place(41, 5, Origin::player);
    place(40, 7, Origin::player);
    place(36, 7, Origin::player);
    cells[80].marks = 1u << 5;
    game.resume_saved(cells, {}, level_colours[1], "");
    game.select({0, 0}, {0, 0});
  }

  QImage picture() {
    model.refresh();
    return grid.grab().toImage();
  }
  // A point inside a cell, clear of its text, its marks and its frame.
  static QColor at(const QImage& image, int row, int col, int dx = 3, int dy = 3) {
    return image.pixelColor(col * kCell + dx, row * kCell + dy);
  }

  GameModel game;
  GridModel model{game, GridKind::playing_view, 21.75, nullptr};
  GridView grid{&model, kCell, true, nullptr};
};

}  // namespace

TEST_F(HighlightViewTest, UnitsLightlyTheDigitMoreAndOtherCellsInTheirOwnColour) {
  const QImage image = picture();
  const QColor unit = at(image, 0, 8), digit = at(image, 4, 5), plain = at(image, 3, 3);
  EXPECT_EQ(plain, QColor(Qt::white));
  EXPECT_EQ(at(image, 8, 0), unit);  // the column
  EXPECT_EQ(at(image, 2, 2), unit);  // the box
  EXPECT_GT(unit.blue(), unit.red());
  EXPECT_LT(digit.lightness(), unit.lightness());
  EXPECT_GT(unit.lightness(), 200);  // light enough for black, green and red text
  // The clue keeps a tint of its own colour, not the open cells' one.
  const QColor clue = at(image, 0, 0);
  EXPECT_NE(clue, digit);
  EXPECT_LT(clue.blue(), digit.blue());
  // The 5 marked in r9c9 is lit, the cell itself is not.
  EXPECT_EQ(at(image, 8, 8), QColor(Qt::white));
  const int mark_x = kCell / 3 + 3,
            mark_y = kCell / 3 + 3;  // inside the mark's place, off its glyph
  EXPECT_NE(at(image, 8, 8, mark_x, mark_y), QColor(Qt::white));

  model.set_highlights({false, false, true});
  const QImage off = picture();
  EXPECT_EQ(at(off, 0, 8), QColor(Qt::white));
  EXPECT_EQ(at(off, 4, 5), QColor(Qt::white));
  EXPECT_EQ(at(off, 8, 8, mark_x, mark_y), QColor(Qt::white));
}

// The frame stands where a digit's glyph never reaches: the corners of the middle two thirds.
TEST_F(HighlightViewTest, RedDigitIsFramedAndOnlyWithTheOption) {
  const int corner = kCell / 6 + 1;
  auto framed = [&](const QImage& image, int row, int col) {
    const QColor c = at(image, row, col, corner, kCell / 2);
    return c.red() > 200 && c.green() < 80;
  };
  QImage image = picture();
  EXPECT_TRUE(framed(image, 4, 4));
  EXPECT_FALSE(framed(image, 4, 5));
  model.set_highlights({true, true, false});
  image = picture();
  EXPECT_FALSE(framed(image, 4, 4));
}

TEST_F(HighlightViewTest, ScreenReaderHearsRowColumnDigitAndClue) {
  grid.show();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  auto heard = [&](int row, int col) {
    return table->tableInterface()->cellAt(row, col)->text(QAccessible::Name).toStdString();
  };
  game.set_language(Language::fr);
  EXPECT_EQ(heard(0, 0), "Ligne 1, colonne 1 : 5, indice");
  EXPECT_EQ(heard(4, 4), "Ligne 5, colonne 5 : 7, faux");
  game.set_language(Language::en);
  EXPECT_EQ(heard(0, 0), "Row 1, column 1: 5, clue");
  EXPECT_EQ(heard(8, 8), "Row 9, column 9: marks 5");
}
