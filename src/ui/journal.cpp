#include "ui/journal.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

JournalWindow::JournalWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  lignes = new QListWidget(this);
  lignes->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(lignes);
  exporter = new QPushButton(this);
  layout->addWidget(exporter, 0, Qt::AlignRight);
  connect(exporter, &QPushButton::clicked, this, &JournalWindow::export_asked);
  resize(620, 360);
  // The current row a list takes when it gets the focus is no choice: only a selection is.
  connect(lignes, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> chosen = lignes->selectedItems();
    if (!chosen.isEmpty()) emit step_chosen(lignes->row(chosen.front()));
  });
  connect(lignes, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit step_chosen(lignes->row(item)); });
}

void JournalWindow::set_lines(const QStringList& lines) {
  const int shown = lignes->count();
  bool same_start = lines.size() >= shown;
  for (int i = 0; same_start && i < shown; ++i) same_start = lignes->item(i)->text() == lines[i];
  const QSignalBlocker quiet(lignes);
  const int chosen = lignes->currentRow();
  if (!same_start) lignes->clear();
  for (int i = lignes->count(); i < lines.size(); ++i) lignes->addItem(lines[i]);
  if (!same_start && lines.size() == shown) {
    lignes->setCurrentRow(chosen);  // the same steps, told again in another language
  } else if (lines.size() != shown) {
    lignes->scrollToBottom();
  }
}
