// Undo and redo of the player's moves, the standard shortcuts, and the playing grid's context
// menu.  Undo and redo act on the game's own history, and name its steps.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "engine/techniques.h"
#include "ui/main_window.h"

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
void MainWindow::build_actions() {
  for (QWidget* control : std::initializer_list<QWidget*>{
           new_button, clear_button, open_button, save_button, solve_button, wrong_values_button,
           hint_button, print_button, about_button, help_button, quit_button, level_list,
           verify_box, candidates_box, protect_box}) {
    control->setFocusPolicy(Qt::NoFocus);
  }
  new_button->setShortcut(QKeySequence::New);
  open_button->setShortcut(QKeySequence::Open);
  save_button->setShortcut(QKeySequence::Save);
  print_button->setShortcut(QKeySequence::Print);
  const QKeySequence quit(QKeySequence::Quit);  // some platforms have no key to quit
  quit_button->setShortcut(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
  help_button->setShortcut(free_help_key());

  undo_action = new QAction(this);
  undo_action->setShortcuts(QKeySequence::Undo);
  redo_action = new QAction(this);
  redo_action->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  addActions({undo_action, redo_action});
  connect(undo_action, &QAction::triggered, this, [this] {
    if (!solving_) game_.undo();
  });
  connect(redo_action, &QAction::triggered, this, [this] {
    if (!solving_) game_.redo();
  });

  // Shown with their keys; the keys themselves are the grid's.
  grid_menu = new QMenu(this);
  grid_menu->addActions({undo_action, redo_action});
  grid_menu->addSeparator();
  copy_action = grid_menu->addAction({}, this, [this] { copy_rows(); });
  copy_action->setShortcut(QKeySequence::Copy);
  paste_action = grid_menu->addAction({}, this, [this] { paste_grid(); });
  paste_action->setShortcut(QKeySequence::Paste);
  select_all_action = grid_menu->addAction({}, this, [this] { select_all(); });
  select_all_action->setShortcut(QKeySequence::SelectAll);
  grid_menu->addSeparator();
  clear_marks_action = grid_menu->addAction(
      {}, this, [this] { game_.clear_marks(game_.current(), game_.selection_end()); });
  clear_all_marks_action = grid_menu->addAction({}, this, [this] {
    game_.clear_marks({0, 0}, {8, 8});
  });
  fill_marks_action = grid_menu->addAction({}, this, [this] { game_.fill_marks(); });
  auto_clean_action = grid_menu->addAction(QString());
  grid_menu->addSeparator();
  journal_action = grid_menu->addAction({}, this, [this] { show_journal(); });
  journal_action->setShortcut(QKeySequence(Qt::Key_F3));
  nudge_action = grid_menu->addAction({}, this, [this] { nudge(); });
  nudge_action->setShortcut(QKeySequence(Qt::Key_F5));
  build_practice_menu();
  auto_clean_action->setCheckable(true);
  connect(auto_clean_action, &QAction::toggled, this,
          [this](bool on) { game_.set_auto_clean(on); });
  build_paper_actions();
  build_compose();
  playing_view->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(playing_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    grid_menu->popup(playing_view->viewport()->mapToGlobal(at));
  });
}

void MainWindow::translate_actions() {
  const auto text = [this](TextKey key) { return qtext(messages()[key]); };
  show_history_labels();
  copy_action->setText(text(TextKey::menu_copy));
  paste_action->setText(text(TextKey::menu_paste));
  select_all_action->setText(text(TextKey::menu_select_all));
  clear_marks_action->setText(text(TextKey::menu_clear_marks));
  clear_all_marks_action->setText(text(TextKey::menu_clear_all_marks));
  fill_marks_action->setText(text(TextKey::menu_fill_marks));
  auto_clean_action->setText(text(TextKey::menu_auto_clean_marks));
  journal_action->setText(text(TextKey::journal_title));
  nudge_action->setText(text(TextKey::give_nudge));
  practice_menu->setTitle(text(TextKey::practice));
  translate_paper_actions();
  translate_compose();
  for (QAction* action : practice_menu->actions())
    action->setText(qtext(technique_name(action->data().toString().toStdString(), language())));
}

// One entry per technique, in the chain's order, named as the journal names it.
void MainWindow::build_practice_menu() {
  practice_menu = grid_menu->addMenu(QString());
  for (std::string_view technique : chain_techniques()) {
    QAction* action =
        practice_menu->addAction({}, this, [this, technique] { practise(technique); });
    action->setData(qtext(technique));
  }
}

// The menu key opens the menu at the current cell.
void MainWindow::show_grid_menu() {
  const CellPos here = game_.current();
  const QRect cell = playing_view->visualRect(playing_view->model()->index(here.row, here.col));
  grid_menu->popup(playing_view->viewport()->mapToGlobal(cell.center()));
}

void MainWindow::forget_history() {
  game_.forget_history();
  show_history_labels();
}

// Undo and redo name the move they take back or play again.
void MainWindow::show_history_labels() {
  const bool fr = language() == Language::fr;
  const auto label = [this, fr](QAction* action, TextKey verb, const MoveLabel* move) {
    action->setEnabled(move != nullptr);
    QString text = qtext(messages()[verb]);
    if (move) text += qtext(messages()[TextKey::move_separator]) + qtext(fr ? move->fr : move->en);
    action->setText(text);
  };
  label(undo_action, TextKey::menu_undo, game_.history().to_undo());
  label(redo_action, TextKey::menu_redo, game_.history().to_redo());
}
