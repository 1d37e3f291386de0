/*
 * Drives the main window through its controls, keys and public calls, and checks what the player
 * then sees: texts, colours, geometry and the state of the game behind them. Each test gets a
 * fresh window from the fixture, in French and on the same Easy puzzle, because the draws are
 * scripted. Control and game are often checked side by side, since a box or list and the game's
 * own setting are separate values that must agree, or in some cases must stay apart. Positions are
 * in pixels and grid cells count from 0, except where the bank is read.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "generator/bank.h"
#include "window_fixture.h"

namespace {

// The background of a clue at level 1, the level the window starts on.
const QColor kEasy(255, 255, 192);

// Row l and column c count from 1 here: (2, 3) reads character 9 * 1 + 3 - 1 = 11 of the 81.
QString bank_char(const char* text, int l, int c) {
  return QString(QChar(text[9 * (l - 1) + c - 1]));
}

TEST_F(WindowTest, StartUp_ShowsTheFrenchWindowOnANewEasyPuzzle) {
  EXPECT_EQ(w.title(), "SuDoKu 1.0.0");
  EXPECT_EQ(w.windowTitle(), "SuDoKu 1.0.0");
  EXPECT_EQ(w.language(), Language::fr);
  EXPECT_EQ(w.controls().credit_label->text(), "SuDoKu 1.0.0 proposé par Quenbrel");
  EXPECT_EQ(w.controls().clue_count_label->text(), " 30 indices");
  EXPECT_EQ(w.controls().level_list->currentText(), "Facile");
  EXPECT_EQ(w.game().chosen_level(), 1);
  EXPECT_EQ(w.game().level_colour(), (Rgb{255, 255, 192}));
  EXPECT_TRUE(w.controls().protect_box->isChecked());
  EXPECT_FALSE(w.controls().verify_box->isChecked());
  EXPECT_FALSE(w.controls().candidates_box->isChecked());
  // The game keeps its own copy of the three settings, so each must start out equal to its check
  // box.
  EXPECT_TRUE(w.game().protect_clues());
  EXPECT_FALSE(w.game().verify_on_the_fly());
  EXPECT_FALSE(w.game().show_candidates());
  EXPECT_TRUE(w.controls().candidate_view->isHidden());
  EXPECT_TRUE(w.controls().candidate_frame->isHidden());
  // isHidden() tells whether the widget itself was hidden. Unlike isVisible() it does not depend
  // on the window being on the screen.
  for (QToolButton* b :
       {w.controls().new_button, w.controls().clear_button, w.controls().open_button,
        w.controls().save_button, w.controls().solve_button, w.controls().wrong_values_button,
        w.controls().hint_button, w.controls().print_button, w.controls().about_button,
        w.controls().help_button, w.controls().quit_button}) {
    EXPECT_FALSE(b->isHidden()) << b->toolTip().toStdString();
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WindowTest, StartUp_LaysTheTransformedEntryOnTheGridWithTheLevelColour) {
  // The bank is indexed from 0, so this is entry 9.
  const BankEntry& entry = puzzle_bank[8];
  // The lengths are asserted first because the loop cuts single characters out of both strings.
  ASSERT_EQ(w.solution_digits().size(), 81);
  ASSERT_EQ(w.grid_string().size(), 81);
  EXPECT_EQ(digits_in(w.grid_string()), 30);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const int k = 9 * (l - 1) + c - 1;
      // Undoes the shuffle by hand: cell (l, c) comes from row 10 - c and column 10 - l of the
      // bank. For l = 1 and c = 2 that is row 8, column 9, character 71; a 3 found there is shown
      // as 10 - 3 = 7.
      const QString digit = QString::number(10 - bank_char(entry.solution, 10 - c, 10 - l).toInt());
      ASSERT_EQ(w.solution_digits().mid(k, 1), digit);
      // The mask moves with the digits, but its 0 and 1 are not renumbered.
      const bool clue = bank_char(entry.mask, 10 - c, 10 - l) == "1";
      const QString text = w.controls().playing_view->text(l - 1, c - 1);
      EXPECT_EQ(text, clue ? digit : " ");
      EXPECT_EQ(w.grid_string().mid(k, 1), text);
      EXPECT_EQ(w.controls().playing_view->background(l - 1, c - 1),
                clue ? kEasy : QColor(Qt::white));
      EXPECT_EQ(w.controls().playing_view->text_colour(l - 1, c - 1), QColor(Qt::black));
      // The candidate grid is built already: a clue shows large on grey.
      if (clue) {
        EXPECT_EQ(w.controls().candidate_view->text(l - 1, c - 1), digit);
        EXPECT_EQ(w.controls().candidate_view->background(l - 1, c - 1), qrgb(224, 224, 224));
        EXPECT_EQ(w.controls().candidate_view->font_size(l - 1, c - 1), 20);
      }
    }
  }
  // The current cell at the start is the last one, at the bottom right.
  EXPECT_EQ(w.controls().playing_view->current(), (CellPos{8, 8}));
}

TEST_F(WindowTest, StartUp_PlacesEveryControlAsTheLayoutSays) {
  struct Place {
    QWidget* widget;
    QRect pixels;  // twips / 15
  };
  // The two grids overlap in this table: the playing grid ends at 100 + 468 = 568 and the
  // candidate grid begins at 500. That does no harm while the candidate grid is hidden, as it is
  // in the one-grid layout.
  const Place places[] = {
      {w.controls().new_button, {8, 8, 55, 55}},
      {w.controls().clear_button, {66, 8, 55, 55}},
      {w.controls().open_button, {125, 8, 55, 55}},
      {w.controls().save_button, {183, 8, 55, 55}},
      {w.controls().solve_button, {242, 8, 55, 55}},
      {w.controls().wrong_values_button, {300, 8, 55, 55}},
      {w.controls().hint_button, {360, 8, 55, 55}},
      {w.controls().print_button, {417, 8, 55, 55}},
      {w.controls().about_button, {475, 8, 55, 55}},
      {w.controls().help_button, {534, 8, 55, 55}},
      {w.controls().quit_button, {592, 8, 55, 55}},
      {w.controls().verify_box, {208, 80, 177, 25}},
      {w.controls().protect_box, {392, 80, 201, 25}},
      {w.controls().candidates_box, {208, 104, 201, 33}},
      {w.controls().playing_view, {100, 160, 468, 468}},
      {w.controls().candidate_view, {500, 160, 468, 468}},
  };
  for (const Place& p : places)
    EXPECT_EQ(p.widget->geometry(), p.pixels) << p.widget->toolTip().toStdString();
  EXPECT_EQ(w.controls().level_list->pos(), QPoint(16, 80));
  EXPECT_EQ(w.controls().level_list->width(), 97);
  EXPECT_EQ(w.controls().clue_count_label->pos(), QPoint(120, 80));
  EXPECT_EQ(w.controls().credit_label->pos(), QPoint(72, 632));
  EXPECT_EQ(w.size(), QSize(663, 668));
  // At 15 twips a pixel this is 669 pixels, 6 more than the 663 of the window's inside: the same 3
  // pixels of frame a side that the two-grid layout allows for.
  EXPECT_EQ(w.width_twips(), 10035);
  EXPECT_EQ(w.controls().playing_view->font().pointSizeF(), 21.75);
  EXPECT_EQ(w.controls().candidate_view->font().pointSizeF(), 15.75);
  EXPECT_EQ(w.controls().clue_count_label->font().pointSizeF(), 12);
  EXPECT_EQ(w.controls().verify_box->font().pointSizeF(), 11.25);
  EXPECT_EQ(w.controls().level_list->font().pointSizeF(), 9.75);
  EXPECT_EQ(w.controls().credit_label->font().pointSizeF(), 8.25);
  EXPECT_EQ(w.palette().color(QPalette::Window), qrgb(224, 224, 224));
}

// Two grids with room around them: 16 pixels left of, between and right of them.  The test
// screen (800 pixels wide) is too narrow for them at their own size: the window takes the
// screen's width, the grids scaled with it, and one grid comes back at its own size.
TEST_F(WindowTest, CandidatesBox_SwitchesBetweenTheTwoLayouts) {
  // Ticking the box is enough: the game's setting, the second grid and the size of the window must
  // all follow from it.
  w.controls().candidates_box->setChecked(true);
  EXPECT_TRUE(w.game().show_candidates());
  EXPECT_FALSE(w.controls().candidate_view->isHidden());
  EXPECT_FALSE(w.controls().candidate_frame->isHidden());
  // 984 + 6 pixels of frame make 990, times 15 twips. The figure stays that of the unscaled
  // layout, although the window itself becomes narrower.
  EXPECT_EQ(w.width_twips(), 14850);
  // 16 + 468 + 16 + 468 + 16 = 984 pixels across.
  EXPECT_EQ(w.layout_size(), QSize(984, 668));
  // 794 / 984 is about 0.807.
  const double zoom = (800.0 - 6) / 984;  // a window frame of 3 pixels a side is allowed for
  EXPECT_DOUBLE_EQ(w.zoom(), zoom);
  EXPECT_EQ(w.width(), 794);
  EXPECT_EQ(w.controls().playing_view->x(), std::lround(16 * zoom));
  // A cell is cut down to whole pixels before it is multiplied, so all nine columns are equally
  // wide: 52 * 0.807 gives 41, and the grid 9 * 41 = 369 rather than 468 * 0.807, about 377.
  EXPECT_EQ(w.controls().playing_view->width(), 9 * int(52 * zoom));
  // QRect::right() is x + width - 1, so one more pixel is taken off to get the gap between the
  // grids. It must equal the margin left of the first.
  EXPECT_EQ(w.controls().candidate_view->x() - w.controls().playing_view->geometry().right() - 1,
            w.controls().playing_view->x());
  EXPECT_TRUE(w.controls().candidate_view->updatesEnabled());
  // The frame starts 2 pixels before the grid and its far edges lie 3 beyond, at any zoom: the
  // border is not scaled.
  EXPECT_EQ(w.controls().playing_frame->geometry(),
            w.controls().playing_view->geometry().adjusted(-2, -2, 3, 3));

  // Everything must return to the exact start values, with no trace of the zoom left.
  w.controls().candidates_box->setChecked(false);
  EXPECT_FALSE(w.game().show_candidates());
  EXPECT_TRUE(w.controls().candidate_view->isHidden());
  EXPECT_TRUE(w.controls().candidate_frame->isHidden());
  EXPECT_EQ(w.width_twips(), 10035);
  EXPECT_EQ(w.zoom(), 1);
  EXPECT_EQ(w.width(), 663);
  EXPECT_EQ(w.controls().playing_view->x(), 100);
  EXPECT_EQ(w.controls().playing_frame->geometry(),
            w.controls().playing_view->geometry().adjusted(-2, -2, 3, 3));
}

// Resized, the window draws its layout as a whole at the zoom that fits, centred; the pictures
// and the printed page keep the grid's own size.
TEST_F(WindowTest, ResizedWindow_ScalesTheWholeLayout) {
  // The room is 1366 by 1336. The height allows 1336 / 668 = 2 and the width a little more, so the
  // height decides. The 40 pixels too many across are shared out, 20 on each side.
  w.resize(2 * 663 + 40, 2 * 668);
  // Qt puts off the resize event of a widget that is not visible until it is shown, so the test
  // sends one itself.
  QResizeEvent resized(w.size(), QSize(663, 668));
  QApplication::sendEvent(&w, &resized);
  EXPECT_DOUBLE_EQ(w.zoom(), 2);
  // Each side is 9 * 52 * 2 = 936, and the top is 2 * 160 = 320. Nothing is added to the top, as
  // the height is used up.
  EXPECT_EQ(w.controls().playing_view->geometry(), QRect(20 + 201, 320, 936, 936));
  EXPECT_EQ(w.controls().new_button->geometry(), QRect(20 + 16, 16, 110, 110));
  EXPECT_EQ(w.controls().playing_view->font().pointSizeF(), 2 * 21.75);
  EXPECT_EQ(w.controls().clue_count_label->font().pointSizeF(), 24);
  EXPECT_EQ(w.grid_picture(1).size(), QSize(468, 468));
  // At zoom 2 the wider layout would need 1968 pixels, more than the 800 of the screen, so the
  // zoom falls to what fits.
  w.controls().candidates_box->setChecked(true);  // the player's zoom, as far as the screen allows
  EXPECT_DOUBLE_EQ(w.zoom(), (800.0 - 6) / 984);
}

TEST(ZoomToFit, TheSmallerOfTheTwoRatios_NeverBelowAQuarter) {
  struct Case {
    QSize layout, room;
    double zoom;
  };
  // The second case has height to spare, so the width decides: 1326 / 663 = 2. In the fourth the
  // height does, 334 / 668 = 0.5, though the width would allow 2.4. In the last the ratio is about
  // 0.015 and is raised to 0.25.
  const Case cases[] = {
      {{663, 668}, {663, 668}, 1},           {{663, 668}, {1326, 2000}, 2},
      {{984, 668}, {800, 760}, 800.0 / 984}, {{663, 668}, {1600, 334}, 0.5},
      {{663, 668}, {10, 10}, 0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(zoom_to_fit(c.layout, c.room), c.zoom);
}

// Counts the function keys that reach a control after the window has seen them.
class KeyCounter : public QObject {
 public:
  int presses = 0;
  // Returns false for every event, so that counting a key does not keep it from the control.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // The two comparisons are joined before the ?: applies, so either key adds 1 and another key
    // adds 0.
    presses += key == Qt::Key_F1 || key == Qt::Key_F2 ? 1 : 0;
    return false;
  }
};

TEST_F(WindowTest, FunctionKeys_SwitchEveryTextAndReachTheFocusedControl) {
  KeyCounter counter;
  w.controls().playing_view->installEventFilter(&counter);
  // The list and the game are set apart from each other, both to Hard, so that the checks after
  // the switch can tell which of them keeps its value.
  w.controls().level_list->setCurrentIndex(3);
  w.game().choose_level(3);

  // Shift is held down to show that a modifier does not stop the key from switching the language.
  QTest::keyClick(w.controls().playing_view, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(w.controls().new_button->toolTip(), "New puzzle");
  EXPECT_EQ(w.controls().clear_button->toolTip(), "Clean the grid");
  EXPECT_EQ(w.controls().open_button->toolTip(), "Load puzzle");
  EXPECT_EQ(w.controls().save_button->toolTip(), "Save puzzle");
  EXPECT_EQ(w.controls().solve_button->toolTip(), "Solve puzzle");
  EXPECT_EQ(w.controls().print_button->toolTip(), "Print puzzle");
  EXPECT_EQ(w.controls().about_button->toolTip(), "About");
  EXPECT_EQ(w.controls().help_button->toolTip(), "Help");
  EXPECT_EQ(w.controls().quit_button->toolTip(), "Quit");
  EXPECT_EQ(w.controls().wrong_values_button->toolTip(), "Show bad values");
  EXPECT_EQ(w.controls().hint_button->toolTip(), "Faire une suggestion");
  EXPECT_EQ(w.controls().protect_box->text(), "Keep intact the initial grid");
  EXPECT_EQ(w.controls().protect_box->toolTip(), "Keep intact the initial grid");
  EXPECT_EQ(w.controls().verify_box->text(), "Verification on the fly");
  EXPECT_EQ(w.controls().candidates_box->text(), "Show possible candidates");
  EXPECT_EQ(w.controls().candidates_box->toolTip(), "Show possible candidates");
  EXPECT_EQ(w.controls().credit_label->text(), " proposed by Quenbrel");
  ASSERT_EQ(w.controls().level_list->count(), 5);
  const char* english[] = {"Newbie", "Easy", "Average", "Hard", "Diabolic"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.controls().level_list->itemText(i), english[i]);
    // Each entry carries its level number as data, which stays the same whatever the language of
    // its text.
    EXPECT_EQ(w.controls().level_list->itemData(i).toInt(), i);
  }
  // Filling the list again leaves no entry selected, while the game keeps level 3. Code that needs
  // the level must therefore ask the game, not the list.
  EXPECT_EQ(w.controls().level_list->currentIndex(), -1);
  EXPECT_EQ(w.game().chosen_level(), 3);
  EXPECT_EQ(w.messages()[TextKey::naked_single], "Naked single L");

  // Kept for comparison at the end: switching languages must not touch a cell.
  const QString grid = w.grid_string();
  QTest::keyClick(w.controls().playing_view, Qt::Key_F2);
  EXPECT_EQ(counter.presses, 2);
  EXPECT_EQ(w.language(), Language::fr);
  EXPECT_EQ(w.controls().new_button->toolTip(), "Nouvelle grille");
  EXPECT_EQ(w.controls().wrong_values_button->toolTip(), "Indiquer les valeurs fausses");
  EXPECT_EQ(w.controls().protect_box->text(), "Protéger la grille initiale");
  EXPECT_EQ(w.controls().verify_box->toolTip(), "Vérification pas à pas");
  EXPECT_EQ(w.controls().candidates_box->text(), "Affiche possibilités");
  EXPECT_EQ(w.controls().credit_label->text(), " proposé par Quenbrel");
  EXPECT_EQ(w.controls().level_list->itemText(0), "Débutant");
  EXPECT_EQ(w.controls().level_list->itemText(4), "Diabolique");
  EXPECT_EQ(w.controls().level_list->currentIndex(), -1);
  EXPECT_EQ(w.messages()[TextKey::naked_single], " Singleton nu L");

  // The window is in French already, yet F2 fills the list again and clears the selection. The
  // game still holds 3 and not 2: selecting an entry from code does not choose a level.
  w.controls().level_list->setCurrentIndex(2);
  QTest::keyClick(w.controls().playing_view, Qt::Key_F2);
  EXPECT_EQ(w.controls().level_list->currentIndex(), -1);
  EXPECT_EQ(w.controls().level_list->itemText(2), "Moyen");
  EXPECT_EQ(w.game().chosen_level(), 3);
  EXPECT_EQ(w.grid_string(), grid);

  // The new puzzle is drawn at the game's level 3 even though the list shows no selection.
  w.new_puzzle();
  EXPECT_EQ(w.controls().clue_count_label->text(), " 25 indices");  // entry 25, the first Hard one
}

TEST_F(WindowTest, FunctionKeys_CountOnceWhenTheKeyTravelsUpToTheWindow) {
  // English first, so that F2 has a language to change.
  w.set_language("En");
  int rebuilds = 0;
  // A list can be emptied by a reset of its model or by removing its rows, so both signals are
  // counted.
  QObject::connect(w.controls().level_list->model(), &QAbstractItemModel::modelReset,
                   [&] { ++rebuilds; });
  QObject::connect(w.controls().level_list->model(), &QAbstractItemModel::rowsRemoved,
                   [&] { ++rebuilds; });
  // The check box has no use for F2, so the key passes from it to its parents. The window could
  // meet the key more than once on the way, and a second switch would show as a count of 2.
  QTest::keyClick(w.controls().verify_box, Qt::Key_F2);
  EXPECT_EQ(w.language(), Language::fr);
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(WindowTest, SetLanguage_AnyCodeButFrGivesEnglish) {
  // The code is compared as written, case included: "fr" and "FR" are not "Fr" and so give
  // English.
  for (const char* code : {"fr", "FR", "En", "de", ""}) {
    w.set_language(code);
    EXPECT_EQ(w.controls().new_button->toolTip(), "New puzzle") << code;
  }
  w.set_language("Fr");
  EXPECT_EQ(w.controls().new_button->toolTip(), "Nouvelle grille");
}

TEST_F(WindowTest, SetLanguage_SwitchesTheMessageBoxButtonsToo) {
  // Looks the text up anew on each call, in the context Qt uses for its standard buttons, so the
  // result follows the translator installed at that moment.
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  w.set_language("Fr");
  // translate() gives back the source text when it finds no translation. Seeing "&Yes" after the
  // switch to French thus means that Qt's own French texts are not installed, and the test is
  // skipped rather than failed.
  if (yes() == "&Yes") GTEST_SKIP() << "Qt's French translations (qt6-translations-l10n) are missing";
  EXPECT_EQ(yes(), "&Oui");
  w.set_language("En");
  EXPECT_EQ(yes(), "&Yes");
}

TEST_F(WindowTest, Escape_OnlyAsksTheSolverToStop) {
  const QString grid = w.grid_string();
  QTest::keyClick(w.controls().playing_view, Qt::Key_Escape);
  // The key leaves only this flag behind, even when no solver is running; the grid and the
  // language stay as they were.
  EXPECT_TRUE(w.stop_asked);
  EXPECT_EQ(w.grid_string(), grid);
  EXPECT_EQ(w.language(), Language::fr);
}

TEST_F(WindowTest, NewButton_PaintsCluesInTheColourOfTheLevel) {
  const QColor colours[] = {qrgb(192, 255, 192), qrgb(255, 255, 192), qrgb(255, 224, 192),
                            qrgb(255, 192, 192), qrgb(255, 192, 255)};
  // With every draw at 0 each level gives its first bank entry, so the number of clues is known:
  // 30 for Easy, for instance.
  const int first_clues[] = {34, 30, 28, 25, 21};
  for (int level = 0; level < 5; ++level) {
    // Sets the level on the game directly, so the list of levels plays no part in this test.
    w.game().choose_level(level);
    w.show_wrong_values();  // digits turned red do not stay so
    w.new_puzzle();
    EXPECT_EQ(w.controls().clue_count_label->text(),
              QStringLiteral(" %1 indices").arg(first_clues[level]));
    EXPECT_EQ(digits_in(w.grid_string()), first_clues[level]);
    EXPECT_EQ(digits_in(w.solution_digits()), 81);
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        // On a puzzle just laid the player has entered nothing, so any cell that is not blank is a
        // clue.
        const bool clue = w.controls().playing_view->text(r, c) != " ";
        EXPECT_EQ(w.controls().playing_view->background(r, c),
                  clue ? colours[level] : QColor(Qt::white));
        EXPECT_EQ(w.controls().playing_view->text_colour(r, c), QColor(Qt::black));
      }
    }
  }
}

TEST_F(WindowTest, NewButton_ShowsTheHintButtonAgain) {
  // The clearing is done with the protection of the clues off, and it hides the hint button. The
  // ASSERT makes sure of that, or the check after the new puzzle would prove nothing.
  w.controls().protect_box->setChecked(false);
  w.clear_grid();
  ASSERT_TRUE(w.controls().hint_button->isHidden());
  w.new_puzzle();
  EXPECT_FALSE(w.controls().hint_button->isHidden());
  EXPECT_EQ(w.windowTitle(), "SuDoKu 1.0.0");
}

TEST_F(WindowTest, NewPuzzle_PaintsTheCluesAndLeavesMissingCellsOpen) {
  // Only 2 + 77 + 1 = 80 characters, one short of a full grid. The 9 is at index 79, which is row
  // 8, column 7, and nothing is given for the last cell.
  lay(w, QString(" 1") + QString(77, ' ') + "9");
  EXPECT_EQ(w.controls().playing_view->text(0, 1), "1");
  // No level was chosen, so the clue takes the Easy colour of the start.
  EXPECT_EQ(w.controls().playing_view->background(0, 1), qrgb(255, 255, 192));
  EXPECT_EQ(w.controls().playing_view->text(0, 0), " ");
  EXPECT_EQ(w.controls().playing_view->background(0, 0), QColor(Qt::white));
  EXPECT_EQ(w.controls().playing_view->text(8, 7), "9");
  EXPECT_EQ(w.controls().playing_view->text(8, 8), " ");
  // The cell without a character must be an ordinary empty one: blank, white and not a clue.
  EXPECT_FALSE(w.game().cell(8, 8).clue());
  EXPECT_EQ(w.controls().playing_view->background(8, 8), QColor(Qt::white));
}

}  // namespace
