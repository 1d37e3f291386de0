// The PDF tools of poppler-utils, run on files the tests made or the build placed.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

// The tool's standard output; an empty text when it cannot run.
inline QString run_pdf_tool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdf_text(const QString& pdf) {
  return run_pdf_tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
}
