// The window's command line: --new, --help, --version and at most one grid or game file, after
// Qt's own options (-platform, -session, ...) are taken out by the application.
#pragma once

#include <QString>
#include <QStringList>

struct WindowCommandLine {
  bool force_new = false;  // --new: a new puzzle even when a game was left unfinished
  QString file;            // the grid or game file to open; empty for none
  // Set when the command line was answered on its own (--help, --version) or is wrong: the
  // program ends at once with this status, what it had to say printed.
  int exit_status = -1;
};

// `arguments` as QCoreApplication gives them, the program's name first.
WindowCommandLine read_command_line(const QStringList& arguments);

// --help or --version in argv: answered before the application opens a display, the exit
// status returned; else -1.
int answer_without_window(int argc, char* argv[]);
