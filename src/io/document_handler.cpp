/*
 * Answers whether a program is installed for a MIME type, from the files that freedesktop.org
 * desktops keep. The search goes from the mimeinfo.cache files to the mimeapps.list files, then to
 * the desktop entries themselves, and stops at the first match. In the first two, an id counts
 * only when its desktop file still exists. On other platforms the answer is true without a search.
 */
#include "io/document_handler.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringList>

namespace {

QStringList application_folders() {
  return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

bool application_exists(const QString& desktop_id) {
  // The ";" that ends a list leaves an empty id after the split; without this test it would name
  // the folder itself, which may well exist.
  if (desktop_id.isEmpty()) return false;
  // A desktop id "vendor-app.desktop" may also stand for "vendor/app.desktop".
  const QString nested = QString(desktop_id).replace(QLatin1Char('-'), QLatin1Char('/'));
  for (const QString& folder : application_folders()) {
    if (QFileInfo::exists(folder + QLatin1Char('/') + desktop_id) ||
        QFileInfo::exists(folder + QLatin1Char('/') + nested)) {
      return true;
    }
  }
  return false;
}

// The lines "type=a.desktop;b.desktop;" of the files named, in the sections given (any section
// when none is), that name an application still installed.
bool listed(const QStringList& files, const QStringList& sections, const QString& mime_type) {
  // With the "=" in the key, a type whose name merely begins the same does not match.
  const QByteArray key = mime_type.toUtf8() + '=';
  for (const QString& path : files) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    bool in_section = sections.isEmpty();
    while (!file.atEnd()) {
      const QByteArray line = file.readLine().trimmed();
      // Each header line opens or closes the section, so lines before the first one are passed
      // over when sections are given.
      if (line.startsWith('['))
        in_section = sections.isEmpty() || sections.contains(QString::fromUtf8(line));
      if (!in_section || !line.startsWith(key)) continue;
      for (const QByteArray& id : line.mid(key.size()).split(';')) {
        if (application_exists(QString::fromUtf8(id.trimmed()))) return true;
      }
    }
  }
  return false;
}

// An application whose desktop entry declares the type.
bool declared(const QString& mime_type) {
  for (const QString& folder : application_folders()) {
    QDirIterator entries(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
      QFile file(entries.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.startsWith("MimeType=")) continue;
        // Whole entries are compared, so "text/x" is not found in "text/xml".
        if (line.mid(9).split(';').contains(mime_type.toUtf8())) return true;
      }
    }
  }
  return false;
}

}  // namespace

bool has_document_handler(const QString& mime_type) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  QStringList caches, associations;
  for (const QString& folder : application_folders()) {
    caches << folder + QStringLiteral("/mimeinfo.cache");
    associations << folder + QStringLiteral("/mimeapps.list");
  }
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    associations << folder + QStringLiteral("/mimeapps.list");
  }
  // An id under another heading, such as "[Removed Associations]", does not count here.
  const QStringList chosen = {QStringLiteral("[Default Applications]"),
                              QStringLiteral("[Added Associations]")};
  return listed(caches, {}, mime_type) || listed(associations, chosen, mime_type) ||
         declared(mime_type);
#else
  Q_UNUSED(mime_type);
  return true;
#endif
}

bool has_handler_for_file(const QString& path) {
  return has_document_handler(QMimeDatabase().mimeTypeForFile(path).name());
}
