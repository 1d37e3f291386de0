// A puzzle of the player's own, typed in from a paper or a book, or pasted: the grid is emptied,
// the digits typed are its clues, the rating line tells at once whether they have no solution,
// one or several, and Play makes them the game's puzzle.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "ui/sudoku.h"

void sudoku::build_compose() {
  composer = new QAction(this);
  connect(composer, &QAction::triggered, this, &sudoku::compose);
  jouer_composee = new QAction(this);
  connect(jouer_composee, &QAction::triggered, this, &sudoku::play_composed);
  menu_grille->insertActions(ouvrir_journal, {composer, jouer_composee});
  menu_grille->insertSeparator(ouvrir_journal);
  bouton_jouer = new QPushButton(this);
  bouton_jouer->setFocusPolicy(Qt::NoFocus);
  bouton_jouer->hide();
  connect(bouton_jouer, &QPushButton::clicked, this, &sudoku::play_composed);
}

void sudoku::translate_compose() {
  composer->setText(qtext(messages()[Texte::menu_composer]));
  jouer_composee->setText(qtext(messages()[Texte::jouer_composee]));
  bouton_jouer->setText(jouer_composee->text());
}

void sudoku::compose() {
  if (solving_) return;
  partie_.compose();
  new_game_started();
  active();
  MSF->setFocus();
}

void sudoku::play_composed() {
  if (solving_ || !partie_.play_composed()) return;
  new_game_started();
  active();
  MSF->setFocus();
}

// While the player types a puzzle, the rating line and the Play button follow every digit.
void sudoku::show_composing() {
  const bool composing = partie_.composing();
  const bool playable = composing && partie_.composed_solutions() == 1;
  bouton_jouer->setVisible(composing);
  bouton_jouer->setEnabled(playable);
  jouer_composee->setVisible(composing);
  jouer_composee->setEnabled(playable);
  if (composing) show_rating();
}
