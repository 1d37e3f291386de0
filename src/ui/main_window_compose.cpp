// A puzzle of the player's own, typed in from a paper or a book, or pasted: the grid is emptied,
// the digits typed are its clues, the rating line tells at once whether they have no solution,
// one or several, and Play makes them the game's puzzle.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "ui/main_window.h"

void MainWindow::build_compose() {
  compose_action = new QAction(this);
  connect(compose_action, &QAction::triggered, this, &MainWindow::compose);
  play_composed_action = new QAction(this);
  connect(play_composed_action, &QAction::triggered, this, &MainWindow::play_composed);
  grid_menu->insertActions(journal_action, {compose_action, play_composed_action});
  grid_menu->insertSeparator(journal_action);
  play_button = new QPushButton(this);
  play_button->setFocusPolicy(Qt::NoFocus);
  play_button->hide();
  connect(play_button, &QPushButton::clicked, this, &MainWindow::play_composed);
}

void MainWindow::translate_compose() {
  compose_action->setText(qtext(messages()[TextKey::menu_compose]));
  play_composed_action->setText(qtext(messages()[TextKey::play_composed_action]));
  play_button->setText(play_composed_action->text());
}

void MainWindow::compose() {
  if (solving_) return;
  game_.compose();
  new_game_started();
  show_puzzle_commands();
  playing_view->setFocus();
}

void MainWindow::play_composed() {
  if (solving_ || !game_.play_composed()) return;
  new_game_started();
  show_puzzle_commands();
  playing_view->setFocus();
}

// While the player types a puzzle, the rating line and the Play button follow every digit.
void MainWindow::show_composing() {
  const bool composing = game_.composing();
  const bool playable = composing && game_.composed_solutions() == 1;
  play_button->setVisible(composing);
  play_button->setEnabled(playable);
  play_composed_action->setVisible(composing);
  play_composed_action->setEnabled(playable);
  if (composing) show_rating();
}
