/*
 * Draws the grid's page in twips, and sends it or a document painted by a callback to a printer.
 * print_page scales the painter, so that draw_page can ignore the device's resolution, and
 * DefaultPrinter::print passes it to print_document as the callback. Both ways of printing a
 * document name the job, hand the printer to the callback, which begins and ends the painting
 * itself, and make a PrintResult of its answer and the printer's state.
 */
#include "io/printing.h"

#include <QDir>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <iterator>

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;
constexpr int kLineTwips = 15;
constexpr int kHeadingPoints = 14;
constexpr int kCreditPoints = 8;

// A font sized in the painter's twips, so that the scaling to the device keeps its points.
QFont arial(int points) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(points * kTwipsPerPoint);
  return f;
}

// A line of text with its top-left corner at the print position.
void print_line(QPainter& p, QPointF at, int points, const QString& text) {
  p.setFont(arial(points));
  // The empty rectangle is only an anchor: with TextDontClip the text runs on past it, so its
  // width need not be measured.
  p.drawText(QRectF(at, QSizeF(0, 0)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void draw_page(QPainter& p, QSizeF page_twips, const PrintedPage& page) {
  const double pw = page_twips.width(), ph = page_twips.height();
  const double fw = page.window_twips.width(), fh = page.window_twips.height();
  const double gw = page.grid_twips.width(), gh = page.grid_twips.height();
  // The window, not the grid, is what gets centred, so a grid narrower than the window sits left
  // of the middle. On a page 11000 twips wide a window of 7000 starts at 2000; a window as wide as
  // the page or wider starts at 1000.
  const double x0 = pw > fw ? (pw - fw) / 2 : 1000;
  const double y0 = (ph - fh) / 2;
  const double xl = x0 - 10, yt = y0 - 10, xr = xl + gw, yb = yt + gh;
  print_line(p, {x0, y0 - 600}, kHeadingPoints, page.heading);
  p.drawImage(QRectF(x0, y0, gw, gh), page.grid);
  // Square caps lengthen each line by half the pen's width at both ends, which closes the corners
  // of the frame, drawn as four separate lines.
  p.setPen(QPen(Qt::black, kLineTwips, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QLineF lines[] = {
      {xl, yt + gh / 3, xr, yt + gh / 3},
      {xl, yt + 2 * gh / 3, xr, yt + 2 * gh / 3},
      {xl + gw / 3, yb, xl + gw / 3, yt},
      {xl + 2 * gw / 3, yb, xl + 2 * gw / 3, yt},
      {xl, yt, xr, yt},
      {xr, yt, xr, yb},
      {xl, yt, xl, yb},
      {xl, yb, xr, yb},
  };
  p.drawLines(lines, int(std::size(lines)));
  print_line(p, {x0, y0 + gh + 100}, kCreditPoints, page.credit);
}

}  // namespace

PrintResult print_page(QPagedPaintDevice& device, const PrintedPage& page) {
  QPainter p;
  if (!p.begin(&device)) return PrintResult::failed;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double sx = device.logicalDpiX() / kTwipsPerInch, sy = device.logicalDpiY() / kTwipsPerInch;
  p.scale(sx, sy);
  draw_page(p, {device.width() / sx, device.height() / sy}, page);
  // Ending the painter finishes the document on the device, so a failure at this point still
  // counts as a page not printed.
  return p.end() ? PrintResult::printed : PrintResult::failed;
}

QString print_failure_text(PrintResult result, const Messages& messages) {
  return QString::fromStdString(
      messages[result == PrintResult::no_printer ? TextKey::no_printer_installed
                                                 : TextKey::printer_error]);
}

PrintResult DefaultPrinter::print(const PrintedPage& page) {
  return print_document(page.heading, [&page](QPagedPaintDevice& device) {
    return print_page(device, page) == PrintResult::printed;
  });
}

PrintResult DefaultPrinter::print_document(const QString& name, const PaintDocument& paint) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return PrintResult::no_printer;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(name);
  if (!paint(printer) || printer.printerState() == QPrinter::Error) return PrintResult::failed;
  return PrintResult::printed;
}

PrintResult DefaultPrinter::print_document_chosen(const QString& name, const PaintDocument& paint,
                                                  QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(name);
  // Set before the dialog is made, so that it opens on a PDF file named after the document, in the
  // documents folder or, where that does not exist, the home folder.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
  }
  QPrintDialog dialog(&printer, parent);
  // The dialog writes the player's choices into `printer`, so painting has to wait until it is
  // accepted.
  if (dialog.exec() != QDialog::Accepted) return PrintResult::cancelled;
  if (!paint(printer) || printer.printerState() == QPrinter::Error) return PrintResult::failed;
  return PrintResult::printed;
}
