/*
 * Turns the arguments of the window program into a file to open, a request for a new puzzle, or an
 * exit status when the command line already settles the run. Help and version go to stdout with
 * status 0, a wrong command line to stderr with status 2. A caller can first ask whether the
 * arguments call for a plain text answer, which goes through the same parsing.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

void print(std::FILE* to, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), to);
  std::fflush(to);
}

// Qt's help text, named after the command rather than the path it was started by.
QString help_text(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  // Everything before " [options]" is replaced, so "Usage: /usr/bin/sudoku [options] [FILE]"
  // starts with "Usage: sudoku". Without that marker the text stays as Qt wrote it.
  const qsizetype options = text.indexOf(QStringLiteral(" [options]"));
  return options < 0 ? text : QStringLiteral("Usage: sudoku") + text.mid(options);
}

// A wrong command line: what is wrong, the usage line, and where to read more.
void print_usage_error(const QCommandLineParser& parser, const QString& why) {
  const QString help = help_text(parser);
  // Keeps the help's first line with its line feed; if there were none, indexOf gives -1 and the
  // usage line is left out.
  print(stderr, QStringLiteral("sudoku: ") + why + QLatin1Char('\n') +
                    help.left(help.indexOf(QLatin1Char('\n')) + 1) +
                    QStringLiteral("sudoku --help tells more.\n"));
}

}  // namespace

WindowCommandLine read_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Sudoku puzzles with step-by-step hints. Without FILE, the game left unfinished goes on,\n"
      "or a new puzzle starts. See sudoku(6); sudoku-cli --help for the command line tool."));
  const QCommandLineOption help_option(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                       QStringLiteral("Shows this help and ends."));
  const QCommandLineOption version_option(QStringLiteral("version"),
                                          QStringLiteral("Shows the version and ends."));
  const QCommandLineOption new_option(
      QStringLiteral("new"), QStringLiteral("Starts on a new puzzle, even when a game was left."));
  parser.addOptions({help_option, version_option, new_option});
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A grid file (.sdk), a game file (.sdx), a "
                                              "collection or any grid text, to open."),
                               QStringLiteral("[FILE]"));
  WindowCommandLine line;
  // parse() reports failure instead of ending the process, so the status stays with the caller.
  // Errors are tested first: --help beside an unknown option still gives 2.
  if (!parser.parse(arguments)) {
    print_usage_error(parser, parser.errorText());
    line.exit_status = 2;
  } else if (parser.isSet(help_option)) {
    print(stdout, help_text(parser));
    line.exit_status = 0;
  } else if (parser.isSet(version_option)) {
    // The literals are joined at compile time, so SUDOKU_VERSION must itself be a string literal.
    print(stdout, QStringLiteral("sudoku " SUDOKU_VERSION "\n"));
    line.exit_status = 0;
  } else if (parser.positionalArguments().size() > 1) {
    // The names are filled in last, so a "%1" within a file name is not taken for a place marker.
    print_usage_error(parser, QStringLiteral("one file at a time, not %1: %2")
                                  .arg(parser.positionalArguments().size())
                                  .arg(parser.positionalArguments().join(QStringLiteral(", "))));
    line.exit_status = 2;
  } else {
    line.force_new = parser.isSet(new_option);
    // value(0) gives an empty string when no file was named.
    line.file = parser.positionalArguments().value(0);
  }
  return line;
}

// Returns -1 when none of the three spellings appears as a whole argument; otherwise the text is
// printed during parsing and its status returned.
int answer_without_window(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const QStringList asks = {QStringLiteral("-h"), QStringLiteral("--help"),
                            QStringLiteral("--version")};
  for (const QString& ask : asks) {
    if (arguments.contains(ask)) return read_command_line(arguments).exit_status;
  }
  return -1;
}
