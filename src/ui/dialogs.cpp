/*
 * Shows modal message boxes, file dialogs and a number prompt, reads and writes the system
 * clipboard, and works out where a box can stand without hiding given areas of the screen. Each
 * dialog call builds its dialog, waits for the player and turns the outcome into a plain value;
 * only the parent widget is kept between calls. Both message calls end in answer_box, and the one
 * with areas to keep clear first measures the box and moves it to the point place_clear_of
 * returns.
 */
#include "ui/dialogs.h"

#include <QClipboard>
#include <QImage>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace {

// The suffix of a filter's first pattern: "sdx" for "Sudoku games (.sdx) (*.sdx)".
QString suffix_of(const QString& filter) {
  // Searching for "*." rather than "." skips a suffix written in the description, such as the
  // "(.sdx)" before "(*.sdx)".
  const qsizetype start = filter.indexOf(QStringLiteral("*."));
  if (start < 0) return {};
  // The scan stops at the first character that is neither letter nor digit, so "*.*" gives an
  // empty suffix, as a filter without "*." does.
  qsizetype end = start + 2;
  while (end < filter.size() && filter[end].isLetterOrNumber()) ++end;
  return filter.mid(start + 2, end - start - 2);
}

QMessageBox::Icon qt_icon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::exclamation:
      return QMessageBox::Warning;
    case MessageIcon::question:
      return QMessageBox::Question;
    case MessageIcon::critical:
      return QMessageBox::Critical;
    case MessageIcon::none:
      break;
  }
  return QMessageBox::NoIcon;
}

// Yes is the default answer of a question.  Every box shows its text as plain text: a file name
// holding "<h1>" is shown as it is.
Reply answer_box(QMessageBox& box, MessageButtons buttons) {
  if (buttons == MessageButtons::yes_no) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Anything but Yes counts as no, including a box dismissed without pressing a button.
    return box.exec() == QMessageBox::Yes ? Reply::yes : Reply::no;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return Reply::ok;
}

// Shifts a rectangle by the least amount that brings it inside the screen, keeping its size.
// QRect's right() is left + width - 1, hence the + 1: on a screen spanning 0 to 1919, a place 300
// wide can start at 1620 at the latest. The max keeps the upper bound from falling below the lower
// one, which std::clamp requires; a place larger than the screen is then aligned to its left or
// top edge.
QRect moved_onto(QRect place, const QRect& screen) {
  place.moveLeft(std::clamp(place.left(), screen.left(),
                            std::max(screen.left(), screen.right() - place.width() + 1)));
  place.moveTop(std::clamp(place.top(), screen.top(),
                           std::max(screen.top(), screen.bottom() - place.height() + 1)));
  return place;
}

}  // namespace

QPoint place_clear_of(QSize size, const QRect& screen, const QRect& around,
                      const QList<QRect>& keep_clear) {
  constexpr int kGap = 8;
  // Candidates are listed in order of preference, and that order decides between equals below.
  std::vector<QRect> places;
  const auto beside = [&](const QRect& a) {
    const int x = a.center().x() - size.width() / 2, y = a.center().y() - size.height() / 2;
    // With an area spanning x 100 to 199, the place on its right starts at 208, leaving the 8
    // pixels 200 to 207 free.
    places.emplace_back(QPoint(a.right() + 1 + kGap, y), size);
    places.emplace_back(QPoint(a.left() - kGap - size.width(), y), size);
    places.emplace_back(QPoint(x, a.bottom() + 1 + kGap), size);
    places.emplace_back(QPoint(x, a.top() - kGap - size.height()), size);
  };
  if (!keep_clear.isEmpty()) beside(keep_clear.front());
  // A default QRect, passed when there is no parent window, is not valid and adds no places.
  if (around.isValid()) beside(around);
  // The corners are added unconditionally, so the list is not empty when the minimum is taken from
  // it. Each corner serves as a top left point here, and moved_onto then pulls the place back
  // inside the screen.
  for (const QPoint& corner :
       {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()})
    places.emplace_back(corner, size);
  // Moving comes before measuring, because a place pushed back onto the screen may come to cover
  // an area it was clear of.
  for (QRect& place : places) place = moved_onto(place, screen);
  // Sums the pixels hidden in each area, so a part shared by two overlapping areas counts twice.
  const auto covered = [&keep_clear](const QRect& place) {
    qint64 area = 0;
    for (const QRect& a : keep_clear) {
      const QRect both = place.intersected(a);
      area += both.isEmpty() ? 0 : qint64(both.width()) * both.height();
    }
    return area;
  };
  // min_element returns the first of equal minima, so the earliest place that covers nothing wins.
  const auto least =
      std::min_element(places.begin(), places.end(),
                       [&](const QRect& a, const QRect& b) { return covered(a) < covered(b); });
  return least->topLeft();
}

Reply MessageBoxDialogs::message(const QString& text, const QString& title, MessageIcon icon,
                                 MessageButtons buttons) {
  QMessageBox box(qt_icon(icon), title, text, QMessageBox::NoButton, parent_);
  box.setTextFormat(Qt::PlainText);
  return answer_box(box, buttons);
}

// The frame the window system adds is not known before the box is shown: a title bar's height is
// allowed for.
Reply MessageBoxDialogs::message_clear_of(const QString& text, const QString& title,
                                          MessageIcon icon, MessageButtons buttons,
                                          const QList<QRect>& keep_clear) {
  constexpr int kTitleBar = 32;
  QMessageBox box(qt_icon(icon), title, text, QMessageBox::NoButton, parent_);
  box.setTextFormat(Qt::PlainText);
  // The buttons are set here, although answer_box sets them again, because they take part in the
  // size that adjustSize computes.
  box.setStandardButtons(buttons == MessageButtons::yes_no ? QMessageBox::Yes | QMessageBox::No
                                                           : QMessageBox::Ok);
  box.adjustSize();
  if (keep_clear.isEmpty()) return answer_box(box, buttons);
  const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect window = parent_ ? parent_->window()->frameGeometry() : QRect();
    // The title bar is added to the height only, and the place is chosen for the box and its bar
    // together.
    const QSize size = box.size() + QSize(0, kTitleBar);
    // A dialog moved explicitly before it is shown keeps that position instead of being centred
    // over its parent.
    box.move(place_clear_of(size, screen->availableGeometry(), window, keep_clear));
  }
  return answer_box(box, buttons);
}

void SystemClipboard::set_text(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

void SystemClipboard::set_image(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setImage(image);
}

QString SystemClipboard::read_text() const { return QGuiApplication::clipboard()->text(); }

QString MessageBoxDialogs::open_file_name(const QString& filter, const QString& last) {
  return QFileDialog::getOpenFileName(parent_, QString(), last, filter);
}

QString MessageBoxDialogs::save_file_name(const QString& filter, const QString& last,
                                          const QString& suffix) {
  // A dialog object is used instead of QFileDialog's static call because the default suffix has to
  // follow the filter while the dialog is open.
  QFileDialog dialog(parent_, QString(), last, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  for (const QString& f : dialog.nameFilters()) {
    // With "A (*.sdx);;B (*.txt)" and the suffix "txt", the dialog starts on the second filter. If
    // no filter matches, the dialog's own choice stands.
    if (suffix_of(f) == suffix) dialog.selectNameFilter(f);
  }
  // Picking another filter replaces the default suffix, so a name typed without one gets that of
  // the filter in force when it is accepted.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& f) { dialog.setDefaultSuffix(suffix_of(f)); });
  if (!last.isEmpty()) dialog.selectFile(last);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

int MessageBoxDialogs::number(const QString& text, const QString& title, int count) {
  bool chosen = false;
  // The range starts at 1, which leaves 0 free to mean cancelled.
  const int n = QInputDialog::getInt(parent_, title, text, 1, 1, count, 1, &chosen);
  return chosen ? n : 0;
}
