// Grid and game files: saving, loading (by the Load button, the command line, a paste or a
// drop), the choice of a puzzle in a collection, and the messages for what cannot be saved or
// read.  A bad file or text changes nothing on screen.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include "io/game_details.h"
#include "io/game_file.h"
#include "io/grid_file.h"
#include "io/regular_file.h"
#include "io/saved_file.h"
#include "ui/main_window.h"
#include "ui/reason_shown.h"

namespace {

const QString kGridFilter = QStringLiteral("Sudoku files (.sdk) (*.sdk)");
const QString kGameFilter = QStringLiteral("Sudoku games (.sdx) (*.sdx)");
const QString kOpenFilter = QStringLiteral(
    "Sudoku files (.sdk .sdx .sdm) (*.sdk *.sdx *.sdm);;Text files (*.txt);;All files (*)");

bool is_game_path(const QString& path) {
  return path.endsWith(QStringLiteral(".sdx"), Qt::CaseInsensitive);
}

QString shown_byte(char ch) {
  const auto u = static_cast<unsigned char>(ch);
  if (u >= 0x20 && u < 0x7f) return QString(QLatin1Char(ch));
  return QStringLiteral("0x") +
         QString::number(u, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

QString phrase(const Messages& m, TextKey key) { return QString::fromStdString(m[key]); }

// One MiB and a decimal, in the language's own way of writing it.
QString mebibytes(std::size_t bytes, const Messages& m) {
  const QString n = QString::number(double(bytes) / double(1 << 20), 'f', 1)
                        .replace(QLatin1Char('.'), phrase(m, TextKey::decimal_separator));
  return phrase(m, TextKey::size_mib).arg(n);
}

// What keeps a text from being a grid; empty for the faults told another way.
QString grid_fault_text(const GridRead& read, const Messages& m) {
  const QString line = QString::number(read.line);
  switch (read.error) {
    case GridRead::Error::bad_symbol:
      return phrase(m, TextKey::character_on_line).arg(shown_byte(read.bad), line);
    case GridRead::Error::bad_group:
      return phrase(m, TextKey::group_on_line).arg(QString::fromStdString(read.group), line);
    case GridRead::Error::too_many_cells:
      return phrase(m, TextKey::cells_past_81).arg(line);
    case GridRead::Error::too_few_cells:
      return phrase(m, TextKey::cells_missing).arg(read.count);
    default:
      return {};
  }
}

// Why a game file's own "#~" lines are refused.
QString state_fault_text(const GridRead& read, const Messages& m) {
  const QString line = QString::number(read.line);
  switch (read.error) {
    case GridRead::Error::bad_state_line:
      return phrase(m, TextKey::state_line_unreadable).arg(line);
    case GridRead::Error::state_rows:
      return phrase(m, TextKey::state_line_count).arg(read.count);
    case GridRead::Error::state_disagrees:
      return phrase(m, TextKey::state_line_disagrees)
          .arg(line, QString::number(read.cell / 9 + 1), QString::number(read.cell % 9 + 1));
    default:
      return {};
  }
}

QString read_error_text(const GridRead& read, const QString& from, const QString& why,
                        const Messages& m) {
  switch (read.error) {
    case GridRead::Error::unreadable:
      return phrase(m, TextKey::cannot_read).arg(from, why);
    case GridRead::Error::too_large:
      return phrase(m, TextKey::file_too_large)
          .arg(from, mebibytes(read.count, m), mebibytes(grid_file_max_bytes, m));
    case GridRead::Error::no_symbol:
      return phrase(m, TextKey::no_grid).arg(from);
    default:
      break;
  }
  const QString state = state_fault_text(read, m);
  if (!state.isEmpty()) return phrase(m, TextKey::cannot_open).arg(from, state);
  return phrase(m, TextKey::not_a_grid).arg(from, grid_fault_text(read, m));
}

// The collection's lines that hold no puzzle: how many, and the first of them.
QString bad_lines_text(const std::vector<BadLine>& bad, const Messages& m) {
  if (bad.empty()) return {};
  const QString first = QString::number(bad.front().line);
  if (bad.size() == 1) return phrase(m, TextKey::collection_bad_line).arg(first);
  return phrase(m, TextKey::collection_bad_lines).arg(bad.size()).arg(first);
}

struct HeaderName {
  char code;
  TextKey name;
};
constexpr HeaderName kHeaderNames[] = {
    {'A', TextKey::header_author},  {'D', TextKey::header_description},
    {'C', TextKey::header_comment}, {'B', TextKey::header_date},
    {'S', TextKey::header_source},  {'L', TextKey::header_level},
    {'U', TextKey::header_address}};

// The header lines by their names, with what each one says.
QString header_text(const std::vector<std::string>& header_lines, const Messages& m) {
  QStringList lines;
  for (const std::string& line : header_lines) {
    for (const HeaderName& name : kHeaderNames) {
      if (line.size() < 2 || name.code != line[1]) continue;
      const QString said = QString::fromStdString(line).mid(2).trimmed();
      lines << (phrase(m, name.name) + phrase(m, TextKey::header_separator) + said).toHtmlEscaped();
    }
  }
  if (lines.isEmpty()) return {};
  return QStringLiteral("<qt>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</qt>");
}

QString why_unreadable(const FileBytes& file, const Messages& m) {
  switch (file.problem) {
    case FileProblem::missing:
      return phrase(m, TextKey::does_not_exist);
    case FileProblem::not_regular:
      return phrase(m, TextKey::not_a_regular_file);
    default:
      return reason_shown(QString::fromLocal8Bit(file.why), m);
  }
}

}  // namespace

void MainWindow::save_puzzle() {
  const QString suffix =
      is_game_path(last_file_name_) ? QStringLiteral("sdx") : QStringLiteral("sdk");
  const QString name = dialogs_.save_file_name(kGridFilter + QStringLiteral(";;") + kGameFilter,
                                               last_file_name_, suffix);
  if (name.isEmpty()) return;
  last_file_name_ = name;
  hidden_solve = false;
  save_grid(name);
}

// Written whole or not at all: a failed save leaves the old file as it was.  A file larger than
// Load reads is not written.
bool MainWindow::save_grid(const QString& path) {
  const std::string image = is_game_path(path)
                                ? game_image().toStdString()
                                : grid_file_image(game_.grid(), game_.header_lines());
  const QString why =
      image.size() > grid_file_max_bytes
          ? phrase(messages(), TextKey::larger_than).arg(mebibytes(grid_file_max_bytes, messages()))
          : save_file(path, QByteArray::fromStdString(image));
  if (why.isEmpty()) return true;
  message_box(phrase(messages(), TextKey::cannot_save).arg(path, reason_shown(why, messages())),
              MessageIcon::critical);
  return false;
}

QString MainWindow::save_file(const QString& path, const QByteArray& bytes) {
  SaveFault fault = SaveFault::none;
  const QString why = save_whole_file(path, bytes, &fault);
  if (fault == SaveFault::disk_full) return phrase(messages(), TextKey::disk_is_full);
  if (fault == SaveFault::not_regular) return phrase(messages(), TextKey::not_a_regular_file);
  return why;
}

void MainWindow::open_puzzle() {
  const QString name = dialogs_.open_file_name(kOpenFilter, last_file_name_);
  if (name.isEmpty()) return;
  last_file_name_ = name;
  open_path(name);
}

// The command line names a grid file, possibly in double quotes around the whole name; a quote
// inside a name is part of it.
void MainWindow::open_command_line(const QString& line, const QString& folder) {
  if (line.trimmed().isEmpty()) return;
  const bool quoted =
      line.size() >= 2 && line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"'));
  const QString name = quoted ? line.mid(1, line.size() - 2) : line;
  open_path(folder.isEmpty() ? name : QDir(folder).absoluteFilePath(name));
}

bool MainWindow::open_path(QString path) {
  const std::optional<GridRead> read = read_grid_file(path);
  if (!read) return false;
  lay_grid(*read, path.toStdString(), load_label);
  return true;
}

// The grid a file holds, or nothing, told to the player, when it holds none or the player chose
// none of its puzzles.
std::optional<GridRead> MainWindow::read_grid_file(const QString& path) {
  const FileBytes file =
      read_regular_file(QFile::encodeName(path).toStdString(), grid_file_max_bytes);
  GridRead read;
  if (file.problem == FileProblem::none) {
    read = read_grid_text(file.bytes);
    if (read.game) read.seconds = read_details(file.bytes).seconds;
  } else {
    read.error = file.problem == FileProblem::too_large ? GridRead::Error::too_large
                                                        : GridRead::Error::unreadable;
    read.count = file.size;
  }
  if (read.error != GridRead::Error::none) {
    message_box(read_error_text(read, phrase(messages(), TextKey::source_file).arg(path),
                                why_unreadable(file, messages()), messages()),
                MessageIcon::exclamation);
    return std::nullopt;
  }
  return pick_puzzle(read);
}

// A collection: the player picks one of its good puzzles, the first by default, told of the
// lines that hold none.
std::optional<GridRead> MainWindow::pick_puzzle(const GridRead& read) {
  const std::size_t count = read.collection_size();
  if (!read.is_collection()) return read;
  const Messages& m = messages();
  const QString text =
      phrase(m, count == 1 ? TextKey::collection_one : TextKey::collection_several).arg(count) +
      bad_lines_text(read.bad_lines, m) + phrase(m, TextKey::collection_which);
  const int k = dialogs_.number(text, program_title, int(count));
  if (k < 1 || std::size_t(k) > count) return std::nullopt;
  return collection_puzzle(read, std::size_t(k - 1));
}

bool MainWindow::paste_grid() { return paste_text(clipboard_.read_text(), false); }

bool MainWindow::paste_text(const QString& text, bool dropped) {
  const GridRead read = read_grid_text(text.toStdString());
  if (read.error != GridRead::Error::none) {
    const TextKey from = dropped ? TextKey::source_dropped_text : TextKey::source_clipboard;
    message_box(read_error_text(read, phrase(messages(), from), {}, messages()),
                MessageIcon::exclamation);
    return false;
  }
  const std::optional<GridRead> chosen = pick_puzzle(read);
  if (!chosen) return false;
  const MoveLabel& label = dropped ? drop_label : paste_label;
  if (game_.composing()) {  // the line's digits are the player's puzzle, still to be checked
    Cells digits{};
    for (std::size_t k = 0; k < digits.size(); ++k) digits[k] = chosen->cells[k].digit;
    game_.compose_digits(digits, label);
    return true;
  }
  lay_grid(*chosen, {}, label);
  return true;
}

namespace {

QString dropped_file(const QMimeData& data) {
  return data.hasUrls() ? data.urls().front().toLocalFile() : QString();
}

}  // namespace

// A dropped file goes through the checks of Load, a dropped text through those of a paste;
// either one is a move that can be taken back.
bool MainWindow::take_drop(const QMimeData& data) {
  if (solving_) return false;
  const QString path = dropped_file(data);
  if (path.isEmpty()) return data.hasText() && paste_text(data.text(), true);
  const std::optional<GridRead> read = read_grid_file(path);
  if (!read) return false;
  lay_grid(*read, path.toStdString(), drop_label);
  return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData& data = *event->mimeData();
  if (!solving_ && (!dropped_file(data).isEmpty() || data.hasText())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  take_drop(*event->mimeData());
}

// A grid read from a file, pasted or dropped becomes a new puzzle of light-grey clues whose
// solution is learnt at once from its clues, without being shown; then the player's digits and
// marks of a game or a candidate grid take their places, and a game file's clock its time.  All
// of it is one move.
void MainWindow::lay_grid(const GridRead& read, const std::string& caption,
                          const MoveLabel& label) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  game_.begin_move();
  game_.load_cells(read.cells, caption, read.header_lines);
  game_.show_progress();
  hidden_solve = true;
  solve_puzzle();
  hidden_solve = false;
  game_.place_cells(read.cells, read.game);
  game_.start_clock(std::chrono::seconds(read.seconds));
  game_.end_move(label);
  new_game_started();
  show_puzzle_commands();
  normal_pointer();
}

// The caption's tooltip tells the puzzle's header lines.
void MainWindow::show_header_lines() { setToolTip(header_text(game_.header_lines(), messages())); }

void MainWindow::message_box(const QString& text, MessageIcon icon) {
  dialogs_.message(text, program_title, icon, MessageButtons::ok);
}
