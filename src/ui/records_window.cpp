/*
 * Fills a table with one row per level and two groups of three columns, games without hints on the
 * left and with hints on the right. The constructor only prepares an empty read-only table;
 * show_records writes the headings and cells, then fit_table sizes the table to them, so the
 * sizing has to come last. Each call writes every heading and cell again, which serves new records
 * and a change of language alike.
 */
#include "ui/records_window.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <chrono>

#include "game/clock.h"

namespace {

constexpr int kColumnsPerKind = 3;  // count, best, median

QString time_text(const std::optional<long long>& seconds) {
  // A missing value shows as a dash, so that it cannot be taken for a time of zero.
  if (!seconds) return QStringLiteral("–");
  return QString::fromStdString(clock_text(std::chrono::seconds(*seconds)));
}

}  // namespace

RecordsWindow::RecordsWindow(QWidget* parent) : QDialog(parent) {
  table_ = new QTableWidget(GameRecords::levels, 2 * kColumnsPerKind, this);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  setSizeGripEnabled(true);
}

void RecordsWindow::show_records(const GameRecords& records, const Messages& messages) {
  const auto text = [&messages](TextKey key) { return QString::fromStdString(messages[key]); };
  setWindowTitle(text(TextKey::records_title));
  QStringList columns;
  for (TextKey kind : {TextKey::records_without_hints, TextKey::records_with_hints}) {
    for (TextKey what : {TextKey::records_games, TextKey::records_best, TextKey::records_median}) {
      columns << text(kind) + QLatin1Char('\n') + text(what);
    }
  }
  table_->setHorizontalHeaderLabels(columns);
  QStringList levels;
  for (int level = 0; level < GameRecords::levels; ++level) {
    levels << QString::fromStdString(messages.level_name(level));
    for (bool hints : {false, true}) {
      const RecordSummary s = records.summary(level, hints);
      const QString texts[kColumnsPerKind] = {QString::number(s.count), time_text(s.best),
                                              time_text(s.median)};
      for (int k = 0; k < kColumnsPerKind; ++k) {
        auto* item = new QTableWidgetItem(texts[k]);
        item->setTextAlignment(Qt::AlignCenter);
        // With hints the column shifts by three: the median, k = 2, goes to column 3 + 2 = 5. The
        // table owns the item and deletes the one it replaces.
        table_->setItem(level, (hints ? kColumnsPerKind : 0) + k, item);
      }
    }
  }
  table_->setVerticalHeaderLabels(levels);
  fit_table();
}

// The whole table shows, in either language.
void RecordsWindow::fit_table() {
  // The sections need their final sizes before length() adds them up below.
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  const int frame = 2 * table_->frameWidth();
  table_->setFixedSize(
      table_->verticalHeader()->sizeHint().width() + table_->horizontalHeader()->length() + frame,
      table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + frame);
  adjustSize();
}

QString RecordsWindow::cell_text(int level, int column) const {
  // A cell never filled, or outside the table, has no item and reads as an empty string.
  const QTableWidgetItem* item = table_->item(level, column);
  return item ? item->text() : QString();
}
