// The small window of finished games: for each level, how many, the best and the median time,
// without and with hints.
#pragma once

#include <QDialog>

#include "game/messages.h"
#include "game/records.h"

class QTableWidget;

class RecordsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RecordsWindow(QWidget* parent);

  void show_records(const GameRecords& records, const Messages& messages);
  QString cell_text(int level, int column) const;  // as shown

 private:
  void fit_table();
  QTableWidget* table_;
};
