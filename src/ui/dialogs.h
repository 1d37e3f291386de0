// Every message box of the program goes through this interface, so that tests can answer.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "game/look.h"

class QImage;
class QWidget;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Reply message(const QString& text, const QString& title, MessageIcon icon,
                        MessageButtons buttons) = 0;
  // The same, placed so that it covers none of the areas given, in screen coordinates.
  virtual Reply message_clear_of(const QString& text, const QString& title, MessageIcon icon,
                                 MessageButtons buttons, const QList<QRect>& keep_clear) {
    (void)keep_clear;
    return message(text, title, icon, buttons);
  }
  // The open and save dialogs: one filter, `last` offered as the name; empty when cancelled.
  // The save dialog adds `suffix` to a name typed without one.  Several filters are separated by
  // ";;": the save dialog then starts on the one of `suffix`, and adds the chosen one's suffix.
  virtual QString open_file_name(const QString& filter, const QString& last) = 0;
  virtual QString save_file_name(const QString& filter, const QString& last,
                                 const QString& suffix) = 0;
  // A number from 1 to `count`, 1 offered; 0 when cancelled.
  virtual int number(const QString& text, const QString& title, int count) = 0;
};

// The clipboard, which tests replace so that they neither read nor spoil the player's.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void set_text(const QString& text) = 0;  // replaces whatever it held
  virtual void set_image(const QImage& image) = 0;  // the same
  virtual QString read_text() const = 0;
};

class SystemClipboard : public Clipboard {
 public:
  void set_text(const QString& text) override;
  void set_image(const QImage& image) override;
  QString read_text() const override;
};

// Where a window of the size given goes on the screen so that it covers none of the areas to keep
// clear: beside the first area (right, left, below, above), else beside the window `around`, else
// in a corner of the screen, each place moved onto the screen if it overflows.  The first place
// that covers nothing wins; failing all, the first of those that cover the least.
QPoint place_clear_of(QSize size, const QRect& screen, const QRect& around,
                      const QList<QRect>& keep_clear);

// The platform's standard message boxes, modal over the given window.
class MessageBoxDialogs : public Dialogs {
 public:
  explicit MessageBoxDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  Reply message(const QString& text, const QString& title, MessageIcon icon,
                MessageButtons buttons) override;
  Reply message_clear_of(const QString& text, const QString& title, MessageIcon icon,
                         MessageButtons buttons, const QList<QRect>& keep_clear) override;
  QString open_file_name(const QString& filter, const QString& last) override;
  QString save_file_name(const QString& filter, const QString& last,
                         const QString& suffix) override;
  int number(const QString& text, const QString& title, int count) override;

 private:
  QWidget* parent_;
};
