/*
 * Shows the game's journal as a list and reports which line the player picks. The model keeps its
 * own row count and changes it only in follow_journal(), which tells the view through Qt's row or
 * reset signals, so that method must run after each change of the journal. Line texts are made on
 * demand from the game's current messages; no text is stored per row.
 */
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

// Counts the rows announced to the view, which can differ from the journal's size until
// follow_journal() runs. A list has no children, so a valid parent gives 0.
int JournalModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(shown_);
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || std::size_t(index.row()) >= shown_) return {};
  const JournalStep& step = game_.journal().steps()[std::size_t(index.row())];
  const bool practised =
      step.kind == JournalStep::Kind::technique && step.technique == game_.practised_technique();
  switch (role) {
    case Qt::DisplayRole: {
      const std::string line = journal_text(step, game_.messages(), game_.language());
      const std::string& again = game_.messages()[TextKey::journal_again];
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
  // Sizes alone can mislead: with 5 lines shown, a new journal of 7 steps would pass for two added
  // lines, hence the restart count.
  if (journal.restarts() != restarts_ || steps < shown_) {
    beginResetModel();
    shown_ = steps;
    restarts_ = journal.restarts();
    endResetModel();
  } else if (steps > shown_) {
    // The last row is inclusive: 3 shown and 5 steps insert rows 3 to 4. Qt wants the count
    // changed between these two calls.
    beginInsertRows({}, int(shown_), int(steps) - 1);
    shown_ = steps;
    endInsertRows();
  }
}

void JournalModel::follow_language() {
  // With no rows there is no valid index to report.
  if (shown_ > 0) emit dataChanged(index(0), index(int(shown_) - 1));
}

JournalWindow::JournalWindow(const GameModel& game, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game), model_(new JournalModel(game, this)) {
  note = new QLabel(this);
  nudge_button = new QPushButton(this);
  nudge_button->setFocusPolicy(Qt::NoFocus);
  lines_view = new QListView(this);
  lines_view->setModel(model_);
  lines_view->setWordWrap(true);
  // Wrapped lines differ in height, so the view must measure each one.
  lines_view->setUniformItemSizes(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(note);
  layout->addWidget(lines_view);
  export_button = new QPushButton(this);
  export_button->setFocusPolicy(Qt::NoFocus);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(nudge_button);
  buttons->addStretch();
  buttons->addWidget(export_button);
  layout->addLayout(buttons);
  connect(nudge_button, &QPushButton::clicked, this, &JournalWindow::nudge_asked);
  connect(export_button, &QPushButton::clicked, this, &JournalWindow::export_asked);
  resize(620, 360);
  // The current row a list takes when it gets the focus is no choice: only a selection is.
  connect(lines_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& chosen) {
            if (!chosen.indexes().isEmpty()) emit step_chosen(chosen.indexes().front().row());
          });
  // Clicking the line already selected changes no selection, so this signal is what shows its step
  // again. A click on another line emits step_chosen twice, with the same row.
  connect(lines_view, &QListView::clicked, this,
          [this](const QModelIndex& index) { emit step_chosen(index.row()); });
  connect(model_, &QAbstractItemModel::rowsInserted, lines_view, &QListView::scrollToBottom);
}

// The constructor leaves these texts blank, so this has to run before the window is first shown,
// and again when the rating or the language changes.
void JournalWindow::show_texts() {
  note->setText(QString::fromStdString(game_.note_text()));
  nudge_button->setText(QString::fromStdString(game_.messages()[TextKey::give_nudge]));
  export_button->setText(QString::fromStdString(game_.messages()[TextKey::walkthrough_export]));
}
