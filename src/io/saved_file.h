// Saving a file whole or not at all, for every file the program writes.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` through a temporary file that replaces it only once everything is
// written: a failed save (a full disk, a folder that cannot be written) leaves the old file as it
// was.  A replaced file keeps its permission bits.  Returns an empty text when saved, else why not;
// `disk_full` tells when the disk had no room for it.
QString save_whole_file(const QString& path, const QByteArray& bytes, bool* disk_full = nullptr);
