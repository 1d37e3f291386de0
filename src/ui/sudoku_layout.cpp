// Where every control of the window stands.  The layout is drawn in twips at one size; the
// window shows it as a whole at the zoom its size allows, centred across, so that it can be resized
// like any desktop game's, and it opens at a zoom that fits the screen it is on.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "ui/sudoku.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFrameTwips = 90;  // the window border the layout was drawn with: 3 pixels a side
constexpr int kClientHeight = 10020;
constexpr int kButtonTop = 120;
constexpr int kButtonSize = 825;
constexpr int kIconPixels = 40;
constexpr int kCheckBoxPixels = 13;
constexpr int kGridTop = 2400;
constexpr int kGridMargin = 240;  // two grids: left of, between and right of them
// The window system's frame, in pixels, until the window is shown and it is known.
constexpr QSize kFrameAllowance(6, 40);
constexpr double kSmallestZoom = 0.25;
constexpr double kZoomStep = 0.01;  // less is the rounding of a size the window was given

int pixels_at_one(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

// In the order of toolbar().
struct ButtonPlace {
  int left;
  const char* icon;
};

// clang-format off
constexpr ButtonPlace kButtons[] = {
    {120,  "new"},
    {996,  "clear"},
    {1872, "open"},
    {2748, "save"},
    {3624, "solve"},
    {4500, "wrong"},
    {5400, "hint"},
    {6252, "print"},
    {7128, "about"},
    {8004, "help"},
    {8880, "quit"},
};
// clang-format on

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

// A window widened past the screen's right edge moves left, though never past the left edge.
void keep_on_screen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen || !window.isVisible()) return;
  const QRect free = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  const int overflow = frame.right() - free.right();
  if (overflow > 0) window.move(std::max(free.left(), frame.left() - overflow), frame.top());
}

}  // namespace

double zoom_to_fit(QSize layout, QSize room) {
  if (layout.isEmpty()) return 1;
  const double zoom =
      std::min(double(room.width()) / layout.width(), double(room.height()) / layout.height());
  return std::max(kSmallestZoom, zoom);
}

std::array<QToolButton**, 11> sudoku::toolbar() {
  return {&Command1, &Command2, &Command6, &sauve, &Bouton_GO, &Command7,
          &Command8, &Command4, &Command5, &aide,  &Command3};
}

void sudoku::build_toolbar() {
  const std::array<QToolButton**, 11> buttons = toolbar();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kButtons[i].icon))));
    *buttons[i] = button;
  }
  Command8->setToolTip(QStringLiteral("Faire une suggestion"));
}

void sudoku::build_frames() {
  rect = new Cadre(this);
  rect2 = new Cadre(this);
  for (QWidget* frame : {rect, rect2}) frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int sudoku::pixels(double twips) const { return int(std::lround(twips * zoom_ / kTwipsPerPixel)); }

QRect sudoku::place(int left, int top, int width, int height) const {
  return {origin_ + QPoint(pixels(left), pixels(top)), QSize(pixels(width), pixels(height))};
}

QFont sudoku::zoomed_arial(double points) const { return arial(points * zoom_); }

bool sudoku::two_grids() const { return Check2->isChecked(); }

QSize sudoku::layout_size() const {
  return {pixels_at_one(largeur_ - kFrameTwips), pixels_at_one(kClientHeight)};
}

QSize sudoku::grid_size() const {
  const int side = 9 * pixels_at_one(taille_case);
  return {side, side};
}

int sudoku::two_grid_width() const { return 2 * 9 * taille_case + 3 * kGridMargin + kFrameTwips; }

int sudoku::hauteur() const {
  return kClientHeight + (frameGeometry().height() - height()) * kTwipsPerPixel;
}

// The whole layout at the window's zoom.
void sudoku::lay_out() {
  const std::array<QToolButton**, 11> buttons = toolbar();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QToolButton* button = *buttons[i];
    button->setGeometry(place(kButtons[i].left, kButtonTop, kButtonSize, kButtonSize));
    const int icon = int(std::lround(kIconPixels * zoom_));
    button->setIconSize(QSize(icon, icon));
  }
  Niveau->setFont(zoomed_arial(9.75));
  Niveau->setGeometry(
      QRect(place(240, 1200, 1455, 0).topLeft(), QSize(pixels(1455), Niveau->sizeHint().height())));
  Label->setFont(zoomed_arial(12));
  Label->move(place(1800, 1200, 0, 0).topLeft());
  Label->adjustSize();
  Check1->setGeometry(place(3120, 1200, 2655, 375));
  Check3->setGeometry(place(5880, 1200, 3015, 375));
  Check2->setGeometry(place(3120, 1560, 3015, 495));
  // The style draws the box at its own size: it is given the zoomed one.
  const QString box_size = QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }")
                               .arg(std::lround(kCheckBoxPixels * zoom_));
  for (QCheckBox* box : {Check1, Check3, Check2}) {
    box->setFont(zoomed_arial(11.25));
    box->setStyleSheet(zoom_ != 1 ? box_size : QString());
  }
  for (QLabel* line : {Label3, note_difficulte}) {
    line->setFont(zoomed_arial(8.25));
    line->adjustSize();
  }
  Label3->move(place(1080, 9480, 0, 0).topLeft());
  note_difficulte->move(place(1080, 9720, 0, 0).topLeft());
  bouton_jouer->setFont(zoomed_arial(9));
  bouton_jouer->setGeometry(place(largeur_ - kFrameTwips - kGridMargin - 1500, 9480, 1500, 480));
  lay_out_grids();
  lay_out_aids();
}

void sudoku::lay_out_grids() {
  for (GridModel* model : {msf_model_, msr_model_}) model->set_zoom(zoom_);
  // Cells rounded down: a grid never reaches the lines under it.
  const int cell = int(taille_case * zoom_ / kTwipsPerPixel + 1e-9);
  for (GridView* grid : {MSF, MSR}) grid->set_cell_pixels(cell);
  const int side = 9 * taille_case;
  const int left = two_grids() ? kGridMargin : (largeur_ - side) / 2;
  MSF->move(place(left, kGridTop, 0, 0).topLeft());
  // Where the playing grid of two ends, whatever the rounding of its cells, and a margin.
  MSR->move(place(kGridMargin, 0, 0, 0).x() + 9 * cell + pixels(kGridMargin), MSF->y());
  place_frame(rect, MSF);
  place_frame(rect2, MSR);
}

// The pad and the clock take the room each layout leaves: beside the playing grid with one
// grid, above the candidate grid, right of the buttons, with two.
void sudoku::lay_out_aids() {
  const int right = origin_.x() + pixels(largeur_ - 90);
  if (two_grids()) {
    pad->set_columns(4);
    const QRect area = place(9800, 120, 0, 1935);
    pad->setGeometry(area.x(), area.y(), right - area.x() - 4, area.height());
  } else {
    pad->set_columns(2);
    const int grid_right = MSF->geometry().right() + pixels(10) + 4;
    const int height = pixels(3600);
    pad->setGeometry(grid_right + 2, MSF->y() + (MSF->height() - height) / 2,
                     right - grid_right - 6, height);
  }
  horloge->setFont(zoomed_arial(12));
  horloge->setGeometry(place(6300, 1560, 9705 - 6300, 495));
  note->setFont(zoomed_arial(9));
  note->setGeometry(place(240, 2080, 9500, 300));
  QFont veil = voile_pause->font();
  veil.setPointSizeF(16 * zoom_);
  voile_pause->setFont(veil);
  voile_pause->setGeometry(two_grids() ? MSF->geometry().united(MSR->geometry()) : MSF->geometry());
  voile_pause->raise();
}

void sudoku::place_frame(QWidget* frame, const GridView* grid) {
  frame->setGeometry(grid->geometry().adjusted(-2, -2, 2 + pixels(10), 2 + pixels(10)));
  frame->raise();
}

// The layout's width changes: the window keeps the zoom the player gave it, unless the screen is
// too small for it.
void sudoku::set_largeur(int twips) {
  largeur_ = twips;
  double zoom = chosen_zoom_;
  if (const QScreen* s = screen()) {
    zoom = std::min(zoom, zoom_to_fit(layout_size(), s->availableGeometry().size() - frame_size()));
  }
  show_at_zoom(zoom);
  keep_on_screen(*this);
}

QSize sudoku::frame_size() const {
  return isVisible() ? frameGeometry().size() - size() : kFrameAllowance;
}

// The window at the size the layout takes at this zoom.
void sudoku::show_at_zoom(double zoom) {
  zoom_ = zoom;
  origin_ = {};
  const QSize size(int(std::lround(layout_size().width() * zoom)),
                   int(std::lround(layout_size().height() * zoom)));
  setMinimumSize(layout_size() * kSmallestZoom);
  resize(size);
  lay_out();
}

// At the start the layout's own size, or less where the screen is smaller, in its middle.
void sudoku::fit_to_screen() {
  const QScreen* s = screen();
  if (!s) return show_at_zoom(1);
  const QRect area = s->availableGeometry();
  const QSize frame = frame_size();
  chosen_zoom_ = 1;
  show_at_zoom(std::min(1.0, zoom_to_fit(layout_size(), area.size() - frame)));
  move(area.x() + std::max(0, (area.width() - frame.width() - width()) / 2),
       area.y() + std::max(0, (area.height() - frame.height() - height()) / 2));
}

void sudoku::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize layout = layout_size();
  const double zoom = zoom_to_fit(layout, event->size());
  if (std::abs(zoom - zoom_) > kZoomStep) chosen_zoom_ = zoom;  // not the size given just before
  zoom_ = zoom;
  origin_ = {(event->size().width() - int(std::lround(layout.width() * zoom_))) / 2, 0};
  lay_out();
}
