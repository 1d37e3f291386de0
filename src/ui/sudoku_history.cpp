// Undo and redo of the player's moves, the standard shortcuts, and the playing grid's context
// menu.  A move is kept as the game before and after it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QUndoCommand>

#include "ui/sudoku.h"

namespace {

class Coup : public QUndoCommand {
 public:
  Coup(sudoku& window, GameModel::Etat avant, GameModel::Etat apres)
      : window_(window), avant_(std::move(avant)), apres_(std::move(apres)) {}

  void undo() override { window_.restore(avant_); }
  // The move is already played when it is pushed.
  void redo() override {
    if (played_) window_.restore(apres_);
    played_ = true;
  }

 private:
  sudoku& window_;
  GameModel::Etat avant_, apres_;
  bool played_ = false;
};

struct MenuTexts {
  const char *undo, *redo, *copy, *paste, *select_all;
  const char *clear_marks, *clear_all_marks, *fill_marks, *clean_marks;
};
constexpr MenuTexts kFrench{"Annuler",
                            "Rétablir",
                            "Copier",
                            "Coller",
                            "Tout sélectionner",
                            "Effacer les marques des cases choisies",
                            "Effacer toutes les marques",
                            "Remplir les marques avec les candidats",
                            "Retirer les marques d'un chiffre placé"};
constexpr MenuTexts kEnglish{"Undo",
                             "Redo",
                             "Copy",
                             "Paste",
                             "Select all",
                             "Clear the marks of the selected cells",
                             "Clear all marks",
                             "Fill the marks with the candidates",
                             "Remove a placed digit's marks"};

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
    if (!solving_) historique_.undo();
  });
  connect(retablir, &QAction::triggered, this, [this] {
    if (!solving_) historique_.redo();
  });
  connect(&historique_, &QUndoStack::canUndoChanged, annuler, &QAction::setEnabled);
  connect(&historique_, &QUndoStack::canRedoChanged, retablir, &QAction::setEnabled);
  annuler->setEnabled(false);
  retablir->setEnabled(false);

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
  effacer_marques = menu_grille->addAction({}, this, [this] {
    play_move([this] { clear_marks(partie_.courante(), partie_.fin_selection()); });
  });
  effacer_toutes_marques = menu_grille->addAction(
      {}, this, [this] { play_move([this] { clear_marks({0, 0}, {8, 8}); }); });
  remplir_marques =
      menu_grille->addAction({}, this, [this] { play_move([this] { fill_marks(); }); });
  nettoyer_marques = menu_grille->addAction(QString());
  menu_grille->addSeparator();
  ouvrir_journal = menu_grille->addAction({}, this, [this] { show_journal(); });
  ouvrir_journal->setShortcut(QKeySequence(Qt::Key_F3));
  nettoyer_marques->setCheckable(true);
  connect(nettoyer_marques, &QAction::toggled, this,
          [this](bool on) { partie_.nettoyage_auto = on; });
  MSF->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(MSF, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_grille->popup(MSF->viewport()->mapToGlobal(at)); });
}

void sudoku::translate_actions(bool french) {
  const MenuTexts& t = french ? kFrench : kEnglish;
  annuler->setText(QString::fromUtf8(t.undo));
  retablir->setText(QString::fromUtf8(t.redo));
  copier->setText(QString::fromUtf8(t.copy));
  coller->setText(QString::fromUtf8(t.paste));
  tout_selectionner->setText(QString::fromUtf8(t.select_all));
  effacer_marques->setText(QString::fromUtf8(t.clear_marks));
  effacer_toutes_marques->setText(QString::fromUtf8(t.clear_all_marks));
  remplir_marques->setText(QString::fromUtf8(t.fill_marks));
  nettoyer_marques->setText(QString::fromUtf8(t.clean_marks));
  ouvrir_journal->setText(qtext(journal_title(french ? "Fr" : "En")));
}

// The menu key opens the menu at the current cell.
void sudoku::show_grid_menu() {
  const Cellule here = partie_.courante();
  const QRect cell = MSF->visualRect(MSF->model()->index(here.row, here.col));
  menu_grille->popup(MSF->viewport()->mapToGlobal(cell.center()));
}

// A move made while a new game started (during a solve) belongs to no history.
void sudoku::play_move(const std::function<void()>& change) {
  const GameModel::Etat before = partie_.etat();
  const int epoch = history_epoch_;
  change();
  if (epoch == history_epoch_) push_move(before);
}

void sudoku::push_move(const GameModel::Etat& before) {
  if (partie_.etat() != before) historique_.push(new Coup(*this, before, partie_.etat()));
}

void sudoku::fresh_history() {
  historique_.clear();
  ++history_epoch_;
}

// Each accepted hint is a move of its own.
void sudoku::suggestion_placee() {
  partie_.colore_selon_regle();
  push_move(hint_start_);
  hint_start_ = partie_.etat();
}

void sudoku::restore(const GameModel::Etat& etat) {
  partie_.restore(etat);
  set_clue_count(partie_.filled_count());
  actualise_possibles();
  trace_ligne();
  MSF->setFocus();
}

// The rectangle between the two cells, whichever way it was selected.
void sudoku::clear_marks(Cellule from, Cellule to) {
  for (int r = std::min(from.row, to.row); r <= std::max(from.row, to.row); ++r) {
    for (int c = std::min(from.col, to.col); c <= std::max(from.col, to.col); ++c) {
      partie_.cell(r, c).marques = 0;
    }
  }
  trace_ligne();
}

// Every empty cell marked with its candidates as the rules leave them, for the player to cross
// out.
void sudoku::fill_marks() {
  actualise_possibles();
  for (int k = 0; k < 81; ++k) {
    CaseJeu& x = partie_.cell(k / 9, k % 9);
    if (x.chiffre == 0) x.marques = std::uint16_t(moteur_.possibles.flags(k / 9 + 1, k % 9 + 1));
  }
  trace_ligne();
}
