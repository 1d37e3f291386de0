#include "io/saved_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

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

// Every byte or the reason why not.  QFileDevice's own write tells no reason when only part of
// the data fits on the disk.
int write_all(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += n;
  }
  return 0;
}

// The target as it stands, its link followed: anything there but a regular file is kept.
bool replaceable(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode);
}

QString failure(SaveFault* fault, SaveFault kind, const QString& why) {
  if (fault != nullptr) *fault = kind;
  return why;
}

}  // namespace

QString save_whole_file(const QString& path, const QByteArray& bytes, SaveFault* fault) {
  if (fault != nullptr) *fault = SaveFault::none;
  if (!replaceable(path))
    return failure(fault, SaveFault::not_regular, QStringLiteral("not a regular file"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return failure(fault, SaveFault::failed, file.errorString());
  keep_mode(path, file);
  const int error = write_all(file.handle(), bytes);
  if (error != 0) {
    file.cancelWriting();
    const bool full = error == ENOSPC || error == EDQUOT;
    return failure(fault, full ? SaveFault::disk_full : SaveFault::failed,
                   QString::fromLocal8Bit(std::strerror(error)));
  }
  if (file.commit()) return {};
  return failure(fault, SaveFault::failed, file.errorString());
}
