/*
 * Reads the saved game back with a verdict on its state, moves a damaged file out of the way, and
 * writes the game after a delay. Autosaver has one single-shot timer whose activity means that a
 * write is owed: request starts it, flush stops it and writes at once. The image is asked for only
 * at the moment of writing, so it holds the latest moves.
 */
#include "io/autosave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/rules.h"
#include "io/regular_file.h"
#include "io/saved_file.h"

QString data_folder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString data_file(const QString& name) { return QDir(data_folder()).filePath(name); }

QString autosave_path() { return data_file(QStringLiteral("game-in-progress.sdx")); }

namespace {

bool finished(const GridRead& read) {
  Cells digits{};
  for (std::size_t k = 0; k < 81; ++k) {
    digits[k] = read.cells[k].digit;
    if (digits[k] == 0) return false;
  }
  return keeps_rule(digits);
}

}  // namespace

SavedRead read_saved_game(const QString& path) {
  SavedRead saved;
  const FileBytes file =
      read_regular_file(QFile::encodeName(path).toStdString(), grid_file_max_bytes);
  if (file.problem == FileProblem::missing) return saved;
  // Set before the checks, so that each early return below reports damage; only a missing file
  // leaves the state at none.
  saved.state = SavedGame::damaged;
  if (file.problem != FileProblem::none) return saved;
  saved.read = read_grid_text(file.bytes);
  if (saved.read.error != GridRead::Error::none || !saved.read.game) return saved;
  saved.details = read_details(file.bytes);
  saved.state = finished(saved.read) ? SavedGame::finished : SavedGame::unfinished;
  return saved;
}

QString set_aside(const QString& path) {
  const QFileInfo info(path);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  const QString aside = info.dir().filePath(
      QStringLiteral("%1-damaged-%2.%3").arg(info.completeBaseName(), stamp, info.suffix()));
  return QFile::rename(path, aside) ? aside : QString();
}

Autosaver::Autosaver(QString path, std::function<QByteArray()> image, int delay_ms, QObject* parent)
    : QObject(parent), path_(std::move(path)), image_(std::move(image)) {
  timer_.setSingleShot(true);
  timer_.setInterval(delay_ms);
  connect(&timer_, &QTimer::timeout, this, &Autosaver::write);
}

void Autosaver::request() {
  // A running timer is not restarted, so steady play cannot put the write off: with a 1000 ms
  // delay, requests at 0, 300 and 900 ms make one write at about 1000.
  if (!timer_.isActive()) timer_.start();
}

bool Autosaver::flush() {
  if (!timer_.isActive()) return true;
  timer_.stop();
  return write();
}

// A game larger than the start reads back is not written: the one kept stays.
bool Autosaver::write() {
  const QByteArray image = image_();
  // An empty text means success, so the refusal stands unless the size check passes and the save's
  // own answer replaces it.
  QString why = QStringLiteral("larger than %1 MiB").arg(grid_file_max_bytes >> 20);
  if (std::size_t(image.size()) <= grid_file_max_bytes) {
    // The folder may not exist on a first save.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    why = save_whole_file(path_, image);
  }
  if (!why.isEmpty()) emit failed(why);
  return why.isEmpty();
}
