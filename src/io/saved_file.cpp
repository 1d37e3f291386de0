#include "io/saved_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QSaveFile>

namespace {

// The replaced file's mode goes to the new one.  Qt's own copy adds the running user's rights,
// which as root make a read-only file writable.  Where modes cannot be set (a FAT stick), the
// file is saved all the same.
void keep_mode(const QString& path, const QSaveFile& file) {
  struct stat old {};
  if (::stat(QFile::encodeName(path).constData(), &old) == 0) {
    ::fchmod(file.handle(), old.st_mode & 0777);
  }
}

}  // namespace

QString save_whole_file(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  keep_mode(path, file);
  // The write only fills a buffer, and commit does not fail on a buffer that could not be
  // written out: the data must reach the temporary file before it may replace the old one.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return why;
  }
  return file.commit() ? QString() : file.errorString();
}
