#include "ui/journal.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QVBoxLayout>

JournalModel::JournalModel(const GameModel& game, QObject* parent)
    : QAbstractListModel(parent),
      game_(game),
      shown_(game.journal().steps().size()),
      restarts_(game.journal().restarts()) {}

int JournalModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(shown_);
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || std::size_t(index.row()) >= shown_) return {};
  const JournalStep& step = game_.journal().steps()[std::size_t(index.row())];
  return QString::fromStdString(journal_line(step, game_.messages(), game_.langue()));
}

void JournalModel::follow_journal() {
  const Journal& journal = game_.journal();
  const std::size_t steps = journal.steps().size();
  if (journal.restarts() != restarts_ || steps < shown_) {
    beginResetModel();
    shown_ = steps;
    restarts_ = journal.restarts();
    endResetModel();
  } else if (steps > shown_) {
    beginInsertRows({}, int(shown_), int(steps) - 1);
    shown_ = steps;
    endInsertRows();
  }
}

void JournalModel::follow_language() {
  if (shown_ > 0) emit dataChanged(index(0), index(int(shown_) - 1), {Qt::DisplayRole});
}

JournalWindow::JournalWindow(const GameModel& game, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(new JournalModel(game, this)) {
  lignes = new QListView(this);
  lignes->setModel(model_);
  lignes->setWordWrap(true);
  lignes->setUniformItemSizes(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(lignes);
  resize(620, 360);
  // The current row a list takes when it gets the focus is no choice: only a selection is.
  connect(lignes->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& chosen) {
            if (!chosen.indexes().isEmpty()) emit step_chosen(chosen.indexes().front().row());
          });
  connect(lignes, &QListView::clicked, this,
          [this](const QModelIndex& index) { emit step_chosen(index.row()); });
  connect(model_, &QAbstractItemModel::rowsInserted, lignes, &QListView::scrollToBottom);
}
