// The program: one main window on a clock-seeded generator and the platform's message boxes.
#include <QApplication>
#include <QIcon>

#include "generator/random_source.h"
#include "ui/dialogs.h"
#include "ui/sudoku.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/new.svg")));
  ClockRandom hasard;
  MessageBoxDialogs dialogs;
  SystemClipboard clipboard;
  sudoku fenetre(dialogs, clipboard, hasard);
  dialogs.set_parent(&fenetre);
  QObject::connect(&fenetre, &sudoku::fin_programme, [] { QCoreApplication::exit(0); });
  fenetre.show();
  return QApplication::exec();
}
