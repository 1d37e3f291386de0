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

QString page_auteur() { return QStringLiteral(SUDOKU_AUTHOR_URL); }

// The data folder is found from the program's own, so an installed tree works under any prefix.
QString help_document(const QString& program_dir, const QString& name) {
  const QDir own(program_dir);
  const QString here = own.filePath(name);
  const QString installed =
      QDir::cleanPath(own.filePath(QStringLiteral(SUDOKU_DATA_FROM_PROGRAM "/") + name));
  if (!QFileInfo::exists(here) && QFileInfo::exists(installed)) return installed;
  return here;
}

about::about(const QString& titre, const QString& adresse, Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Dialog), adresse_(adresse), desktop_(desktop) {
  setFixedSize(px(8190), px(8145));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  lblVersion = label(this, 3120, 0, 20.25, Qt::white);
  lblVersion->setAlignment(Qt::AlignCenter);
  lblCopyright = label(this, 3120, 480, 9, kLightGrey);
  auto* picture = new QLabel(this);
  picture->setGeometry(0, px(840), px(8175), px(6645));
  picture->setPixmap(painting(picture->size(), devicePixelRatioF()));
  picture->setToolTip(QStringLiteral("Japonaise au chapeau (Lirevanne)"));
  Picture = picture;
  Label2 = label(this, 2880, 7680, 9.75, kLightGrey);
  set_caption(Label2, QStringLiteral("Auteur :"));
  Label1 = label(this, 3720, 7680, 9.75, Qt::white);
  QFont underlined = Label1->font();
  underlined.setUnderline(true);
  Label1->setFont(underlined);
  set_caption(Label1, QStringLiteral("Quenbrel"));
  if (!adresse_.isEmpty()) Label1->setCursor(Qt::PointingHandCursor);
  Label1->installEventFilter(this);
  Form_Load(titre);
}

void about::Form_Load(const QString& titre) {
  setWindowTitle(titre);
  set_caption(lblVersion, titre);
  set_caption(lblCopyright, QStringLiteral("Copyright © Quenbrel ") +
                                QString::number(QDate::currentDate().year()));
}

void about::Label1_Click() {
  if (!adresse_.isEmpty()) desktop_.open(QUrl(adresse_));
}

void about::Unload() {
  if (unloading_) return;
  unloading_ = true;
  hide();
  emit unloaded();
  deleteLater();
}

void about::keyPressEvent(QKeyEvent*) { Unload(); }

// The labels and the picture leave their presses to the window, so a press on any of them but
// the author's name closes it as a press on the background does.
void about::mousePressEvent(QMouseEvent*) { Unload(); }

void about::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

// The author's name takes its own presses, so that it opens the page and leaves the window open.
bool about::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Label1) return false;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    return true;
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() == Qt::LeftButton && Label1->rect().contains(mouse->position().toPoint()))
    Label1_Click();
  return true;
}
