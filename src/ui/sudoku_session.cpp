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
#include "ui/reason_shown.h"
#include "ui/sudoku.h"

namespace {

constexpr int kAutosaveDelayMs = 400;
constexpr int kClockTickMs = 500;

QString text(const Messages& m, Texte key) { return QString::fromStdString(m[key]); }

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

void sudoku::build_aids() {
  pad = new DigitPad(this);
  connect(pad, &DigitPad::digit_clicked, this, &sudoku::pad_digit);
  connect(pad, &DigitPad::erase_clicked, this, [this] {
    if (!paused()) partie_.efface_selection(true);
    MSF->setFocus();
  });
  connect(pad, &DigitPad::pause_clicked, this, [this] { set_paused(!paused()); });
  horloge = new QLabel(this);
  horloge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  note = new QLabel(this);
  voile_pause = new PauseVeil([this] { set_paused(false); }, this);
  connect(&clock_tick_, &QTimer::timeout, this, &sudoku::show_time);
  clock_tick_.start(kClockTickMs);

  pause_action = new QAction(this);
  pause_action->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  connect(pause_action, &QAction::triggered, this, [this] { set_paused(!paused()); });
  montrer_records = new QAction(this);
  montrer_records->setShortcut(QKeySequence(Qt::Key_F4));
  connect(montrer_records, &QAction::triggered, this, &sudoku::show_records);
  addActions({pause_action, montrer_records});
  const auto option = [this](bool on, auto apply) {
    auto* action = new QAction(this);
    action->setCheckable(true);
    action->setChecked(on);
    connect(action, &QAction::toggled, this, apply);
    return action;
  };
  const auto highlight = [this](bool HighlightOptions::*part) {
    return [this, part](bool on) {
      HighlightOptions o = msf_model_->highlights();
      o.*part = on;
      msf_model_->set_highlights(o);
      MSF->redraw();
    };
  };
  eclairer_unites = option(true, highlight(&HighlightOptions::units));
  eclairer_chiffre = option(true, highlight(&HighlightOptions::digits));
  encadrer_fautes = option(true, highlight(&HighlightOptions::conflict_sign));
  montrer_temps = option(true, [this](bool on) { horloge->setVisible(on); });
  menu_grille->addSeparator();
  menu_grille->addActions({pause_action, montrer_records});
  menu_grille->addSeparator();
  menu_grille->addActions({eclairer_unites, eclairer_chiffre, encadrer_fautes, montrer_temps});
}

void sudoku::translate_aids() {
  const Messages& m = messages();
  pad->set_language(m);
  voile_pause->setText(text(m, Texte::voile_pause));
  montrer_records->setText(text(m, Texte::menu_records));
  pause_action->setText(text(m, Texte::menu_pause));
  eclairer_unites->setText(text(m, Texte::menu_eclairer_unites));
  eclairer_chiffre->setText(text(m, Texte::menu_eclairer_chiffre));
  encadrer_fautes->setText(text(m, Texte::menu_encadrer_fautes));
  montrer_temps->setText(text(m, Texte::menu_temps));
  horloge->setToolTip(text(m, Texte::bulle_temps));
  for (QToolButton* b : {Command1, Command2, Command6, sauve, Bouton_GO, Command7, Command4,
                         Command5, aide, Command3}) {
    b->setAccessibleName(b->toolTip());
  }
  Command8->setAccessibleName(text(m, Texte::nom_suggestion));
  MSF->setAccessibleName(text(m, Texte::nom_grille_jeu));
  MSR->setAccessibleName(text(m, Texte::nom_grille_candidats));
  if (records_window_) records_window_->show_records(records_, m);
}

// A digit of the pad acts on the current cell as the key would; in marks mode it is a mark.
void sudoku::pad_digit(int digit) {
  if (paused()) return;
  if (pad->marks_mode()) {
    partie_.bascule_marque(digit);
  } else {
    partie_.tape(digit);
  }
  MSF->setFocus();
}

bool sudoku::paused() const { return partie_.clock().stopped(GameClock::paused); }

void sudoku::set_paused(bool on) {
  if (on == paused()) return;
  partie_.set_clock_stop(GameClock::paused, on);
  pad->set_paused(on);
  voile_pause->setVisible(on);
  MSF->setVisible(!on);
  MSR->setVisible(!on && Check2->isChecked());
  if (!on) MSF->setFocus();
  show_time();
}

void sudoku::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    partie_.set_clock_stop(GameClock::minimised, isMinimized());
  }
  QWidget::changeEvent(event);
}

void sudoku::show_time() { horloge->setText(qtext(clock_text(partie_.elapsed()))); }

// A new game, its clock started by the game: it runs at once.
void sudoku::new_game_started() {
  set_paused(false);
  show_time();
  note->clear();
}

// The grid is complete, its clock stopped.  Completed by the player, hints or not, the game joins
// the record of its level, and the completion message tells the time.
std::string sudoku::grille_terminee() {
  show_time();
  if (partie_.placed_by(Origine::solveur)) return {};
  if (const std::optional<FinishedGame> game = partie_.record_finish()) {
    records_.add(*game);
    const QString why = recording_ ? append_record(records_path_, *game) : QString();
    if (!why.isEmpty()) note->setText(text(messages(), Texte::records_non_ecrits).arg(why));
    if (records_window_) records_window_->show_records(records_, messages());
  }
  return messages().fill(Texte::terminee_en, clock_text(partie_.elapsed()));
}

// After every change the window draws: the pad counts again, and a change of what the game keeps
// is saved a moment later.
void sudoku::follow_game(unsigned changes) {
  if (changes & (change_cases | change_champs)) pad->set_left(digits_left(partie_));
  if (autosaver_ && (changes & change_partie)) autosaver_->request();
}

GameDetails sudoku::game_details() const {
  GameDetails d;
  d.num_niveau = partie_.puzzle_level();
  d.couleur_indices = partie_.couleur_indices();
  d.protege_grille = partie_.protege_grille();
  d.verif_continue = partie_.verif_continue();
  d.montre_possibles = partie_.montre_possibles();
  d.seconds = partie_.elapsed().count();
  d.chaine_solution = partie_.chaine_solution();
  return d;
}

// The cells as a game file, with the time as it is when the file is written.
QByteArray sudoku::game_image() const {
  std::vector<std::string> lines = partie_.en_tetes();
  for (std::string& line : detail_lines(game_details())) lines.push_back(std::move(line));
  return QByteArray::fromStdString(game_file_image(partie_.cells(), lines));
}

void sudoku::show_records() {
  if (!records_window_) records_window_ = new RecordsWindow(this);
  records_window_->show_records(records_, messages());
  records_window_->show();
  records_window_->raise();
  records_window_->activateWindow();
}

Preferences sudoku::preferences() const {
  Preferences p;
  p.langue = langue() == Langue::fr ? "Fr" : "En";
  p.num_niveau = partie_.num_niveau();
  p.protege_grille = Check3->isChecked();
  p.verif_continue = Check1->isChecked();
  p.montre_possibles = Check2->isChecked();
  p.nettoyage_auto = nettoyer_marques->isChecked();
  p.highlight_units = eclairer_unites->isChecked();
  p.highlight_digits = eclairer_chiffre->isChecked();
  p.conflict_sign = encadrer_fautes->isChecked();
  p.clock_shown = montrer_temps->isChecked();
  p.geometry = saveGeometry().toStdString();
  return p;
}

void sudoku::show_level(int level) {
  partie_.choisit_niveau(level);
  Niveau->setCurrentIndex(Niveau->findData(level));
}

void sudoku::apply_preferences(const Preferences& p) {
  if (langue_de(p.langue) != langue()) {
    langage(qtext(p.langue));
    Label3->setText(titre + qtext(messages()[Texte::credit]));  // as the start shows it
    Label3->adjustSize();
  }
  show_level(p.num_niveau);
  Check3->setChecked(p.protege_grille);
  Check1->setChecked(p.verif_continue);
  Check2->setChecked(p.montre_possibles);
  nettoyer_marques->setChecked(p.nettoyage_auto);
  eclairer_unites->setChecked(p.highlight_units);
  eclairer_chiffre->setChecked(p.highlight_digits);
  encadrer_fautes->setChecked(p.conflict_sign);
  montrer_temps->setChecked(p.clock_shown);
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
void sudoku::keep_place_on_screen() {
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
std::string solution_of_clues(const std::array<CaseJeu, 81>& cells, const std::string& saved) {
  Cells clues{};
  for (std::size_t k = 0; k < 81; ++k)
    if (cells[k].origine == Origine::indice) clues[k] = cells[k].chiffre;
  const Cells given = cells_of(saved);
  bool fits = saved.size() == 81 && sans_conflit(given);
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
void sudoku::resume_game(const SavedRead& saved) {
  const GameDetails& d = saved.details;
  Check3->setChecked(d.protege_grille);
  Check1->setChecked(d.verif_continue);
  Check2->setChecked(d.montre_possibles);
  partie_.reprend(saved.read.cells, saved.read.en_tetes, d.couleur_indices,
                  solution_of_clues(saved.read.cells, d.chaine_solution),
                  std::chrono::seconds(d.seconds), d.num_niveau);
  active();
  new_game_started();
  note->setText(text(messages(), Texte::partie_reprise));
}

namespace {

QString size_text(const Messages& m, qint64 bytes) {
  return text(m, Texte::plus_de).arg(text(m, Texte::taille_mio).arg(bytes >> 20));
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
QString sudoku::read_records(const QString& path) {
  records_path_ = path;
  RecordsRead read = load_records(path);
  records_ = std::move(read.records);
  recording_ = !path.isEmpty() && read.state != RecordsRead::State::left_alone;
  if (read.state == RecordsRead::State::read) return {};
  const Messages& m = messages();
  const QString why = read.problem == FileProblem::not_regular ? text(m, Texte::pas_un_fichier)
                      : read.problem == FileProblem::too_large
                          ? size_text(m, qint64(records_max_bytes))
                          : read.why;
  if (read.state == RecordsRead::State::left_alone) return text(m, Texte::records_laisses).arg(why);
  return text(m, Texte::records_mis_de_cote).arg(why, QFileInfo(read.aside).fileName());
}

// The choices kept, applied; what the player is told when they cannot be read.
QString sudoku::read_choices(PreferenceStore& store) {
  preferences_ = &store;
  apply_preferences(store.load());
  kept_choices_ = preferences();
  const StoreTrouble trouble = store.trouble();
  if (trouble.kind == StoreTrouble::none) return {};
  const Messages& m = messages();
  const QString why = trouble.kind == StoreTrouble::not_regular
                          ? text(m, Texte::pas_un_fichier)
                          : size_text(m, SettingsPreferenceStore::max_bytes);
  const QString file = QString::fromStdString(trouble.where);
  note->setToolTip(file);
  return text(m, Texte::choix_illisibles).arg(QFileInfo(file).fileName(), why);
}

// Every choice is written a moment after it changes, not only at quit, so that a crash loses
// none of them.
void sudoku::watch_choices() {
  choices_timer_.setSingleShot(true);
  choices_timer_.setInterval(kAutosaveDelayMs);
  connect(&choices_timer_, &QTimer::timeout, this, &sudoku::keep_choices);
  const auto changed = [this] { choices_timer_.start(); };
  for (QCheckBox* box : {Check1, Check2, Check3}) connect(box, &QCheckBox::toggled, this, changed);
  for (QAction* action :
       {nettoyer_marques, eclairer_unites, eclairer_chiffre, encadrer_fautes, montrer_temps})
    connect(action, &QAction::toggled, this, changed);
  connect(Niveau, &QComboBox::currentIndexChanged, this, changed);  // a language refills it too
  installEventFilter(new PlaceWatch(changed, this));
}

void sudoku::keep_choices() {
  choices_timer_.stop();
  const Preferences now = preferences();
  if (preferences_ == nullptr || now == kept_choices_) return;
  if (!preferences_->save(now)) {
    note->setText(text(messages(), Texte::choix_non_ecrits));
    return;
  }
  kept_choices_ = now;
}

void sudoku::start_session(PreferenceStore& store, const SessionFiles& files, bool force_new,
                           const QString& named_file) {
  QStringList told;
  told << read_records(files.records);
  const int level_shown = partie_.num_niveau();
  told << read_choices(store);
  const SavedRead saved = read_saved_game(files.autosave);
  const StartChoice choice = start_choice(!named_file.trimmed().isEmpty(), force_new, saved.state);
  bool keep_saving = true;
  if (choice.set_aside) {
    const QString aside = set_aside(files.autosave);
    keep_saving = !aside.isEmpty();
    told.prepend(keep_saving
                     ? text(messages(), Texte::partie_mise_de_cote).arg(QFileInfo(aside).fileName())
                     : text(messages(), Texte::partie_pas_mise_de_cote));
    note->setToolTip(aside);
  }
  if (choice.open == StartChoice::named_file) {
    ouvre_ligne_de_commande(named_file);
  } else if (choice.open == StartChoice::saved_game) {
    resume_game(saved);
  } else if (partie_.num_niveau() != level_shown) {
    Command1_Click();  // the start's puzzle was of the level shown before the choices were read
  }
  forget_history();
  if (files.autosave.isEmpty()) told << text(messages(), Texte::autre_fenetre);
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
      note->setText(text(messages(), Texte::partie_non_gardee).arg(reason_shown(why, messages())));
    });
    if (choice.open != StartChoice::saved_game) autosaver_->request();
  }
  connect(qApp, &QCoreApplication::aboutToQuit, this, &sudoku::save_session);
}

// While a solve runs the window takes no new grid; it comes to the front all the same.
void sudoku::take_handed(const QString& folder, const QString& line) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  if (!solving_) ouvre_ligne_de_commande(line, folder);
}

// At quit: the game as it stands and the choices, at once.
void sudoku::save_session() {
  if (autosaver_) {
    autosaver_->request();
    autosaver_->flush();
  }
  keep_choices();
}
