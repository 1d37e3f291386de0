// The program: one main window on a clock-seeded generator, the platform's message boxes, the
// default printer and the desktop's document handler, ending on the signals that end a session.
#include <QApplication>
#include <QIcon>

#include "generator/random_source.h"
#include "io/printing.h"
#include "io/quit_signals.h"
#include "ui/about.h"
#include "ui/dialogs.h"
#include "ui/sudoku.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/org.quenbrel.Sudoku.svg")));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quenbrel.Sudoku"));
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
  fenetre.show();
  fenetre.ouvre_ligne_de_commande(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
  return QApplication::exec();
}
