/*
 * Checks how the window solves a grid, first with its built-in search and then, except on Windows,
 * with an external program named suo. The fixture points the window at an empty temporary program
 * folder, so a solve is built in until a test writes a shell script there. A solve runs to its end
 * inside one call, so whatever must happen during it (Escape, quitting, a signal) comes from the
 * while_solving hook, set beforehand. Scripts report back through files in the program folder;
 * loops that reuse the folder remove the old files their checks depend on.
 */
#include <signal.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <fstream>
#include <string>

#include "../write_failures.h"
#include "io/quit_signals.h"
#include "window_fixture.h"

namespace {

// How long a test waits for the fake solver to write its file: a time, not a number of polls,
// since a loaded machine starts the shell late.
constexpr qint64 kPatienceMs = 60000;

// Bank entry 1 (Newbie, 34 clues), with a single solution.
const QString kSolution =
    "487561239123879654695423178564138792738692415912754386379245861251386947846917523";
// One mark per cell of kSolution: 1 keeps the digit as a clue, 0 empties the cell. Row 1,
// 101100100 over 487561239, gives 4.75..2.. in puzzle().
const QString kMask =
    "101100100001101010111010000101100010010000010010001101000010111010101100001001101";
// Row 1 has 1 to 8, and the 9 it lacks stands in column 9 below: no completion, no conflict.
const QString kNoCompletion = QString("12345678.") + "........9" + QString(63, '.');
// Two 1s side by side in row 1: the clues break the rules before a search starts.
const QString kConflictingClues = QString("11") + QString(79, '.');

// Text colour of a digit the solver filled in; clues stay black. kEasy below is the background
// expected behind the clues.
const QColor kGreen(0, 128, 0);
const QColor kEasy(255, 255, 192);

QString puzzle() {
  QString grid;
  for (int k = 0; k < 81; ++k) grid += kMask[k] == '1' ? kSolution[k] : QChar('.');
  return grid;
}

QString read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// GoogleTest builds a new fixture object for each test, so a script or note in the program folder
// cannot reach the next test; only loops inside one test have to clean up.
class SolveTest : public WindowTest {
 protected:
  // No external solver unless a test writes one.
  void SetUp() override {
    ASSERT_TRUE(programs.isValid());
    w.set_program_folder(programs.path());
    lay(puzzle());
    // From here on the list holds only what the test itself brings up, so tests can count boxes
    // from zero.
    dialogs.shown.clear();
  }

  // Lays an 81-character grid where '.' or '0' stands for an empty cell, both turned into spaces
  // for the free function. That one needs its :: because this member hides it.
  void lay(const QString& grid) {
    QString spaced;
    for (QChar ch : grid) spaced += ch.isDigit() && ch != '0' ? ch : QChar(' ');
    ::lay(w, spaced);
  }

  // Reads the displayed cells row by row, k = 40 being row 4, column 4 counted from 0. An empty
  // cell reads as a space, hence the replace('.', ' ') in the comparisons.
  QString grid_text() const {
    QString s;
    for (int k = 0; k < 81; ++k) s += w.controls().playing_view->text(k / 9, k % 9);
    return s;
  }

  std::vector<QColor> text_colours() const {
    std::vector<QColor> colours;
    for (int k = 0; k < 81; ++k)
      colours.push_back(w.controls().playing_view->text_colour(k / 9, k % 9));
    return colours;
  }

  // Back to normal after every end of a solve.
  void expect_window_ready() const {
    EXPECT_TRUE(w.controls().playing_view->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  // A program named suo in the program folder: it first notes the folder it was handed and
  // copies the input file into its own folder, where it was started.
  QString write_solver(const QString& body, bool executable = true) {
    const QString path = programs.filePath("suo");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\n"
                "printf '%s' \"$TMP\" > seen_TMP\n"
                "printf '%s' \"$tmp\" > seen_tmp\n"
                "cp \"$TMP/00000.000\" seen_input\n" +
                body + "\n")
                   .toUtf8());
    // Closing writes out what QFile still buffers, and Linux refuses to execute a file that is
    // open for writing.
    file.close();
    // Permissions are set on each write, since rewriting an existing script keeps its old ones:
    // the case that must not be executable follows cases that were. The shell needs the read
    // permission to read its script.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
  }

  QString seen(const char* name) const { return read_all(programs.filePath(name)); }

  QTemporaryDir programs;
};

TEST_F(SolveTest, BuiltIn_FillsTheEmptyCellsInGreenAndShowsTheCompletion) {
  w.controls().solve_button->click();
  EXPECT_EQ(grid_text(), kSolution);
  for (int k = 0; k < 81; ++k) {
    const bool clue = kMask[k] == '1';
    EXPECT_EQ(w.controls().playing_view->text_colour(k / 9, k % 9),
              clue ? QColor(Qt::black) : kGreen)
        << k;
    EXPECT_EQ(w.controls().playing_view->background(k / 9, k % 9), clue ? kEasy : QColor(Qt::white))
        << k;
  }
  EXPECT_EQ(w.grid_string(), kSolution);
  EXPECT_EQ(w.controls().clue_count_label->text(), " 81 indices");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Grille terminée!!");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::none);
  EXPECT_EQ(dialogs.shown[0].title, w.title());
  expect_window_ready();
}

// The Load command's way: the solution is learned, nothing of it shows.
TEST_F(SolveTest, BuiltIn_HiddenSolveFillsTheSolutionAndLeavesTheGrid) {
  // Colours are compared as well as text: a hidden solve that repainted a cell without changing
  // its digit would otherwise pass.
  const std::vector<QColor> colours = text_colours();
  w.hidden_solve = true;
  w.solve_puzzle();
  EXPECT_EQ(w.solution_digits(), kSolution);
  EXPECT_EQ(grid_text(), puzzle().replace('.', ' '));
  EXPECT_EQ(text_colours(), colours);
  EXPECT_TRUE(dialogs.shown.empty());
  expect_window_ready();
}

TEST_F(SolveTest, BuiltIn_NoCompletionOrConflictingCluesGiveMessage13AndLeaveTheGrid) {
  for (const QString& grid : {kNoCompletion, kConflictingClues}) {
    SCOPED_TRACE(grid.toStdString());
    lay(grid);
    dialogs.shown.clear();
    w.solve_puzzle();
    // The copy is needed because replace() changes the string it is called on, and grid is const.
    EXPECT_EQ(grid_text(), QString(grid).replace('.', ' '));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Grille impossible à résoudre");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::critical);
    EXPECT_FALSE(w.controls().solve_button->isHidden());
    expect_window_ready();
  }
}

TEST_F(SolveTest, BuiltIn_EscapeBeforeTheSolveHasNoEffect) {
  QTest::keyClick(&w, Qt::Key_Escape);
  // Makes sure the key really left a stop request behind; without one, the full solve below would
  // prove nothing about stale requests being dropped.
  ASSERT_TRUE(w.stop_asked);
  w.solve_puzzle();
  EXPECT_EQ(grid_text(), kSolution);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Grille terminée!!");
}

// The empty grid needs a search; the window lets events through at its first check, where the
// player's Escape waits in the queue.
TEST_F(SolveTest, BuiltIn_EscapeDuringTheSearchStopsItAndLeavesTheGrid) {
  lay(QString(81, '.'));
  dialogs.shown.clear();
  // With no interval to wait for, events are let through at the first check, however quickly the
  // search would end.
  w.events_interval = std::chrono::steady_clock::duration::zero();
  bool typed = false;
  w.while_solving = [&] {
    if (typed) return;
    typed = true;
    // Posted, not sent, so that the key is handled only when the solve lets events through. The
    // queue takes ownership of the event, which must therefore come from new.
    QCoreApplication::postEvent(&w,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  };
  w.solve_puzzle();
  EXPECT_TRUE(typed);
  EXPECT_EQ(grid_text(), QString(81, ' '));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Résolution interrompu!");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::critical);
  expect_window_ready();
}

#ifndef Q_OS_WIN

// Puts two spaces after each digit ("4  8  7  "), so the answer is accepted only if its digits are
// read across blanks.
QString spaced(const QString& digits) {
  QString s;
  for (QChar ch : digits) s += QString(ch) + "  ";
  return s;
}

TEST_F(SolveTest, External_GetsTheGridInItsFolderAndItsAnswerIsShown) {
  write_solver("echo '" + spaced(kSolution) + "'");
  w.solve_puzzle();
  QString expected_input;
  // The solver's input has each cell followed by a space, with 0 for an empty one: row 1 is "4 0 7
  // 5 0 0 2 0 0 ".
  for (QChar ch : puzzle()) expected_input += QString(ch == '.' ? QChar('0') : ch) + ' ';
  EXPECT_EQ(seen("seen_input"), expected_input);
  EXPECT_EQ(seen("seen_tmp"), seen("seen_TMP"));
  EXPECT_FALSE(seen("seen_TMP").isEmpty());
  // The exchange folder is gone after the solve. The check above matters here: QDir takes an empty
  // path as the current folder, which exists.
  EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
  EXPECT_EQ(grid_text(), kSolution);
  EXPECT_EQ(w.solution_digits(), kSolution);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), kGreen);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Grille terminée!!");
  expect_window_ready();
}

TEST_F(SolveTest, External_HiddenSolveFillsTheSolutionAndLeavesTheGrid) {
  write_solver("echo '" + kSolution + "'");
  w.hidden_solve = true;
  w.solve_puzzle();
  EXPECT_EQ(w.solution_digits(), kSolution);
  EXPECT_EQ(grid_text(), puzzle().replace('.', ' '));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
}

// A solver printing far more than an answer: its first line still counts.
TEST_F(SolveTest, External_AnswerFollowedByMegabytesIsShown) {
  write_solver("echo '" + kSolution + "'; yes 123456789 | head -c 30000000");
  w.solve_puzzle();
  EXPECT_EQ(grid_text(), kSolution);
  EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
  expect_window_ready();
}

// One way for a solver to fail: the script body, whether the file may be executed, and the message
// expected. When executable is false the script never starts, so it leaves no notes either.
struct FailedSolve {
  const char* name;
  QString body;
  bool executable;
  QString message;  // a part of it, besides the program's path where it names it
};

TEST_F(SolveTest, External_FailuresLeaveTheGridAndNoFiles) {
  QString zero = kSolution;
  // Still 81 digits, but with a 0 in the centre cell: this is reported as a grid without solution,
  // not as an unusable answer.
  zero[40] = '0';
  // In "clues changed", 4 and 9 trade places by way of x, since two direct replacements would
  // merge them. The result is still a valid full grid, but its first cell, a clue, turns from 4 to
  // 9, so only a comparison with the clues can refuse it.
  const FailedSolve cases[] = {
      {"no solution", "echo '" + zero + "'", true, "Grille impossible à résoudre"},
      {"no answer", "exit 0", true, "n'a pas donné de réponse utilisable"},
      {"80 digits", "echo '" + kSolution.left(80) + "'", true,
       "n'a pas donné de réponse utilisable"},
      {"garbage", "echo 'Usage: suo [grid]'", true, "n'a pas donné de réponse utilisable"},
      {"a megabyte line of ones", "yes 1 | tr -d '\\n' | head -c 3000000", true,
       "n'a pas donné de réponse utilisable"},
      {"clues changed",
       "echo '" + QString(kSolution).replace('4', 'x').replace('9', '4').replace('x', '9') + "'",
       true, "n'a pas donné de réponse utilisable"},
      {"not executable", "echo '" + kSolution + "'", false, "n'a pas pu être lancé"},
      {"crash", "kill -SEGV $$", true, "s'est arrêté anormalement"},
  };
  for (const FailedSolve& c : cases) {
    SCOPED_TRACE(c.name);
    lay(puzzle());
    // A note left by the previous case would make this one look as if its script had run.
    QFile::remove(programs.filePath("seen_TMP"));
    const std::vector<QColor> colours = text_colours();
    dialogs.shown.clear();
    const QString program = write_solver(c.body, c.executable);
    w.solve_puzzle();
    EXPECT_EQ(grid_text(), puzzle().replace('.', ' '));
    EXPECT_EQ(text_colours(), colours);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(c.message)) << dialogs.shown[0].text.toStdString();
    // The message about an impossible grid concerns the puzzle and names no program; the others
    // must give the script's path.
    if (!c.message.startsWith("Grille")) {
      EXPECT_TRUE(dialogs.shown[0].text.contains(program));
    }
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::critical);
    EXPECT_EQ(c.executable, QFile::exists(programs.filePath("seen_TMP")));
    if (c.executable) {
      EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
    }
    expect_window_ready();
  }
}

// Real write failures: the grid for the solver, then the solver's answer past the first 4 KiB.
TEST_F(SolveTest, External_ExchangeFilesThatCannotBeWrittenAreTold) {
  // The grid for the solver takes 162 bytes (81 digits, 81 spaces). A limit of 16 stops it before
  // the solver starts; 4096 lets it and the answer through, then cuts the 100000 zero bytes that
  // follow.
  const struct {
    rlim_t limit;
    bool solver_runs;
  } cases[] = {{16, false}, {4096, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    QFile::remove(programs.filePath("seen_TMP"));
    write_solver("echo '" + kSolution + "'; head -c 100000 /dev/zero");
    dialogs.shown.clear();
    {
      // Taken after write_solver, whose script is itself longer than 16 bytes, and held only for
      // the solve.
      const FileSizeLimit limit(c.limit);
      w.solve_puzzle();
    }
    EXPECT_EQ(grid_text(), puzzle().replace('.', ' '));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("n'ont pas pu être écrits"))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(QFile::exists(programs.filePath("seen_TMP")), c.solver_runs);
    if (c.solver_runs) {
      EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
    }
    expect_window_ready();
  }
}

TEST_F(SolveTest, External_FailureIsToldInEnglishOutsideFrench) {
  write_solver("exit 0");
  QTest::keyClick(&w, Qt::Key_F1);
  w.solve_puzzle();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "The external solver " + programs.filePath("suo") +
                                       " gave no usable answer (81 digits): the grid was not "
                                       "solved.");
}

// The window handles events while the child runs, so the player's Escape reaches it.
TEST_F(SolveTest, External_EscapeKillsASolverThatNeverEnds) {
  // exec replaces the shell with sleep under the same process id, so the number in pid is that of
  // the process to be killed.
  write_solver("echo $$ > pid\nexec sleep 600");
  QDeadlineTimer patience(kPatienceMs);
  w.while_solving = [&] {
    // Escape waits until the script has noted its id. Once patience runs out it is sent anyway, so
    // a script that never started fails the test instead of hanging it.
    if (!QFile::exists(programs.filePath("pid")) && !patience.hasExpired()) return;
    QCoreApplication::postEvent(&w,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  };
  w.solve_puzzle();
  const pid_t child = pid_t(seen("pid").trimmed().toInt());
  // A missing or empty note converts to 0, and kill() with 0 would address the test's own process
  // group.
  ASSERT_GT(child, 0);
  // Signal 0 delivers nothing and only asks whether the process exists. A zombie still counts as
  // existing, so ESRCH shows that the solver was also reaped.
  EXPECT_EQ(::kill(child, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Résolution interrompu!");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::critical);
  EXPECT_EQ(grid_text(), puzzle().replace('.', ' '));
  EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
  expect_window_ready();
}

// Gone, or a zombie that only its new parent can reap.
bool running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The state letter comes two places after the parenthesis closing the name: in "812 (sleep) S"
  // that is index 10 and then 12. The search runs from the end because a name may itself contain
  // parentheses.
  const std::size_t name_end = line.rfind(')');
  return name_end != std::string::npos && line.size() > name_end + 2 && line[name_end + 2] != 'Z' &&
         line[name_end + 2] != 'X';
}

// A killed process ends at once, but not within the call that kills it; ten seconds only keep a
// process that was never killed from hanging the test.
bool ends(pid_t pid) {
  // The loop ends either because the process is gone or because time is up, so the state is read
  // once more for the result.
  for (int i = 0; i < 1000 && running(pid); ++i) QTest::qSleep(10);
  return !running(pid);
}

// The solver leaves a helper in the background, then answers, or runs until Escape.
TEST_F(SolveTest, External_NothingTheSolverStartedOutlivesTheSolve) {
  const struct {
    const char* name;
    QString rest;
    const char* message;
    bool escape;  // only a solver that never ends is stopped: one that answers is waited for
  } cases[] = {
      {"answers", "echo '" + kSolution + "'", "Grille terminée!!", false},
      {"never ends", "exec sleep 600", "Résolution interrompu!", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lay(puzzle());
    dialogs.shown.clear();
    QFile::remove(programs.filePath("helper"));
    // The subshell exits at once and leaves sleep without its parent, so the helper is no direct
    // child of the solver. That is why its end is checked with ends(), which accepts a zombie.
    write_solver("(sleep 999 & echo $! > helper)\n" + c.rest);
    QDeadlineTimer patience(kPatienceMs);
    w.while_solving = [&] {
      if (!c.escape || (!QFile::exists(programs.filePath("helper")) && !patience.hasExpired()))
        return;
      QCoreApplication::postEvent(&w,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    w.solve_puzzle();
    const pid_t helper = pid_t(seen("helper").trimmed().toInt());
    ASSERT_GT(helper, 0);
    EXPECT_TRUE(ends(helper));
    // If the check above failed, the helper is not left to sleep on after the test.
    if (running(helper)) ::kill(helper, SIGKILL);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, c.message);
    expect_window_ready();
  }
}

TEST_F(SolveTest, External_QuittingTheProgramKillsTheSolverSilently) {
  write_solver("echo $$ > pid\nexec sleep 600");
  QDeadlineTimer patience(kPatienceMs);
  bool asked = false;
  w.while_solving = [&] {
    // Set before the click, so that further calls of the hook cannot ask to quit again: exactly
    // one quit_confirmed is expected.
    if (asked || (!QFile::exists(programs.filePath("pid")) && !patience.hasExpired())) return;
    asked = true;
    w.controls().quit_button->click();
  };
  int endings = 0;
  QObject::connect(&w, &MainWindow::quit_confirmed, [&] { ++endings; });
  w.solve_puzzle();
  EXPECT_EQ(endings, 1);
  const pid_t child = pid_t(seen("pid").trimmed().toInt());
  ASSERT_GT(child, 0);
  EXPECT_EQ(::kill(child, 0), -1);
  ASSERT_EQ(dialogs.shown.size(), 1u);  // the quit question alone
  EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::yes_no);
  EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
}

// A logout or a kill during a solve ends the solver and what it started, removes its folder and
// quits without a question.
TEST_F(SolveTest, External_EndingSignalsKillTheSolverAndQuit) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    lay(puzzle());
    dialogs.shown.clear();
    QFile::remove(programs.filePath("helper"));
    write_solver("(sleep 999 & echo $! > helper)\necho $$ > pid\nexec sleep 600");
    // Must exist before the signal is sent: by default SIGTERM and SIGHUP would end the test
    // program itself.
    const QuitSignals quit_signals;
    int endings = 0;
    // Joined straight to quit_confirmed, past the quit button and its question.
    QObject::connect(&quit_signals, &QuitSignals::received, &w, &MainWindow::quit_confirmed);
    // quit_signals is the context object so that the connection goes with it at the end of the
    // round. The window outlives the round, and a second signal would otherwise reach a lambda
    // whose endings no longer exists.
    QObject::connect(&w, &MainWindow::quit_confirmed, &quit_signals, [&] { ++endings; });
    bool sent = false;
    QDeadlineTimer patience(kPatienceMs);
    w.while_solving = [&] {
      // Both notes are awaited, since both processes are checked below and each must have been
      // started to prove anything.
      if (sent || ((!QFile::exists(programs.filePath("pid")) ||
                    !QFile::exists(programs.filePath("helper"))) &&
                   !patience.hasExpired())) {
        return;
      }
      sent = true;
      ::kill(::getpid(), signal);
    };
    w.solve_puzzle();
    EXPECT_EQ(endings, 1);
    for (const char* name : {"pid", "helper"}) {
      const pid_t pid = pid_t(seen(name).trimmed().toInt());
      ASSERT_GT(pid, 0);
      EXPECT_TRUE(ends(pid)) << name;
      if (running(pid)) ::kill(pid, SIGKILL);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(QDir(seen("seen_TMP")).exists());
    // Otherwise the second round would find the old pid note and take the new script for started.
    // The helper note is removed at the top of the loop.
    QFile::remove(programs.filePath("pid"));
  }
}

#endif

}  // namespace
