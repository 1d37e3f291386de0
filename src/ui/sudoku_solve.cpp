// The Solve command: the external solver dropped next to the program when there is one, else the
// built-in search; then the solution shown, or only learned while a grid file is being loaded.
#include <QApplication>
#include <QDir>

#include "io/external_solver.h"
#include "solver/solver.h"
#include "ui/sudoku.h"

QString sudoku::program_folder() const {
  return program_folder_.isEmpty() ? QCoreApplication::applicationDirPath() : program_folder_;
}

// A second click while a solve runs is ignored: the window handles events during the search.
void sudoku::Bouton_GO_Click() {
  if (solving_) return;
  solving_ = true;
  const QString program = ExternalSolver::find(program_folder());
  if (program.isEmpty()) {
    resout_grille();
  } else {
    solve_externally(program);
  }
  solving_ = false;
}

// Clues that already break a rule get no solution; the grid is only changed when solved.
void sudoku::resout_grille() {
  partie_.colore_selon_regle();
  partie_.montre_progres();
  const Cells asked = partie_.digits();
  enter_passive_state();
  arret_demande = false;
  const StopCheck stop{[this] {
                         handle_events_while_solving();
                         return arret_demande;
                       },
                       events_interval};
  const SolveResult result = smallest_completion(asked, stop);
  leave_passive_state();
  if (result.status == SolveStatus::stopped) {
    message(messages()[Texte::resolution_interrompue], Icone::critique, Boutons::ok);
    return;
  }
  if (partie_.digits() != asked) return;  // the player moved on to another grid meanwhile
  active();
  if (result.status == SolveStatus::no_solution) {
    tell_no_completion(blame_entries(partie_));
    active();
    return;
  }
  show_solution(asked, result.cells);
}

// Escape stops the solver; quitting the program ends it without a word.
void sudoku::solve_externally(const QString& program) {
  partie_.colore_selon_regle();
  partie_.montre_progres();
  const Cells asked = partie_.digits();
  arret_demande = false;
  bool quitting = false;
  const QMetaObject::Connection quit =
      connect(this, &sudoku::fin_programme, this, [&quitting] { quitting = true; });
  Cells answer{};
  enter_passive_state();
  using Outcome = ExternalSolver::Outcome;
  const Outcome outcome = ExternalSolver(program, program_folder()).solve(asked, answer, [&] {
    handle_events_while_solving();
    return quitting        ? ExternalSolver::Poll::abandon
           : arret_demande ? ExternalSolver::Poll::stop
                           : ExternalSolver::Poll::go_on;
  });
  leave_passive_state();
  disconnect(quit);
  if (outcome == Outcome::stopped) {
    message(messages()[Texte::resolution_interrompue], Icone::critique, Boutons::ok);
    return;
  }
  if (outcome == Outcome::abandoned || partie_.digits() != asked) return;
  switch (outcome) {
    case Outcome::answered:
      show_solution(asked, answer);
      return;
    case Outcome::no_solution:
      tell_no_completion(blame_entries(partie_));
      return;
    default:
      dialogs_.message(bridge_failure_text(outcome, program), titre, Icone::critique, Boutons::ok);
  }
}

void sudoku::show_solution(const Cells& asked, const Cells& resGrille) {
  if (resolution_cachee) {
    partie_.apprend_solution(resGrille);
  } else {
    partie_.Afficher_resGrille(asked, resGrille);
  }
}

void sudoku::handle_events_while_solving() {
  if (while_solving) while_solving();
  QCoreApplication::processEvents();
}

// The player cannot type into the grid while it is being solved.
void sudoku::enter_passive_state() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MSF->setEnabled(false);
}

void sudoku::leave_passive_state() {
  MSF->setEnabled(true);
  MSF->setFocus();
  normal_pointer();
}

QString sudoku::bridge_failure_text(ExternalSolver::Outcome outcome, const QString& program) const {
  using Outcome = ExternalSolver::Outcome;
  const auto text = [this](Texte key) { return qtext(messages()[key]); };
  const QString name = QDir::toNativeSeparators(program);
  switch (outcome) {
    case Outcome::not_started:
      return text(Texte::solveur_non_lance).arg(name);
    case Outcome::crashed:
      return text(Texte::solveur_arrete).arg(name);
    case Outcome::unusable:
      return text(Texte::solveur_inutilisable).arg(name);
    default:
      return text(Texte::echange_impossible);
  }
}
