/*
 * Builds the main window around one game and keeps the two in step. Commands and keys change the
 * game; the game reports back through game_changed(), whose bits say which views, labels and
 * buttons to bring up to date. The selection travels both ways, from the grid through
 * take_selection() and from the game through draw_selection(), with drawing_ breaking the circle.
 * Keys arrive through an event filter on the whole application, which also shuts out input while a
 * hint run works. The controls must be built before set_up() gives them their texts and starts the
 * first puzzle.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "generator/practice.h"

namespace {

const QColor kWindowGrey(224, 224, 224);

// Pairs a button with its tooltip text. The button is a pointer to a member of Controls, so the
// table can be constant while set_language() applies it to the buttons that controls() returns.
struct Tooltip {
  QToolButton* MainWindow::Controls::*button;
  TextKey message;
};

// clang-format off
constexpr Tooltip kTooltips[] = {
    {&MainWindow::Controls::new_button,  TextKey::new_puzzle},
    {&MainWindow::Controls::clear_button,  TextKey::clear_grid},
    {&MainWindow::Controls::open_button,  TextKey::load_puzzle},
    {&MainWindow::Controls::save_button,     TextKey::save_puzzle},
    {&MainWindow::Controls::solve_button, TextKey::solve_puzzle},
    {&MainWindow::Controls::print_button,  TextKey::print_puzzle},
    {&MainWindow::Controls::about_button,  TextKey::information},
    {&MainWindow::Controls::help_button,      TextKey::help_button},
    {&MainWindow::Controls::quit_button,  TextKey::quit},
    {&MainWindow::Controls::wrong_values_button,  TextKey::show_wrong_values},
};
// clang-format on

// A generated puzzle as 81 symbols, a blank for an open cell, and its solution's 81 digits.
struct PuzzleText {
  std::string puzzle, solution;
};

// Reads the grids row by row, with indices from 1. The solution's digit is added first because the
// puzzle copies it from there: a 5 whose mask is true adds '5' to both strings, a 3 whose mask is
// false adds '3' to the solution and a blank to the puzzle.
PuzzleText puzzle_text(const GeneratedSolution& solution, const GeneratedMask& mask) {
  PuzzleText text;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      text.solution += char('0' + solution(l, c));
      text.puzzle += mask(l, c) ? text.solution.back() : ' ';
    }
  }
  return text;
}

}  // namespace

// The services are kept by reference and must outlive the window. The dealer and the practice
// puzzles draw from the same random source. The window registers with the game before anything
// changes it, and set_up() comes last because it uses the controls and grids built above.
MainWindow::MainWindow(Dialogs& dialogs, Clipboard& clipboard, RandomSource& random,
                       Printer& printer, Desktop& desktop, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      clipboard_(clipboard),
      printer_(printer),
      desktop_(desktop),
      random_(random),
      dealer_(random) {
  game_.set_host(this);
  game_.add_observer(this);
  build_controls();
  build_actions();
  build_aids();
  connect_controls();
  qApp->installEventFilter(this);
  setAcceptDrops(true);
  set_up();
}

void MainWindow::build_controls() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kWindowGrey);
  setPalette(pal);
  setAutoFillBackground(true);
  build_toolbar();
  build_options();
  build_grids();
}

void MainWindow::build_options() {
  level_list = new QComboBox(this);
  clue_count_label = new QLabel(this);
  verify_box = new QCheckBox(this);
  protect_box = new QCheckBox(this);
  candidates_box = new QCheckBox(this);
  credit_label = new QLabel(this);
  rating_label = new QLabel(this);
}

void MainWindow::build_grids() {
  playing_model_ = new GridModel(game_, GridKind::playing_view, 21.75, this);
  candidate_model_ = new GridModel(game_, GridKind::candidate_view, 15.75, this);
  // Both grids get the same cell size, rounded down to whole pixels: a width of 470 would give
  // cells of 52. Only the playing grid can be selected in.
  playing_view = new GridView(playing_model_, grid_size().width() / 9, true, this);
  candidate_view = new GridView(candidate_model_, grid_size().width() / 9, false, this);
  // The return type is spelled out to hand on a reference; without it the lambda would return a
  // copy, and the view would be left with a reference to a dead temporary.
  candidate_view->set_chain(
      [this]() -> const std::vector<ChainLink>& { return game_.chain_links(); });
  build_frames();
}

// Start-up, in this order.  The command-line grid file is opened by the file commands; without
// one, the window starts on a new puzzle.
void MainWindow::set_up() {
  program_title = QStringLiteral("SuDoKu " SUDOKU_VERSION);
  // Must come before the level is picked below: it fills the level list and leaves it with no
  // entry selected.
  set_language(QStringLiteral("Fr"));
  game_.set_verify_on_the_fly(false);
  game_.set_protect_clues(true);
  hide_puzzle_commands();
  new_button->show();
  open_button->show();
  game_.choose_level(1);
  cell_twips = 780;
  credit_label->setText(program_title + qtext(messages()[TextKey::credit]));
  credit_label->adjustSize();
  setWindowTitle(program_title);
  QPalette grey = level_list->palette();
  grey.setColor(QPalette::Button, kWindowGrey);
  grey.setColor(QPalette::Base, kWindowGrey);
  level_list->setPalette(grey);
  level_list->setCurrentIndex(level_list->findText(qtext(messages().level_name(1))));
  protect_box->setChecked(true);
  fit_to_screen();
  candidate_view->hide();
  candidate_frame->hide();
  // Needs the level chosen above, since the dealer is asked for a puzzle of the game's chosen
  // level. It also shows again the buttons hidden earlier.
  new_puzzle();
  forget_history();          // undo never goes back past the puzzle the program starts on
  playing_view->setFocus();  // the player types into the grid straight away
}

// Switches the game first and then fetches the messages, so that the captions and tooltips below
// are in the new language. It can run at any time once the controls exist.
void MainWindow::set_language(const QString& code) {
  game_.set_language(language_of(code.toStdString()));
  const Messages& m = messages();
  for (const Tooltip& t : kTooltips) (controls().*t.button)->setToolTip(qtext(m[t.message]));
  const auto caption = [&m](QCheckBox* box, TextKey key) {
    box->setText(qtext(m[key]));
    box->setToolTip(box->text());
  };
  caption(protect_box, TextKey::protect_grid);
  caption(candidates_box, TextKey::show_candidates);
  caption(verify_box, TextKey::verification);
  credit_label->setText(qtext(m[TextKey::credit]));
  credit_label->adjustSize();
  level_list->clear();
  for (int level = 0; level < 5; ++level) level_list->addItem(qtext(m.level_name(level)), level);
  // Adding the first entry to an empty list selects it, so the selection is taken away again. A
  // caller that wants a level shown selects it afterwards, as set_up() does.
  level_list->setCurrentIndex(-1);
  QLabel* author = about_window().author_caption;
  author->setText(qtext(m[TextKey::author]));
  author->adjustSize();
  translate_qt_texts(language() == Language::fr);
  translate_actions();
  translate_aids();
}

// Qt's own texts, such as the Yes, No and OK buttons of the message boxes, follow the language.
void MainWindow::translate_qt_texts(bool french) {
  // Removed first so that it is never installed twice; removing a translator that is not installed
  // does no harm. If the French file cannot be loaded, Qt's built-in English texts stay.
  QCoreApplication::removeTranslator(&qt_fr_);
  if (french && qt_fr_.load(QStringLiteral("qtbase_fr"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_fr_);
  }
}

void MainWindow::handle_key(int key) {
  switch (key) {
    case Qt::Key_F1:
      set_language(QStringLiteral("En"));
      break;
    case Qt::Key_F2:
      set_language(QStringLiteral("Fr"));
      break;
    case Qt::Key_F3:
      show_journal();
      break;
    case Qt::Key_F5:
      nudge();
      break;
    // From the event filter this is reached only when no hint run is waiting; during a run the
    // filter sets hint_stop_ itself and swallows the key.
    case Qt::Key_Escape:
      stop_asked = true;
      hint_stop_ = true;
      break;
    default:
      break;
  }
}

namespace {

// Tells input from the other events. Paint, timer and similar events are left out, so the window
// can still redraw during a hint run.
bool is_input(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

// While a hint run works, the window takes no input but Escape, which stops it.
// The window sees every key pressed in it before the control that has the focus, and lets it
// through.  An ignored key travels up the parents as the same event; it counts once.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the application and so sees objects of every kind; this check also makes
  // the cast below valid.
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Only this window and the journal's window, once there is one, are watched. Dialogs keep their
  // own keys, Escape included.
  if (widget->window() != this && (!journal_ || widget->window() != journal_)) return false;
  if (waiting_for_hint_ && is_input(event->type())) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      hint_stop_ = true;
    // Returning true stops the event here, so neither the control nor its parents see it.
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // An F5 that the grid ignores comes by again for the grid's parent, and must not nudge twice.
  // The address alone proves nothing, as a later event may reuse it; so the new receiver must also
  // be an ancestor of the first one. A fresh key sent to the same control therefore counts.
  const bool travelling_up = event == last_key_event_ && last_key_receiver_ != nullptr &&
                             last_key_receiver_ != watched &&
                             widget->isAncestorOf(static_cast<QWidget*>(last_key_receiver_));
  if (travelling_up) return false;
  last_key_event_ = event;
  last_key_receiver_ = watched;
  handle_key(static_cast<QKeyEvent*>(event)->key());
  return false;
}

void MainWindow::hide_puzzle_commands() {
  for (QToolButton* b : {clear_button, open_button, save_button, solve_button, print_button})
    b->hide();
  update();
}

void MainWindow::show_puzzle_commands() {
  for (QToolButton* b : {clear_button, save_button, solve_button, print_button, open_button})
    b->show();
}

// The view, its frame, the window's width and the game's own setting change together here. With
// the playing grid alone the window is 10035 twips wide.
void MainWindow::show_candidate_grid(bool shown) {
  candidate_view->setVisible(shown);
  candidate_frame->setVisible(shown);
  set_width_twips(shown ? two_grid_width() : 10035);
  game_.set_show_candidates(shown);
}

void MainWindow::show_clue_count() {
  clue_count_label->setText(QStringLiteral(" %1 indices").arg(game_.filled_count()));
  // A label outside a layout keeps its old size when its text changes, so a longer text would be
  // cut off without this.
  clue_count_label->adjustSize();
}

void MainWindow::show_rating() {
  rating_label->setText(qtext(game_.note_text()));
  rating_label->adjustSize();
}

// The dealer fills the solution and the mask, which go to the game as two strings of 81 symbols.
// The buttons are shown only once the game holds the puzzle.
void MainWindow::new_puzzle() {
  GeneratedSolution solution;
  GeneratedMask mask;
  dealer_.new_puzzle(game_.chosen_level(), solution, mask);
  const PuzzleText text = puzzle_text(solution, mask);
  game_.new_puzzle(text.puzzle, text.solution);
  new_game_started();
  show_puzzle_commands();
  normal_pointer();
}

// A practice puzzle belongs to no level's record.
void MainWindow::practise(std::string_view technique) {
  GeneratedSolution solution;
  GeneratedMask mask;
  // A result of 0 leaves before the game is touched, so the puzzle in play stays as it is.
  if (practice_puzzle(technique, random_, solution, mask) == 0) return;
  const PuzzleText text = puzzle_text(solution, mask);
  game_.practice(technique, text.puzzle, text.solution);
  new_game_started();
  show_puzzle_commands();
  normal_pointer();
}

// Gives the game's grid with blanks for its dots, the same sign for an open cell as puzzle_text()
// uses: "5..3" becomes "5", two blanks and "3".
QString MainWindow::grid_string() const {
  QString spaced;
  for (char ch : game_.grid()) spaced += ch == '.' ? QLatin1Char(' ') : QLatin1Char(ch);
  return spaced;
}

void MainWindow::focus_playing_grid() { playing_view->setFocus(); }

// Each view draws again what the game says has changed.
void MainWindow::game_changed(unsigned changes) {
  // The bits may be combined, so each test stands alone and several can act in one call. The
  // playing grid's model is refreshed before the selection is drawn over it.
  if (changes & change_cells) {
    playing_model_->refresh();
    show_clue_count();
  }
  if (changes & change_candidates) candidate_model_->refresh();
  if (changes & (change_cells | change_selection)) draw_selection();
  if (changes & change_fields) {
    setWindowTitle(game_.file_name().empty() ? program_title : qtext(game_.file_name()));
    show_header_lines();
    hint_button->setVisible(game_.hints_possible());
  }
  if (changes & (change_history | change_cells | change_fields)) show_history_labels();
  if (changes & change_language) show_header_lines();
  if (changes & (change_journal | change_fields | change_language)) refresh_journal(changes);
  if (changes & (change_fields | change_language)) show_rating();
  if (changes & (change_cells | change_fields | change_language)) show_composing();
  follow_game(changes);
}

// The selection drawn from the game does not count as the player's choice.
void MainWindow::draw_selection() {
  // Moving the view's selection can lead straight back into take_selection(). The flag makes that
  // call return at once, so the game is not told of a selection it has just given out.
  drawing_ = true;
  playing_view->select_range(game_.current(), game_.selection_end());
  drawing_ = false;
}

// The highlights follow the current cell.
void MainWindow::take_selection() {
  if (drawing_) return;
  // The game must have the new cell before the redraw, since the highlights are read from it. If
  // the game answers with a change of selection, draw_selection() raises the flag and the exchange
  // ends there.
  game_.select(playing_view->current(), playing_view->selection_end());
  playing_view->redraw();
}

Reply MainWindow::message(std::string_view text, MessageIcon icon, MessageButtons buttons) {
  return dialogs_.message(qtext(text), program_title, icon, buttons);
}

MainWindow::Controls MainWindow::controls() const {
  // The values are matched to the fields of Controls by position, so their order must follow its
  // declaration. Swapping two of the same type would still compile and hand out the wrong control.
  // The pointers are copied as they are at the time of the call, so call this only after the
  // controls are built.
  return {new_button,
          clear_button,
          open_button,
          save_button,
          solve_button,
          wrong_values_button,
          hint_button,
          print_button,
          about_button,
          help_button,
          quit_button,
          level_list,
          clue_count_label,
          verify_box,
          protect_box,
          candidates_box,
          playing_view,
          candidate_view,
          undo_action,
          redo_action,
          grid_menu,
          copy_action,
          paste_action,
          select_all_action,
          clear_marks_action,
          clear_all_marks_action,
          fill_marks_action,
          auto_clean_action,
          journal_action,
          nudge_action,
          practice_menu,
          copy_picture_action,
          copy_double_picture_action,
          save_picture_action,
          save_double_picture_action,
          print_new_action,
          compose_action,
          play_composed_action,
          play_button,
          playing_frame,
          candidate_frame,
          credit_label,
          rating_label,
          pad,
          clock_label,
          note,
          pause_veil,
          pause_action,
          records_action,
          light_units_action,
          light_digit_action,
          frame_faults_action,
          time_action};
}
