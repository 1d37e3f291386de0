#include "ui/dialogs.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// The suffix of a filter's first pattern: "sdx" for "Sudoku games (.sdx) (*.sdx)".
QString suffix_of(const QString& filter) {
  const qsizetype start = filter.indexOf(QStringLiteral("*."));
  if (start < 0) return {};
  qsizetype end = start + 2;
  while (end < filter.size() && filter[end].isLetterOrNumber()) ++end;
  return filter.mid(start + 2, end - start - 2);
}

QMessageBox::Icon qt_icon(Icone icon) {
  switch (icon) {
    case Icone::exclamation:
      return QMessageBox::Warning;
    case Icone::question:
      return QMessageBox::Question;
    case Icone::critique:
      return QMessageBox::Critical;
    case Icone::aucune:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Reponse MessageBoxDialogs::message(const QString& text, const QString& title, Icone icon,
                                   Boutons buttons) {
  QMessageBox box(qt_icon(icon), title, text, QMessageBox::NoButton, parent_);
  if (buttons == Boutons::oui_non) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Reponse::oui : Reponse::non;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return Reponse::ok;
}

void SystemClipboard::set_text(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

QString SystemClipboard::read_text() const { return QGuiApplication::clipboard()->text(); }

QString MessageBoxDialogs::open_file_name(const QString& filter, const QString& last) {
  return QFileDialog::getOpenFileName(parent_, QString(), last, filter);
}

QString MessageBoxDialogs::save_file_name(const QString& filter, const QString& last,
                                          const QString& suffix) {
  QFileDialog dialog(parent_, QString(), last, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  for (const QString& f : dialog.nameFilters()) {
    if (suffix_of(f) == suffix) dialog.selectNameFilter(f);
  }
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& f) { dialog.setDefaultSuffix(suffix_of(f)); });
  if (!last.isEmpty()) dialog.selectFile(last);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

int MessageBoxDialogs::number(const QString& text, const QString& title, int count) {
  bool chosen = false;
  const int n = QInputDialog::getInt(parent_, title, text, 1, 1, count, 1, &chosen);
  return chosen ? n : 0;
}
