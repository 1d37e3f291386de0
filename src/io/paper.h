// Pages drawn in points on a paged device (a PDF or a printer): the painter, the area inside the
// margins, page breaks, and the texts every printed document shares.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

class QIODevice;
class QPagedPaintDevice;

class Paper {
 public:
  // Begins painting on the device; `ok()` tells whether it could.
  explicit Paper(QPagedPaintDevice& device);
  bool ok() const { return painter_.isActive(); }
  QPainter& painter() { return painter_; }
  QRectF area() const { return area_; }  // inside the margins, in points
  QRectF body() const;                    // the area above the footer
  void draw_footer(const QString& text);  // centred under the body
  // Starts a page: the first call takes the device's first page, each later one a new page.
  void start_page();
  int page() const { return page_; }  // the pages started, so the current page's number
  bool finish();                      // ends the document; false when the device failed

 private:
  QPagedPaintDevice& device_;
  QPainter painter_;
  QRectF area_;
  int page_ = 0;
};

// An A4 document with the title given, drawn by `paint`; empty bytes when it could not be made.
QByteArray pdf_document(const QString& title, const std::function<void(Paper&)>& paint);
// The same written to `out` as the pages are drawn, none of them kept; false when it could not be
// made (whether `out` took every byte, `out` tells).
bool write_pdf(QIODevice& out, const QString& title, const std::function<void(Paper&)>& paint);

// Arial at a size in points, for a painter that draws in points.
QFont paper_font(int points, bool bold = false);
// Draws the text wrapped into the width of `box` from its top; returns the height it took.
double draw_wrapped(QPainter& p, const QRectF& box, const QString& text, const QFont& font);
// Measures the same without drawing.
double wrapped_height(QPainter& p, double width, const QString& text, const QFont& font);
