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

#include "ui/main_window.h"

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
class GridFrame : public QWidget {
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

std::array<QToolButton**, 11> MainWindow::toolbar() {
  return {&new_button,   &clear_button,        &open_button, &save_button,
          &solve_button, &wrong_values_button, &hint_button, &print_button,
          &about_button, &help_button,         &quit_button};
}

void MainWindow::build_toolbar() {
  const std::array<QToolButton**, 11> buttons = toolbar();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kButtons[i].icon))));
    *buttons[i] = button;
  }
  hint_button->setToolTip(QStringLiteral("Faire une suggestion"));
}

void MainWindow::build_frames() {
  playing_frame = new GridFrame(this);
  candidate_frame = new GridFrame(this);
  for (QWidget* frame : {playing_frame, candidate_frame})
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int MainWindow::pixels(double twips) const {
  return int(std::lround(twips * zoom_ / kTwipsPerPixel));
}

QRect MainWindow::place(int left, int top, int width, int height) const {
  return {origin_ + QPoint(pixels(left), pixels(top)), QSize(pixels(width), pixels(height))};
}

QFont MainWindow::zoomed_arial(double points) const { return arial(points * zoom_); }

bool MainWindow::two_grids() const { return candidates_box->isChecked(); }

QSize MainWindow::layout_size() const {
  return {pixels_at_one(width_twips_ - kFrameTwips), pixels_at_one(kClientHeight)};
}

QSize MainWindow::grid_size() const {
  const int side = 9 * pixels_at_one(cell_twips);
  return {side, side};
}

int MainWindow::two_grid_width() const {
  return 2 * 9 * cell_twips + 3 * kGridMargin + kFrameTwips;
}

int MainWindow::height_twips() const {
  return kClientHeight + (frameGeometry().height() - height()) * kTwipsPerPixel;
}

// The whole layout at the window's zoom.
void MainWindow::lay_out() {
  const std::array<QToolButton**, 11> buttons = toolbar();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QToolButton* button = *buttons[i];
    button->setGeometry(place(kButtons[i].left, kButtonTop, kButtonSize, kButtonSize));
    const int icon = int(std::lround(kIconPixels * zoom_));
    button->setIconSize(QSize(icon, icon));
  }
  level_list->setFont(zoomed_arial(9.75));
  level_list->setGeometry(QRect(place(240, 1200, 1455, 0).topLeft(),
                                QSize(pixels(1455), level_list->sizeHint().height())));
  clue_count_label->setFont(zoomed_arial(12));
  clue_count_label->move(place(1800, 1200, 0, 0).topLeft());
  clue_count_label->adjustSize();
  verify_box->setGeometry(place(3120, 1200, 2655, 375));
  protect_box->setGeometry(place(5880, 1200, 3015, 375));
  candidates_box->setGeometry(place(3120, 1560, 3015, 495));
  // The style draws the box at its own size: it is given the zoomed one.
  const QString box_size = QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }")
                               .arg(std::lround(kCheckBoxPixels * zoom_));
  for (QCheckBox* box : {verify_box, protect_box, candidates_box}) {
    box->setFont(zoomed_arial(11.25));
    box->setStyleSheet(zoom_ != 1 ? box_size : QString());
  }
  for (QLabel* line : {credit_label, rating_label}) {
    line->setFont(zoomed_arial(8.25));
    line->adjustSize();
  }
  credit_label->move(place(1080, 9480, 0, 0).topLeft());
  rating_label->move(place(1080, 9720, 0, 0).topLeft());
  play_button->setFont(zoomed_arial(9));
  play_button->setGeometry(place(width_twips_ - kFrameTwips - kGridMargin - 1500, 9480, 1500, 480));
  lay_out_grids();
  lay_out_aids();
}

void MainWindow::lay_out_grids() {
  for (GridModel* model : {playing_model_, candidate_model_}) model->set_zoom(zoom_);
  // Cells rounded down: a grid never reaches the lines under it.
  const int cell = int(cell_twips * zoom_ / kTwipsPerPixel + 1e-9);
  for (GridView* grid : {playing_view, candidate_view}) grid->set_cell_pixels(cell);
  const int side = 9 * cell_twips;
  const int left = two_grids() ? kGridMargin : (width_twips_ - side) / 2;
  playing_view->move(place(left, kGridTop, 0, 0).topLeft());
  // Where the playing grid of two ends, whatever the rounding of its cells, and a margin.
  candidate_view->move(place(kGridMargin, 0, 0, 0).x() + 9 * cell + pixels(kGridMargin),
                       playing_view->y());
  place_frame(playing_frame, playing_view);
  place_frame(candidate_frame, candidate_view);
}

// The pad and the clock take the room each layout leaves: beside the playing grid with one
// grid, above the candidate grid, right of the buttons, with two.
void MainWindow::lay_out_aids() {
  const int right = origin_.x() + pixels(width_twips_ - 90);
  if (two_grids()) {
    pad->set_columns(4);
    const QRect area = place(9800, 120, 0, 1935);
    pad->setGeometry(area.x(), area.y(), right - area.x() - 4, area.height());
  } else {
    pad->set_columns(2);
    const int grid_right = playing_view->geometry().right() + pixels(10) + 4;
    const int height = pixels(3600);
    pad->setGeometry(grid_right + 2, playing_view->y() + (playing_view->height() - height) / 2,
                     right - grid_right - 6, height);
  }
  clock_label->setFont(zoomed_arial(12));
  clock_label->setGeometry(place(6300, 1560, 9705 - 6300, 495));
  note->setFont(zoomed_arial(9));
  note->setGeometry(place(240, 2080, 9500, 300));
  QFont veil = pause_veil->font();
  veil.setPointSizeF(16 * zoom_);
  pause_veil->setFont(veil);
  pause_veil->setGeometry(two_grids() ? playing_view->geometry().united(candidate_view->geometry())
                                      : playing_view->geometry());
  pause_veil->raise();
}

void MainWindow::place_frame(QWidget* frame, const GridView* grid) {
  frame->setGeometry(grid->geometry().adjusted(-2, -2, 2 + pixels(10), 2 + pixels(10)));
  frame->raise();
}

// The layout's width changes: the window keeps the zoom the player gave it, unless the screen is
// too small for it.
void MainWindow::set_width_twips(int twips) {
  width_twips_ = twips;
  double zoom = chosen_zoom_;
  if (const QScreen* s = screen()) {
    zoom = std::min(zoom, zoom_to_fit(layout_size(), s->availableGeometry().size() - frame_size()));
  }
  show_at_zoom(zoom);
  keep_on_screen(*this);
}

QSize MainWindow::frame_size() const {
  return isVisible() ? frameGeometry().size() - size() : kFrameAllowance;
}

// The window at the size the layout takes at this zoom.
void MainWindow::show_at_zoom(double zoom) {
  zoom_ = zoom;
  origin_ = {};
  const QSize size(int(std::lround(layout_size().width() * zoom)),
                   int(std::lround(layout_size().height() * zoom)));
  setMinimumSize(layout_size() * kSmallestZoom);
  resize(size);
  lay_out();
}

// At the start the layout's own size, or less where the screen is smaller, in its middle.
void MainWindow::fit_to_screen() {
  const QScreen* s = screen();
  if (!s) return show_at_zoom(1);
  const QRect area = s->availableGeometry();
  const QSize frame = frame_size();
  chosen_zoom_ = 1;
  show_at_zoom(std::min(1.0, zoom_to_fit(layout_size(), area.size() - frame)));
  move(area.x() + std::max(0, (area.width() - frame.width() - width()) / 2),
       area.y() + std::max(0, (area.height() - frame.height() - height()) / 2));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize layout = layout_size();
  const double zoom = zoom_to_fit(layout, event->size());
  if (std::abs(zoom - zoom_) > kZoomStep) chosen_zoom_ = zoom;  // not the size given just before
  zoom_ = zoom;
  origin_ = {(event->size().width() - int(std::lround(layout.width() * zoom_))) / 2, 0};
  lay_out();
}
