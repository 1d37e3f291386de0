// The hint journal's window: one line per step of the game's hint runs, newest at the bottom,
// over a list model of the game's journal.  Choosing a line asks the main window to show that
// step again.
#pragma once

#include <QAbstractListModel>
#include <QWidget>
#include <cstddef>

#include "game/game_model.h"

class QListView;

// The journal's steps as lines in the game's language.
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

  QListView* lignes;
  JournalModel* model() const { return model_; }

 signals:
  void step_chosen(int index);

 private:
  JournalModel* model_;
};
