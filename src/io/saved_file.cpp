#include "io/saved_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// The mode bits of the file as they are on disk.  QFileInfo adds the User flags, which say what
// the running user may do: as root they would make a read-only file writable.
QFileDevice::Permissions mode_bits(const QFileInfo& file) {
  return file.permissions() &
         ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

}  // namespace

QString save_whole_file(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const QFileInfo old(path);
  if (old.exists() && !file.setPermissions(mode_bits(old))) {
    file.cancelWriting();
    return file.errorString();
  }
  // The write only fills a buffer, and commit does not fail on a buffer that could not be
  // written out: the data must reach the temporary file before it may replace the old one.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return why;
  }
  return file.commit() ? QString() : file.errorString();
}
