// The program: one main window on a clock-seeded generator, the platform's message boxes, the
// default printer and the desktop's document handler, ending on the signals that end a session,
// with the player's choices in the platform's settings and the game in progress in the data
// folder.  The command line (src/app/command_line.h) is read before the window opens.  One program
// runs per user: a later start hands its file to it.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "command_line.h"
#include "generator/random_source.h"
#include "io/printing.h"
#include "io/quit_signals.h"
#include "io/records_file.h"
#include "io/settings_store.h"
#include "io/single_instance.h"
#include "ui/about.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

int main(int argc, char* argv[]) {
  if (const int status = answer_without_window(argc, argv); status >= 0) return status;
  QApplication app(argc, argv);
  const WindowCommandLine command_line = read_command_line(QCoreApplication::arguments());
  if (command_line.exit_status >= 0) return command_line.exit_status;
  QCoreApplication::setOrganizationName(QStringLiteral("quenbrel"));
  QCoreApplication::setApplicationName(QStringLiteral("sudoku"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/org.quenbrel.Sudoku.svg")));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quenbrel.Sudoku"));
  const bool force_new = command_line.force_new;
  const QString named_file = command_line.file;
  // A second start hands its file to the running window and ends.
  SingleInstance instance(data_folder());
  const SingleInstance::Role role = instance.start(QDir::currentPath(), named_file);
  if (role == SingleInstance::Role::handed_over) return 0;
  ClockRandom random;
  MessageBoxDialogs dialogs;
  SystemClipboard clipboard;
  DefaultPrinter printer;
  SystemDesktop desktop;
  MainWindow window(dialogs, clipboard, random, printer, desktop);
  dialogs.set_parent(&window);
  QObject::connect(&window, &MainWindow::quit_confirmed, [] { QCoreApplication::exit(0); });
  // Ended from outside, the program ends as when the player quits: a solve under way ends first.
  QuitSignals quit_signals;
  QObject::connect(&quit_signals, &QuitSignals::received, &window, &MainWindow::quit_confirmed);
  QObject::connect(&instance, &SingleInstance::handed, &window, &MainWindow::take_handed);
  window.show();
  SettingsPreferenceStore settings;
  const QString autosave = role == SingleInstance::Role::first ? autosave_path() : QString();
  return run_after_start_up([&] {
    window.start_session(settings, {autosave, records_path()}, force_new, named_file);
  });
}
