/*
 * Runs hints through the whole window and checks the boxes shown, the two grids and the journal. A
 * hint test lays a puzzle, sets dialogs.answer where the reply matters, then calls give_hint; the
 * boxes are answered inside that call, so the answer must be set first. dialogs.shown collects the
 * boxes in order and is cleared whenever earlier ones must not count. One test of where a box is
 * placed works on plain rectangles, without a window.
 */
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace {

// Red is the text of a wrong digit. Light green backs the cells that form a technique's pattern
// and magenta those that lose a candidate.
const QColor kRed(255, 0, 0);
const QColor kLightGreen(192, 255, 192);
const QColor kMagenta(255, 0, 255);

// Bank entry 37 as a grid file holds it: two hidden singles, then pointing in rows and columns.
const QString kPointing =
    ".45....3....2..7...........2....68..7...5........43......9....1.3.....5.8........";
const QString kPointingSolution =
    "145679238368215794927384516213796845784152369596843172452937681631428957879561423";

class HintsTest : public WindowTest {
 protected:
  // Turns everything but digits into spaces, so a puzzle may mark open cells with dots. The inner
  // call needs its leading :: because this method hides the free function of the same name. Boxes
  // raised while laying are dropped, so a test counts only its own.
  void lay(const QString& puzzle, const QString& solution = {}) {
    QString grid;
    for (QChar ch : puzzle) grid += ch.isDigit() ? ch : QChar(' ');
    ::lay(w, grid, solution);
    dialogs.shown.clear();
  }

  void lay_newbie() {
    QString grid;
    for (int k = 0; k < 81; ++k) grid += kNewbieMask[k] == '1' ? kNewbieSolution[k] : QChar(' ');
    lay(grid, kNewbieSolution);
  }

  void type(int row, int col, int digit) {
    w.controls().playing_view->set_current(row, col);
    QTest::keyClick(w.controls().playing_view, Qt::Key(Qt::Key_0 + digit));
  }

  // A digit the open cell may take by the rules that is not its solution's.
  int wrong_candidate(int row, int col) {
    // The store counts rows and columns from 1, the solution string from 0: for (0, 4) this reads
    // store(1, 5, k) and character 4. The smallest fitting digit wins, and 0 means there is none.
    for (int k = 1; k <= 9; ++k) {
      if (w.engine().candidate_store(row + 1, col + 1, k) == 1 &&
          kNewbieSolution[9 * row + col] != QChar('0' + k))
        return k;
    }
    return 0;
  }

  QString grid_text() const {
    QString s;
    for (int k = 0; k < 81; ++k) s += w.controls().playing_view->text(k / 9, k % 9);
    return s;
  }

  // Yes to the first `yes` hints, No to the next.
  void answer_yes(int yes) {
    // Only yes_no boxes are counted; the others get ok and use up nothing. With yes = 2 the count
    // reaches 1 and 2 for Yes, then 3 for No. The count is not reset here, so call this once per
    // test.
    dialogs.answer = [this, yes](const ShownBox& box) {
      if (box.buttons != MessageButtons::yes_no) return Reply::ok;
      return ++questions_ <= yes ? Reply::yes : Reply::no;
    };
  }

  // The journal must have been opened first: existing_journal() is null until then.
  QStringList journal_lines() const {
    QStringList lines;
    const QAbstractItemModel* list = w.existing_journal()->lines_view->model();
    for (int i = 0; i < list->rowCount(); ++i) lines << list->index(i, 0).data().toString();
    return lines;
  }

  int questions_ = 0;
};

}  // namespace

TEST_F(HintsTest, WrongEntryOnAPuzzleWithOneSolutionIsNamedMarkedRedAndMadeCurrent) {
  lay_newbie();
  type(0, 1, 8);  // right
  const int wrong = wrong_candidate(0, 4);
  ASSERT_NE(wrong, 0);
  type(0, 4, wrong);
  // Moves away from the wrong digit, so that finding (0, 4) current afterwards shows that
  // give_hint moved there.
  w.controls().playing_view->set_current(8, 8);
  dialogs.shown.clear();
  const QString before = grid_text();
  w.give_hint();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            QString("Cette grille n'a plus de solution. Chiffres différents de la solution : %1 "
                    "en L1C5")
                .arg(wrong));
  EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::ok);
  EXPECT_EQ(grid_text(), before);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kRed);
  EXPECT_NE(w.controls().playing_view->text_colour(0, 1), kRed);
  EXPECT_EQ(w.controls().playing_view->current(), (CellPos{0, 4}));
  EXPECT_TRUE(w.game().journal().steps().empty());  // no hint ran
}

TEST_F(HintsTest, EntriesBreakingEverySolutionOfCluesWithSeveralGetTheGeneralMessage) {
  lay(QString(81, ' '));
  // Each entry obeys the rules on its own: 1 to 8 leave only r1c9 for row 1's 9, and the 9 in r2c9
  // shares its column and box. The empty start has many solutions, so no entry can be named as the
  // wrong one.
  for (int c = 0; c < 8; ++c) type(0, c, c + 1);
  type(1, 8, 9);  // row 1 can no longer hold its 9
  dialogs.shown.clear();
  w.set_language("En");
  w.give_hint();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "This grid has no solution any more: one of your entries breaks every solution of "
            "the puzzle.");
}

TEST_F(HintsTest, SolveWithAWrongEntryNamesItInsteadOfMessage13) {
  lay_newbie();
  const int wrong = wrong_candidate(0, 4);
  type(0, 4, wrong);
  dialogs.shown.clear();
  const QString before = grid_text();
  w.solve_puzzle();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].text.endsWith(QString(" : %1 en L1C5").arg(wrong)))
      << dialogs.shown[0].text.toStdString();
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::exclamation);
  EXPECT_EQ(grid_text(), before);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kRed);
  EXPECT_EQ(w.controls().playing_view->current(), (CellPos{0, 4}));
}

// The box names the current cell of the playing grid and leaves it visible, and the candidate
// grid's highlights too while that grid is shown.
TEST_F(HintsTest, HintedCellIsCurrentAndTheBoxKeepsItAndTheHighlightsClear) {
  lay(kPointing);
  w.controls().candidates_box->setChecked(true);
  std::vector<CellPos> current;
  dialogs.answer = [&](const ShownBox& box) {
    // Recorded while the box is open, since a later hint moves the current cell. The push comes
    // first, so the sizes are 1, 2 and 3: two hints accepted, the third refused.
    current.push_back(w.controls().playing_view->current());
    return box.buttons == MessageButtons::yes_no && current.size() < 3 ? Reply::yes : Reply::no;
  };
  w.give_hint();
  ASSERT_EQ(dialogs.shown.size(), 3u);
  ASSERT_EQ(dialogs.kept_clear.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].text, " Singleton caché L5 C6 2");
  EXPECT_EQ(current[0], (CellPos{4, 5}));
  for (std::size_t i = 0; i < 3; ++i) {
    const QString& text = dialogs.shown[i].text;
    // Reads the digit after the first capital L and C: "L5 C6" gives (4, 5).
    const CellPos named{text.mid(text.indexOf('L') + 1, 1).toInt() - 1,
                        text.mid(text.indexOf('C') + 1, 1).toInt() - 1};
    EXPECT_EQ(current[i], named) << text.toStdString();
    EXPECT_EQ(dialogs.kept_clear[i].first, i);
    // The current cell's rectangle must lead the list, because place_clear_of tries the sides of
    // the first rectangle before other places.
    EXPECT_EQ(dialogs.kept_clear[i].second.front(),
              w.controls().playing_view->screen_rect(named.row, named.col));
  }
  // The third hint came after pointing: its highlights are kept clear as well.
  const QList<QRect>& third = dialogs.kept_clear[2].second;
  EXPECT_GT(third.size(), 1);
  // Checks one way only: each lit cell must be in the list, but the list may hold more.
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const bool lit = w.controls().candidate_view->background(row, col) == kLightGreen ||
                       w.controls().candidate_view->background(row, col) == kMagenta;
      if (lit) {
        EXPECT_TRUE(third.contains(w.controls().candidate_view->screen_rect(row, col)))
            << row << col;
      }
    }
  }
}

TEST_F(HintsTest, JournalListsEveryStepAndFollowsTheLanguage) {
  lay(kPointing);
  // Two hints are accepted and a third refused. The pointing steps in between ask nothing but are
  // still listed, so there are more lines than answers.
  answer_yes(2);
  w.give_hint();
  ASSERT_EQ(w.existing_journal(), nullptr);
  QTest::keyClick(&w, Qt::Key_F3);
  ASSERT_NE(w.existing_journal(), nullptr);
  EXPECT_FALSE(w.existing_journal()->isHidden());
  EXPECT_EQ(w.existing_journal()->windowTitle(), "Journal des indices");
  const QStringList lines = journal_lines();
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(lines[0], " Singleton caché L5 C6 2 : accepté");
  EXPECT_EQ(lines[1], " Singleton caché L4 C5 9 : accepté");
  EXPECT_EQ(lines[2], "Pointage (ligne) : L3C2 L3C3 (2) ; retire 2 de L3C7 L3C8 L3C9");
  EXPECT_TRUE(lines.back().endsWith(" : refusé"));
  QTest::keyClick(w.existing_journal(), Qt::Key_F1);  // the keys work in the journal too
  EXPECT_EQ(w.existing_journal()->windowTitle(), "Hint log");
  EXPECT_EQ(journal_lines()[0], "Hidden single L5 C6 2: accepted");
  EXPECT_EQ(journal_lines()[2], "Pointing (row): L3C2 L3C3 (2); removes 2 from L3C7 L3C8 L3C9");
  w.clear_grid();
  EXPECT_TRUE(journal_lines().isEmpty());
}

TEST_F(HintsTest, ChoosingATechniqueLineShowsItsHighlightsUntilTheNextChange) {
  lay(kPointing);
  answer_yes(2);
  w.give_hint();
  w.show_journal();
  ASSERT_FALSE(w.controls().candidates_box->isChecked());
  QListView* lines = w.existing_journal()->lines_view;
  // Row 2 is the third line, the pointing step: 2 in r3c2 and r3c3, removed from r3c7 to r3c9.
  lines->setCurrentIndex(lines->model()->index(2, 0));
  EXPECT_TRUE(w.controls().candidates_box->isChecked());
  EXPECT_TRUE(w.game().show_candidates());
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const bool pattern = row == 2 && (col == 1 || col == 2);
      const bool loses = row == 2 && col >= 6;
      const QColor shown = w.controls().candidate_view->background(row, col);
      if (pattern || loses) {
        EXPECT_EQ(shown, pattern ? kLightGreen : kMagenta) << row << col;
      } else {
        EXPECT_TRUE(shown != kLightGreen && shown != kMagenta) << row << col;
      }
    }
  }
  EXPECT_TRUE(w.controls().candidate_view->text(2, 6).contains(
      '2'));  // the candidates as the step saw them
  // The solution's first digit, 1, goes in r1c1: a right entry, so the highlights go because the
  // grid changed, not because of an error.
  const QString answer = kPointingSolution.mid(0, 1);
  type(0, 0, answer.toInt());
  EXPECT_NE(w.controls().candidate_view->background(2, 1), kLightGreen);
  EXPECT_NE(w.controls().candidate_view->background(2, 6), kMagenta);
}

TEST_F(HintsTest, NewPuzzleAndLoadEmptyTheJournal) {
  lay(kPointing);
  answer_yes(0);
  w.give_hint();
  EXPECT_EQ(w.game().journal().steps().size(), 1u);
  w.new_puzzle();
  EXPECT_TRUE(w.game().journal().steps().empty());
  // Fills the journal again; otherwise the check after the paste would pass on a journal already
  // empty.
  w.give_hint();
  EXPECT_FALSE(w.game().journal().steps().empty());
  clipboard.text = kPointing;
  ASSERT_TRUE(w.paste_grid());
  EXPECT_TRUE(w.game().journal().steps().empty());
}

TEST(PlaceClearOfTest, FirstPlaceOnTheScreenThatCoversNoArea) {
  const QRect screen(0, 0, 1000, 800);
  const QRect window(100, 100, 600, 500);
  const QSize box(200, 100);
  const QRect cell(300, 300, 50, 50);
  struct Case {
    const char* name;
    QList<QRect> keep_clear;
    QPoint expected;
  };
  // The box goes 8 pixels from the side of the first rectangle, level with its middle: right is
  // 300 + 50 + 8 = 358, left is 300 - 8 - 200 = 92, and y is 324 - 50 = 274, as QRect::center()
  // rounds 324.5 down. In the third case the left side gives x = 850 - 8 - 200 = 642, and y = 34 -
  // 50 = -16 is raised to 0. Beside the window, x is 100 + 600 + 8 = 708. In the last case (0, 0)
  // covers just 150 by 50 of the area.
  const Case cases[] = {
      {"right of the cell", {cell}, QPoint(358, 274)},
      {"left of the cell when the right is taken",
       {cell, QRect(350, 250, 300, 200)},
       QPoint(92, 274)},
      {"moved onto the screen", {QRect(850, 10, 50, 50)}, QPoint(642, 0)},
      {"beside the window when the cell's sides are taken",
       {cell, QRect(0, 0, 700, 800)},
       QPoint(708, 299)},
      {"the first place when every place covers all", {cell, screen}, QPoint(358, 274)},
      {"the place covering least when none is free", {QRect(50, 50, 900, 700)}, QPoint(0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(place_clear_of(box, screen, window, c.keep_clear), c.expected) << c.name;
  }
}

// Bank entry 32: the chain gives up after a few singles, the advanced tier finishes it.
TEST_F(HintsTest, WhenTheChainGivesUpTheBoxOffersTheAdvancedTechniques) {
  const std::string solution =
      "761259348283614795549738261315947682824361579697582134456193827932875416178426953";
  const std::string puzzle =
      "7..2....8.8..14......73..6.3......828.4...5.969......4.5..93......87..1.1....6..3";
  const QString offer = QString::fromStdString(w.messages()[TextKey::offer_advanced]);
  for (const bool go_on : {false, true}) {
    SCOPED_TRACE(go_on);
    lay(QString::fromStdString(puzzle));
    dialogs.answer = [&](const ShownBox& box) {
      if (box.buttons != MessageButtons::yes_no) return Reply::ok;
      // Accepts every hint in both passes; go_on decides only the answer to the advanced offer.
      return box.text != offer || go_on ? Reply::yes : Reply::no;
    };
    w.give_hint();
    const auto shown = [&](const QString& text) {
      return std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                           [&](const ShownBox& b) { return b.text == text; });
    };
    EXPECT_EQ(shown(QString::fromStdString(w.messages()[TextKey::no_more_hints])), 1);
    EXPECT_EQ(shown(offer), 1);
    // An empty cell reads as a space, so the texts match only when all 81 cells are filled as in
    // the solution; a declined offer must leave the grid short of that.
    EXPECT_EQ(grid_text() == QString::fromStdString(solution), go_on);
    EXPECT_EQ(dialogs.shown.back().text.startsWith(
                  QString::fromStdString(w.messages()[TextKey::completed])),
              go_on);
  }
}

// Seventeen clues with thousands of solutions: the first hint says so, and when the chain gives
// up the advanced techniques are not offered; a second press does not say it again.
TEST_F(HintsTest, AGridWithSeveralSolutionsIsToldSoAndGetsNoAdvancedOffer) {
  lay("2.....6....7............8..3..4....7...5...1.6...2........6.2...7.1.....45.......");
  dialogs.answer = [](const ShownBox& box) {
    // Accepting every hint runs the chain until it has no more to give, the point where the offer
    // would come.
    return box.buttons == MessageButtons::yes_no ? Reply::yes : Reply::ok;
  };
  const QString several = QString::fromStdString(w.messages()[TextKey::hints_several_solutions]);
  const QString offer = QString::fromStdString(w.messages()[TextKey::offer_advanced]);
  w.give_hint();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.front().text, several);
  for (const ShownBox& box : dialogs.shown) EXPECT_NE(box.text, offer);
  dialogs.shown.clear();
  w.give_hint();
  for (const ShownBox& box : dialogs.shown) EXPECT_NE(box.text, several);
}
