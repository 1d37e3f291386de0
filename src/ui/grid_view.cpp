#include "ui/grid_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const QColor kThinLine(160, 160, 160);
const QColor kSelection(0, 100, 220, 60);
const QColor kCurrentFrame(0, 90, 200);

// Paints a cell exactly in its own colours: background, then the text centred, a carriage return
// starting a new line.  A range of several cells is shown by a light veil, so that a single
// selected cell keeps its true colours; the current cell of a focused grid has a blue frame.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static bool is_range(const QWidget* widget) {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (view == nullptr) return false;
    const QItemSelection s = view->selectionModel()->selection();
    return s.size() > 1 || (s.size() == 1 && (s.front().width() > 1 || s.front().height() > 1));
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    const QVariant bg = index.data(Qt::BackgroundRole);
    p->fillRect(r, bg.isValid() ? bg.value<QBrush>().color() : QColor(Qt::white));
    if ((option.state & QStyle::State_Selected) && is_range(option.widget))
      p->fillRect(r, kSelection);
    p->setFont(index.data(Qt::FontRole).value<QFont>());
    p->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    QString text = index.data(Qt::DisplayRole).toString();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    p->drawText(r, Qt::AlignCenter, text);
    if (option.state & QStyle::State_HasFocus) {
      p->setPen(QPen(kCurrentFrame, 2));
      p->drawRect(r.adjusted(2, 2, -2, -2));
    }
  }
};

}  // namespace

GridView::GridView(int cell_pixels, double points, bool selectable, QWidget* parent)
    : QTableWidget(9, 9, parent), cell_pixels_(cell_pixels) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(points);
  setFont(f);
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
  const Batch batch(*this);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      auto* item = new QTableWidgetItem(QStringLiteral(" "));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setTextAlignment(Qt::AlignCenter);
      item->setForeground(Qt::black);
      item->setFont(f);
      setItem(r, c, item);
    }
  }
}

QTableWidgetItem& GridView::at(int row, int col) const { return *item(row, col); }

QString GridView::text(int row, int col) const { return at(row, col).text(); }
void GridView::set_text(int row, int col, const QString& text) { at(row, col).setText(text); }

QColor GridView::background(int row, int col) const {
  const QBrush b = at(row, col).background();
  return b.style() == Qt::NoBrush ? QColor(Qt::white) : b.color();
}
void GridView::set_background(int row, int col, const QColor& colour) {
  at(row, col).setBackground(colour);
}
void GridView::reset_background(int row, int col) { at(row, col).setBackground(QBrush()); }

QColor GridView::text_colour(int row, int col) const { return at(row, col).foreground().color(); }
void GridView::set_text_colour(int row, int col, const QColor& colour) {
  at(row, col).setForeground(colour);
}

double GridView::font_size(int row, int col) const { return at(row, col).font().pointSizeF(); }
void GridView::set_font_size(int row, int col, double points) {
  QFont f = at(row, col).font();
  f.setPointSizeF(points);
  at(row, col).setFont(f);
}

void GridView::set_current(int row, int col) {
  if (batches_ == 0) {
    setCurrentCell(row, col);
    return;
  }
  pending_current_ = {row, col};
  current_pending_ = true;
}

void GridView::apply_pending_current() const {
  if (!current_pending_) return;
  current_pending_ = false;
  const_cast<GridView*>(this)->setCurrentCell(pending_current_.row, pending_current_.col);
}

Cellule GridView::selection_end() const {
  apply_pending_current();
  const QModelIndex i = currentIndex();
  return i.isValid() ? Cellule{i.row(), i.column()} : Cellule{0, 0};
}

Cellule GridView::current() const {
  const Cellule end = selection_end();
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.size() != 1) return end;
  const QTableWidgetSelectionRange& s = ranges.front();
  if (end.row < s.topRow() || end.row > s.bottomRow() || end.col < s.leftColumn() ||
      end.col > s.rightColumn()) {
    return end;
  }
  return {end.row == s.topRow() ? s.bottomRow() : s.topRow(),
          end.col == s.leftColumn() ? s.rightColumn() : s.leftColumn()};
}

void GridView::select_range(Cellule anchor, Cellule end) {
  current_pending_ = false;
  setCurrentCell(end.row, end.col, QItemSelectionModel::NoUpdate);
  clearSelection();
  setRangeSelected(
      QTableWidgetSelectionRange(std::min(anchor.row, end.row), std::min(anchor.col, end.col),
                                 std::max(anchor.row, end.row), std::max(anchor.col, end.col)),
      true);
}

void GridView::redraw() { viewport()->update(); }

void GridView::keyPressEvent(QKeyEvent* event) {
  if (key_handler_ && key_handler_(event)) return;
  QTableWidget::keyPressEvent(event);
}

// Thin lines between all cells, then the box lines, three pixels wide, over everything.
void GridView::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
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
}

GridView::Batch::Batch(GridView& grid)
    : grid_(grid),
      updates_were_enabled_(grid.updatesEnabled()),
      signals_were_blocked_(grid.signalsBlocked()) {
  grid_.setUpdatesEnabled(false);
  grid_.blockSignals(true);
  ++grid_.batches_;
}

GridView::Batch::~Batch() {
  if (--grid_.batches_ == 0) grid_.apply_pending_current();
  grid_.blockSignals(signals_were_blocked_);
  grid_.setUpdatesEnabled(updates_were_enabled_);
}
