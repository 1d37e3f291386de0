// The window's session: the game kept and resumed, the choices kept, the pad, the pause and the
// record of finished games.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <climits>

#include "../write_failures.h"
#include "io/game_file.h"
#include "io/records_file.h"
#include "window_fixture.h"

namespace {

class SessionTest : public NewbieGameTest {
 protected:
  QTemporaryDir dir;
  MemoryPreferenceStore store;
  MainWindow::SessionFiles files{dir.filePath("data/game.sdx"), dir.filePath("data/records.txt")};

  // A window of its own, started as the program starts.
  std::unique_ptr<MainWindow> started(bool force_new = false, const QString& named = {}) {
    auto window = std::make_unique<MainWindow>(dialogs, clipboard, random, printer, desktop);
    window->start_session(store, files, force_new, named);
    return window;
  }
  static std::string digits(const MainWindow& window) { return window.game().grid(); }
  void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The Newbie game with one digit of the player, saved as the autosave.
  std::string save_newbie(int open_cells,
                          const std::string& solution = kNewbieSolution.toStdString()) {
    std::array<GameCell, 81> cells{};
    for (std::size_t k = 0; k < 81; ++k) {
      if (k < std::size_t(open_cells)) continue;
      cells[k].digit = kNewbieSolution[qsizetype(k)].digitValue();
      cells[k].origin = kNewbieMask[qsizetype(k)] == '1' ? Origin::clue : Origin::player;
    }
    GameDetails d;
    d.chosen_level = 3;
    d.clue_colour = level_colours[3];
    d.seconds = 600;
    d.verify_on_the_fly = true;
    d.solution_digits = solution;
    write(files.autosave, QByteArray::fromStdString(game_file_image(cells, detail_lines(d))));
    std::string grid;
    for (const GameCell& x : cells) grid += x.digit ? char('0' + x.digit) : '.';
    return grid;
  }
};

}  // namespace

TEST_F(SessionTest, StartResumesOnlyAnUnfinishedGameAndSetsADamagedOneAside) {
  const std::string unfinished = save_newbie(2);
  auto window = started();
  EXPECT_EQ(digits(*window), unfinished);
  EXPECT_EQ(window->game().clue_colour(), level_colours[3]);
  EXPECT_EQ(window->game().chosen_level(), 1);  // the level chosen for the next puzzle
  EXPECT_EQ(window->controls().level_list->currentData().toInt(), 1);
  EXPECT_EQ(window->game().solution_digits(), kNewbieSolution.toStdString());
  EXPECT_GE(window->clock().elapsed(std::chrono::steady_clock::now()).count(), 600);
  EXPECT_EQ(window->controls().note->text(), QStringLiteral("Partie reprise là où vous l'aviez laissée."));
  EXPECT_EQ(int(window->game().history().size()), 0);

  const std::string finished = save_newbie(0);
  EXPECT_NE(digits(*started()), finished);
  save_newbie(2);
  EXPECT_NE(digits(*started(true)), unfinished);  // --new

  write(files.autosave, "\x01 no game here");
  window = started();
  EXPECT_EQ(window->game().filled_count(), 30);  // the Easy puzzle of the start
  const QStringList aside = QDir(dir.filePath("data")).entryList({"game-damaged-*.sdx"});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(window->controls().note->text().contains(aside[0])) << window->controls().note->text().toStdString();
  QFile kept(dir.filePath("data/" + aside[0]));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "\x01 no game here");

  QDir(dir.filePath("data")).removeRecursively();
  EXPECT_EQ(started()->game().filled_count(), 30);  // nothing saved: a new puzzle
}

TEST_F(SessionTest, QuitAndComeBackToTheGameTheLanguageAndTheChoices) {
  auto first = started();
  first->set_language("En");
  first->level_chosen(first->controls().level_list->findData(4));
  first->controls().verify_box->setChecked(true);
  first->controls().light_units_action->setChecked(false);
  first->controls().time_action->setChecked(false);
  first->controls().playing_view->set_current(8, 8);
  first->pad_digit(5);
  const std::string left = digits(*first);
  first->save_session();
  first.reset();

  auto again = started();
  EXPECT_EQ(digits(*again), left);
  EXPECT_EQ(again->language(), Language::en);
  EXPECT_EQ(again->controls().new_button->toolTip(), "New puzzle");
  EXPECT_EQ(again->game().chosen_level(), 4);
  EXPECT_TRUE(again->controls().verify_box->isChecked());
  EXPECT_FALSE(again->controls().light_units_action->isChecked());
  EXPECT_TRUE(again->controls().light_digit_action->isChecked());
  EXPECT_FALSE(again->controls().time_action->isChecked());
  EXPECT_EQ(again->controls().note->text(), "Game resumed where you left it.");
}

TEST_F(SessionTest, FirstStartIsFrenchEasyOneGrid) {
  auto window = started();
  EXPECT_EQ(window->language(), Language::fr);
  EXPECT_EQ(window->game().chosen_level(), 1);
  EXPECT_FALSE(window->controls().candidates_box->isChecked());
  EXPECT_TRUE(window->controls().protect_box->isChecked());
  EXPECT_EQ(window->width_twips(), 10035);
  EXPECT_TRUE(window->controls().note->text().isEmpty());
}

TEST_F(NewbieGameTest, PadDigitsAndMarksAreMovesOfTheCurrentCell) {
  const int moves = int(w.game().history().size());
  w.controls().playing_view->set_current(0, 1);
  w.controls().pad->digit_button(8)->click();
  EXPECT_EQ(w.game().digit(0, 1), 8);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), QColor(0, 128, 0));
  EXPECT_EQ(w.controls().pad->left(8), 9 - 3);  // the puzzle's own two 8s, and this one
  w.controls().pad->digit_button(3)->click();   // another digit replaces it
  EXPECT_EQ(w.game().digit(0, 1), 3);
  w.controls().pad->erase_button()->click();
  EXPECT_EQ(w.game().digit(0, 1), 0);
  w.controls().pad->marks_button()->click();
  w.controls().pad->digit_button(2)->click();
  w.controls().pad->digit_button(6)->click();
  EXPECT_EQ(w.game().cell(0, 1).marks, (1u << 2) | (1u << 6));
  ASSERT_EQ(int(w.game().history().size()), moves + 5);
  w.controls().undo_action->trigger();
  w.controls().undo_action->trigger();
  w.controls().undo_action->trigger();
  EXPECT_EQ(w.game().digit(0, 1), 3);
  EXPECT_EQ(w.game().cell(0, 1).marks, 0u);
  w.controls().undo_action->trigger();
  w.controls().undo_action->trigger();
  EXPECT_EQ(w.game().digit(0, 1), 0);
  EXPECT_EQ(w.controls().pad->left(8), 7);
  w.controls().pad->digit_button(4)->click();  // on a protected clue: nothing
  w.controls().playing_view->set_current(0, 0);
  w.controls().pad->marks_button()->click();
  w.controls().pad->digit_button(1)->click();
  EXPECT_EQ(w.game().digit(0, 0), 4);
}

// The pad's cross empties the cell, its pencil marks too, in either mode; Delete takes the digit
// alone, as it always has.
TEST_F(NewbieGameTest, PadEraseTakesTheMarksOfTheCellDeleteLeavesThem) {
  for (bool marks_mode : {false, true}) {
    w.controls().playing_view->set_current(0, 1);
    w.game().toggle_mark(2);
    w.game().toggle_mark(6);
    if (w.controls().pad->marks_mode() != marks_mode) w.controls().pad->marks_button()->click();
    w.controls().pad->erase_button()->click();
    EXPECT_EQ(w.game().cell(0, 1).marks, 0u) << marks_mode;
    w.controls().undo_action->trigger();
    EXPECT_EQ(w.game().cell(0, 1).marks, (1u << 2) | (1u << 6)) << marks_mode;
    QTest::keyClick(w.controls().playing_view, Qt::Key_Delete);
    EXPECT_EQ(w.game().cell(0, 1).marks, (1u << 2) | (1u << 6)) << marks_mode;
    w.game().clear_marks({0, 1}, {0, 1});
  }
}

TEST_F(NewbieGameTest, PauseHidesTheGridAndIgnoresThePad_PauseAndMinimiseStopTheClock) {
  w.show();
  w.controls().pause_action->trigger();
  EXPECT_TRUE(w.paused());
  EXPECT_FALSE(w.clock().running());
  EXPECT_TRUE(w.controls().pause_veil->isVisible());
  EXPECT_FALSE(w.controls().playing_view->isVisible());
  EXPECT_FALSE(w.controls().pad->digit_button(1)->isEnabled());
  w.controls().playing_view->set_current(0, 1);
  w.pad_digit(8);
  EXPECT_EQ(w.game().digit(0, 1), 0);
  const std::string hidden = w.game().grid();
  for (Qt::Key key : {Qt::Key_5, Qt::Key_Right, Qt::Key_6, Qt::Key_Delete}) {
    QTest::keyClick(w.controls().playing_view, key);
  }
  QTest::keyClick(w.controls().playing_view, Qt::Key_7, Qt::ControlModifier);
  EXPECT_EQ(w.game().grid(), hidden);
  EXPECT_EQ(w.game().cell(0, 1).marks, 0u);
  EXPECT_EQ(w.game().current(), (CellPos{0, 1}));
  w.controls().pad->pause_button()->click();
  EXPECT_FALSE(w.paused());
  QApplication::setActiveWindow(&w);
  w.controls().playing_view->setFocus();
  QTest::keyClick(w.controls().playing_view, Qt::Key_P);  // the key, from the grid
  EXPECT_TRUE(w.paused());
  QTest::keyClick(&w, Qt::Key_P);
  EXPECT_FALSE(w.paused());
  w.showMinimized();
  EXPECT_FALSE(w.clock().running());
  w.showNormal();
  EXPECT_TRUE(w.clock().running());
  EXPECT_TRUE(w.clock().running());
  EXPECT_TRUE(w.controls().playing_view->isVisible());
  EXPECT_FALSE(w.controls().pause_veil->isVisible());
  EXPECT_TRUE(w.controls().pad->digit_button(1)->isEnabled());
}

TEST_F(SessionTest, FinishedGameJoinsTheRecordOfItsLevelOnce) {
  auto window = started();
  window->show_records();
  std::string grid = kNewbieSolution.toStdString();
  grid[1] = ' ';
  window->game().new_puzzle(grid, kNewbieSolution.toStdString());
  window->controls().playing_view->set_current(0, 1);
  window->pad_digit(8);
  window->controls().playing_view->set_current(0, 1);
  window->controls().pad->erase_button()->click();
  window->pad_digit(8);  // finished again: counted once
  window->level_chosen(window->controls().level_list->findData(4));
  window->new_puzzle();
  window->controls().undo_action->trigger();  // back to the finished game, its level with it
  window->controls().playing_view->set_current(0, 1);
  window->controls().pad->erase_button()->click();
  window->pad_digit(8);
  EXPECT_EQ(window->records().summary(1, false).count, 1);
  EXPECT_EQ(window->records().summary(4, false).count, 0);
  EXPECT_FALSE(window->clock().running());
  EXPECT_EQ(window->existing_records()->cell_text(1, 0), "1");
  EXPECT_EQ(load_records(files.records).records.games().size(), 1u);
}

TEST_F(SessionTest, GridSolvedByTheProgramStopsTheClockButJoinsNoRecord) {
  auto window = started();
  window->solve_puzzle();
  ASSERT_EQ(window->game().filled_count(), 81);
  EXPECT_FALSE(window->clock().running());
  EXPECT_TRUE(window->records().games().empty());
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, "Grille terminée!!");
}

TEST_F(WindowTest, ToolbarButtonsHaveAccessibleNamesInTheLanguageShown) {
  EXPECT_EQ(w.controls().new_button->accessibleName(), "Nouvelle grille");
  EXPECT_EQ(w.controls().hint_button->accessibleName(), "Faire une suggestion");
  w.set_language("En");
  EXPECT_EQ(w.controls().new_button->accessibleName(), "New puzzle");
  EXPECT_EQ(w.controls().quit_button->accessibleName(), "Quit");
  EXPECT_EQ(w.controls().hint_button->accessibleName(), "Give a hint");
  EXPECT_EQ(w.controls().pad->erase_button()->accessibleName(), "Clear the cell");
}

namespace {

// The Newbie puzzle but for one cell, which the player then fills.
void finish_a_game(MainWindow& window) {
  std::string grid = kNewbieSolution.toStdString();
  grid[1] = ' ';
  window.game().new_puzzle(grid, kNewbieSolution.toStdString());
  window.controls().playing_view->set_current(0, 1);
  window.pad_digit(8);
}

}  // namespace

// A record that cannot be read is set aside (a file too large) or left alone with nothing
// recorded (a folder), and the window says which; it is never written over.
TEST_F(SessionTest, UnreadableRecordIsToldAndNeverWrittenOver) {
  const QByteArray huge = QByteArray("1 300 0\n").repeated((4 << 20) / 8 + 1);
  write(files.records, huge);
  auto window = started();
  const QStringList aside = QDir(dir.filePath("data")).entryList({"records-damaged-*.txt"});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(
      window->controls().note->text(),
      "Registre des parties illisible (plus de 4 Mio) : mis de côté dans « " + aside[0] + " ».");
  finish_a_game(*window);
  QFile kept(dir.filePath("data/" + aside[0]));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), huge);
  EXPECT_EQ(load_records(files.records).records.games().size(), 1u);

  QFile::remove(files.records);
  ASSERT_TRUE(QDir().mkdir(files.records));
  window = started();
  EXPECT_EQ(window->controls().note->text(),
            "Registre des parties illisible (ce n'est pas un fichier ordinaire) : laissé tel quel, "
            "rien n'y est ajouté.");
  finish_a_game(*window);
  EXPECT_EQ(window->records().summary(1, false).count, 1);  // shown for the run
  EXPECT_TRUE(QFileInfo(files.records).isDir());
}

TEST_F(SessionTest, FailedRecordWriteIsTold) {
  auto window = started();
  write(files.records, "1 300 0\n");
  {
    const FileSizeLimit limit(10);
    finish_a_game(*window);
  }
  EXPECT_EQ(window->controls().note->text(), "La partie n'a pas pu être ajoutée au registre : File too large");
  QFile kept(files.records);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "1 300 0\n");
}

namespace {

// Choices that cannot be read, or cannot be written.
struct TroubledStore : MemoryPreferenceStore {
  StoreTrouble trouble() const override { return {StoreTrouble::too_large, "/home/x/sudoku.conf"}; }
};
struct FailingStore : MemoryPreferenceStore {
  bool save(const Preferences&) override { return false; }
};

}  // namespace

// Each choice is written a moment after it changes, not only at quit: a crash keeps it.
TEST_F(SessionTest, ChoicesAreWrittenWhenTheyChangeAndTroubleIsTold) {
  auto window = started();
  window->controls().verify_box->setChecked(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return store.saves > 0; }));
  EXPECT_TRUE(store.stored.verify_on_the_fly);
  window->set_language("En");
  EXPECT_TRUE(QTest::qWaitFor([&] { return store.stored.language == "En"; }));

  TroubledStore troubled;
  window = std::make_unique<MainWindow>(dialogs, clipboard, random, printer, desktop);
  window->start_session(troubled, files, false, {});
  EXPECT_TRUE(window->controls().note->text().contains(
      "Réglages illisibles (plus de 1 Mio) : « sudoku.conf » laissé tel quel, réglages de départ "
      "pris."))
      << window->controls().note->text().toStdString();
  EXPECT_TRUE(window->controls().note->toolTip().contains("/home/x/sudoku.conf"));

  FailingStore failing;
  window = std::make_unique<MainWindow>(dialogs, clipboard, random, printer, desktop);
  window->start_session(failing, files, false, {});
  window->controls().light_units_action->toggle();
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return window->controls().note->text() == "Vos réglages n'ont pas pu être enregistrés.";
  })) << window->controls().note->text().toStdString();
}

// A game whose header lines make its file larger than a MiB is resumed as it was saved: every
// file the window writes it reads back.
TEST_F(SessionTest, GameWithLongHeadersIsResumedNotSetAside) {
  const QString sdk = dir.filePath("long.sdk");
  QByteArray comments;
  while (comments.size() < (2 << 20)) comments += "#C " + QByteArray(1000, 'c') + "\r\n";
  std::string clues;
  for (qsizetype k = 0; k < 81; ++k)
    clues += kNewbieMask[k] == '1' ? char(kNewbieSolution[k].unicode()) : '.';
  write(sdk, comments + QByteArray::fromStdString(grid_file_image(clues)));
  auto window = started(false, sdk);
  ASSERT_EQ(window->game().header_lines().size(), std::size_t(comments.count('\n')));
  window->controls().playing_view->set_current(0, 1);
  window->pad_digit(8);
  const std::string left = digits(*window);
  window->save_session();
  window = started();
  EXPECT_EQ(digits(*window), left);
  EXPECT_EQ(window->controls().note->text(), QStringLiteral("Partie reprise là où vous l'aviez laissée."));
  EXPECT_TRUE(QDir(dir.filePath("data")).entryList({"game-damaged-*"}).isEmpty());
}

// The saved solution is checked against the clues and learnt again when it does not fit them (a
// right digit was shown red), or when it is missing (checking was off).
TEST_F(SessionTest, SavedSolutionThatDoesNotFitTheCluesIsLearntAgain) {
  std::string relabelled = kNewbieSolution.toStdString();  // a full grid, but not of these clues
  for (char& ch : relabelled) ch = ch == '1' ? '2' : ch == '2' ? '1' : ch;
  std::string clue_changed = kNewbieSolution.toStdString();
  std::swap(clue_changed[0], clue_changed[1]);
  for (const std::string& solution : {relabelled, clue_changed, std::string()}) {
    save_newbie(2, solution);
    auto window = started();
    EXPECT_EQ(window->game().solution_digits(), kNewbieSolution.toStdString()) << solution;
    window->controls().playing_view->set_current(0, 0);
    window->pad_digit(4);  // the right digit
    EXPECT_EQ(window->controls().playing_view->text_colour(0, 0), QColor(0, 128, 0)) << solution;
  }
}

namespace {

// A rectangle at `corner` of `size` as the stream holds one (its four edges), its far edges
// stopped at the ints' limits.
void put_rect(QDataStream& out, QPoint corner, QSize size) {
  const auto edge = [](int from, int length) {
    return qint32(std::min<qint64>(INT_MAX, qint64(from) + length - 1));
  };
  out << qint32(corner.x()) << qint32(corner.y()) << edge(corner.x(), size.width())
      << edge(corner.y(), size.height());
}

// A window place as the window keeps it, with each of its rectangles (frame, normal place,
// place) moved to `corner`.
std::string geometry_at(QWidget& window, QPoint corner) {
  const QByteArray kept = window.saveGeometry();
  QDataStream in(kept);
  in.setVersion(QDataStream::Qt_4_0);
  quint32 magic = 0;
  quint16 major = 0, minor = 0;
  QRect frame, normal, place;
  qint32 screen = 0, width = 0;
  quint8 maximised = 0, full = 0;
  in >> magic >> major >> minor >> frame >> normal >> screen >> maximised >> full >> width >> place;
  QByteArray moved;
  QDataStream out(&moved, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_4_0);
  out << magic << major << minor;
  put_rect(out, corner, frame.size());
  put_rect(out, corner, normal.size());
  out << screen << maximised << full << width;
  put_rect(out, corner, place.size());
  return (moved + kept.mid(in.device()->pos())).toStdString();
}

}  // namespace

// A kept place far off every screen puts the window back on one, whole (it was left at
// 2147483545,2147483545 or with its title bar alone on the screen).
TEST_F(SessionTest, KeptPlaceOffEveryScreenIsBroughtBack) {
  const QRect free = w.screen()->availableGeometry();
  for (const QPoint corner : {QPoint(INT_MAX - 100, INT_MAX - 100), QPoint(INT_MIN, INT_MIN),
                              QPoint(free.right() - 20, free.top() + 10)}) {
    store.stored.geometry = geometry_at(w, corner);
    auto window = std::make_unique<MainWindow>(dialogs, clipboard, random, printer, desktop);
    window->show();  // as the program starts
    window->start_session(store, files, false, {});
    EXPECT_TRUE(free.contains(window->frameGeometry()))
        << corner.x() << "," << corner.y() << " -> " << window->frameGeometry().x() << ","
        << window->frameGeometry().y();
  }
}

// A window that could not hand its file to the running one plays without the game in progress:
// it neither resumes nor writes the other's, and says so; its finished games are still added.
TEST_F(SessionTest, SecondWindowKeepsNoGameInProgressAndSaysSo) {
  const std::string unfinished = save_newbie(2);
  const QByteArray kept = [&] {
    QFile f(files.autosave);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  files.autosave.clear();
  auto window = started();
  EXPECT_NE(digits(*window), unfinished);
  EXPECT_EQ(window->controls().note->text(),
            "Autre fenêtre ouverte et injoignable : celle-ci ne garde pas la partie en cours.");
  window->controls().playing_view->set_current(8, 8);
  window->pad_digit(5);
  window->save_session();
  finish_a_game(*window);
  QFile f(dir.filePath("data/game.sdx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), kept);
  EXPECT_EQ(load_records(files.records).records.games().size(), 1u);
}

// A screen reader names both grids, and reads a candidate cell by its row, column and candidates.
TEST_F(NewbieGameTest, GridsAndCandidateCellsHaveSpokenNames) {
  EXPECT_EQ(w.controls().playing_view->accessibleName(), "Grille de jeu");
  EXPECT_EQ(w.controls().candidate_view->accessibleName(), "Grille des candidats");
  const auto spoken = [this](int row, int col) {
    return w.controls()
        .candidate_view->model()
        ->index(row, col)
        .data(Qt::AccessibleTextRole)
        .toString()
        .toStdString();
  };
  EXPECT_EQ(spoken(0, 1), "Ligne 1, colonne 2 : candidats 8");
  w.set_language("En");
  EXPECT_EQ(w.controls().playing_view->accessibleName(), "Playing grid");
  EXPECT_EQ(w.controls().candidate_view->accessibleName(), "Candidate grid");
  EXPECT_EQ(spoken(0, 0), "Row 1, column 1: 4");
  EXPECT_EQ(spoken(0, 1), "Row 1, column 2: candidates 8");
}
