/*
 * Renders a GridDrawing as a raster image or an SVG document, both through draw_grid. The ratio
 * multiplies pixels and resolution alike, so the picture keeps its printed size.
 */
#include "io/grid_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr int kScreenDpi = 96;
constexpr double kMetresPerInch = 0.0254;

QByteArray svg_bytes(const GridDrawing& grid, QSize logical, qreal ratio) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  const QSize size = (QSizeF(logical) * ratio).toSize();
  QSvgGenerator svg;
  svg.setOutputDevice(&bytes);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(int(kScreenDpi * ratio));
  QPainter p(&svg);
  draw_grid(p, QRectF(QPointF(0, 0), QSizeF(size)), grid);
  // The generator completes the document when painting ends, so this must precede reading the
  // buffer.
  p.end();
  return bytes.data();
}

}  // namespace

QImage grid_image(const GridDrawing& grid, QSize logical, qreal ratio) {
  QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels.
  image.fill(Qt::white);
  // Lets the painter work in logical pixels, which is why the square below is not multiplied by
  // the ratio.
  image.setDevicePixelRatio(ratio);
  // At ratio 1, 96 / 0.0254 = 3779.5, rounded to 3780.
  const int dots_per_metre = int(kScreenDpi * ratio / kMetresPerInch + 0.5);
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  QPainter p(&image);
  draw_grid(p, QRectF(QPointF(0, 0), QSizeF(logical)), grid);
  return image;
}

QByteArray grid_file_bytes(const GridDrawing& grid, QSize logical, qreal ratio,
                           PictureFormat format) {
  if (format == PictureFormat::svg) return svg_bytes(grid, logical, ratio);
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  grid_image(grid, logical, ratio).save(&bytes, "PNG");
  return bytes.data();
}
