// The hint journal's window: the puzzle's rating, then one line per step of the game's hint runs,
// newest at the bottom, over a list model of the game's journal, and the nudge's button.
// Choosing a line asks the main window to show that step again.
#pragma once

#include <QAbstractListModel>
#include <QWidget>
#include <cstddef>

#include "game/game_model.h"

class QLabel;
class QListView;
class QPushButton;

// The journal's steps as lines in the game's language: a step found again is told as such and
// greyed, a step of the technique practised is bold on the pattern's green.
class JournalModel : public QAbstractListModel {
  Q_OBJECT

 public:
  JournalModel(const GameModel& game, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The journal changed: new steps are added at the bottom, a journal begun again replaces
  // every line; in another language every line is told again.
  void follow_journal();
  void follow_language();

 private:
  const GameModel& game_;
  std::size_t shown_ = 0;
  std::size_t restarts_ = 0;
};

class JournalWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own over the parent, hidden until shown, that never blocks the parent.
  JournalWindow(const GameModel& game, QWidget* parent);

  QLabel* note;  // the puzzle's rating
  QListView* lines_view;
  QPushButton* nudge_button;
  QPushButton* export_button;  // the walkthrough of the puzzle, as a PDF
  JournalModel* model() const { return model_; }
  // The rating and the button in the game's language.
  void show_texts();

 signals:
  void step_chosen(int index);
  void nudge_asked();
  void export_asked();

 private:
  const GameModel& game_;
  JournalModel* model_;
};
