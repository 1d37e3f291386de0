// The buttons and the level list bound to their actions, clearing the grid, hints, printing,
// About, Help and quitting.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QToolButton>
#include <QUrl>

#include "io/grid_picture.h"
#include "ui/main_window.h"

// Ties the window's controls to their handlers and carries out those that belong to the window
// itself. Grid and level commands go straight to the game model, while printing, About and Help go
// through the printer and desktop objects handed to the window. Each way of quitting ends in the
// same question: the button asks it directly, while the close box and the end of a session reach
// it through confirm_close. A yes is announced by quit_confirmed; a refusal travels back through
// the cancel flag.
void MainWindow::connect_controls() {
  connect(new_button, &QToolButton::clicked, this, &MainWindow::new_puzzle);
  connect(clear_button, &QToolButton::clicked, this, &MainWindow::clear_grid);
  connect(open_button, &QToolButton::clicked, this, &MainWindow::open_puzzle);
  connect(save_button, &QToolButton::clicked, this, &MainWindow::save_puzzle);
  connect(solve_button, &QToolButton::clicked, this, &MainWindow::solve_puzzle);
  connect(wrong_values_button, &QToolButton::clicked, this, &MainWindow::show_wrong_values);
  connect(hint_button, &QToolButton::clicked, this, &MainWindow::give_hint);
  connect(quit_button, &QToolButton::clicked, this, &MainWindow::ask_to_quit);
  connect(print_button, &QToolButton::clicked, this, &MainWindow::print_puzzle);
  connect(about_button, &QToolButton::clicked, this, &MainWindow::show_about);
  connect(help_button, &QToolButton::clicked, this, &MainWindow::show_help);
  // activated comes only from the player's own choice, so setting the list's index from code does
  // not reach level_chosen. The boxes' toggled signals below do fire when code changes their
  // state.
  connect(level_list, &QComboBox::activated, this, &MainWindow::level_chosen);
  connect(verify_box, &QCheckBox::toggled, this, &MainWindow::switch_verification);
  connect(candidates_box, &QCheckBox::toggled, this, &MainWindow::show_candidate_grid);
  connect(protect_box, &QCheckBox::toggled, this, &MainWindow::switch_protection);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commit_data);
  // A false return leaves the key to the view, which is how the cursor keys still move the current
  // cell.
  playing_view->set_key_handler([this](QKeyEvent* event) { return playing_view_key(event); });
  // Both signals are needed: the current cell can move while the selection stays the same, and the
  // reverse.
  connect(playing_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::take_selection);
  connect(playing_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &MainWindow::take_selection);
}

void MainWindow::clear_grid() { game_.clear_grid(); }

// An item without a level number (none chosen) changes nothing.
void MainWindow::level_chosen(int index) {
  bool ok = false;
  const int level = level_list->itemData(index).toInt(&ok);
  if (!ok || level < 0 || level > 4) return;
  game_.choose_level(level);
}

void MainWindow::print_puzzle() { print_grid(); }

// The grid's picture is drawn at four times the screen's resolution, so that it prints sharp,
// without the tints that follow the current cell.
void MainWindow::print_grid() {
  constexpr int kSharpness = 4;
  constexpr int kTwipsPerPixel = 15;
  const QImage picture = grid_image(shown_grid(), grid_size(), kSharpness);
  // The sizes are in twips and taken at a zoom of 1, so resizing the window does not change the
  // print: a grid 100 pixels wide there prints 1500 twips wide, from a picture of 400 pixels.
  const PrintedPage page{program_title, picture, QSize(width_twips(), height_twips()),
                         grid_size() * kTwipsPerPixel, qtext(messages()[TextKey::credit])};
  const PrintResult result = printer_.print(page);
  if (result != PrintResult::printed)
    dialogs_.message(print_failure_text(result, messages()), program_title,
                     MessageIcon::exclamation, MessageButtons::ok);
}

AboutWindow& MainWindow::about_window() {
  if (!about_) {
    about_ = new AboutWindow(program_title, author_page(), desktop_, this);
    // Forgotten at the signal, without waiting for the window's destruction, so the next call
    // builds a new one.
    connect(about_, &AboutWindow::unloaded, this, [this] { about_ = nullptr; });
  }
  return *about_;
}

// The window opens centred over this one; once shown it stays where the player put it.
void MainWindow::show_about() {
  AboutWindow& window = about_window();
  // With this window 600 wide at x 100 and About 200 wide, the centres are 399 and 99, so About
  // opens at x 300.
  if (!window.isVisible()) window.move(geometry().center() - window.rect().center());
  window.show();
  window.raise();
  window.activateWindow();
}

void MainWindow::show_help() {
  const QString document = qtext(messages()[TextKey::help_file_name]);
  const QString program_dir = QCoreApplication::applicationDirPath();
  const QString path = help_document(program_dir, document);
  if (desktop_.open(QUrl::fromLocalFile(path))) return;
  message_box(qtext(messages()[TextKey::help_not_opened]).arg(path), MessageIcon::exclamation);
}

Reply MainWindow::quit_question() {
  return message(messages()[TextKey::quit_question] + program_title.toStdString() + "? ",
                 MessageIcon::question, MessageButtons::yes_no);
}

void MainWindow::ask_to_quit() {
  if (quit_question() == Reply::yes) {
    emit quit_confirmed();
  }
}

void MainWindow::confirm_close(int unload_mode, bool& cancel) {
  // Other modes close without a question. The flag is only ever set to true here, so callers start
  // it at false.
  if (unload_mode != 0 && unload_mode != 3) return;
  if (quit_question() == Reply::yes) {
    emit quit_confirmed();
  } else {
    cancel = true;
  }
}

// A close from the window's close box or menu comes from the window system; a close from code
// asks nothing.
void MainWindow::closeEvent(QCloseEvent* event) {
  bool cancel = false;
  confirm_close(event->spontaneous() ? 0 : 1, cancel);
  event->setAccepted(!cancel);
}

void MainWindow::commit_data(QSessionManager& manager) {
  // When the session manager permits no dialog, the question is skipped and the session's end is
  // not held up.
  if (!manager.allowsInteraction()) return;
  bool cancel = false;
  confirm_close(3, cancel);
  // Gives back the permission to interact, which other programs may be waiting for.
  manager.release();
  if (cancel) manager.cancel();
}
