#include "io/external_solver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "core/rules.h"
#include "io/process_group.h"
#include "io/saved_file.h"

namespace {

// Input: per cell, rows outer, its digit or 0 and a blank, on one line without a line end.
// Output: the solver's standard output, whose first line holds the 81 digits of the solution,
// blanks ignored, or a 0 anywhere when there is none.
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

// Written from the grid as just read, so that every cell has its place whatever its text.
bool write_solver_input(const QString& path, const Cells& initial_grid) {
  QByteArray line;
  for (int v : initial_grid) {
    line += char('0' + v);
    line += ' ';
  }
  return save_whole_file(path, line).isEmpty();
}

ExternalSolver::Outcome read_solver_output(const QString& path, const Cells& initial_grid,
                                           Cells& answer) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ExternalSolver::Outcome::unusable;
  const QByteArray line = file.readLine(kOutputCap);
  file.close();
  if (line.contains('0')) return ExternalSolver::Outcome::no_solution;
  Cells digits{};
  std::size_t count = 0;
  for (char ch : line) {
    if (is_blank(ch)) continue;
    if (ch < '1' || ch > '9') return ExternalSolver::Outcome::unusable;
    digits[count++] = ch - '0';
    if (count == digits.size()) break;
  }
  if (count < digits.size()) return ExternalSolver::Outcome::unusable;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (initial_grid[k] != 0 && initial_grid[k] != digits[k])
      return ExternalSolver::Outcome::unusable;
  }
  if (!keeps_rule(digits)) return ExternalSolver::Outcome::unusable;
  answer = digits;
  return ExternalSolver::Outcome::answered;
}

}  // namespace

QString ExternalSolver::find(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : kSolverNames) {
    const QFileInfo file(dir.filePath(name));
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

// Both files and their folder are gone before the caller hears the outcome.
ExternalSolver::Outcome ExternalSolver::solve(const Cells& asked, Cells& answer,
                                              const std::function<Poll()>& poll) const {
  const QTemporaryDir exchange;
  if (!exchange.isValid()) return Outcome::no_files;
  const QString input = exchange.filePath(kInputName);
  const QString output = exchange.filePath(kOutputName);
  Outcome outcome = Outcome::no_files;
  if (write_solver_input(input, asked)) {
    outcome = run(exchange.path(), output, poll);
    if (outcome == Outcome::answered) outcome = read_solver_output(output, asked, answer);
  }
  QFile::remove(output);
  QFile::remove(input);
  return outcome;
}

// Stopping or abandoning the solve kills the child and whatever it started.
ExternalSolver::Outcome ExternalSolver::run(const QString& exchange, const QString& output,
                                            const std::function<Poll()>& poll) const {
  QFile answer(output);
  if (!answer.open(QIODevice::WriteOnly)) return Outcome::no_files;
  QProcess child;
  ProcessGroup group(child);
  child.setProgram(program_);
  child.setWorkingDirectory(folder_);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString tmp = QDir::toNativeSeparators(exchange);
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
  QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, keep_output);
  child.start();
  const bool started = child.waitForStarted();
  while (started && child.state() != QProcess::NotRunning &&
         !child.waitForFinished(kPollMilliseconds)) {
    const Poll told = poll();
    if (told != Poll::go_on) {
      group.kill();
      child.waitForFinished();
      return told == Poll::abandon ? Outcome::abandoned : Outcome::stopped;
    }
  }
  keep_output();
  if (!started) return Outcome::not_started;
  if (child.exitStatus() == QProcess::CrashExit) return Outcome::crashed;
  return answer.flush() && !lost ? Outcome::answered : Outcome::no_files;
}
