// Whether the desktop has a program for a kind of document.  The desktop's opener reports
// success as soon as it starts, and then fails on its own when nothing handles the document:
// asking first lets the program say so.
#pragma once

#include <QString>

// True when some installed application, by the freedesktop.org rules, opens documents of
// `mime_type` (also where those rules do not apply: the platform's opener then decides).
bool has_document_handler(const QString& mime_type);

// The same for the type of the file at `path`.
bool has_handler_for_file(const QString& path);
