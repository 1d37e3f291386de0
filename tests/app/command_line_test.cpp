#include "command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Case {
  QStringList arguments;  // after the program's name
  int exit_status;
  bool force_new;
  QString file;
};

// Each argument is a file of its own: a name with blanks stays whole, "--" ends the options.
TEST(WindowCommandLine, ReadsTheOptionsAndOneFile) {
  const Case cases[] = {
      {{}, -1, false, {}},
      {{QStringLiteral("--new")}, -1, true, {}},
      {{QStringLiteral("my grid.sdk"), QStringLiteral("--new")},
       -1,
       true,
       QStringLiteral("my grid.sdk")},
      {{QStringLiteral("--"), QStringLiteral("--new")}, -1, false, QStringLiteral("--new")},
      {{QStringLiteral("--help")}, 0, false, {}},
      {{QStringLiteral("-h")}, 0, false, {}},
      {{QStringLiteral("--version")}, 0, false, {}},
      {{QStringLiteral("--bogus")}, 2, false, {}},
      {{QStringLiteral("a.sdk"), QStringLiteral("b.sdk")}, 2, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const WindowCommandLine line =
        read_command_line(QStringList{QStringLiteral("sudoku")} + c.arguments);
    EXPECT_EQ(line.exit_status, c.exit_status);
    if (c.exit_status >= 0) continue;
    EXPECT_EQ(line.force_new, c.force_new);
    EXPECT_EQ(line.file, c.file);
  }
}

std::string output_of(const std::string& command, int* status) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  const int raw = pipe != nullptr ? pclose(pipe) : -1;
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// The program answers --help and --version with no display to open a window on.
TEST(WindowCommandLine, HelpAndVersionNeedNoDisplay) {
  int status = -1;
  const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";
  const std::string help = output_of(env + SUDOKU_WINDOW " --help 2>/dev/null", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(help.rfind("Usage: sudoku [options] [FILE]\n", 0), 0u) << help;
  EXPECT_NE(help.find("--new"), std::string::npos);
  EXPECT_EQ(output_of(env + SUDOKU_WINDOW " --version 2>/dev/null", &status),
            "sudoku " SUDOKU_VERSION "\n");
  EXPECT_EQ(status, 0);
  // Qt's own options are the application's: a wrong one is told once a platform is up.
  const std::string wrong = output_of(
      "QT_QPA_PLATFORM=offscreen " SUDOKU_WINDOW " -platform offscreen --bogus 2>&1", &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(wrong.find("sudoku: Unknown option 'bogus'.\nUsage: sudoku [options] [FILE]\n"),
            std::string::npos)
      << wrong;
}

}  // namespace
