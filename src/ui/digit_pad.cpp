/*
 * Builds twelve self-painted buttons, lays them out in a grid and turns their clicks into the
 * pad's signals. The counts and the paused state are kept in the pad, which passes them to the
 * buttons' faces and then recomputes which buttons answer and what their tooltips say. Tooltips
 * stay empty until a language has been set, after which each change of count, pause or language
 * rewrites them. The marks mode has no copy of its own: it is the checked state of its button.
 */
#include "ui/digit_pad.h"

#include <QGridLayout>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>

namespace {

// Selects what a PadButton paints; only the digit face uses its digit and count, and only the
// pause face its paused flag.
enum class Face { digit, erase, marks, pause };

// A square button that draws its own face, so that it scales with the pad: a digit large with
// how many remain small in its corner, or a drawn symbol.
class PadButton : public QToolButton {
 public:
  PadButton(Face face, int digit, QWidget* parent)
      : QToolButton(parent), face_(face), digit_(digit) {
    // Without focus on click, the keyboard stays with the widget that had it.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(12, 12);  // a window made small makes the pad small
    setAutoRaise(false);
  }
  void set_left(int left) {
    left_ = left;
    update();
  }
  void set_paused(bool paused) {
    paused_ = paused;
    update();
  }
  QSize sizeHint() const override { return {40, 40}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon emptied, the style draws just the button's frame and background, and the
    // face goes on top.
    option.text.clear();
    option.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, option);
    p.setRenderHint(QPainter::Antialiasing);
    // The Active group is used for an enabled button even when the window is inactive, so only
    // disabling greys the face.
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // A button 40 pixels high gets a 2.5 pixel pen; below 32 the width stays at 2.
    p.setPen(QPen(ink, std::max(2.0, height() / 16.0)));
    // The margin is 22% of the height on all four sides, so at 40 pixels it is 8.8.
    const QRectF r = QRectF(rect()).adjusted(height() * 0.22, height() * 0.22, -height() * 0.22,
                                             -height() * 0.22);
    switch (face_) {
      case Face::digit:
        paint_digit(p, ink);
        break;
      case Face::erase:
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        break;
      case Face::marks:
        paint_marks_face(p, r);
        break;
      case Face::pause:
        paint_pause_face(p, r, ink);
        break;
    }
  }

 private:
  void paint_digit(QPainter& p, const QColor& ink) {
    QFont f = font();
    // At a height of 40 the digit is 22 pixels and the corner count 10. The lower limits take over
    // on small buttons: at 12 pixels the sizes are 8 and 6.
    f.setPixelSize(std::max(8, height() * 11 / 20));
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(rect(), Qt::AlignCenter, QString::number(digit_));
    // A digit with none left to place shows no count.
    if (left_ <= 0) return;
    f.setPixelSize(std::max(6, height() / 4));
    f.setBold(false);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, -height() / 12, -height() / 20),
               Qt::AlignRight | Qt::AlignBottom, QString::number(left_));
  }
  // Three small digits, as marks stand in a cell.
  void paint_marks_face(QPainter& p, const QRectF& r) {
    QFont f = font();
    f.setPixelSize(std::max(6, height() / 4));
    p.setFont(f);
    for (int k = 0; k < 3; ++k) {
      const QRectF place(r.left() + r.width() * k / 3, r.top(), r.width() / 3, r.height() / 2);
      p.drawText(place, Qt::AlignCenter, QString::number(k + 1));
    }
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
  }
  // Two bars, or the triangle that resumes.
  void paint_pause_face(QPainter& p, const QRectF& r, const QColor& ink) {
    // Without a pen the shapes are filled exactly to their bounds, and no outline eats into the
    // gap between the bars.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    if (paused_) {
      p.drawPolygon(QPolygonF({r.topLeft(), r.bottomLeft(), QPointF(r.right(), r.center().y())}));
    } else {
      // Each bar takes a third of the width, which leaves the middle third as the gap.
      const double bar = r.width() / 3;
      p.drawRect(QRectF(r.left(), r.top(), bar, r.height()));
      p.drawRect(QRectF(r.right() - bar, r.top(), bar, r.height()));
    }
  }

  Face face_;
  int digit_;
  int left_ = 9;
  bool paused_ = false;
};

// The cast is unchecked and valid only because the constructor creates every button of the pad as
// a PadButton; a button of another type must not be passed here.
PadButton* pad(QAbstractButton* b) { return static_cast<PadButton*>(b); }

}  // namespace

DigitPad::DigitPad(QWidget* parent) : QWidget(parent) {
  for (int d = 1; d <= 9; ++d) {
    // Index 0 stays null, so that a digit is its own index.
    digits_[std::size_t(d)] = new PadButton(Face::digit, d, this);
    connect(digits_[std::size_t(d)], &QToolButton::clicked, this,
            [this, d] { emit digit_clicked(d); });
  }
  erase_ = new PadButton(Face::erase, 0, this);
  marks_ = new PadButton(Face::marks, 0, this);
  marks_->setCheckable(true);
  pause_ = new PadButton(Face::pause, 0, this);
  connect(erase_, &QToolButton::clicked, this, &DigitPad::erase_clicked);
  // toggled, unlike clicked, also fires when set_marks_mode changes the state from code, and stays
  // silent when the state is already the one asked for.
  connect(marks_, &QToolButton::toggled, this, &DigitPad::marks_mode_changed);
  connect(pause_, &QToolButton::clicked, this, &DigitPad::pause_clicked);
  // Agrees with the 9 each PadButton starts with. Were the counts left at zero, a set_paused call
  // before the first set_left would disable the digits.
  left_.fill(9);
  set_columns(12);
}

// The buttons in reading order: the digits, then erase, the marks switch and the pause.
void DigitPad::set_columns(int columns) {
  // A widget holds one layout at a time, so the old one must go before the new one is installed.
  // Deleting it leaves the buttons alive, as they belong to the pad; on the first call it is null.
  delete layout();
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  std::array<QToolButton*, 12> order{};
  std::copy(digits_.begin() + 1, digits_.end(), order.begin());
  order[9] = erase_;
  order[10] = marks_;
  order[11] = pause_;
  // columns must be at least 1, since it divides here. With 3 columns, erase (k = 9) lands in row
  // 3, column 0, and the pause (k = 11) in row 3, column 2.
  for (int k = 0; k < 12; ++k) grid->addWidget(order[std::size_t(k)], k / columns, k % columns);
}

void DigitPad::set_left(const std::array<int, 10>& left) {
  // Stored first, because enable_buttons and describe both read the counts from left_. Entry 0 is
  // not used.
  left_ = left;
  for (int d = 1; d <= 9; ++d) pad(digits_[std::size_t(d)])->set_left(left[std::size_t(d)]);
  enable_buttons();
  describe();
}

// While paused only the marks switch and the pause itself answer.
void DigitPad::enable_buttons() {
  // A digit depends on both the pause and its count, so set_left and set_paused both come through
  // here: a completed digit stays disabled after resuming.
  for (int d = 1; d <= 9; ++d) digits_[std::size_t(d)]->setEnabled(!paused_ && left(d) > 0);
  erase_->setEnabled(!paused_);
}

bool DigitPad::marks_mode() const { return marks_->isChecked(); }
void DigitPad::set_marks_mode(bool on) { marks_->setChecked(on); }

void DigitPad::set_paused(bool paused) {
  paused_ = paused;
  pad(pause_)->set_paused(paused);
  enable_buttons();
  describe();
}

void DigitPad::set_language(const Messages& messages) {
  // Only the address is kept, so the messages must outlive the pad or be replaced by another call.
  messages_ = &messages;
  describe();
}

// Tooltips that are also what a screen reader names the buttons by.
void DigitPad::describe() {
  if (messages_ == nullptr) return;
  const Messages& m = *messages_;
  const auto text = [](const std::string& s) { return QString::fromStdString(s); };
  for (int d = 1; d <= 9; ++d) {
    const int n = left(d);
    // The digit fills the lowest-numbered place marker of the text and the count the next one.
    digits_[std::size_t(d)]->setToolTip(n > 0 ? text(m[TextKey::pad_digit_left]).arg(d).arg(n)
                                              : text(m[TextKey::pad_digit_complete]).arg(d));
  }
  erase_->setToolTip(text(m[TextKey::pad_clear]));
  marks_->setToolTip(text(m[TextKey::pad_marks]));
  pause_->setToolTip(text(m[paused_ ? TextKey::pad_resume : TextKey::pad_pause]));
  // Runs last, since it copies the tooltips just written.
  for (QToolButton* b : findChildren<QToolButton*>()) b->setAccessibleName(b->toolTip());
}

// digit must be 1 to 9: 0 gives a null pointer, and larger values fall outside the array.
QAbstractButton* DigitPad::digit_button(int digit) const { return digits_[std::size_t(digit)]; }
QAbstractButton* DigitPad::erase_button() const { return erase_; }
QAbstractButton* DigitPad::marks_button() const { return marks_; }
QAbstractButton* DigitPad::pause_button() const { return pause_; }
