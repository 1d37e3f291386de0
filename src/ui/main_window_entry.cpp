// The playing grid's keys, the rule check, verification against the solution and the clue count.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include "io/grid_file.h"
#include "ui/main_window.h"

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

// Every key gives the focus back to the grid; the cursor keys then move the current cell.  While
// the game is paused the grid is hidden, and its keys do nothing (P resumes, as a shortcut).
bool MainWindow::playing_view_key(QKeyEvent* event) {
  if (paused()) return true;
  const bool ctrl_only = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  const int key = event->key();
  if (const int digit = digit_of(event); digit != 0 && ctrl_only) {
    game_.toggle_mark(digit);
  } else if (key == Qt::Key_C && ctrl_only) {
    copy_rows();
  } else if (key == Qt::Key_A && ctrl_only) {
    select_all();
  } else if (key == Qt::Key_V && ctrl_only) {
    paste_grid();
  } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
    game_.clear_selection();
  } else if (const int digit = digit_of(event); digit != 0) {
    game_.type_digit(digit);
  } else if (key == Qt::Key_Menu) {
    show_grid_menu();
  } else if (moves_the_cell(key)) {
    playing_view->setFocus();
    return false;
  }
  playing_view->setFocus();
  return true;
}

// Whole rows from the current cell's row down to the selection's end row, whatever columns.
void MainWindow::copy_rows() {
  const QString text =
      qtext(copied_rows(game_.grid(), game_.current().row, game_.selection_end().row));
  clipboard_.set_text(text);
}

// Selects only: the clipboard keeps what the player copied, here or elsewhere.
void MainWindow::select_all() {
  game_.select({0, 0}, {8, 8});
  draw_selection();
}

void MainWindow::switch_verification(bool on) { game_.set_verify_on_the_fly(on); }
void MainWindow::switch_protection(bool on) { game_.set_protect_clues(on); }

void MainWindow::show_wrong_values() { check_entries(); }

// With no known solution there is nothing to compare with, and no digit is marked wrong.  When
// every digit is right the player is told so, since no colour changes then.
void MainWindow::check_entries() {
  if (!game_.mark_wrong_values()) return;
  message_box(qtext(messages()[TextKey::all_right]), MessageIcon::none);
}

void MainWindow::normal_pointer() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}
