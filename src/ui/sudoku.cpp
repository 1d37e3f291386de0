#include "ui/sudoku.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "generator/practice.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFrameTwips = 90;  // the window border the layout was drawn with: 3 pixels a side
constexpr int kClientHeight = 10020;
constexpr int kButtonTop = 120;
constexpr int kButtonSize = 825;
constexpr int kGridTop = 2400;
const QColor kWindowGrey(224, 224, 224);

int px(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }
QRect twips_rect(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

// A window widened past the screen's right edge moves left, though never past the left edge; on
// a high-DPI screen the two-grid layout takes most of the screen's width.
void keep_on_screen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen || !window.isVisible()) return;
  const QRect free = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  const int overflow = frame.right() - free.right();
  if (overflow > 0) window.move(std::max(free.left(), frame.left() - overflow), frame.top());
}

// The black outline around a grid, four pixels wide and centred on the grid's border.
class Cadre : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
  }
};

struct ButtonPlace {
  QToolButton* sudoku::*button;
  int left;
  const char* icon;
};

// clang-format off
constexpr ButtonPlace kButtons[] = {
    {&sudoku::Command1,  120,  "new"},
    {&sudoku::Command2,  996,  "clear"},
    {&sudoku::Command6,  1872, "open"},
    {&sudoku::sauve,     2748, "save"},
    {&sudoku::Bouton_GO, 3624, "solve"},
    {&sudoku::Command7,  4500, "wrong"},
    {&sudoku::Command8,  5400, "hint"},
    {&sudoku::Command4,  6252, "print"},
    {&sudoku::Command5,  7128, "about"},
    {&sudoku::aide,      8004, "help"},
    {&sudoku::Command3,  8880, "quit"},
};

struct Tooltip {
  QToolButton* sudoku::*button;
  Texte message;
};

constexpr Tooltip kTooltips[] = {
    {&sudoku::Command1,  Texte::nouvelle_grille}, {&sudoku::Command2, Texte::efface_grille},
    {&sudoku::Command6,  Texte::charger},         {&sudoku::sauve,    Texte::sauver},
    {&sudoku::Bouton_GO, Texte::resoudre},        {&sudoku::Command4, Texte::imprimer},
    {&sudoku::Command5,  Texte::information},     {&sudoku::aide,     Texte::aide},
    {&sudoku::Command3,  Texte::quitter},         {&sudoku::Command7, Texte::valeurs_fausses},
};
// clang-format on

// A generated puzzle as 81 symbols, a blank for an open cell, and its solution's 81 digits.
struct PuzzleText {
  std::string puzzle, solution;
};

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
  qApp->installEventFilter(this);
  setAcceptDrops(true);
  Form_Load();
  place_aids();
}

void sudoku::build_controls() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kWindowGrey);
  setPalette(pal);
  setAutoFillBackground(true);
  build_toolbar();
  build_options();
  build_grids();
  setFixedSize(px(largeur_ - kFrameTwips), px(kClientHeight));
}

void sudoku::build_toolbar() {
  for (const ButtonPlace& b : kButtons) {
    auto* button = new QToolButton(this);
    button->setGeometry(twips_rect(b.left, kButtonTop, kButtonSize, kButtonSize));
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(b.icon))));
    button->setIconSize(QSize(40, 40));
    this->*b.button = button;
  }
  Command8->setToolTip(QStringLiteral("Faire une suggestion"));
}

void sudoku::build_options() {
  Niveau = new QComboBox(this);
  Niveau->setFont(arial(9.75));
  Niveau->move(px(240), px(1200));
  Niveau->setFixedWidth(px(1455));
  Label = new QLabel(this);
  Label->setFont(arial(12));
  Label->move(px(1800), px(1200));
  Check1 = new QCheckBox(this);
  Check1->setGeometry(twips_rect(3120, 1200, 2655, 375));
  Check3 = new QCheckBox(this);
  Check3->setGeometry(twips_rect(5880, 1200, 3015, 375));
  Check2 = new QCheckBox(this);
  Check2->setGeometry(twips_rect(3120, 1560, 3015, 495));
  for (QCheckBox* box : {Check1, Check3, Check2}) box->setFont(arial(11.25));
  Label3 = new QLabel(this);
  Label3->setFont(arial(8.25));
  Label3->move(px(1080), px(9480));
  note_difficulte = new QLabel(this);
  note_difficulte->setFont(arial(8.25));
  note_difficulte->move(px(1080), px(9720));
}

void sudoku::build_grids() {
  msf_model_ = new GridModel(partie_, Grille::MSF, 21.75, this);
  msr_model_ = new GridModel(partie_, Grille::MSR, 15.75, this);
  MSF = new GridView(msf_model_, px(taille_case), true, this);
  MSR = new GridView(msr_model_, px(taille_case), false, this);
  rect = new Cadre(this);
  rect2 = new Cadre(this);
  for (QWidget* frame : {rect, rect2}) frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Start-up, in this order.  The command-line grid file is opened by the file commands; without
// one, the window starts on a new puzzle.
void sudoku::Form_Load() {
  titre = QStringLiteral("SuDoKu " SUDOKU_VERSION);
  langage(QStringLiteral("Fr"));
  partie_.set_verif_continue(false);
  partie_.set_protege_grille(true);
  inactive();
  Command1->show();
  Command6->show();
  partie_.choisit_niveau(1);
  if (const QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  taille_case = 780;
  Label3->setText(titre + qtext(messages()[Texte::credit]));
  Label3->adjustSize();
  setWindowTitle(titre);
  QPalette grey = Niveau->palette();
  grey.setColor(QPalette::Button, kWindowGrey);
  grey.setColor(QPalette::Base, kWindowGrey);
  Niveau->setPalette(grey);
  Niveau->setCurrentIndex(Niveau->findText(qtext(messages().niveau(1))));
  Check3->setChecked(true);
  MSF->move(px((largeur_ - 9 * taille_case) / 2), px(kGridTop));
  place_frame(rect, MSF);
  MSR->move(px(9 * taille_case + 200), px(kGridTop));
  place_frame(rect2, MSR);
  MSR->hide();
  rect2->hide();
  Command1_Click();
  forget_history();  // undo never goes back past the puzzle the program starts on
  MSF->setFocus();  // the player types into the grid straight away
}

void sudoku::langage(const QString& code) {
  partie_.langage(langue_de(code.toStdString()));
  const Messages& m = messages();
  for (const Tooltip& t : kTooltips) (this->*t.button)->setToolTip(qtext(m[t.message]));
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
  for (int level = 0; level < 5; ++level) Niveau->addItem(qtext(m.niveau(level)), level);
  Niveau->setCurrentIndex(-1);
  QLabel* auteur = fenetre_about().Label2;
  auteur->setText(qtext(m[Texte::auteur]));
  auteur->adjustSize();
  translate_qt_texts(langue() == Langue::fr);
  translate_actions();
  translate_aids();
}

// Qt's own texts, such as the Yes, No and OK buttons of the message boxes, follow the language.
void sudoku::translate_qt_texts(bool french) {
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
      arret_demande = true;
      break;
    default:
      break;
  }
}

// The window sees every key pressed in it before the control that has the focus, and lets it
// through.  An ignored key travels up the parents as the same event; it counts once.
bool sudoku::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != this && (!journal_ || widget->window() != journal_)) return false;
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
  if (shown) {
    MSF->move(px(100), MSF->y());
    set_largeur(2 * 9 * taille_case + 400);
  } else {
    set_largeur(10035);
    MSF->move(px((largeur_ - 9 * taille_case) / 2), MSF->y());
  }
  place_frame(rect, MSF);
  place_aids();
  partie_.set_montre_possibles(shown);
}

int sudoku::hauteur() const { return frameGeometry().height() * kTwipsPerPixel; }

void sudoku::set_largeur(int twips) {
  largeur_ = twips;
  setFixedWidth(px(twips - kFrameTwips));
  keep_on_screen(*this);
}

void sudoku::place_frame(QWidget* frame, const GridView* grid) {
  frame->setGeometry(grid->geometry().adjusted(-2, -2, 2 + px(10), 2 + px(10)));
  frame->raise();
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
  if (practice_puzzle(technique, hasard_, solution, masque) == 0) return;
  const PuzzleText text = puzzle_text(solution, masque);
  partie_.entrainement(technique, text.puzzle, text.solution);
  new_game_started();
  active();
  normal_pointer();
}

QString sudoku::chaine_grille() const {
  QString grille;
  for (char ch : partie_.grid()) grille += ch == '.' ? QLatin1Char(' ') : QLatin1Char(ch);
  return grille;
}

void sudoku::focus_playing_grid() { MSF->setFocus(); }

// Each view draws again what the game says has changed.
void sudoku::game_changed(unsigned changes) {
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
  if (changes & change_historique) push_move_command();
  if (changes & change_langue) montre_en_tetes();
  if (changes & (change_journal | change_champs | change_langue)) refresh_journal(changes);
  if (changes & (change_champs | change_langue)) show_rating();
  follow_game(changes);
}

// The selection drawn from the game does not count as the player's choice.
void sudoku::draw_selection() {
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
