/*
 * Builds the main window around the game object partie_ and keeps the two in step. The constructor
 * makes the controls, connects them and lets Form_Load put up the first puzzle. Changes in the
 * game come back through game_changed, whose bits decide what is drawn again; the player's
 * selection travels the other way through take_selection, and drawing_ keeps the two directions
 * apart. Keys pass through eventFilter before the focused control gets them, and langage rewrites
 * the texts in place when the language changes.
 */
#include "ui/sudoku.h"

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

// Holds a pointer to a member, not a button, so the table can be constant while the buttons are
// made at run time; langage applies it to the struct controls() returns.
struct Tooltip {
  QToolButton* sudoku::Controls::*button;
  Texte message;
};

// clang-format off
constexpr Tooltip kTooltips[] = {
    {&sudoku::Controls::Command1,  Texte::nouvelle_grille},
    {&sudoku::Controls::Command2,  Texte::efface_grille},
    {&sudoku::Controls::Command6,  Texte::charger},
    {&sudoku::Controls::sauve,     Texte::sauver},
    {&sudoku::Controls::Bouton_GO, Texte::resoudre},
    {&sudoku::Controls::Command4,  Texte::imprimer},
    {&sudoku::Controls::Command5,  Texte::information},
    {&sudoku::Controls::aide,      Texte::aide},
    {&sudoku::Controls::Command3,  Texte::quitter},
    {&sudoku::Controls::Command7,  Texte::valeurs_fausses},
};
// clang-format on

// A generated puzzle as 81 symbols, a blank for an open cell, and its solution's 81 digits.
struct PuzzleText {
  std::string puzzle, solution;
};

// The solution's digit is appended first, so that back() can copy it into the puzzle where the
// mask is set. Cells go row by row: l = 2, c = 3 lands at index 9 + 2 = 11 of both strings.
PuzzleText puzzle_text(const SolutionGeneree& solution, const MasqueGenere& masque) {
  PuzzleText text;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      text.solution += char('0' + solution(l, c));
      text.puzzle += masque(l, c) ? text.solution.back() : ' ';
    }
  }
  return text;
}

}  // namespace

// Form_Load comes last because it translates and fills what the build functions make, and because
// its setChecked on Check3 reaches the game only through the connections.
sudoku::sudoku(Dialogs& dialogs, Clipboard& clipboard, RandomSource& hasard, Printer& imprimante,
               Desktop& bureau, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      clipboard_(clipboard),
      imprimante_(imprimante),
      bureau_(bureau),
      hasard_(hasard),
      module1_(hasard) {
  partie_.set_host(this);
  partie_.add_observer(this);
  build_controls();
  build_actions();
  build_aids();
  connect_controls();
  // Installed on the application, the filter sees the events of every widget, including those of
  // the journal's own window.
  qApp->installEventFilter(this);
  setAcceptDrops(true);
  Form_Load();
}

void sudoku::build_controls() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kWindowGrey);
  setPalette(pal);
  setAutoFillBackground(true);
  build_toolbar();
  build_options();
  build_grids();
}

void sudoku::build_options() {
  Niveau = new QComboBox(this);
  Label = new QLabel(this);
  Check1 = new QCheckBox(this);
  Check3 = new QCheckBox(this);
  Check2 = new QCheckBox(this);
  Label3 = new QLabel(this);
  note_difficulte = new QLabel(this);
}

void sudoku::build_grids() {
  msf_model_ = new GridModel(partie_, Grille::MSF, 21.75, this);
  msr_model_ = new GridModel(partie_, Grille::MSR, 15.75, this);
  MSF = new GridView(msf_model_, grid_size().width() / 9, true, this);
  MSR = new GridView(msr_model_, grid_size().width() / 9, false, this);
  MSR->set_chain([this]() -> const std::vector<ChainLink>& { return partie_.chain_links(); });
  build_frames();
}

// Start-up, in this order.  The command-line grid file is opened by the file commands; without
// one, the window starts on a new puzzle.
void sudoku::Form_Load() {
  titre = QStringLiteral("SuDoKu " SUDOKU_VERSION);
  // This fills the level list, so it has to come before the search for the level's name below.
  langage(QStringLiteral("Fr"));
  partie_.set_verif_continue(false);
  partie_.set_protege_grille(true);
  inactive();
  Command1->show();
  Command6->show();
  partie_.choisit_niveau(1);
  taille_case = 780;
  Label3->setText(titre + qtext(messages()[Texte::credit]));
  Label3->adjustSize();
  setWindowTitle(titre);
  QPalette grey = Niveau->palette();
  grey.setColor(QPalette::Button, kWindowGrey);
  grey.setColor(QPalette::Base, kWindowGrey);
  Niveau->setPalette(grey);
  // Choosing from code does not emit activated, so Niveau_Click does not run; the game was given
  // level 1 separately above.
  Niveau->setCurrentIndex(Niveau->findText(qtext(messages().niveau(1))));
  // The box starts unchecked, so this emits toggled and Check3_Click copies the state into the
  // game.
  Check3->setChecked(true);
  fit_to_screen();
  MSR->hide();
  rect2->hide();
  // Uses the level set above and shows the buttons that inactive() hid.
  Command1_Click();
  forget_history();  // undo never goes back past the puzzle the program starts on
  MSF->setFocus();  // the player types into the grid straight away
}

void sudoku::langage(const QString& code) {
  partie_.langage(langue_de(code.toStdString()));
  const Messages& m = messages();
  for (const Tooltip& t : kTooltips) (controls().*t.button)->setToolTip(qtext(m[t.message]));
  const auto caption = [&m](QCheckBox* box, Texte key) {
    box->setText(qtext(m[key]));
    box->setToolTip(box->text());
  };
  caption(Check3, Texte::proteger);
  caption(Check2, Texte::affiche_possibilites);
  caption(Check1, Texte::verification);
  Label3->setText(qtext(m[Texte::credit]));
  Label3->adjustSize();
  Niveau->clear();
  // Each entry carries its level number as data, which Niveau_Click reads, so the choice does not
  // depend on the translated name.
  for (int level = 0; level < 5; ++level) Niveau->addItem(qtext(m.niveau(level)), level);
  // Adding to an empty list selects its first entry by itself; this takes that choice away again.
  // The game keeps its own level.
  Niveau->setCurrentIndex(-1);
  // Asking for the About window creates it when there is none, so start-up already builds it.
  QLabel* auteur = fenetre_about().Label2;
  auteur->setText(qtext(m[Texte::auteur]));
  auteur->adjustSize();
  translate_qt_texts(langue() == Langue::fr);
  translate_actions();
  translate_aids();
}

// Qt's own texts, such as the Yes, No and OK buttons of the message boxes, follow the language.
void sudoku::translate_qt_texts(bool french) {
  // Taken out first in either language: for English that is all, and for French it keeps a
  // repeated call from installing it twice. If the file does not load, Qt's texts stay in their
  // built-in English.
  QCoreApplication::removeTranslator(&qt_fr_);
  if (french && qt_fr_.load(QStringLiteral("qtbase_fr"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_fr_);
  }
}

void sudoku::Form_KeyDown(int key) {
  switch (key) {
    case Qt::Key_F1:
      langage(QStringLiteral("En"));
      break;
    case Qt::Key_F2:
      langage(QStringLiteral("Fr"));
      break;
    case Qt::Key_F3:
      show_journal();
      break;
    case Qt::Key_F5:
      nudge();
      break;
    case Qt::Key_Escape:
      // A key pressed during a hint run does not get this far: eventFilter takes Escape itself and
      // sets hint_stop_ there.
      arret_demande = true;
      hint_stop_ = true;
      break;
    default:
      break;
  }
}

namespace {

// Painting, timer and resize events are not listed, so the window goes on drawing itself while
// eventFilter holds back the player's input.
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
bool sudoku::eventFilter(QObject* watched, QEvent* event) {
  // The application also sends events to plain objects, which must not be cast to a widget.
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Keys typed in another top-level window, such as a message box, are left alone; the journal's
  // window counts as part of this one.
  if (widget->window() != this && (!journal_ || widget->window() != journal_)) return false;
  if (waiting_for_hint_ && is_input(event->type())) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      hint_stop_ = true;
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // A key the grid ignores arrives again, as the same event, at the grid's parent, an ancestor of
  // the first receiver, and is not handled twice. The address alone would not do, since a later
  // event can reuse it: a new key sent to the same widget has watched equal to the last receiver
  // and counts as new.
  const bool travelling_up = event == last_key_event_ && last_key_receiver_ != nullptr &&
                             last_key_receiver_ != watched &&
                             widget->isAncestorOf(static_cast<QWidget*>(last_key_receiver_));
  if (travelling_up) return false;
  last_key_event_ = event;
  last_key_receiver_ = watched;
  Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
  return false;
}

void sudoku::inactive() {
  for (QToolButton* b : {Command2, Command6, sauve, Bouton_GO, Command4}) b->hide();
  update();
}

void sudoku::active() {
  for (QToolButton* b : {Command2, sauve, Bouton_GO, Command4, Command6}) b->show();
}

void sudoku::Check2_Click(bool shown) {
  MSR->setVisible(shown);
  rect2->setVisible(shown);
  // The window is wide enough for both grids only while the second one shows.
  set_largeur(shown ? two_grid_width() : 10035);
  partie_.set_montre_possibles(shown);
}

void sudoku::show_clue_count() {
  Label->setText(QStringLiteral(" %1 indices").arg(partie_.filled_count()));
  Label->adjustSize();
}

void sudoku::show_rating() {
  note_difficulte->setText(qtext(partie_.note_text()));
  note_difficulte->adjustSize();
}

void sudoku::Command1_Click() {
  SolutionGeneree solution;
  MasqueGenere masque;
  // The level comes from the game, not from the list, whose choice langage clears.
  module1_.nouvelle_grille(partie_.num_niveau(), solution, masque);
  const PuzzleText text = puzzle_text(solution, masque);
  partie_.nouvelle_grille(text.puzzle, text.solution);
  new_game_started();
  active();
  normal_pointer();
}

// A practice puzzle belongs to no level's record.
void sudoku::practise(std::string_view technique) {
  SolutionGeneree solution;
  MasqueGenere masque;
  // A result of 0 means no puzzle was made; returning here leaves the current game as it was.
  if (practice_puzzle(technique, hasard_, solution, masque) == 0) return;
  const PuzzleText text = puzzle_text(solution, masque);
  partie_.entrainement(technique, text.puzzle, text.solution);
  new_game_started();
  active();
  normal_pointer();
}

QString sudoku::chaine_grille() const {
  QString grille;
  // The game writes an open cell as a dot; here it becomes a blank, the same form puzzle_text
  // gives a puzzle.
  for (char ch : partie_.grid()) grille += ch == '.' ? QLatin1Char(' ') : QLatin1Char(ch);
  return grille;
}

void sudoku::focus_playing_grid() { MSF->setFocus(); }

// Each view draws again what the game says has changed.
void sudoku::game_changed(unsigned changes) {
  // One call can carry several bits, and one bit can reach several parts: change_cases alone
  // refreshes the playing grid, the clue count, the selection, the history labels and the
  // composing state.
  if (changes & change_cases) {
    msf_model_->refresh();
    show_clue_count();
  }
  if (changes & change_candidats) msr_model_->refresh();
  if (changes & (change_cases | change_selection)) draw_selection();
  if (changes & change_champs) {
    setWindowTitle(partie_.fichier().empty() ? titre : qtext(partie_.fichier()));
    montre_en_tetes();
    Command8->setVisible(partie_.suggestion_possible());
  }
  if (changes & (change_historique | change_cases | change_champs)) show_history_labels();
  if (changes & change_langue) montre_en_tetes();
  if (changes & (change_journal | change_champs | change_langue)) refresh_journal(changes);
  if (changes & (change_champs | change_langue)) show_rating();
  if (changes & (change_cases | change_champs | change_langue)) show_composing();
  follow_game(changes);
}

// The selection drawn from the game does not count as the player's choice.
void sudoku::draw_selection() {
  // Moving the view's selection can fire the signals connected to take_selection. The flag makes
  // it return at once; otherwise a selection only half updated could be written back into the
  // game.
  drawing_ = true;
  MSF->select_range(partie_.courante(), partie_.fin_selection());
  drawing_ = false;
}

// The highlights follow the current cell.
void sudoku::take_selection() {
  if (drawing_) return;
  partie_.select(MSF->current(), MSF->selection_end());
  MSF->redraw();
}

Reponse sudoku::message(std::string_view text, Icone icon, Boutons buttons) {
  return dialogs_.message(qtext(text), titre, icon, buttons);
}

sudoku::Controls sudoku::controls() const {
  // Filled by position, so the order must match the members of Controls. Two buttons exchanged
  // here would still compile, and each would get the other's tooltip.
  return {Command1, Command2, Command6, sauve, Bouton_GO, Command7, Command8, Command4, Command5, aide, Command3, Niveau, Label, Check1, Check3, Check2, MSF, MSR, annuler, retablir, menu_grille, copier, coller, tout_selectionner, effacer_marques, effacer_toutes_marques, remplir_marques, nettoyer_marques, ouvrir_journal, action_petit_indice, menu_entrainement, copier_image, copier_image_double, enregistrer_image, enregistrer_image_double, imprimer_nouvelles, composer, jouer_composee, bouton_jouer, rect, rect2, Label3, note_difficulte, pad, horloge, note, voile_pause, pause_action, montrer_records, eclairer_unites, eclairer_chiffre, encadrer_fautes, montrer_temps};
}
