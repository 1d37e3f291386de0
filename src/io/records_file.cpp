/*
 * Keeps the finished games as one text file, read whole within a size bound and replaced whole on
 * each save.
 */
#include "io/records_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "io/autosave.h"
#include "io/regular_file.h"
#include "io/saved_file.h"

namespace {
// 4 MiB; a larger file loads as an empty record, like one that cannot be read.
constexpr std::size_t kMaxBytes = std::size_t(1) << 22;
}

QString records_path() { return data_file(QStringLiteral("finished-games.txt")); }

GameRecords load_records(const QString& path) {
  const FileBytes file = read_regular_file(QFile::encodeName(path).toStdString(), kMaxBytes);
  return file.problem == FileProblem::none ? GameRecords::from_text(file.bytes) : GameRecords{};
}

QString save_records(const QString& path, const GameRecords& records) {
  // The folder may not exist before the first save, and the save itself creates only the file.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return save_whole_file(path, QByteArray::fromStdString(records.text()));
}
