// Writes a manual page in roff from its source, a small subset of Markdown kept beside the
// README:
//   % NAME SECTION          the title line, first
//   # HEADING               a section
//   - text                  an item of a list (its following lines go on with it)
//       literal             four blanks: a line shown as it is
//   **bold**, *italic*, `command`
// Blank lines end paragraphs.  With a README and a prefix, every README line that shows a
// command starting with the prefix must stand in the page as a literal line, so that the page
// cannot fall behind the README.
//   man_page SOURCE OUTPUT VERSION [README PREFIX]
#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kLiteralIndent = "    ";

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The characters roff gives a meaning to, made plain.
std::string plain(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\\') {
      out += "\\e";
    } else if (ch == '-') {
      out += "\\-";
    } else {
      out += ch;
    }
  }
  return out;
}

// Bold, italic and command spans; a marker without its pair is kept as text.
std::string inline_text(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const bool bold = text.compare(i, 2, "**") == 0;
    const std::string mark = bold ? "**" : std::string(1, text[i]);
    const std::size_t end =
        mark == "*" || mark == "`" || bold ? text.find(mark, i + mark.size()) : std::string::npos;
    if (end == std::string::npos) {
      out += plain(std::string(1, text[i]));
      ++i;
      continue;
    }
    const std::string inner = text.substr(i + mark.size(), end - i - mark.size());
    out += (mark == "*" ? "\\fI" : "\\fB") + plain(inner) + "\\fR";
    i = end + mark.size();
  }
  // A line that starts with a dot or a quote would be read as a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

struct Page {
  std::string roff;
  std::vector<std::string> literals;
};

Page convert(std::istream& in, const std::string& version) {
  Page page;
  std::ostringstream out;
  std::string line;
  enum class In { text, paragraph_end, literal } state = In::paragraph_end;
  while (std::getline(in, line)) {
    if (starts_with(line, "% ")) {
      std::istringstream title(line.substr(2));
      std::string name, section;
      title >> name >> section;
      for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
      out << ".TH " << plain(name) << ' ' << section << " \"\" \"SuDoKu " << version
          << "\" \"Games\"\n";
      continue;
    }
    const bool literal = starts_with(line, kLiteralIndent);
    if (state == In::literal && !literal) out << ".fi\n.RE\n";
    if (literal) {
      if (state != In::literal) out << ".PP\n.RS 4\n.nf\n";
      page.literals.push_back(line.substr(4));
      out << inline_text(line.substr(4)) << '\n';
      state = In::literal;
    } else if (line.empty()) {
      state = In::paragraph_end;
    } else if (starts_with(line, "# ")) {
      out << ".SH " << plain(line.substr(2)) << '\n';
      state = In::text;
    } else if (starts_with(line, "- ")) {
      out << ".IP \\(bu 2\n" << inline_text(line.substr(2)) << '\n';
      state = In::text;
    } else {
      if (state == In::paragraph_end) out << ".PP\n";
      out << inline_text(line) << '\n';
      state = In::text;
    }
  }
  if (state == In::literal) out << ".fi\n.RE\n";
  page.roff = out.str();
  return page;
}

// The README's command lines that start with `prefix` and are missing from the page.
std::vector<std::string> missing_commands(std::istream& readme, const std::string& prefix,
                                          const std::vector<std::string>& literals) {
  const std::set<std::string> shown(literals.begin(), literals.end());
  std::vector<std::string> missing;
  std::string line;
  while (std::getline(readme, line)) {
    if (!starts_with(line, kLiteralIndent + prefix)) continue;
    if (shown.count(line.substr(4)) == 0) missing.push_back(line.substr(4));
  }
  return missing;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::cerr << "usage: man_page SOURCE OUTPUT VERSION [README PREFIX]\n";
    return 2;
  }
  std::ifstream source(argv[1]);
  if (!source) {
    std::cerr << "man_page: cannot read " << argv[1] << '\n';
    return 1;
  }
  const Page page = convert(source, argv[3]);
  if (argc == 6) {
    std::ifstream readme(argv[4]);
    if (!readme) {
      std::cerr << "man_page: cannot read " << argv[4] << '\n';
      return 1;
    }
    const std::vector<std::string> missing = missing_commands(readme, argv[5], page.literals);
    for (const std::string& command : missing) {
      std::cerr << argv[1] << ": the README's command is not in the page: " << command << '\n';
    }
    if (!missing.empty()) return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page.roff;
  if (!out.flush()) {
    std::cerr << "man_page: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
