// The Solve command: the external solver dropped next to the program when there is one, else the
// built-in search; then the solution shown, or only learned while a grid file is being loaded.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "io/process_group.h"
#include "io/saved_file.h"
#include "solver/solver.h"
#include "ui/sudoku.h"

namespace {

// The external solver exchanges two files, in a folder made for the one solve and named to it
// by its tmp and TMP variables.  Input: per cell, rows outer, its digit or 0 and a blank, on one
// line without a line end.  Output: the solver's standard output, whose first line holds the 81
// digits of the solution, blanks ignored, or a 0 anywhere when there is none.
const QString kInputName = QStringLiteral("00000.000");
const QString kOutputName = QStringLiteral("out.000");

#ifdef Q_OS_WIN
const QStringList kSolverNames{QStringLiteral("suo.exe")};
#else
const QStringList kSolverNames{QStringLiteral("suo.exe"), QStringLiteral("suo")};
#endif

// Far more than an answer line, and little enough that a chatty solver fills neither the memory
// nor the disk: the rest of its output is read and dropped.
constexpr qint64 kOutputCap = 64 * 1024;
constexpr int kPollMilliseconds = 5;

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

}  // namespace

QString sudoku::program_folder() const {
  return program_folder_.isEmpty() ? QCoreApplication::applicationDirPath() : program_folder_;
}

// A second click while a solve runs is ignored: the window handles events during the search.
void sudoku::Bouton_GO_Click() {
  if (solving_) return;
  solving_ = true;
  const auto solve = [this] {
    const QString program = external_solver();
    if (program.isEmpty()) {
      resout_grille();
    } else {
      solve_externally(program);
    }
  };
  if (resolution_cachee) {
    solve();  // part of the load or paste that asked for it
  } else {
    play_move(solve);
  }
  solving_ = false;
}

QString sudoku::external_solver() const {
  const QDir folder(program_folder());
  for (const QString& name : kSolverNames) {
    const QFileInfo file(folder.filePath(name));
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

// Clues that already break a rule get no solution; the grid is only changed when solved.
void sudoku::resout_grille() {
  Lire_Grille_Initiale(0, 0);
  const Cells asked = partie_.digits();
  enter_passive_state();
  update();
  trace_ligne();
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

void sudoku::solve_externally(const QString& program) {
  Lire_Grille_Initiale(0, 0);
  const Cells asked = partie_.digits();
  arret_demande = false;
  Cells answer{};
  const Outcome outcome = ask_external_solver(program, asked, answer);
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
      trace_ligne();
  }
}

// Both files and their folder are gone before the caller shows any message.
sudoku::Outcome sudoku::ask_external_solver(const QString& program, const Cells& asked,
                                            Cells& answer) {
  const QTemporaryDir folder;
  if (!folder.isValid()) return Outcome::no_files;
  const QString input = folder.filePath(kInputName);
  const QString output = folder.filePath(kOutputName);
  Outcome outcome = Outcome::no_files;
  if (sauve_sudo(input, asked)) {
    outcome = run_external_solver(program, folder.path(), output);
    if (outcome == Outcome::answered) outcome = read_sudo(output, asked, answer);
  }
  QFile::remove(output);
  QFile::remove(input);
  return outcome;
}

// The window keeps handling events while the child runs; Escape or quitting the program kills it
// and whatever it started.
sudoku::Outcome sudoku::run_external_solver(const QString& program, const QString& folder,
                                            const QString& output) {
  QFile answer(output);
  if (!answer.open(QIODevice::WriteOnly)) return Outcome::no_files;
  QProcess child;
  ProcessGroup group(child);  // what the solver leaves running ends with the solve
  child.setProgram(program);
  child.setWorkingDirectory(program_folder());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString tmp = QDir::toNativeSeparators(folder);
  environment.insert(QStringLiteral("tmp"), tmp);
  environment.insert(QStringLiteral("TMP"), tmp);
  child.setProcessEnvironment(environment);
  child.setStandardInputFile(QProcess::nullDevice());
  child.setStandardErrorFile(QProcess::nullDevice());
  qint64 kept = 0;
  bool lost = false;  // a write failed: the answer in the file is not the solver's
  const auto keep_output = [&] {
    const QByteArray data = child.readAllStandardOutput().left(kOutputCap - kept);
    const qint64 written = answer.write(data);
    lost = lost || written != data.size();
    kept += data.size();
  };
  connect(&child, &QProcess::readyReadStandardOutput, &child, keep_output);
  bool quitting = false;  // the program ends: the solver must not keep it waiting
  connect(this, &sudoku::fin_programme, &child, [&quitting] { quitting = true; });
  enter_passive_state();
  child.start();
  const bool started = child.waitForStarted();
  while (started && child.state() != QProcess::NotRunning &&
         !child.waitForFinished(kPollMilliseconds)) {
    handle_events_while_solving();
    if (arret_demande || quitting) {
      group.kill();
      child.waitForFinished();
      leave_passive_state();
      return quitting ? Outcome::abandoned : Outcome::stopped;
    }
  }
  keep_output();
  leave_passive_state();
  if (!started) return Outcome::not_started;
  if (child.exitStatus() == QProcess::CrashExit) return Outcome::crashed;
  return answer.flush() && !lost ? Outcome::answered : Outcome::no_files;
}

// Written from the grid as just read, so that every cell has its place whatever its text.
bool sudoku::sauve_sudo(const QString& path, const Cells& grille_initiale) {
  QByteArray line;
  for (int v : grille_initiale) {
    line += char('0' + v);
    line += ' ';
  }
  return save_whole_file(path, line).isEmpty();
}

// The grid is only taken when the whole answer is usable: 81 digits that keep the clues and
// break no rule.
sudoku::Outcome sudoku::read_sudo(const QString& path, const Cells& grille_initiale,
                                  Cells& answer) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Outcome::unusable;
  const QByteArray line = file.readLine(kOutputCap);
  file.close();
  if (line.contains('0')) return Outcome::no_solution;
  QString digits;
  for (char ch : line) {
    if (is_blank(ch)) continue;
    if (ch < '1' || ch > '9') return Outcome::unusable;
    digits += QLatin1Char(ch);
    if (digits.size() == 81) break;
  }
  if (digits.size() < 81) return Outcome::unusable;
  bool keeps_clues = true;
  for (std::size_t k = 0; k < 81; ++k) {
    const int v = digits[qsizetype(k)].digitValue();
    if (grille_initiale[k] != 0 && grille_initiale[k] != v) keeps_clues = false;
    answer[k] = v;
  }
  if (!keeps_clues || !sans_conflit(answer)) return Outcome::unusable;
  partie_.chaine_solution = digits.toStdString();
  return Outcome::answered;
}

void sudoku::show_solution(const Cells& asked, const Cells& resGrille) {
  if (!resolution_cachee) {
    Afficher_resGrille(asked, resGrille);
  } else {
    partie_.chaine_solution.clear();
    for (int v : resGrille) partie_.chaine_solution += char('0' + v);
  }
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
}

// The solver's digits are green; the clues and the player's digits keep theirs.
void sudoku::Afficher_resGrille(const Cells& grille_initiale, const Cells& resGrille) {
  for (std::size_t k = 0; k < 81; ++k) {
    CaseJeu& x = partie_.cell(int(k / 9), int(k % 9));
    if (grille_initiale[k] == 0) {
      x.encre = Encre::vert;
      if (resGrille[k] != 0) x.origine = Origine::solveur;
    }
    if (resGrille[k] != 0) x.chiffre = resGrille[k];
  }
  partie_.colore_selon_regle();
  partie_.select({8, 8});
  update();
  trace_ligne();
  maj_indices();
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

QString sudoku::bridge_failure_text(Outcome outcome, const QString& program) const {
  const bool fr = langue() == QStringLiteral("Fr");
  const QString name = QDir::toNativeSeparators(program);
  switch (outcome) {
    case Outcome::not_started:
      return (fr ? QStringLiteral("Le solveur externe %1 n'a pas pu être lancé : la grille n'a "
                                  "pas été résolue.")
                 : QStringLiteral("The external solver %1 could not be started: the grid was "
                                  "not solved."))
          .arg(name);
    case Outcome::crashed:
      return (fr ? QStringLiteral("Le solveur externe %1 s'est arrêté anormalement : la grille "
                                  "n'a pas été résolue.")
                 : QStringLiteral("The external solver %1 stopped abnormally: the grid was not "
                                  "solved."))
          .arg(name);
    case Outcome::unusable:
      return (fr ? QStringLiteral("Le solveur externe %1 n'a pas donné de réponse utilisable "
                                  "(81 chiffres) : la grille n'a pas été résolue.")
                 : QStringLiteral("The external solver %1 gave no usable answer (81 digits): "
                                  "the grid was not solved."))
          .arg(name);
    default:
      return fr ? QStringLiteral(
                      "Les fichiers d'échange du solveur externe n'ont pas pu être "
                      "écrits : la grille n'a pas été résolue.")
                : QStringLiteral(
                      "The exchange files of the external solver could not be "
                      "written: the grid was not solved.");
  }
}
