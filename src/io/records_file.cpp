/*
 * Reads the record of finished games and adds to it. load_records turns the file into games or,
 * when it cannot be read, tries to move it aside and reports in the state which of the two
 * happened. append_record opens the file anew for each game, checks what it has opened and how
 * large it is, and writes one line, taking back a partial one. Its errors are texts, an empty one
 * meaning success.
 */
#include "io/records_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "io/autosave.h"

namespace {

QString system_error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The line to add, after a line end when the file's last line has none (a cut write).
std::string added_text(int fd, off_t size, const FinishedGame& game) {
  GameRecords one;
  one.add(game);
  char last = '\n';
  if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
  return (last == '\n' ? "" : "\n") + one.text();
}

// Every byte, or the file cut back to its old size.
QString write_at_end(int fd, off_t size, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // Interrupted before a byte was written: the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because ftruncate may set errno itself.
      const int error = errno;
      (void)!::ftruncate(fd, size);
      return system_error(error);
    }
    done += std::size_t(n);
  }
  return {};
}

}  // namespace

QString records_path() { return data_file(QStringLiteral("finished-games.txt")); }

RecordsRead load_records(const QString& path) {
  const FileBytes file =
      read_regular_file(QFile::encodeName(path).toStdString(), records_max_bytes);
  RecordsRead read;
  if (file.problem == FileProblem::none) read.records = GameRecords::from_text(file.bytes);
  if (file.problem == FileProblem::none || file.problem == FileProblem::missing) return read;
  read.problem = file.problem;
  read.why = QString::fromLocal8Bit(file.why);
  read.state = RecordsRead::State::left_alone;
  if (file.problem == FileProblem::not_regular) return read;
  read.aside = set_aside(path);
  if (!read.aside.isEmpty()) read.state = RecordsRead::State::set_aside;
  return read;
}

QString append_record(const QString& path, const FinishedGame& game) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // What the name stands for is checked only once it is open, so O_NONBLOCK keeps the open from
  // waiting on a special file and O_NOCTTY from taking a terminal as the controlling one.
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return system_error(errno);
  struct stat st {};
  QString why;
  if (::fstat(fd, &st) != 0) {
    why = system_error(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = QStringLiteral("not a regular file");
  } else {
    const std::string text = added_text(fd, st.st_size, game);
    // The size counts a line end put in front as well, and a file that comes to exactly the limit
    // is still written. Shifting by 20 turns bytes into MiB: 1 << 22 gives 4.
    why = std::size_t(st.st_size) + text.size() > records_max_bytes
              ? QStringLiteral("larger than %1 MiB").arg(records_max_bytes >> 20)
              : write_at_end(fd, st.st_size, text);
  }
  ::close(fd);
  return why;
}
