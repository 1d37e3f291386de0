// The program: one main window on a clock-seeded generator, the platform's message boxes, the
// default printer and the desktop's document handler, ending on the signals that end a session,
// with the player's choices in the platform's settings and the game in progress in the data
// folder.  `--new` starts on a new puzzle even when a game was left unfinished.  One program runs
// per user: a later start hands its file to it.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "generator/random_source.h"
#include "io/printing.h"
#include "io/quit_signals.h"
#include "io/records_file.h"
#include "io/settings_store.h"
#include "io/single_instance.h"
#include "ui/about.h"
#include "ui/dialogs.h"
#include "ui/start_up.h"
#include "ui/sudoku.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("quenbrel"));
  QCoreApplication::setApplicationName(QStringLiteral("sudoku"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/org.quenbrel.Sudoku.svg")));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quenbrel.Sudoku"));
  QStringList arguments = QCoreApplication::arguments().mid(1);
  const bool force_new = arguments.removeAll(QStringLiteral("--new")) > 0;
  const QString named_file = arguments.join(QLatin1Char(' '));
  // A second start hands its file to the running window and ends.
  SingleInstance instance(data_folder());
  const SingleInstance::Role role = instance.start(QDir::currentPath(), named_file);
  if (role == SingleInstance::Role::handed_over) return 0;
  ClockRandom hasard;
  MessageBoxDialogs dialogs;
  SystemClipboard clipboard;
  DefaultPrinter printer;
  SystemDesktop desktop;
  sudoku fenetre(dialogs, clipboard, hasard, printer, desktop);
  dialogs.set_parent(&fenetre);
  QObject::connect(&fenetre, &sudoku::fin_programme, [] { QCoreApplication::exit(0); });
  // Ended from outside, the program ends as when the player quits: a solve under way ends first.
  QuitSignals quit_signals;
  QObject::connect(&quit_signals, &QuitSignals::received, &fenetre, &sudoku::fin_programme);
  QObject::connect(&instance, &SingleInstance::handed, &fenetre, &sudoku::take_handed);
  fenetre.show();
  SettingsPreferenceStore settings;
  const QString autosave = role == SingleInstance::Role::first ? autosave_path() : QString();
  return run_after_start_up([&] {
    fenetre.start_session(settings, {autosave, records_path()}, force_new, named_file);
  });
}
