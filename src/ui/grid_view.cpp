#include "ui/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "game/cell_speech.h"

namespace {

const QColor kThinLine(160, 160, 160);
const QColor kSelection(0, 100, 220, 60);
const QColor kCurrentFrame(0, 90, 200);
const QColor kMark(40, 40, 150);  // dark enough on white and on every clue colour
const QColor kPatternFrame(230, 110, 0);  // apart from the blue of the current cell
const QColor kRemoved(140, 0, 0);
const QColor kRemovedChip(255, 255, 255, 210);
// The highlights are veils of one blue over the cell's own colour, lighter for the current cell's
// units than for its digit: the clue colours show through, and red and green keep their meaning.
const QColor kUnitVeil(0, 90, 200, 28);
const QColor kDigitVeil(0, 90, 200, 75);

void paint_tint(QPainter* p, const QRect& r, Tint tint) {
  if (tint != Tint::none) p->fillRect(r, tint == Tint::unit ? kUnitVeil : kDigitVeil);
}

// A red digit is also framed, for players who do not tell red from green.
void paint_conflict_sign(QPainter* p, const QRect& r, const QColor& ink) {
  const int side = r.height() * 2 / 3;
  QRect box(0, 0, side, side);
  box.moveCenter(r.center());
  p->setPen(QPen(ink, std::max(2, r.height() / 20)));
  p->drawRect(box);
}

// Digit d in its place of a 3x3 layout over the cell, 1 top left to 9 bottom right.
void paint_marks(QPainter* p, const QRect& r, unsigned marks, unsigned clash, unsigned lit) {
  QFont f = p->font();
  f.setPixelSize(std::max(6, r.height() / 4));
  p->setFont(f);
  const int w = r.width() / 3, h = r.height() / 3;
  for (int d = 1; d <= 9; ++d) {
    if (!(marks & (1u << d))) continue;
    p->setPen(clash & (1u << d) ? QColor(Qt::red) : kMark);
    const QRect place(r.left() + w * ((d - 1) % 3), r.top() + h * ((d - 1) / 3), w, h);
    if (lit & (1u << d)) p->fillRect(place.adjusted(1, 1, -1, -1), kDigitVeil);
    p->drawText(place, Qt::AlignCenter, QString::number(d));
  }
}

// A candidate text, three lines of three pieces, laid out as a centred text is, with the digits
// taken struck out, bold and dark red on a light chip, which reads on every highlight.
void paint_candidates(QPainter* p, const QRect& r, const QString& text, unsigned removed) {
  const QStringList lines = text.split(QLatin1Char('\r'));
  const QFontMetrics metrics(p->font());
  const QPen pen = p->pen();
  const QFont plain = p->font();
  QFont struck = plain;
  struck.setStrikeOut(true);
  struck.setBold(true);
  int y = r.top() + (r.height() - int(lines.size()) * metrics.height()) / 2 + metrics.ascent();
  for (const QString& line : lines) {
    int x = r.left() + (r.width() - metrics.horizontalAdvance(line)) / 2;
    for (const QChar ch : line) {
      const bool taken = ch.isDigit() && (removed & (1u << ch.digitValue())) != 0;
      p->setPen(taken ? QPen(kRemoved) : pen);
      p->setFont(taken ? struck : plain);
      if (taken) {  // a light chip under it, so that it reads on magenta as on white
        p->fillRect(
            QRect(x - 1, y - metrics.ascent(), metrics.horizontalAdvance(ch) + 2, metrics.height()),
            kRemovedChip);
      }
      p->drawText(QPoint(x, y), QString(ch));
      x += metrics.horizontalAdvance(ch);
    }
    y += metrics.height();
  }
  p->setPen(pen);
  p->setFont(plain);
}

// Paints a cell exactly in its own colours: background, then the text centred, a carriage return
// starting a new line.  A range of several cells is shown by a light veil, so that a single
// selected cell keeps its true colours; the current cell of a focused grid, or of a grid under a
// message box, has a blue frame.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static bool is_range(const QWidget* widget) {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (view == nullptr) return false;
    const QItemSelection s = view->selectionModel()->selection();
    return s.size() > 1 || (s.size() == 1 && (s.front().width() > 1 || s.front().height() > 1));
  }

  // A message box over the window, a hint's for one, leaves the cell it speaks of framed.
  static bool current_behind_dialog(const QWidget* widget, const QModelIndex& index) {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (view == nullptr || view->selectionMode() == QAbstractItemView::NoSelection) return false;
    return view->currentIndex() == index && QApplication::activeModalWidget() != nullptr;
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    const QVariant bg = index.data(Qt::BackgroundRole);
    p->fillRect(r, bg.isValid() ? bg.value<QBrush>().color() : QColor(Qt::white));
    paint_tint(p, r, Tint(index.data(GridModel::TintRole).toInt()));
    if ((option.state & QStyle::State_Selected) && is_range(option.widget))
      p->fillRect(r, kSelection);
    p->setFont(index.data(Qt::FontRole).value<QFont>());
    const QColor ink = index.data(Qt::ForegroundRole).value<QBrush>().color();
    p->setPen(ink);
    QString text = index.data(Qt::DisplayRole).toString();
    const unsigned removed = index.data(GridModel::RemovedRole).toUInt();
    if (removed != 0 && text.contains(QLatin1Char('\r'))) {
      paint_candidates(p, r, text, removed);
    } else {
      text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      p->drawText(r, Qt::AlignCenter, text);
    }
    if (index.data(GridModel::ConflictSignRole).toBool()) paint_conflict_sign(p, r, ink);
    if (const unsigned marks = index.data(GridModel::MarksRole).toUInt(); marks != 0) {
      paint_marks(p, r, marks, index.data(GridModel::ClashRole).toUInt(),
                  index.data(GridModel::DigitMarksRole).toUInt());
    }
    if (index.data(GridModel::FramedRole).toBool()) {
      p->setPen(QPen(kPatternFrame, 3));
      p->drawRect(r.adjusted(4, 4, -5, -5));
    }
    if ((option.state & QStyle::State_HasFocus) || current_behind_dialog(option.widget, index)) {
      p->setPen(QPen(kCurrentFrame, 2));
      p->drawRect(r.adjusted(2, 2, -2, -2));
    }
  }
};

}  // namespace

GridModel::GridModel(const GameModel& game, GridKind grid, double points, QObject* parent)
    : QAbstractTableModel(parent), game_(game), grid_(grid), points_(points) {}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 9; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 9; }

Qt::ItemFlags GridModel::flags(const QModelIndex&) const {
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const int row = index.row(), col = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return text(row, col);
    case Qt::BackgroundRole:
      return QBrush(background(row, col));
    case Qt::ForegroundRole:
      return QBrush(text_colour(row, col));
    case Qt::FontRole:
      return font(row, col);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case MarksRole:
      return grid_ == GridKind::playing_view ? shown_marks(row, col) : 0u;
    case ClashRole:
      return grid_ == GridKind::playing_view ? game_.clashing_marks(row, col) : 0u;
    case FramedRole:
      return grid_ == GridKind::playing_view && game_.framed(row, col);
    case RemovedRole:
      return grid_ == GridKind::candidate_view ? game_.removed_marks(row, col) : 0u;
    case TintRole:
      return grid_ == GridKind::playing_view ? int(cell_light(game_, row, col, highlights_).tint)
                                             : 0;
    case DigitMarksRole:
      return grid_ == GridKind::playing_view ? cell_light(game_, row, col, highlights_).marks : 0u;
    case ConflictSignRole:
      return grid_ == GridKind::playing_view &&
             cell_light(game_, row, col, highlights_).conflict_sign;
    case Qt::AccessibleTextRole:
      if (grid_ == GridKind::playing_view)
        return QString::fromStdString(cell_speech(game_.cell(row, col), row, col, game_.messages()));
      return QString::fromStdString(candidate_speech(game_, row, col));
    default:
      return {};
  }
}

void GridModel::refresh() { emit dataChanged(index(0, 0), index(8, 8)); }

QString GridModel::text(int row, int col) const {
  if (grid_ == GridKind::candidate_view)
    return QString::fromStdString(game_.candidate_text(row, col));
  const int digit = game_.cell(row, col).digit;
  return digit == 0 ? QStringLiteral(" ") : QString::number(digit);
}

unsigned GridModel::shown_marks(int row, int col) const {
  const GameCell& x = game_.cell(row, col);
  return x.digit == 0 ? x.marks : 0u;
}

QColor GridModel::background(int row, int col) const {
  if (grid_ == GridKind::playing_view) {
    return game_.cell(row, col).on_clue_colour() ? qcolour(game_.clue_colour()) : QColor(Qt::white);
  }
  return highlight_colour(game_.highlight(row, col));
}

QColor GridModel::text_colour(int row, int col) const {
  if (grid_ == GridKind::candidate_view) return Qt::black;
  return ink_colour(game_.cell(row, col).ink);
}

// A filled cell of the candidate grid shows its digit at 20 points, an empty one its candidates
// at 10; a hinted cell of the playing grid is at 20.
QFont GridModel::font(int row, int col) const {
  if (grid_ == GridKind::candidate_view && game_.candidates_drawn()) {
    return arial(zoom_ * (game_.drawn_store()(row + 1, col + 1, digit_plane) != 0 ? 20 : 10));
  }
  if (grid_ == GridKind::playing_view && game_.cell(row, col).type_size == TypeSize::hint) {
    return arial(zoom_ * 20);
  }
  return arial(zoom_ * points_);
}

void GridModel::set_zoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  refresh();
}

QFont arial(double points) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(points);
  return f;
}

GridView::GridView(GridModel* model, int cell_pixels, bool selectable, QWidget* parent)
    : QTableView(parent), cell_pixels_(cell_pixels) {
  setModel(model);
  setFont(model->grid_font());
  setItemDelegate(new CellDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(cell_pixels);
  verticalHeader()->setDefaultSectionSize(cell_pixels);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::NoFrame);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setSelectionMode(selectable ? QAbstractItemView::ContiguousSelection
                              : QAbstractItemView::NoSelection);
  if (!selectable) setFocusPolicy(Qt::NoFocus);
  setFixedSize(9 * cell_pixels, 9 * cell_pixels);
}

void GridView::set_cell_pixels(int pixels) {
  cell_pixels_ = pixels;
  horizontalHeader()->setDefaultSectionSize(pixels);
  verticalHeader()->setDefaultSectionSize(pixels);
  setFixedSize(9 * pixels, 9 * pixels);
  if (auto* grid = qobject_cast<GridModel*>(model())) setFont(grid->grid_font());
}

QVariant GridView::at(int row, int col, int role) const {
  return model()->data(model()->index(row, col), role);
}

QString GridView::text(int row, int col) const { return at(row, col, Qt::DisplayRole).toString(); }
QColor GridView::background(int row, int col) const {
  return at(row, col, Qt::BackgroundRole).value<QBrush>().color();
}
QColor GridView::text_colour(int row, int col) const {
  return at(row, col, Qt::ForegroundRole).value<QBrush>().color();
}
double GridView::font_size(int row, int col) const {
  return at(row, col, Qt::FontRole).value<QFont>().pointSizeF();
}

QRect GridView::screen_rect(int row, int col) const {
  const QRect r = visualRect(model()->index(row, col));
  return {viewport()->mapToGlobal(r.topLeft()), r.size()};
}

void GridView::set_current(int row, int col) { setCurrentIndex(model()->index(row, col)); }

CellPos GridView::selection_end() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? CellPos{i.row(), i.column()} : CellPos{0, 0};
}

CellPos GridView::current() const {
  const CellPos end = selection_end();
  const QItemSelection ranges = selectionModel()->selection();
  if (ranges.size() != 1) return end;
  const QItemSelectionRange& s = ranges.front();
  if (end.row < s.top() || end.row > s.bottom() || end.col < s.left() || end.col > s.right()) {
    return end;
  }
  return {end.row == s.top() ? s.bottom() : s.top(), end.col == s.left() ? s.right() : s.left()};
}

void GridView::select_range(CellPos anchor, CellPos end) {
  QItemSelectionModel& s = *selectionModel();
  s.setCurrentIndex(model()->index(end.row, end.col), QItemSelectionModel::NoUpdate);
  s.select(QItemSelection(model()->index(anchor.row, anchor.col), model()->index(end.row, end.col)),
           QItemSelectionModel::ClearAndSelect);
}

void GridView::redraw() { viewport()->update(); }

void GridView::keyPressEvent(QKeyEvent* event) {
  if (key_handler_ && key_handler_(event)) return;
  QTableView::keyPressEvent(event);
}

// Thin lines between all cells, then the box lines, three pixels wide, over everything.
void GridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  QPainter p(viewport());
  const int size = 9 * cell_pixels_;
  p.setPen(QPen(kThinLine, 1));
  for (int k = 1; k < 9; ++k) {
    if (k % 3 == 0) continue;
    const int x = k * cell_pixels_;
    p.drawLine(x, 0, x, size);
    p.drawLine(0, x, size, x);
  }
  for (int k = 1; k <= 2; ++k) {
    const int x = 3 * k * cell_pixels_;
    p.fillRect(x - 1, 0, 3, size, Qt::black);
    p.fillRect(0, x - 1, size, 3, Qt::black);
  }
  if (chain_) {
    draw_chain(p, chain_(), [this](int n, int d) { return candidate_point(n, d); },
               cell_pixels_);
  }
}

// As paint_candidates lays the candidates out: three lines of three pieces, centred.
QPointF GridView::candidate_point(int n, int d) const {
  const int row = (n - 1) / 9, col = (n - 1) % 9;
  const QRect r = visualRect(model()->index(row, col));
  const QFontMetricsF metrics(at(row, col, Qt::FontRole).value<QFont>());
  const QString line = QStringLiteral(" 1  2  3 ");
  const double left = r.left() + (r.width() - metrics.horizontalAdvance(line)) / 2;
  const double piece = metrics.horizontalAdvance(line) / 3;
  const double top = r.top() + (r.height() - 3 * metrics.height()) / 2;
  return {left + piece * ((d - 1) % 3 + 0.5), top + metrics.height() * ((d - 1) / 3 + 0.5)};
}
