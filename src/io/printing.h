// Printing the playing grid on one page: a heading, the grid's picture, thick box lines and a
// frame drawn over it, and the credit line.  Page positions are twips from the top-left corner
// of the printable area.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "game/messages.h"

class QPagedPaintDevice;
class QWidget;

struct PrintedPage {
  QString heading;
  QImage grid;         // the grid exactly as displayed
  QSize window_twips;  // the main window's outer size
  QSize grid_twips;    // the grid's size on screen, at which its picture is drawn
  QString credit;
};

enum class PrintResult { printed, no_printer, failed, cancelled };

// Paints the page on the device, begun and ended here: one page, sent when the device ends.
PrintResult print_page(QPagedPaintDevice& device, const PrintedPage& page);

// The message for a page that was not printed.
QString print_failure_text(PrintResult result, const Messages& messages);

// Paints a whole document on the device, begun and ended by it; false when the device failed.
using PaintDocument = std::function<bool(QPagedPaintDevice& device)>;

// Where the program sends its page, or a document of its own drawing.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual PrintResult print(const PrintedPage& page) = 0;
  virtual PrintResult print_document(const QString& name, const PaintDocument& paint) = 0;
  // The same where the player chooses in the print dialog, over `parent`: a printer, or a PDF
  // file, which is where it opens when no printer is installed.  Closing it is `cancelled`.
  virtual PrintResult print_document_chosen(const QString& name, const PaintDocument& paint,
                                            QWidget* parent) = 0;
};

// The system's default printer, without a dialog.
class DefaultPrinter : public Printer {
 public:
  PrintResult print(const PrintedPage& page) override;
  PrintResult print_document(const QString& name, const PaintDocument& paint) override;
  PrintResult print_document_chosen(const QString& name, const PaintDocument& paint,
                                    QWidget* parent) override;
};
