// The playing grid's keys, the rule check, verification against the solution and the clue count.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include "io/grid_file.h"
#include "ui/sudoku.h"

namespace {

// The digit of a main-keyboard or keypad key 1 to 9, whatever the shift state, else 0.  On X11
// and Wayland the top-row keys are also known by their key codes 10 to 18, so that a layout
// whose unshifted top row gives other characters still types digits there.
int digit_of(const QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
  const QString platform = QGuiApplication::platformName();
  const bool evdev =
      platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
  const quint32 code = event->nativeScanCode();
  if (evdev && !(event->modifiers() & Qt::KeypadModifier) && code >= 10 && code <= 18) {
    return int(code) - 9;
  }
  return 0;
}

bool moves_the_cell(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Every key gives the focus back to the grid; the cursor keys then move the current cell.
bool sudoku::MSF_KeyDown(QKeyEvent* event) {
  const bool ctrl_only = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  const int key = event->key();
  if (const int digit = digit_of(event); digit != 0 && ctrl_only) {
    play_move([this, digit] { toggle_mark(digit); });
  } else if (key == Qt::Key_C && ctrl_only) {
    copy_rows();
  } else if (key == Qt::Key_A && ctrl_only) {
    select_all();
  } else if (key == Qt::Key_V && ctrl_only) {
    colle_grille();
  } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
    play_move([this] { clear_range(); });
  } else if (const int digit = digit_of(event); digit != 0) {
    play_move([this, digit] { enter_digit(digit); });
  } else if (key == Qt::Key_Menu) {
    show_grid_menu();
  } else if (moves_the_cell(key)) {
    MSF->setFocus();
    return false;
  }
  MSF->setFocus();
  return true;
}

// Whole rows from the current cell's row down to the selection's end row, whatever columns.
void sudoku::copy_rows() {
  const QString text =
      qtext(copied_rows(partie_.grid(), partie_.courante().row, partie_.fin_selection().row));
  clipboard_.set_text(text);
  MSF->redraw();
  trace_ligne();
}

// Selects only: the clipboard keeps what the player copied, here or elsewhere.
void sudoku::select_all() {
  partie_.select({0, 0}, {8, 8});
  MSF->redraw();
  trace_ligne();
}

// A protected clue stays; without protection a cleared clue keeps its colour.
void sudoku::clear_range() {
  const Cellule from = partie_.courante();
  const Cellule to = partie_.fin_selection();
  for (int r = from.row; r <= to.row; ++r) {
    for (int c = from.col; c <= to.col; ++c) {
      CaseJeu& x = partie_.cell(r, c);
      if (partie_.protege_grille && x.indice) continue;
      x.chiffre = 0;
      x.origine = Origine::aucune;
    }
  }
  partie_.colore_selon_regle();
  partie_.select(from);
  maj_indices();
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
}

// The colours go to the current cell, the digit to the selection's end.  Both must be open to
// the player, so that a range ending on a protected clue cannot overwrite it.
void sudoku::enter_digit(int digit) {
  const Cellule here = partie_.courante();
  const Cellule end = partie_.fin_selection();
  const auto writable = [this](Cellule cell) {
    return !partie_.protege_grille || !partie_.cell(cell.row, cell.col).indice;
  };
  if (writable(here) && writable(end)) {
    partie_.cell(here.row, here.col).indice = false;
    CaseJeu& typed = partie_.cell(end.row, end.col);
    typed.chiffre = digit;
    typed.origine = Origine::joueur;
    partie_.efface_marques_voisines(end.row, end.col);
    Lire_Grille_Initiale(end.row, end.col);
  }
  maj_indices();
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
}

// Every digit shows at once whether it breaks the rule in force; no colour outlives its cause.
// A pencil mark in the empty cell where digits go.
void sudoku::toggle_mark(int digit) {
  const Cellule end = partie_.fin_selection();
  CaseJeu& x = partie_.cell(end.row, end.col);
  if (x.chiffre != 0) return;
  x.marques ^= std::uint16_t(1u << digit);
  trace_ligne();
}

void sudoku::Lire_Grille_Initiale(int, int) {
  active();
  partie_.colore_selon_regle();
}

void sudoku::verify_valide() { grille_valide = sans_conflit(partie_.digits()); }

// Counts every filled cell.
void sudoku::maj_indices() {
  const int count = partie_.filled_count();
  set_clue_count(count);
  if (count != 81) return;
  verify_valide();
  message(messages()[grille_valide ? Texte::terminee : Texte::impossible], Icone::exclamation,
          Boutons::ok);
  MSF->redraw();
  trace_ligne();
}

void sudoku::Check1_Click() { partie_.verif_continue = Check1->isChecked(); }
void sudoku::Check3_Click() { partie_.protege_grille = Check3->isChecked(); }

void sudoku::Command7_Click() { essai(); }

// With no known solution there is nothing to compare with, and no digit is marked wrong.  When
// every digit is right the player is told so, since no colour changes then.
void sudoku::essai() {
  const std::string& solution = partie_.chaine_solution;
  if (solution.empty()) return;
  bool all_right = true;
  for (int k = 0; k < 81; ++k) {
    CaseJeu& x = partie_.cell(k / 9, k % 9);
    const bool right = std::size_t(k) < solution.size() && x.chiffre != 0 &&
                       solution[std::size_t(k)] == char('0' + x.chiffre);
    x.encre = !right ? Encre::rouge : x.indice ? Encre::noir : Encre::vert;
    if (x.chiffre != 0 && !right) all_right = false;
  }
  partie_.select({8, 8});
  MSF->redraw();
  trace_ligne();
  if (!all_right) return;
  message_box(langue() == QStringLiteral("Fr") ? QStringLiteral("Tous les chiffres sont justes.")
                                               : QStringLiteral("Every digit is right."),
              Icone::aucune);
}

void sudoku::normal_pointer() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}
