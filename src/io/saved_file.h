// Saving a file whole or not at all, for every file the program writes.
#pragma once

#include <QByteArray>
#include <QString>

enum class SaveFault { none, disk_full, not_regular, failed };

// Writes `bytes` to `path` through a temporary file that replaces it only once everything is
// written: a failed save (a full disk, a folder that cannot be written) leaves the old file as it
// was.  A replaced file keeps its permission bits.  Only a regular file is replaced: a device, a
// FIFO, a socket or a folder under the name is refused and left as it is; a symbolic link is
// written through to its target.  Returns an empty text when saved, else why not; `fault` tells
// which kind of failure it was.
QString save_whole_file(const QString& path, const QByteArray& bytes, SaveFault* fault = nullptr);
