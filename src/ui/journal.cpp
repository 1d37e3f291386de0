#include "ui/journal.h"

#include <QBrush>
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QColor kRepeat(128, 128, 128);
const QColor kPractised(192, 255, 192);

}  // namespace

JournalModel::JournalModel(const GameModel& game, QObject* parent)
    : QAbstractListModel(parent),
      game_(game),
      shown_(game.journal().steps().size()),
      restarts_(game.journal().restarts()) {}

int JournalModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(shown_);
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || std::size_t(index.row()) >= shown_) return {};
  const JournalStep& step = game_.journal().steps()[std::size_t(index.row())];
  const bool practised =
      step.kind == JournalStep::Kind::technique && step.technique == game_.technique_pratiquee();
  switch (role) {
    case Qt::DisplayRole: {
      const std::string line = journal_text(step, game_.messages(), game_.langue());
      const std::string& again = game_.messages()[Texte::journal_repetition];
      return QString::fromStdString(step.repeat ? again + line : line);
    }
    case Qt::ForegroundRole:
      return step.repeat ? QVariant(QBrush(kRepeat)) : QVariant();
    case Qt::BackgroundRole:
      return practised ? QVariant(QBrush(kPractised)) : QVariant();
    case Qt::FontRole: {
      if (!practised) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    default:
      return {};
  }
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
  if (shown_ > 0) emit dataChanged(index(0), index(int(shown_) - 1));
}

JournalWindow::JournalWindow(const GameModel& game, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game), model_(new JournalModel(game, this)) {
  note = new QLabel(this);
  petit_indice = new QPushButton(this);
  petit_indice->setFocusPolicy(Qt::NoFocus);
  lignes = new QListView(this);
  lignes->setModel(model_);
  lignes->setWordWrap(true);
  lignes->setUniformItemSizes(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(note);
  layout->addWidget(lignes);
  exporter = new QPushButton(this);
  exporter->setFocusPolicy(Qt::NoFocus);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(petit_indice);
  buttons->addStretch();
  buttons->addWidget(exporter);
  layout->addLayout(buttons);
  connect(petit_indice, &QPushButton::clicked, this, &JournalWindow::nudge_asked);
  connect(exporter, &QPushButton::clicked, this, &JournalWindow::export_asked);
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

void JournalWindow::show_texts() {
  note->setText(QString::fromStdString(game_.note_text()));
  petit_indice->setText(QString::fromStdString(game_.messages()[Texte::petit_indice]));
  exporter->setText(QString::fromStdString(game_.messages()[Texte::demonstration_exporter]));
}
