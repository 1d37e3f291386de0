// The pad for playing with the mouse alone: the digits 1 to 9, each with how many of it are still
// to place and greyed once all nine stand; erase; a switch between digits and pencil marks; and
// the pause.  It only tells what was clicked; the window makes the moves.
#pragma once

#include <QWidget>
#include <array>

#include "game/messages.h"

class QAbstractButton;
class QToolButton;

class DigitPad : public QWidget {
  Q_OBJECT

 public:
  explicit DigitPad(QWidget* parent = nullptr);

  // The twelve buttons in rows of `columns`.
  void set_columns(int columns);
  // How many of each digit are still to place, indices 1..9.
  void set_left(const std::array<int, 10>& left);
  int left(int digit) const { return left_[std::size_t(digit)]; }
  bool marks_mode() const;
  void set_marks_mode(bool on);
  void set_paused(bool paused);
  // The texts of the language in force; the pad reads them again whenever it changes.
  void set_language(const Messages& messages);

  QAbstractButton* digit_button(int digit) const;
  QAbstractButton* erase_button() const;
  QAbstractButton* marks_button() const;
  QAbstractButton* pause_button() const;

 signals:
  void digit_clicked(int digit);
  void erase_clicked();
  void marks_mode_changed(bool on);
  void pause_clicked();

 private:
  void enable_buttons();
  void describe();

  std::array<QToolButton*, 10> digits_{};  // 1..9
  QToolButton* erase_;
  QToolButton* marks_;
  QToolButton* pause_;
  std::array<int, 10> left_{};
  const Messages* messages_ = nullptr;
  bool paused_ = false;
};
