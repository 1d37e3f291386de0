// The Solve command: the external solver dropped next to the program when there is one, else the
// built-in search; then the solution shown, or only learned while a grid file is being loaded.
#include <QApplication>
#include <QDir>

#include "io/external_solver.h"
#include "solver/solver.h"
#include "ui/main_window.h"

QString MainWindow::program_folder() const {
  return program_folder_.isEmpty() ? QCoreApplication::applicationDirPath() : program_folder_;
}

// A second click while a solve runs is ignored: the window handles events during the search.
void MainWindow::solve_puzzle() {
  if (solving_) return;
  solving_ = true;
  const QString program = ExternalSolver::find(program_folder());
  if (program.isEmpty()) {
    solve_grid();
  } else {
    solve_externally(program);
  }
  solving_ = false;
}

// Clues that already break a rule get no solution; the grid is only changed when solved.
void MainWindow::solve_grid() {
  game_.colour_by_rule();
  game_.show_progress();
  const Cells asked = game_.digits();
  enter_passive_state();
  stop_asked = false;
  const StopCheck stop{[this] {
                         handle_events_while_solving();
                         return stop_asked;
                       },
                       events_interval};
  const SolveResult result = smallest_completion(asked, stop);
  leave_passive_state();
  if (result.status == SolveStatus::stopped) {
    message(messages()[TextKey::solver_stopped], MessageIcon::critical, MessageButtons::ok);
    return;
  }
  if (game_.digits() != asked) return;  // the player moved on to another grid meanwhile
  show_puzzle_commands();
  if (result.status == SolveStatus::no_solution) {
    tell_no_completion(blame_entries(game_));
    show_puzzle_commands();
    return;
  }
  show_solution(asked, result.cells);
}

// Escape stops the solver; quitting the program ends it without a word.
void MainWindow::solve_externally(const QString& program) {
  game_.colour_by_rule();
  game_.show_progress();
  const Cells asked = game_.digits();
  stop_asked = false;
  bool quitting = false;
  const QMetaObject::Connection quit =
      connect(this, &MainWindow::quit_confirmed, this, [&quitting] { quitting = true; });
  Cells answer{};
  enter_passive_state();
  using Outcome = ExternalSolver::Outcome;
  const Outcome outcome = ExternalSolver(program, program_folder()).solve(asked, answer, [&] {
    handle_events_while_solving();
    return quitting     ? ExternalSolver::Poll::abandon
           : stop_asked ? ExternalSolver::Poll::stop
                        : ExternalSolver::Poll::go_on;
  });
  leave_passive_state();
  disconnect(quit);
  if (outcome == Outcome::stopped) {
    message(messages()[TextKey::solver_stopped], MessageIcon::critical, MessageButtons::ok);
    return;
  }
  if (outcome == Outcome::abandoned || game_.digits() != asked) return;
  switch (outcome) {
    case Outcome::answered:
      show_solution(asked, answer);
      return;
    case Outcome::no_solution:
      tell_no_completion(blame_entries(game_));
      return;
    default:
      dialogs_.message(bridge_failure_text(outcome, program), program_title, MessageIcon::critical,
                       MessageButtons::ok);
  }
}

void MainWindow::show_solution(const Cells& asked, const Cells& solved_grid) {
  if (hidden_solve) {
    game_.learn_solution(solved_grid);
  } else {
    game_.show_solved_grid(asked, solved_grid);
  }
}

void MainWindow::handle_events_while_solving() {
  if (while_solving) while_solving();
  QCoreApplication::processEvents();
}

// The player cannot type into the grid while it is being solved.
void MainWindow::enter_passive_state() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  playing_view->setEnabled(false);
}

void MainWindow::leave_passive_state() {
  playing_view->setEnabled(true);
  playing_view->setFocus();
  normal_pointer();
}

QString MainWindow::bridge_failure_text(ExternalSolver::Outcome outcome,
                                        const QString& program) const {
  using Outcome = ExternalSolver::Outcome;
  const auto text = [this](TextKey key) { return qtext(messages()[key]); };
  const QString name = QDir::toNativeSeparators(program);
  switch (outcome) {
    case Outcome::not_started:
      return text(TextKey::solver_not_started).arg(name);
    case Outcome::crashed:
      return text(TextKey::solver_stopped_abnormally).arg(name);
    case Outcome::unusable:
      return text(TextKey::solver_unusable).arg(name);
    default:
      return text(TextKey::exchange_failed);
  }
}
