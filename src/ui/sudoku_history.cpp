// Undo and redo of the player's moves, the standard shortcuts, and the playing grid's context
// menu.  Undo and redo act on the game's own history, and name its steps.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "engine/techniques.h"
#include "ui/sudoku.h"

namespace {

// The help key when the platform has one that is not taken by the language switch.
QKeySequence free_help_key() {
  for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::HelpContents)) {
    if (key != QKeySequence(Qt::Key_F1) && key != QKeySequence(Qt::Key_F2)) return key;
  }
  return {};
}

}  // namespace

// Buttons and options never keep the keyboard: digits typed after a command reach the grid.
void sudoku::build_actions() {
  for (QWidget* control : std::initializer_list<QWidget*>{
           Command1, Command2, Command6, sauve, Bouton_GO, Command7, Command8, Command4, Command5,
           aide, Command3, Niveau, Check1, Check2, Check3}) {
    control->setFocusPolicy(Qt::NoFocus);
  }
  Command1->setShortcut(QKeySequence::New);
  Command6->setShortcut(QKeySequence::Open);
  sauve->setShortcut(QKeySequence::Save);
  Command4->setShortcut(QKeySequence::Print);
  const QKeySequence quit(QKeySequence::Quit);  // some platforms have no key to quit
  Command3->setShortcut(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
  aide->setShortcut(free_help_key());

  annuler = new QAction(this);
  annuler->setShortcuts(QKeySequence::Undo);
  retablir = new QAction(this);
  retablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                          QKeySequence(Qt::CTRL | Qt::Key_Y)});
  addActions({annuler, retablir});
  connect(annuler, &QAction::triggered, this, [this] {
    if (!solving_) partie_.annule();
  });
  connect(retablir, &QAction::triggered, this, [this] {
    if (!solving_) partie_.retablit();
  });

  // Shown with their keys; the keys themselves are the grid's.
  menu_grille = new QMenu(this);
  menu_grille->addActions({annuler, retablir});
  menu_grille->addSeparator();
  copier = menu_grille->addAction({}, this, [this] { copy_rows(); });
  copier->setShortcut(QKeySequence::Copy);
  coller = menu_grille->addAction({}, this, [this] { colle_grille(); });
  coller->setShortcut(QKeySequence::Paste);
  tout_selectionner = menu_grille->addAction({}, this, [this] { select_all(); });
  tout_selectionner->setShortcut(QKeySequence::SelectAll);
  menu_grille->addSeparator();
  effacer_marques = menu_grille->addAction(
      {}, this, [this] { partie_.efface_marques(partie_.courante(), partie_.fin_selection()); });
  effacer_toutes_marques = menu_grille->addAction({}, this, [this] {
    partie_.efface_marques({0, 0}, {8, 8});
  });
  remplir_marques = menu_grille->addAction({}, this, [this] { partie_.remplit_marques(); });
  nettoyer_marques = menu_grille->addAction(QString());
  menu_grille->addSeparator();
  ouvrir_journal = menu_grille->addAction({}, this, [this] { show_journal(); });
  ouvrir_journal->setShortcut(QKeySequence(Qt::Key_F3));
  action_petit_indice = menu_grille->addAction({}, this, [this] { nudge(); });
  action_petit_indice->setShortcut(QKeySequence(Qt::Key_F5));
  build_practice_menu();
  nettoyer_marques->setCheckable(true);
  connect(nettoyer_marques, &QAction::toggled, this,
          [this](bool on) { partie_.set_nettoyage_auto(on); });
  build_paper_actions();
  build_compose();
  MSF->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(MSF, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_grille->popup(MSF->viewport()->mapToGlobal(at)); });
}

void sudoku::translate_actions() {
  const auto text = [this](Texte key) { return qtext(messages()[key]); };
  show_history_labels();
  copier->setText(text(Texte::menu_copier));
  coller->setText(text(Texte::menu_coller));
  tout_selectionner->setText(text(Texte::menu_tout_selectionner));
  effacer_marques->setText(text(Texte::menu_effacer_marques));
  effacer_toutes_marques->setText(text(Texte::menu_effacer_toutes_marques));
  remplir_marques->setText(text(Texte::menu_remplir_marques));
  nettoyer_marques->setText(text(Texte::menu_nettoyer_marques));
  ouvrir_journal->setText(text(Texte::journal_titre));
  action_petit_indice->setText(text(Texte::petit_indice));
  menu_entrainement->setTitle(text(Texte::entrainement));
  translate_paper_actions();
  translate_compose();
  for (QAction* action : menu_entrainement->actions())
    action->setText(qtext(technique_name(action->data().toString().toStdString(), langue())));
}

// One entry per technique, in the chain's order, named as the journal names it.
void sudoku::build_practice_menu() {
  menu_entrainement = menu_grille->addMenu(QString());
  for (std::string_view technique : chain_techniques()) {
    QAction* action =
        menu_entrainement->addAction({}, this, [this, technique] { practise(technique); });
    action->setData(qtext(technique));
  }
}

// The menu key opens the menu at the current cell.
void sudoku::show_grid_menu() {
  const Cellule here = partie_.courante();
  const QRect cell = MSF->visualRect(MSF->model()->index(here.row, here.col));
  menu_grille->popup(MSF->viewport()->mapToGlobal(cell.center()));
}

void sudoku::forget_history() {
  partie_.forget_history();
  show_history_labels();
}

// Undo and redo name the move they take back or play again.
void sudoku::show_history_labels() {
  const bool fr = langue() == Langue::fr;
  const auto label = [this, fr](QAction* action, Texte verb, const Libelle* move) {
    action->setEnabled(move != nullptr);
    QString text = qtext(messages()[verb]);
    if (move) text += qtext(messages()[Texte::separateur_coup]) + qtext(fr ? move->fr : move->en);
    action->setText(text);
  };
  label(annuler, Texte::menu_annuler, partie_.historique().a_annuler());
  label(retablir, Texte::menu_retablir, partie_.historique().a_retablir());
}
