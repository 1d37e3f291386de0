// The hint journal's window: one line per step of the game's hint runs, newest at the bottom.
// Choosing a line asks the main window to show that step again.
#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

class JournalWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own over the parent, hidden until shown, that never blocks the parent.
  explicit JournalWindow(QWidget* parent);

  QListWidget* lignes;
  QPushButton* exporter;  // the walkthrough of the puzzle, as a PDF

  // The lines as they stand: new lines at the bottom are shown, scrolled to; lines that changed
  // (another language, a new game) replace the whole list.
  void set_lines(const QStringList& lines);

 signals:
  void step_chosen(int index);
  void export_asked();
};
