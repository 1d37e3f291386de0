#include "paper_commands.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QSaveFile>
#include <functional>
#include <iostream>

#include "engine/rater.h"
#include "io/booklet.h"
#include "io/hint_walk.h"
#include "io/saved_file.h"
#include "io/walkthrough.h"
#include "puzzle_line.h"

const char* const paper_usage_text =
    "       sudoku-cli walkthrough [--lang en|fr] PUZZLE -o FILE.pdf\n"
    "       sudoku-cli booklet [--per-page 1|2|4|6] [--solutions] [--lang en|fr] FILE -o "
    "FILE.pdf\n"
    "       sudoku-cli --help | --version\n";

namespace {

// good_puzzles joins the batches again, so this size does not show in the result.
constexpr std::size_t kBatch = 64;

struct PaperArgs {
  std::string input, output, error;
  Language language = Language::en;
  int per_page = 4;
  bool solutions = false;
};

int usage(const std::string& why) {
  std::cerr << "sudoku-cli: " << why << "\nusage:\n" << paper_usage_text;
  return 2;
}

// Reads the options in any order; `error` tells what is wrong with them.
PaperArgs read_args(const std::string& command, const std::vector<std::string>& args) {
  PaperArgs a;
  const bool booklet = command == "booklet";
  for (std::size_t i = 0; i < args.size() && a.error.empty(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--lang" && has_value) {
      const std::string& v = args[++i];
      if (v != "en" && v != "fr") a.error = "--lang takes en or fr";
      a.language = v == "fr" ? Language::fr : Language::en;
    } else if (arg == "-o" && has_value) {
      a.output = args[++i];
    } else if (booklet && arg == "--per-page" && has_value) {
      const std::string& v = args[++i];
      if (v != "1" && v != "2" && v != "4" && v != "6") a.error = "--per-page takes 1, 2, 4 or 6";
      a.per_page = v.size() == 1 ? v[0] - '0' : 0;
    } else if (booklet && arg == "--solutions") {
      a.solutions = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      a.error = "unknown option " + arg;
    } else if (a.input.empty()) {
      a.input = arg;
    } else {
      a.error = "too many arguments";
    }
  }
  if (a.error.empty() && a.input.empty()) a.error = booklet ? "no FILE" : "no PUZZLE";
  if (a.error.empty() && a.output.empty()) a.error = "no output file (-o FILE.pdf)";
  return a;
}

// Hands each puzzle of the argument to `take`, as it is read; false when one of them is bad
// (each bad line told) or there is none.
bool each_puzzle(const std::string& input, const std::function<void(const std::string&)>& take) {
  bool bad = false, any = false;
  read_puzzle_argument(input, kBatch, [&](const std::vector<PuzzleLine>& batch) {
    for (const PuzzleLine& line : batch) {
      if (line.puzzle.empty()) std::cerr << "sudoku-cli: " << input << ": " << line.error << '\n';
      bad = bad || line.puzzle.empty();
      any = true;
      if (!bad) take(line.puzzle);
    }
    return true;
  });
  if (!any) std::cerr << "sudoku-cli: no puzzle in " << input << '\n';
  return any && !bad;
}

// The puzzles of the argument, or none when one of them is bad.
std::vector<std::string> good_puzzles(const std::string& input) {
  std::vector<std::string> puzzles;
  if (!each_puzzle(input, [&puzzles](const std::string& p) { puzzles.push_back(p); })) return {};
  return puzzles;
}

int write(const std::string& path, const QByteArray& pdf) {
  // Checked before saving, so an empty document never replaces an existing file.
  if (pdf.isEmpty()) {
    std::cerr << "sudoku-cli: the PDF could not be drawn\n";
    return 1;
  }
  const QString why = save_whole_file(QString::fromStdString(path), pdf);
  if (why.isEmpty()) return 0;
  std::cerr << "sudoku-cli: cannot write " << path << ": " << why.toStdString() << '\n';
  return 1;
}

int walkthrough(const PaperArgs& a) {
  const std::vector<std::string> puzzles = good_puzzles(a.input);
  if (puzzles.empty()) return 1;
  if (puzzles.size() > 1) {
    std::cerr << "sudoku-cli: " << a.input << " holds " << puzzles.size()
              << " puzzles; a walkthrough is of one\n";
    return 1;
  }
  const HintWalk walk = walk_hints(puzzles.front());
  if (walk.solution.empty()) {
    std::cerr << "sudoku-cli: the puzzle has no solution\n";
    return 1;
  }
  Rater rater;
  return write(a.output,
               walkthrough_pdf(walk, a.language, rating_of(rater, walk.puzzle, a.language)));
}

// "page 12 / 300" on standard error, one line rewritten, when it is a terminal.
PageProgress terminal_progress() {
  if (::isatty(STDERR_FILENO) == 0) return {};
  return [](int written, int total) {
    std::cerr << "\rsudoku-cli: booklet: page " << written << " / " << total
              << (written == total ? "\n" : "") << std::flush;
  };
}

// The file is read once to count and check its puzzles, then again for each part of the
// booklet, and every page goes to the file as soon as it is drawn: nothing grows with the file.
int booklet(const PaperArgs& a) {
  std::size_t count = 0;
  if (!each_puzzle(a.input, [&count](const std::string&) { ++count; })) return 1;
  Rater rater;
  const BookletSource source = [&](bool rated, const BookletTake& take) {
    return each_puzzle(a.input, [&](const std::string& p) {
      take({p, rated ? rating_of(rater, p, a.language) : std::string()});
    });
  };
  QSaveFile file(QString::fromStdString(a.output));
  if (!file.open(QIODevice::WriteOnly)) {
    std::cerr << "sudoku-cli: cannot write " << a.output << ": " << file.errorString().toStdString()
              << '\n';
    return 1;
  }
  if (!write_booklet(file, count, source, {a.per_page, a.solutions, a.language},
                     terminal_progress())) {
    file.cancelWriting();
    std::cerr << "sudoku-cli: the PDF could not be drawn\n";
    return 1;
  }
  if (file.commit()) return 0;
  std::cerr << "sudoku-cli: cannot write " << a.output << ": " << file.errorString().toStdString()
            << '\n';
  return 1;
}

// Debug, info and warning messages are dropped; critical and fatal ones still reach standard
// error.
void quiet_notes(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
}

}  // namespace

bool is_paper_command(const std::string& command) {
  return command == "walkthrough" || command == "booklet";
}

int run_paper_command(const std::string& command, const std::vector<std::string>& args) {
  const PaperArgs a = read_args(command, args);
  if (!a.error.empty()) return usage(a.error);
  // Fonts and PDF pages need a GUI application, which needs no display on this platform.  Qt's
  // notes on its set-up are no concern of the user: the commands tell their own failures.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // This and the platform variable must come before the application object, whose constructor
  // picks the platform and may already log.
  qInstallMessageHandler(quiet_notes);
  // QGuiApplication keeps referring to argc and argv, so they are declared before it and outlive
  // it. The user's own arguments are not passed to Qt.
  int argc = 1;
  char name[] = "sudoku-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  // Any command but "booklet" runs the walkthrough, so callers ask is_paper_command first.
  return command == "booklet" ? booklet(a) : walkthrough(a);
}
