// The main window on scripted random draws, with message boxes answered by a script.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "../generator/scripted_random.h"
#include "io/printing.h"
#include "ui/about.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

struct ShownBox {
  QString text, title;
  MessageIcon icon;
  MessageButtons buttons;
};

class MemoryClipboard : public Clipboard {
 public:
  QString text = QStringLiteral("before");
  QImage image;
  void set_text(const QString& t) override { text = t; }
  void set_image(const QImage& i) override { image = i; }
  QString read_text() const override { return text; }
};

class ScriptedDialogs : public Dialogs {
 public:
  std::vector<ShownBox> shown;
  std::function<Reply(const ShownBox&)> answer;  // default: Yes, or OK

  Reply message(const QString& text, const QString& title, MessageIcon icon,
                MessageButtons buttons) override {
    shown.push_back({text, title, icon, buttons});
    if (answer) return answer(shown.back());
    return buttons == MessageButtons::yes_no ? Reply::yes : Reply::ok;
  }

  // The areas each box placed clear of them had to leave visible, by the index of the box.
  std::vector<std::pair<std::size_t, QList<QRect>>> kept_clear;
  Reply message_clear_of(const QString& text, const QString& title, MessageIcon icon,
                         MessageButtons buttons, const QList<QRect>& keep_clear) override {
    kept_clear.emplace_back(shown.size(), keep_clear);
    return message(text, title, icon, buttons);
  }

  // The names the file dialogs return, and what they were offered.
  QString file_name;
  std::vector<QString> filters, offered;
  QString open_file_name(const QString& filter, const QString& last) override {
    filters.push_back(filter);
    offered.push_back(last);
    return file_name;
  }
  QString suffix;  // what the save dialog was given to add
  QString save_file_name(const QString& filter, const QString& last, const QString& add) override {
    suffix = add;
    return open_file_name(filter, last);
  }
  // What the number question asked, and the answer it gets.
  std::vector<ShownBox> asked;
  int count_asked = 0;
  int number_answer = 1;
  int number(const QString& text, const QString& title, int count) override {
    asked.push_back({text, title, MessageIcon::question, MessageButtons::ok});
    count_asked = count;
    return number_answer;
  }
};

class ScriptedPrinter : public Printer {
 public:
  std::vector<PrintedPage> pages;
  std::function<PrintResult(const PrintedPage&)> print_on;  // default: printed

  PrintResult print(const PrintedPage& page) override {
    pages.push_back(page);
    return print_on ? print_on(page) : PrintResult::printed;
  }

  // Documents of the program's own drawing are painted on `document_on`'s device when set.
  std::vector<QString> documents;
  std::function<QPagedPaintDevice*()> document_on;
  bool fails = false;
  PrintResult print_document(const QString& name, const PaintDocument& paint) override {
    documents.push_back(name);
    if (fails) return PrintResult::failed;
    if (!document_on) return PrintResult::printed;
    return paint(*document_on()) ? PrintResult::printed : PrintResult::failed;
  }
  // Documents sent through the print dialog; the dialog is closed when `cancels`.
  std::vector<QString> chosen;
  bool cancels = false;
  PrintResult print_document_chosen(const QString& name, const PaintDocument& paint,
                                    QWidget*) override {
    chosen.push_back(name);
    return cancels ? PrintResult::cancelled : print_document(name, paint);
  }
};

class RecordingDesktop : public Desktop {
 public:
  std::vector<QUrl> opened;
  bool opens = true;  // whether some program opened what was asked
  bool open(const QUrl& url) override {
    opened.push_back(url);
    return opens;
  }
};

// Bank entry 1 (Newbie, 34 clues), playable to the end with singles alone.
inline const QString kNewbieSolution =
    "487561239123879654695423178564138792738692415912754386379245861251386947846917523";
inline const QString kNewbieMask =
    "101100100001101010111010000101100010010000010010001101000010111010101100001001101";

inline QColor qrgb(int r, int g, int b) { return QColor(r, g, b); }

// A new puzzle of the level in force: 81 symbols, a digit a clue, a blank an empty cell.
inline void lay(MainWindow& w, const QString& grid, const QString& solution = {}) {
  w.game().new_puzzle(grid.toStdString(), solution.toStdString());
}

// The cells as given, as a game file lays the player's cells over its clues.
inline void set_cells(MainWindow& w, const std::vector<std::pair<CellPos, GameCell>>& changes) {
  std::array<GameCell, 81> cells = w.game().cells();
  for (const auto& [at, x] : changes) cells[std::size_t(9 * at.row + at.col)] = x;
  w.game().place_cells(cells, true);
}

// All draws 0 at start-up: the Easy puzzle is bank entry 9 (30 clues) transposed, with every
// shuffle reversed and the digits d renumbered 10 - d.
class WindowTest : public ::testing::Test {
 protected:
  ScriptedRandom random{0.0};
  ScriptedDialogs dialogs;
  MemoryClipboard clipboard;
  ScriptedPrinter printer;
  RecordingDesktop desktop;
  std::unique_ptr<MainWindow> owner =
      std::make_unique<MainWindow>(dialogs, clipboard, random, printer, desktop);
  MainWindow& w = *owner;

  int digits_in(const QString& s) const {
    int n = 0;
    for (QChar ch : s) n += ch.isDigit() ? 1 : 0;
    return n;
  }
};

// The Newbie puzzle laid as a new game, its solution known; keys are typed into a cell made
// current first.  Row 1 of the puzzle: 4 . 7 5 . . 2 . .
class NewbieGameTest : public WindowTest {
 protected:
  void SetUp() override {
    std::string grid;
    for (int k = 0; k < 81; ++k)
      grid += kNewbieMask[k] == '1' ? char(kNewbieSolution[k].unicode()) : ' ';
    w.game().new_puzzle(grid, kNewbieSolution.toStdString());
  }

  void type(int row, int col, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w.controls().playing_view->set_current(row, col);
    QTest::keyClick(w.controls().playing_view, key, mods);
  }
};
