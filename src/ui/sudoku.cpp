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

QFont arial(double points) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(points);
  return f;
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
  int message;
};

constexpr Tooltip kTooltips[] = {
    {&sudoku::Command1, 0}, {&sudoku::Command2, 1}, {&sudoku::Command6, 2}, {&sudoku::sauve, 3},
    {&sudoku::Bouton_GO, 4}, {&sudoku::Command4, 5}, {&sudoku::Command5, 6}, {&sudoku::aide, 7},
    {&sudoku::Command3, 8}, {&sudoku::Command7, 9},
};
// clang-format on

}  // namespace

sudoku::sudoku(Dialogs& dialogs, Clipboard& clipboard, RandomSource& hasard, Printer& imprimante,
               Desktop& bureau, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      clipboard_(clipboard),
      imprimante_(imprimante),
      bureau_(bureau),
      module1_(hasard) {
  build_controls();
  connect_controls();
  qApp->installEventFilter(this);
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
}

void sudoku::build_grids() {
  MSF = new GridView(px(taille_case), 21.75, true, this);
  MSR = new GridView(px(taille_case), 15.75, false, this);
  rect = new Cadre(this);
  rect2 = new Cadre(this);
  for (QWidget* frame : {rect, rect2}) frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Start-up, in this order.  The command-line grid file is opened by the file commands; without
// one, the window starts on a new puzzle.
void sudoku::Form_Load() {
  langue = QStringLiteral("Fr");
  titre = QStringLiteral("SuDoKu " SUDOKU_VERSION);
  langage(langue);
  verif_continue = false;
  protege_grille = true;
  inactive();
  montre_possibles_ = false;
  Command1->show();
  Command6->show();
  num_niveau = 1;
  if (const QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  couleur_niveau = couleur_de_niveau[1];
  taille_case = 780;
  Label3->setText(titre + qtext(messages_[15]));
  Label3->adjustSize();
  setWindowTitle(titre);
  QPalette grey = Niveau->palette();
  grey.setColor(QPalette::Button, kWindowGrey);
  grey.setColor(QPalette::Base, kWindowGrey);
  Niveau->setPalette(grey);
  Niveau->setCurrentIndex(Niveau->findText(qtext(messages_[17])));
  Check3->setChecked(true);
  for (GridView* g : {MSF, MSR}) {
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) g->set_text(r, c, QStringLiteral(" "));
    }
  }
  MSF->move(px((largeur_ - 9 * taille_case) / 2), px(kGridTop));
  place_frame(rect, MSF);
  MSR->move(px(9 * taille_case + 200), px(kGridTop));
  place_frame(rect2, MSR);
  MSR->hide();
  rect2->hide();
  Command1_Click();
  MSF->setFocus();  // the player types into the grid straight away
}

void sudoku::langage(const QString& code) {
  messages_.langage(code.toStdString());
  for (const Tooltip& t : kTooltips) (this->*t.button)->setToolTip(qtext(messages_[t.message]));
  const auto caption = [this](QCheckBox* box, int index) {
    box->setText(qtext(messages_[index]));
    box->setToolTip(box->text());
  };
  caption(Check3, 10);
  caption(Check2, 22);
  caption(Check1, 11);
  Label3->setText(qtext(messages_[15]));
  Label3->adjustSize();
  Niveau->clear();
  for (int level = 0; level < 5; ++level) Niveau->addItem(qtext(messages_[16 + level]), level);
  Niveau->setCurrentIndex(-1);
  QLabel* auteur = fenetre_about().Label2;
  auteur->setText(qtext(messages_[31]));
  auteur->adjustSize();
  translate_qt_texts(code == QStringLiteral("Fr"));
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
      langue = QStringLiteral("En");
      langage(langue);
      break;
    case Qt::Key_F2:
      langue = QStringLiteral("Fr");
      langage(langue);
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
  if (widget->window() != this) return false;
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

void sudoku::CreateGrille() {
  {
    const GridView::Batch hidden(*MSF);
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        MSF->set_current(r, c);
        MSF->set_text_colour(r, c, Qt::black);
        const int k = 9 * r + c;
        MSF->set_text(r, c, k < chaine_grille.size() ? chaine_grille.mid(k, 1) : QString());
        MSF->set_background(r, c, Qt::white);
        if (MSF->text(r, c) != QStringLiteral(" "))
          MSF->set_background(r, c, qcolour(couleur_niveau));
      }
    }
  }
  update();
  trace_ligne();
}

void sudoku::actualise_possibles() {
  moteur_.init_possibles();
  moteur_.maj_possibles();
  moteur_.trace_possibles();
  MSR->redraw();
}

void sudoku::Check2_Click() {
  montre_possibles_ = Check2->isChecked();
  MSR->setVisible(montre_possibles_);
  rect2->setVisible(montre_possibles_);
  if (montre_possibles_) {
    MSF->move(px(100), MSF->y());
    set_largeur(2 * 9 * taille_case + 400);
  } else {
    set_largeur(10035);
    MSF->move(px((largeur_ - 9 * taille_case) / 2), MSF->y());
  }
  place_frame(rect, MSF);
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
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

void sudoku::set_clue_count(int count) {
  Label->setText(QStringLiteral(" %1 indices").arg(count));
  Label->adjustSize();
}

void sudoku::Command1_Click() {
  Command8->show();
  {
    const GridView::Batch hidden(*MSF);
    if (num_niveau >= 0 && num_niveau <= 4) couleur_niveau = couleur_de_niveau[num_niveau];
    set_clue_count(module1_.nouvelle_grille(num_niveau, solution_generee, masque_genere));
    chaine_grille.clear();
    chaine_solution.clear();
    setWindowTitle(titre);
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) {
        const int r = l - 1, k = c - 1;
        MSF->set_text(r, k, QStringLiteral(" "));
        MSF->set_current(r, k);
        MSF->set_background(r, k, Qt::white);
        MSF->set_text_colour(r, k, Qt::black);
        const QString digit = QString::number(solution_generee(l, c));
        chaine_solution += digit;
        if (masque_genere(l, c)) MSF->set_text(r, k, digit);
        if (MSF->text(r, k) != QStringLiteral(" "))
          MSF->set_background(r, k, qcolour(couleur_niveau));
        chaine_grille += MSF->text(r, k);
      }
    }
    active();
  }
  MSF->redraw();
  moteur_.init_possibles();
  normal_pointer();
  actualise_possibles();
  trace_ligne();
}

std::string sudoku::cell_text(int row, int col) const { return MSF->text(row, col).toStdString(); }

void sudoku::set_text(Grille g, int row, int col, std::string_view text) {
  grid(g).set_text(row, col, qtext(text));
}

void sudoku::set_current(Grille g, int row, int col) { grid(g).set_current(row, col); }

void sudoku::set_background(Grille g, int row, int col, Rgb colour) {
  grid(g).set_background(row, col, qcolour(colour));
}

void sudoku::reset_background(Grille g, int row, int col) { grid(g).reset_background(row, col); }

void sudoku::set_text_colour(Grille g, int row, int col, Rgb colour) {
  grid(g).set_text_colour(row, col, qcolour(colour));
}

void sudoku::set_font_size(Grille g, int row, int col, int points) {
  grid(g).set_font_size(row, col, points);
}

// The engine hides the candidate grid while it repaints it; suspending its updates shows the
// same result without the grid blinking out during a hint run.
void sudoku::set_candidates_visible(bool visible) {
  if (visible) {
    msr_hidden_.reset();
  } else if (!msr_hidden_) {
    msr_hidden_ = std::make_unique<GridView::Batch>(*MSR);
  }
}

void sudoku::redraw_playing_grid() { MSF->redraw(); }
void sudoku::focus_playing_grid() { MSF->setFocus(); }

// The grids draw their own box lines; this only has them repainted.
void sudoku::trace_ligne() {
  MSF->redraw();
  if (MSR->isVisible()) MSR->redraw();
}

Reponse sudoku::message(std::string_view text, Icone icon, Boutons buttons) {
  return dialogs_.message(qtext(text), titre, icon, buttons);
}
