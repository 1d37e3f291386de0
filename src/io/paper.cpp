/*
 * Lays pages out in points by scaling one painter to the device, so that the same drawing code
 * fits any resolution. write_pdf sets up an A4 writer, puts a Paper on it, lets the callback paint
 * and then ends the painter; pdf_document runs the same into a buffer in memory. The callback has
 * to call start_page before it draws each page, since that is where the device moves on.
 */
#include "io/paper.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMarginPoints = 36;
constexpr int kPdfDpi = 600;
constexpr int kFooterPoints = 8;
constexpr double kFooterHeight = 2 * kFooterPoints;

}  // namespace

Paper::Paper(QPagedPaintDevice& device) : device_(device) {
  if (!painter_.begin(&device)) return;
  const double sx = device.logicalDpiX() / kPointsPerInch;
  const double sy = device.logicalDpiY() / kPointsPerInch;
  painter_.scale(sx, sy);
  // The device measures itself in its own pixels, and dividing by the scale turns them into
  // points: at 600 dpi the scale is 600 / 72, about 8.33, so an A4 width of some 4960 pixels comes
  // to about 595 points.
  const QSizeF page(device.width() / sx, device.height() / sy);
  area_ = QRectF(QPointF(0, 0), page)
              .adjusted(kMarginPoints, kMarginPoints, -kMarginPoints, -kMarginPoints);
}

void Paper::start_page() {
  // The device opens with a page ready, so a newPage() before the first one would leave a blank
  // sheet in front.
  if (page_ > 0) device_.newPage();
  ++page_;
}

QRectF Paper::body() const { return area_.adjusted(0, 0, 0, -kFooterHeight); }

void Paper::draw_footer(const QString& text) {
  painter_.setFont(paper_font(kFooterPoints));
  painter_.setPen(Qt::black);
  painter_.drawText(
      QRectF(area_.left(), area_.bottom() - kFooterHeight, area_.width(), kFooterHeight),
      Qt::AlignCenter, text);
}

bool Paper::finish() { return painter_.end(); }

bool write_pdf(QIODevice& out, const QString& title, const std::function<void(Paper&)>& paint) {
  QPdfWriter writer(&out);
  writer.setPageSize(QPageSize(QPageSize::A4));
  // No margins here, because Paper takes its own 36 points off the full sheet; any set here would
  // be added to those.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(kPdfDpi);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("SuDoKu"));
  Paper paper(writer);
  if (!paper.ok()) return false;
  paint(paper);
  return paper.finish();
}

QByteArray pdf_document(const QString& title, const std::function<void(Paper&)>& paint) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  if (!write_pdf(bytes, title, paint)) return {};
  return bytes.data();
}

// Sized in the painter's points, so that the scaling to the device keeps them.
QFont paper_font(int points, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(points);
  f.setBold(bold);
  return f;
}

double wrapped_height(QPainter& p, double width, const QString& text, const QFont& font) {
  p.setFont(font);
  return p.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text).height();
}

double draw_wrapped(QPainter& p, const QRectF& box, const QString& text, const QFont& font) {
  const double h = wrapped_height(p, box.width(), text, font);
  p.drawText(QRectF(box.left(), box.top(), box.width(), h), Qt::TextWordWrap | Qt::AlignLeft, text);
  return h;
}
