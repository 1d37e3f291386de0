// The playing grid's keys, the rule check, verification against the solution and the clue count.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include "ui/sudoku.h"

namespace {

const QString kEmpty = QStringLiteral(" ");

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
  if (key == Qt::Key_C && ctrl_only) {
    copy_rows();
  } else if (key == Qt::Key_A && ctrl_only) {
    select_all();
  } else if (key == Qt::Key_V && ctrl_only) {
    colle_grille();
  } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
    clear_range();
  } else if (const int digit = digit_of(event); digit != 0) {
    enter_digit(digit);
  } else if (moves_the_cell(key)) {
    MSF->setFocus();
    return false;
  }
  MSF->setFocus();
  return true;
}

// Whole rows from the current cell's row down to the selection's end row, whatever columns.
void sudoku::copy_rows() {
  QString text;
  for (int r = MSF->current().row; r <= MSF->selection_end().row; ++r) {
    QStringList cells;
    for (int c = 0; c < 9; ++c) cells << MSF->text(r, c);
    text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  }
  clipboard_.set_text(text);
  MSF->redraw();
  trace_ligne();
}

// Selects only: the clipboard keeps what the player copied, here or elsewhere.
void sudoku::select_all() {
  MSF->select_range({0, 0}, {8, 8});
  MSF->redraw();
  trace_ligne();
}

void sudoku::clear_range() {
  const Cellule from = MSF->current();
  const Cellule to = MSF->selection_end();
  {
    const GridView::Batch hidden(*MSF);
    for (int r = from.row; r <= to.row; ++r) {
      for (int c = from.col; c <= to.col; ++c) {
        MSF->set_current(r, c);
        if (protege_grille && MSF->background(r, c) != Qt::white) continue;
        MSF->set_text(r, c, kEmpty);
      }
    }
  }
  MSF->set_current(from.row, from.col);
  maj_indices();
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
}

// The colours go to the current cell, the digit to the selection's end.  Both must be open to
// the player, so that a range ending on a protected clue cannot overwrite it.
void sudoku::enter_digit(int digit) {
  const Cellule here = MSF->current();
  const Cellule end = MSF->selection_end();
  const auto writable = [this](Cellule cell) {
    return !protege_grille || MSF->background(cell.row, cell.col) == Qt::white;
  };
  if (writable(here) && writable(end)) {
    MSF->set_text_colour(here.row, here.col, qcolour(couleur::vert));
    MSF->set_background(here.row, here.col, Qt::white);
    const QString text = QString::number(digit);
    MSF->set_text(end.row, end.col, text);
    Lire_Grille_Initiale(end.row, end.col);
    verify_valide();
    const int k = 9 * end.row + end.col;
    if (verif_continue && grille_valide && k < chaine_solution.size()) {
      const Cellule now = MSF->current();
      const Rgb colour = chaine_solution.mid(k, 1) == text ? couleur::vert : couleur::rouge;
      MSF->set_text_colour(now.row, now.col, qcolour(colour));
    }
  }
  maj_indices();
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
}

void sudoku::Lire_Grille_Initiale(int row, int col) {
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const int v = valeur_texte(MSF->text(r - 1, c - 1).toStdString());
      grille_initiale(r, c) = v;
      resGrille(r, c) = v;
    }
  }
  active();
  for_each_conflict([&] {
    MSF->set_current(row, col);
    MSF->set_text_colour(row, col, qcolour(couleur::rouge));
  });
}

// Checks every filled cell of resGrille, rows outer, without stopping at the first conflict.
void sudoku::for_each_conflict(const std::function<void()>& on_conflict) {
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      if (resGrille(r, c) == 0) continue;
      ligne_case = r;
      colonne_case = c;
      if (Valide()) continue;
      on_conflict();
      normal_pointer();
    }
  }
}

// Every comparison is made, without stopping at the first conflict.
bool sudoku::Valide() {
  const int l = ligne_case, c = colonne_case, v = resGrille(l, c);
  bool ok = true;
  for (int k = 1; k <= 9; ++k) {
    if (k != c && resGrille(l, k) == v) ok = false;
    if (k != l && resGrille(k, c) == v) ok = false;
  }
  const int l1 = 3 * ((l - 1) / 3) + 1, c1 = 3 * ((c - 1) / 3) + 1;
  for (int a = l1; a < l1 + 3; ++a) {
    for (int b = c1; b < c1 + 3; ++b) {
      if (a != l && b != c && resGrille(a, b) == v) ok = false;
    }
  }
  return ok;
}

void sudoku::verify_valide() {
  grille_valide = true;
  for_each_conflict([this] { grille_valide = false; });
}

void sudoku::Extraire_Ligne_Colonne() {
  ligne_case = (num_case - 1) / 9 + 1;
  colonne_case = num_case % 9 == 0 ? 9 : num_case % 9;
}

// Counts every cell that is not the single blank, so an empty text counts as filled.
void sudoku::maj_indices() {
  int count = 0;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) count += MSF->text(r, c) != kEmpty ? 1 : 0;
  }
  set_clue_count(count);
  if (count != 81) return;
  verify_valide();
  message(messages_[grille_valide ? 14 : 13], Icone::exclamation, Boutons::ok);
  MSF->redraw();
  trace_ligne();
}

void sudoku::Check1_Click() { verif_continue = Check1->isChecked(); }
void sudoku::Check3_Click() { protege_grille = Check3->isChecked(); }

void sudoku::Command7_Click() { essai(); }

// With no known solution there is nothing to compare with, and no digit is marked wrong.
void sudoku::essai() {
  if (chaine_solution.isEmpty()) return;
  {
    const GridView::Batch hidden(*MSF);
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        MSF->set_current(r, c);
        Rgb colour = couleur::rouge;
        if (chaine_solution.mid(9 * r + c, 1) == MSF->text(r, c)) {
          colour = MSF->background(r, c) == Qt::white ? couleur::vert : couleur::noir;
        }
        MSF->set_text_colour(r, c, qcolour(colour));
      }
    }
  }
  MSF->redraw();
  trace_ligne();
}

void sudoku::normal_pointer() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}
