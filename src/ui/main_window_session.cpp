// What makes the window a place to come back to: the choices kept between runs, the game kept in
// the data folder and resumed at start, the clock with its pause, the record of finished games,
// the pad for playing with the mouse, and the highlights' options.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/rules.h"
#include "io/game_file.h"
#include "io/records_file.h"
#include "io/settings_store.h"
#include "solver/solver.h"
#include "ui/main_window.h"
#include "ui/reason_shown.h"

namespace {

constexpr int kAutosaveDelayMs = 400;
constexpr int kClockTickMs = 500;

QString text(const Messages& m, TextKey key) { return QString::fromStdString(m[key]); }

// The veil over the grids while the game is paused; a click resumes.
class PauseVeil : public QLabel {
 public:
  PauseVeil(std::function<void()> resume, QWidget* parent)
      : QLabel(parent), resume_(std::move(resume)) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    hide();
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { resume_(); }

 private:
  std::function<void()> resume_;
};

}  // namespace

void MainWindow::build_aids() {
  pad = new DigitPad(this);
  connect(pad, &DigitPad::digit_clicked, this, &MainWindow::pad_digit);
  connect(pad, &DigitPad::erase_clicked, this, [this] {
    if (!paused()) game_.clear_selection(true);
    playing_view->setFocus();
  });
  connect(pad, &DigitPad::pause_clicked, this, [this] { set_paused(!paused()); });
  clock_label = new QLabel(this);
  clock_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  note = new QLabel(this);
  pause_veil = new PauseVeil([this] { set_paused(false); }, this);
  connect(&clock_tick_, &QTimer::timeout, this, &MainWindow::show_time);
  clock_tick_.start(kClockTickMs);

  pause_action = new QAction(this);
  pause_action->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  connect(pause_action, &QAction::triggered, this, [this] { set_paused(!paused()); });
  records_action = new QAction(this);
  records_action->setShortcut(QKeySequence(Qt::Key_F4));
  connect(records_action, &QAction::triggered, this, &MainWindow::show_records);
  addActions({pause_action, records_action});
  const auto option = [this](bool on, auto apply) {
    auto* action = new QAction(this);
    action->setCheckable(true);
    action->setChecked(on);
    connect(action, &QAction::toggled, this, apply);
    return action;
  };
  const auto highlight = [this](bool HighlightOptions::*part) {
    return [this, part](bool on) {
      HighlightOptions o = playing_model_->highlights();
      o.*part = on;
      playing_model_->set_highlights(o);
      playing_view->redraw();
    };
  };
  light_units_action = option(true, highlight(&HighlightOptions::units));
  light_digit_action = option(true, highlight(&HighlightOptions::digits));
  frame_faults_action = option(true, highlight(&HighlightOptions::conflict_sign));
  time_action = option(true, [this](bool on) { clock_label->setVisible(on); });
  grid_menu->addSeparator();
  grid_menu->addActions({pause_action, records_action});
  grid_menu->addSeparator();
  grid_menu->addActions({light_units_action, light_digit_action, frame_faults_action, time_action});
}

void MainWindow::translate_aids() {
  const Messages& m = messages();
  pad->set_language(m);
  pause_veil->setText(text(m, TextKey::pause_veil));
  records_action->setText(text(m, TextKey::menu_records));
  pause_action->setText(text(m, TextKey::menu_pause));
  light_units_action->setText(text(m, TextKey::menu_light_units));
  light_digit_action->setText(text(m, TextKey::menu_light_digit));
  frame_faults_action->setText(text(m, TextKey::menu_frame_faults));
  time_action->setText(text(m, TextKey::menu_show_time));
  clock_label->setToolTip(text(m, TextKey::time_tooltip));
  for (QToolButton* b :
       {new_button, clear_button, open_button, save_button, solve_button, wrong_values_button,
        print_button, about_button, help_button, quit_button}) {
    b->setAccessibleName(b->toolTip());
  }
  hint_button->setAccessibleName(text(m, TextKey::hint_button_name));
  playing_view->setAccessibleName(text(m, TextKey::playing_grid_name));
  candidate_view->setAccessibleName(text(m, TextKey::candidate_grid_name));
  if (records_window_) records_window_->show_records(records_, m);
}

// A digit of the pad acts on the current cell as the key would; in marks mode it is a mark.
void MainWindow::pad_digit(int digit) {
  if (paused()) return;
  if (pad->marks_mode()) {
    game_.toggle_mark(digit);
  } else {
    game_.type_digit(digit);
  }
  playing_view->setFocus();
}

bool MainWindow::paused() const { return game_.clock().stopped(GameClock::paused); }

void MainWindow::set_paused(bool on) {
  if (on == paused()) return;
  game_.set_clock_stop(GameClock::paused, on);
  pad->set_paused(on);
  pause_veil->setVisible(on);
  playing_view->setVisible(!on);
  candidate_view->setVisible(!on && candidates_box->isChecked());
  if (!on) playing_view->setFocus();
  show_time();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    game_.set_clock_stop(GameClock::minimised, isMinimized());
  }
  QWidget::changeEvent(event);
}

void MainWindow::show_time() { clock_label->setText(qtext(clock_text(game_.elapsed()))); }

// A new game, its clock started by the game: it runs at once.
void MainWindow::new_game_started() {
  set_paused(false);
  show_time();
  note->clear();
}

// The grid is complete, its clock stopped.  Completed by the player, hints or not, the game joins
// the record of its level, and the completion message tells the time.
std::string MainWindow::completion_note() {
  show_time();
  if (game_.placed_by(Origin::solver)) return {};
  if (const std::optional<FinishedGame> game = game_.record_finish()) {
    records_.add(*game);
    const QString why = recording_ ? append_record(records_path_, *game) : QString();
    if (!why.isEmpty()) note->setText(text(messages(), TextKey::records_not_written).arg(why));
    if (records_window_) records_window_->show_records(records_, messages());
  }
  return messages().fill(TextKey::completed_in, clock_text(game_.elapsed()));
}

// After every change the window draws: the pad counts again, and a change of what the game keeps
// is saved a moment later.
void MainWindow::follow_game(unsigned changes) {
  if (changes & (change_cells | change_fields)) pad->set_left(digits_left(game_));
  if (autosaver_ && (changes & change_game)) autosaver_->request();
}

GameDetails MainWindow::game_details() const {
  GameDetails d;
  d.chosen_level = game_.puzzle_level();
  d.clue_colour = game_.clue_colour();
  d.protect_clues = game_.protect_clues();
  d.verify_on_the_fly = game_.verify_on_the_fly();
  d.show_candidates = game_.show_candidates();
  d.seconds = game_.elapsed().count();
  d.solution_digits = game_.solution_digits();
  return d;
}

// The cells as a game file, with the time as it is when the file is written.
QByteArray MainWindow::game_image() const {
  std::vector<std::string> lines = game_.header_lines();
  for (std::string& line : detail_lines(game_details())) lines.push_back(std::move(line));
  return QByteArray::fromStdString(game_file_image(game_.cells(), lines));
}

void MainWindow::show_records() {
  if (!records_window_) records_window_ = new RecordsWindow(this);
  records_window_->show_records(records_, messages());
  records_window_->show();
  records_window_->raise();
  records_window_->activateWindow();
}

Preferences MainWindow::preferences() const {
  Preferences p;
  p.language = language() == Language::fr ? "Fr" : "En";
  p.chosen_level = game_.chosen_level();
  p.protect_clues = protect_box->isChecked();
  p.verify_on_the_fly = verify_box->isChecked();
  p.show_candidates = candidates_box->isChecked();
  p.auto_clean = auto_clean_action->isChecked();
  p.highlight_units = light_units_action->isChecked();
  p.highlight_digits = light_digit_action->isChecked();
  p.conflict_sign = frame_faults_action->isChecked();
  p.clock_shown = time_action->isChecked();
  p.geometry = saveGeometry().toStdString();
  return p;
}

void MainWindow::show_level(int level) {
  game_.choose_level(level);
  level_list->setCurrentIndex(level_list->findData(level));
}

void MainWindow::apply_preferences(const Preferences& p) {
  if (language_of(p.language) != language()) {
    set_language(qtext(p.language));
    credit_label->setText(program_title +
                          qtext(messages()[TextKey::credit]));  // as the start shows it
    credit_label->adjustSize();
  }
  show_level(p.chosen_level);
  protect_box->setChecked(p.protect_clues);
  verify_box->setChecked(p.verify_on_the_fly);
  candidates_box->setChecked(p.show_candidates);
  auto_clean_action->setChecked(p.auto_clean);
  light_units_action->setChecked(p.highlight_units);
  light_digit_action->setChecked(p.highlight_digits);
  frame_faults_action->setChecked(p.conflict_sign);
  time_action->setChecked(p.clock_shown);
  if (!p.geometry.empty() && restoreGeometry(QByteArray::fromStdString(p.geometry)))
    keep_place_on_screen();
}

namespace {

// A place of `size` at `at` wholly inside `area`; in 64 bits, for a place near the ints' limits.
bool inside(QPoint at, QSize size, const QRect& area) {
  return at.x() >= area.left() && at.y() >= area.top() &&
         qint64(at.x()) + size.width() <= qint64(area.left()) + area.width() &&
         qint64(at.y()) + size.height() <= qint64(area.top()) + area.height();
}

int onto(int at, int length, int start, int room) {
  return int(std::clamp<qint64>(at, start, start + std::max<qint64>(0, room - length)));
}

}  // namespace

// A kept place off every screen (edited, or of a screen since gone) puts the window back on the
// screen it overlaps, else the main one, whole where it fits.
void MainWindow::keep_place_on_screen() {
  const QPoint at = pos();
  const QSize size = frameSize();
  const QScreen* target = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (inside(at, size, screen->availableGeometry())) return;
    if (screen->availableGeometry().contains(at)) target = screen;
  }
  if (target == nullptr) return;
  const QRect area = target->availableGeometry();
  move(onto(at.x(), size.width(), area.left(), area.width()),
       onto(at.y(), size.height(), area.top(), area.height()));
}

namespace {

// The saved solution when it completes the clues without breaking a rule; else the clues' own
// completion, learnt again (none when they have none): a file is not trusted to tell it.
std::string solution_of_clues(const std::array<GameCell, 81>& cells, const std::string& saved) {
  Cells clues{};
  for (std::size_t k = 0; k < 81; ++k)
    if (cells[k].origin == Origin::clue) clues[k] = cells[k].digit;
  const Cells given = cells_of(saved);
  bool fits = saved.size() == 81 && keeps_rule(given);
  for (std::size_t k = 0; k < 81 && fits; ++k)
    fits = given[k] != 0 && (clues[k] == 0 || clues[k] == given[k]);
  if (fits) return saved;
  const SolveResult learnt = smallest_completion(clues);
  if (learnt.status != SolveStatus::solved) return {};
  std::string solution;
  for (int digit : learnt.cells) solution += char('0' + digit);
  return solution;
}

}  // namespace

// The saved game as it was left: its cells, clue colour, solution, options and time.  The level
// list keeps the level chosen for the next puzzle; the game's own level goes to its record.
void MainWindow::resume_game(const SavedRead& saved) {
  const GameDetails& d = saved.details;
  protect_box->setChecked(d.protect_clues);
  verify_box->setChecked(d.verify_on_the_fly);
  candidates_box->setChecked(d.show_candidates);
  game_.resume_saved(saved.read.cells, saved.read.header_lines, d.clue_colour,
                     solution_of_clues(saved.read.cells, d.solution_digits),
                     std::chrono::seconds(d.seconds), d.chosen_level);
  show_puzzle_commands();
  new_game_started();
  note->setText(text(messages(), TextKey::game_resumed));
}

namespace {

QString size_text(const Messages& m, qint64 bytes) {
  return text(m, TextKey::larger_than).arg(text(m, TextKey::size_mib).arg(bytes >> 20));
}

// Any change of the window's place or size.
class PlaceWatch : public QObject {
 public:
  PlaceWatch(std::function<void()> changed, QObject* parent)
      : QObject(parent), changed_(std::move(changed)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) changed_();
    return false;
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

// The record as the file holds it; what the player is told when it cannot be read.
QString MainWindow::read_records(const QString& path) {
  records_path_ = path;
  RecordsRead read = load_records(path);
  records_ = std::move(read.records);
  recording_ = !path.isEmpty() && read.state != RecordsRead::State::left_alone;
  if (read.state == RecordsRead::State::read) return {};
  const Messages& m = messages();
  const QString why =
      read.problem == FileProblem::not_regular ? text(m, TextKey::not_a_regular_file)
      : read.problem == FileProblem::too_large ? size_text(m, qint64(records_max_bytes))
                                               : read.why;
  if (read.state == RecordsRead::State::left_alone)
    return text(m, TextKey::records_left_alone).arg(why);
  return text(m, TextKey::records_set_aside).arg(why, QFileInfo(read.aside).fileName());
}

// The choices kept, applied; what the player is told when they cannot be read.
QString MainWindow::read_choices(PreferenceStore& store) {
  preferences_ = &store;
  apply_preferences(store.load());
  kept_choices_ = preferences();
  const StoreTrouble trouble = store.trouble();
  if (trouble.kind == StoreTrouble::none) return {};
  const Messages& m = messages();
  const QString why = trouble.kind == StoreTrouble::not_regular
                          ? text(m, TextKey::not_a_regular_file)
                          : size_text(m, SettingsPreferenceStore::max_bytes);
  const QString file = QString::fromStdString(trouble.where);
  note->setToolTip(file);
  return text(m, TextKey::settings_unreadable).arg(QFileInfo(file).fileName(), why);
}

// Every choice is written a moment after it changes, not only at quit, so that a crash loses
// none of them.
void MainWindow::watch_choices() {
  choices_timer_.setSingleShot(true);
  choices_timer_.setInterval(kAutosaveDelayMs);
  connect(&choices_timer_, &QTimer::timeout, this, &MainWindow::keep_choices);
  const auto changed = [this] { choices_timer_.start(); };
  for (QCheckBox* box : {verify_box, candidates_box, protect_box})
    connect(box, &QCheckBox::toggled, this, changed);
  for (QAction* action : {auto_clean_action, light_units_action, light_digit_action,
                          frame_faults_action, time_action})
    connect(action, &QAction::toggled, this, changed);
  connect(level_list, &QComboBox::currentIndexChanged, this, changed);  // a language refills it too
  installEventFilter(new PlaceWatch(changed, this));
}

void MainWindow::keep_choices() {
  choices_timer_.stop();
  const Preferences now = preferences();
  if (preferences_ == nullptr || now == kept_choices_) return;
  if (!preferences_->save(now)) {
    note->setText(text(messages(), TextKey::settings_not_written));
    return;
  }
  kept_choices_ = now;
}

void MainWindow::start_session(PreferenceStore& store, const SessionFiles& files, bool force_new,
                               const QString& named_file) {
  QStringList told;
  told << read_records(files.records);
  const int level_shown = game_.chosen_level();
  told << read_choices(store);
  const SavedRead saved = read_saved_game(files.autosave);
  const StartChoice choice = start_choice(!named_file.trimmed().isEmpty(), force_new, saved.state);
  bool keep_saving = true;
  if (choice.set_aside) {
    const QString aside = set_aside(files.autosave);
    keep_saving = !aside.isEmpty();
    told.prepend(keep_saving
                     ? text(messages(), TextKey::game_set_aside).arg(QFileInfo(aside).fileName())
                     : text(messages(), TextKey::game_not_set_aside));
    note->setToolTip(aside);
  }
  if (choice.open == StartChoice::named_file) {
    open_command_line(named_file);
  } else if (choice.open == StartChoice::saved_game) {
    resume_game(saved);
  } else if (game_.chosen_level() != level_shown) {
    new_puzzle();  // the start's puzzle was of the level shown before the choices were read
  }
  forget_history();
  if (files.autosave.isEmpty()) told << text(messages(), TextKey::other_window_open);
  told.removeAll(QString());
  if (!told.isEmpty()) note->setText(told.join(QLatin1Char(' ')));
  // The note holds one line: the tooltip tells all of it, and the files named.
  if (!told.isEmpty()) told << note->toolTip();
  told.removeAll(QString());
  note->setToolTip(told.join(QLatin1Char('\n')));
  watch_choices();
  if (keep_saving && !files.autosave.isEmpty()) {
    autosaver_ = std::make_unique<Autosaver>(
        files.autosave, [this] { return game_image(); }, kAutosaveDelayMs, nullptr);
    connect(autosaver_.get(), &Autosaver::failed, this, [this](const QString& why) {
      note->setText(text(messages(), TextKey::game_not_saved).arg(reason_shown(why, messages())));
    });
    if (choice.open != StartChoice::saved_game) autosaver_->request();
  }
  connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::save_session);
}

// While a solve runs the window takes no new grid; it comes to the front all the same.
void MainWindow::take_handed(const QString& folder, const QString& line) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  if (!solving_) open_command_line(line, folder);
}

// At quit: the game as it stands and the choices, at once.
void MainWindow::save_session() {
  if (autosaver_) {
    autosaver_->request();
    autosaver_->flush();
  }
  keep_choices();
}
