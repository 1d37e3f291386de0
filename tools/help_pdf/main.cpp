// Turns a help page written in HTML into a PDF document: help_pdf SOURCE.html OUTPUT.pdf.
// Pictures in the page are found relative to the page's own folder, and the pages of both
// languages share the style sheet help.css beside them.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

#include "io/saved_file.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: help_pdf SOURCE.html OUTPUT.pdf\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "help_pdf: %s\n", qPrintable(source.errorString()));
    return 1;
  }
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  // Printing lays out a copy of the document, which has no base address of its own: relative
  // picture paths are found from the current folder.
  QDir::setCurrent(QFileInfo(source).absolutePath());
  QTextDocument document;
  QFile style(QStringLiteral("help.css"));
  if (style.open(QIODevice::ReadOnly)) {
    document.setDefaultStyleSheet(QString::fromUtf8(style.readAll()));
  }
  document.setHtml(QString::fromUtf8(source.readAll()));
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("help_pdf"));
    document.print(&writer);
  }  // the document is complete once the writer is gone
  const QString why = save_whole_file(output, pdf.data());
  if (!why.isEmpty()) {
    std::fprintf(stderr, "help_pdf: cannot write %s: %s\n", qPrintable(output), qPrintable(why));
    return 1;
  }
  return 0;
}
