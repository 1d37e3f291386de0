// Undo and redo of every kind of move, fresh histories, the shortcuts and the keyboard focus.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace {

// Reduces the game to one string, so a test can compare the states before and after a move, an
// undo or a redo in one step. Pencil marks are not part of the string; the tests of marks compare
// whole cells instead.
class HistoryTest : public NewbieGameTest {
 protected:
  // The game without its looks and selection: the digits, who placed them, the clues, the
  // solution, the clue colour and the file.
  std::string game() const {
    const GameModel& e = w.game();
    std::string s;
    // Two characters a cell, 162 in all, so a digit that comes back with another origin, such as a
    // clue returning as the player's own digit, already makes the strings differ.
    for (const GameCell& x : e.cells()) {
      s += char('0' + x.digit);
      s += char('0' + int(x.origin));
    }
    const Rgb c = e.clue_colour();
    // The colour is packed into one number, one byte a channel: 255, 255, 192 gives 255 + 65280 +
    // 12582912 = 12648447. Two colours share a number only if they are equal, as long as the
    // channels stay within 0 to 255.
    return s + e.solution_digits() + e.file_name() + std::to_string(c.r + 256 * c.g + 65536 * c.b);
  }
};

// Row 1 of the puzzle: 4 . 7 5 . . 2 . . (clues at columns 1, 3, 4 and 7).
TEST_F(HistoryTest, UndoThenRedoGivesBackTheGameBeforeAndAfterEachMove) {
  struct Move {
    const char* name;
    std::function<void()> play;
  };
  // The loop ticks the protection box before each row, so a row that has to change clues unticks
  // it first. Unticking must not count as a step, or the history would grow by two.
  const Move moves[] = {
      {"digit", [this] { type(0, 1, Qt::Key_8); }},
      {"digit over a clue, unprotected",
       [this] {
         w.controls().protect_box->setChecked(false);
         type(0, 0, Qt::Key_1);
       }},
      {"range cleared, unprotected",
       [this] {
         w.controls().protect_box->setChecked(false);
         w.controls().playing_view->select_range({0, 0}, {2, 8});
         QTest::keyClick(w.controls().playing_view, Qt::Key_Delete);
       }},
      {"paste",
       [this] {
         clipboard.text = QString(80, '.') + "5";
         QTest::keyClick(w.controls().playing_view, Qt::Key_V, Qt::ControlModifier);
       }},
      {"hint accepted",
       [this] {
         int yes = 0;
         // An accepted hint is followed by the question for the next one. The first question gets
         // yes and the second no, so exactly one hint is played; boxes without a choice get ok.
         dialogs.answer = [&yes](const ShownBox& b) {
           if (b.buttons != MessageButtons::yes_no) return Reply::ok;
           return ++yes == 1 ? Reply::yes : Reply::no;
         };
         w.controls().hint_button->click();
       }},
      {"solve", [this] { w.controls().solve_button->click(); }},
      {"clear, unprotected",
       [this] {
         w.controls().protect_box->setChecked(false);
         w.controls().clear_button->click();
       }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    SetUp();
    // Protection and answers are set here because the row before may have unticked the box or left
    // its own answer function behind.
    w.controls().protect_box->setChecked(true);
    dialogs.answer = nullptr;
    const std::string before = game();
    // The history need not be empty at the start, so the test counts from here instead of from
    // zero.
    const int steps = int(w.game().history().size());
    m.play();
    const std::string after = game();
    // A move that changed nothing would make the undo and redo checks below pass without testing
    // them.
    ASSERT_NE(after, before);
    ASSERT_EQ(int(w.game().history().size()), steps + 1);
    w.controls().undo_action->trigger();
    EXPECT_EQ(game(), before);
    EXPECT_EQ(w.controls().clue_count_label->text(),
              QStringLiteral(" %1 indices").arg(w.game().filled_count()));
    EXPECT_EQ(w.controls().candidate_view->text(0, 0), "4");  // the candidate grid follows
    w.controls().redo_action->trigger();
    EXPECT_EQ(game(), after);
  }
}

// The digit alone cannot prove the return: after the first undo the cell already shows 4, but it
// is the one the player typed. The second undo brings back the 1 and the third the original clue,
// so the origin and the clue's looks are checked as well.
TEST_F(HistoryTest, AClueTypedOverComesBackAsAClue) {
  w.controls().protect_box->setChecked(false);
  type(0, 0, Qt::Key_1);
  EXPECT_FALSE(w.game().cell(0, 0).clue());
  type(0, 0, Qt::Key_4);
  w.controls().clear_button->click();
  EXPECT_EQ(w.game().cell(0, 0).digit, 0);
  for (int i = 0; i < 3; ++i) w.controls().undo_action->trigger();
  EXPECT_EQ(w.game().cell(0, 0).digit, 4);
  EXPECT_TRUE(w.game().cell(0, 0).clue());
  EXPECT_EQ(w.game().cell(0, 0).origin, Origin::clue);
  EXPECT_EQ(w.controls().playing_view->background(0, 0), qrgb(255, 255, 192));
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 0), QColor(Qt::black));
}

// Three questions are answered yes and the fourth no. From 47 empty cells, for example, the hints
// leave 44, and one undo gives 45, which is 47 - 2: it takes back the last hint, not the whole
// run.
TEST_F(HistoryTest, EachAcceptedHintIsOneStep) {
  int yes = 0;
  dialogs.answer = [&yes](const ShownBox& b) {
    if (b.buttons != MessageButtons::yes_no) return Reply::ok;
    return ++yes <= 3 ? Reply::yes : Reply::no;
  };
  const int empty = 81 - w.game().filled_count();
  const int steps = int(w.game().history().size());
  w.controls().hint_button->click();
  EXPECT_EQ(int(w.game().history().size()), steps + 3);
  w.controls().undo_action->trigger();
  EXPECT_EQ(81 - w.game().filled_count(), empty - 2);
}

TEST_F(HistoryTest, NewAndLoadAreUndone_ANewMoveDropsRedo) {
  type(0, 1, Qt::Key_8);
  type(0, 4, Qt::Key_1);
  w.controls().undo_action->trigger();
  EXPECT_TRUE((w.game().history().to_redo() != nullptr));
  // A new move after an undo starts another line of play, so the undone 1 in L1C5 can no longer be
  // redone.
  type(0, 5, Qt::Key_3);
  EXPECT_FALSE((w.game().history().to_redo() != nullptr));
  const std::string played = game();

  w.controls().new_button->click();
  EXPECT_EQ(w.controls().undo_action->text(), "Annuler : Nouvelle grille");
  w.controls().undo_action->trigger();
  EXPECT_EQ(game(), played);
  EXPECT_EQ(w.controls().playing_view->text(0, 5), "3");

  QTemporaryDir dir;
  const QString path = dir.filePath("g.sdk");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(81, '.').replace(0, 1, "5"));
  file.close();
  ASSERT_TRUE(w.open_path(path));
  EXPECT_EQ(w.windowTitle(), path);
  w.controls().undo_action->trigger();
  EXPECT_EQ(game(), played);
  EXPECT_EQ(w.windowTitle(), w.title());
}

// The puzzle the window starts on has nothing before it: undo stops there, never at an empty grid.
TEST_F(WindowTest, UndoStopsAtThePuzzleTheWindowStartsOn) {
  // WindowTest is used here, since the game of HistoryTest already has a new puzzle to undo when a
  // test starts.
  const std::string start = w.game().grid();
  const std::string rating = w.game().note_text();
  ASSERT_FALSE(rating.empty());
  EXPECT_FALSE(w.controls().undo_action->isEnabled());
  w.controls().new_button->click();
  w.controls().undo_action->trigger();
  w.controls().undo_action->trigger();
  EXPECT_EQ(w.game().grid(), start);
  EXPECT_EQ(w.game().note_text(), rating);
  EXPECT_FALSE(w.controls().undo_action->isEnabled());
  EXPECT_FALSE(w.controls().hint_button->isHidden());
}

// The hint button follows the grid: a clear without protection takes it, undo gives it back.
TEST_F(HistoryTest, HintButtonComesBackWithTheCluesItWentWith) {
  w.controls().protect_box->setChecked(false);
  w.controls().clear_button->click();
  EXPECT_TRUE(w.controls().hint_button->isHidden());
  w.controls().undo_action->trigger();
  EXPECT_FALSE(w.controls().hint_button->isHidden());
  EXPECT_EQ(w.controls().playing_view->text(0, 0), "4");
  w.controls().redo_action->trigger();
  EXPECT_TRUE(w.controls().hint_button->isHidden());
}

TEST_F(HistoryTest, ShortcutsWorkFromTheWindow) {
  w.show();
  // Key focus and shortcuts belong to the active window, so the window is shown and activated
  // before keys are sent to it.
  QApplication::setActiveWindow(&w);
  w.controls().playing_view->setFocus();
  type(0, 1, Qt::Key_8);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.game().cell(0, 1).digit, 0);
  QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.game().cell(0, 1).digit, 8);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.game().cell(0, 1).digit, 8);

  // A button's shortcut shows the button pressed, then clicks it.
  const QString before = w.grid_string();
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  // The click comes only after the pressed look, so the test lets the event loop run, for up to
  // two seconds, until the grid changes.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.grid_string() != before; }, 2000));
  dialogs.answer = [](const ShownBox&) { return Reply::no; };
  dialogs.shown.clear();
  QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == 1; }, 2000));
  EXPECT_EQ(dialogs.shown.back().buttons, MessageButtons::yes_no);  // the quit question
  EXPECT_EQ(w.controls().open_button->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(w.controls().save_button->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(w.controls().print_button->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(HistoryTest, TheGridKeepsTheKeyboardAfterEveryCommand) {
  w.show();
  QApplication::setActiveWindow(&w);
  w.controls().playing_view->setFocus();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"new", [&] { w.controls().new_button->click(); }},
      {"clear", [&] { w.controls().clear_button->click(); }},
      {"solve", [&] { w.controls().solve_button->click(); }},
      {"hint", [&] { w.controls().hint_button->click(); }},
      {"option", [&] { QTest::mouseClick(w.controls().verify_box, Qt::LeftButton); }},
      {"candidates", [&] { QTest::mouseClick(w.controls().candidates_box, Qt::LeftButton); }},
      {"level", [&] { w.controls().level_list->activated(2); }},
      {"about",
       [&] {
         w.controls().about_button->click();
         w.about_window().close();
         // The focus widget is looked up in the active window, so the main window is activated
         // again after the about window has closed.
         QApplication::setActiveWindow(&w);
       }},
  };
  dialogs.answer = [](const ShownBox& b) {
    return b.buttons == MessageButtons::yes_no ? Reply::no : Reply::ok;
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    command();
    EXPECT_EQ(QApplication::focusWidget(), w.controls().playing_view);
  }
}

TEST_F(HistoryTest, ContextMenuOffersTheEditCommandsInBothLanguages) {
  const QList<QAction*> actions = w.controls().grid_menu->actions();
  QStringList texts;
  for (QAction* a : actions) {
    if (!a->isSeparator()) texts << a->text() + " " + a->shortcut().toString();
  }
  EXPECT_EQ(texts.mid(0, 5),
            (QStringList{"Annuler : Nouvelle grille Ctrl+Z", "Rétablir Ctrl+Shift+Z",
                         "Copier Ctrl+C", "Coller Ctrl+V", "Tout sélectionner Ctrl+A"}));
  EXPECT_EQ(w.controls().journal_action->text(), "Journal des indices");
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(w.controls().undo_action->text(), "Annuler : 8 en L1C2");
  // F1 changes the language, and the name of a move already made has to change with it.
  w.handle_key(Qt::Key_F1);
  EXPECT_EQ(w.controls().journal_action->text(), "Hint log");
  EXPECT_EQ(w.controls().undo_action->text(), "Undo 8 in L1C2");
  EXPECT_EQ(w.controls().select_all_action->text(), "Select all");
  w.controls().undo_action->trigger();
  EXPECT_EQ(w.controls().redo_action->text(), "Redo 8 in L1C2");
  w.controls().select_all_action->trigger();
  EXPECT_EQ(w.game().selection_end(), (CellPos{8, 8}));
  w.controls().copy_action->trigger();
  // Each copied row ends with a line break, the ninth too, so nine rows give nine.
  EXPECT_EQ(clipboard.text.count(QStringLiteral("\r\n")), 9);
}

}  // namespace
