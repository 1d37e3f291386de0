#include "ui/about.h"

#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <cmath>

#include "io/document_handler.h"

namespace {

constexpr int kTwipsPerPixel = 15;
const QColor kBackground(64, 64, 64);
const QColor kLightGrey(224, 224, 224);

int px(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

QFont arial(double points) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(points);
  return f;
}

QLabel* label(QWidget* parent, int left, int top, double points, const QColor& colour) {
  auto* l = new QLabel(parent);
  l->move(px(left), px(top));
  l->setFont(arial(points));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, colour);
  l->setPalette(pal);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

void set_caption(QLabel* l, const QString& text) {
  l->setText(text);
  l->adjustSize();
}

// The painting, drawn at the widget's size and for the screen's pixel ratio.
QPixmap painting(QSize size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(kBackground);
  QPainter p(&pixmap);
  QSvgRenderer(QStringLiteral(":/about/japonaise.svg")).render(&p, QRectF(QPointF(), size));
  return pixmap;
}

}  // namespace

// A document that nothing handles is not handed to the opener, which would fail out of sight.
bool SystemDesktop::open(const QUrl& url) {
  if (url.isLocalFile() && !has_handler_for_file(url.toLocalFile())) return false;
  return QDesktopServices::openUrl(url);
}

QString author_page() { return QStringLiteral(SUDOKU_AUTHOR_URL); }

// The data folder is found from the program's own, so an installed tree works under any prefix.
QString help_document(const QString& program_dir, const QString& name) {
  const QDir own(program_dir);
  const QString here = own.filePath(name);
  const QString installed =
      QDir::cleanPath(own.filePath(QStringLiteral(SUDOKU_DATA_FROM_PROGRAM "/") + name));
  if (!QFileInfo::exists(here) && QFileInfo::exists(installed)) return installed;
  return here;
}

AboutWindow::AboutWindow(const QString& program_title, const QString& address, Desktop& desktop,
                         QWidget* parent)
    : QWidget(parent, Qt::Dialog), address_(address), desktop_(desktop) {
  setFixedSize(px(8190), px(8145));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  version_label = label(this, 3120, 0, 20.25, Qt::white);
  version_label->setAlignment(Qt::AlignCenter);
  copyright_label = label(this, 3120, 480, 9, kLightGrey);
  auto* picture = new QLabel(this);
  picture->setGeometry(0, px(840), px(8175), px(6645));
  picture->setPixmap(painting(picture->size(), devicePixelRatioF()));
  picture->setToolTip(QStringLiteral("Japonaise au chapeau (Lirevanne)"));
  picture_label = picture;
  author_caption = label(this, 2880, 7680, 9.75, kLightGrey);
  set_caption(author_caption, QStringLiteral("Auteur :"));
  author_link = label(this, 3720, 7680, 9.75, Qt::white);
  QFont underlined = author_link->font();
  underlined.setUnderline(true);
  author_link->setFont(underlined);
  set_caption(author_link, QStringLiteral("Quenbrel"));
  if (!address_.isEmpty()) author_link->setCursor(Qt::PointingHandCursor);
  author_link->installEventFilter(this);
  set_up(program_title);
}

void AboutWindow::set_up(const QString& program_title) {
  setWindowTitle(program_title);
  set_caption(version_label, program_title);
  set_caption(copyright_label, QStringLiteral("Copyright © Quenbrel ") +
                                   QString::number(QDate::currentDate().year()));
}

void AboutWindow::open_author_page() {
  if (!address_.isEmpty()) desktop_.open(QUrl(address_));
}

void AboutWindow::close_and_delete() {
  if (unloading_) return;
  unloading_ = true;
  hide();
  emit unloaded();
  deleteLater();
}

void AboutWindow::keyPressEvent(QKeyEvent*) { close_and_delete(); }

// The labels and the picture leave their presses to the window, so a press on any of them but
// the author's name closes it as a press on the background does.
void AboutWindow::mousePressEvent(QMouseEvent*) { close_and_delete(); }

void AboutWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  close_and_delete();
}

// The author's name takes its own presses, so that it opens the page and leaves the window open.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != author_link) return false;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    return true;
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() == Qt::LeftButton &&
      author_link->rect().contains(mouse->position().toPoint()))
    open_author_page();
  return true;
}
