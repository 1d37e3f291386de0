// Grid and game files: saving, loading (by the Load button, the command line, a paste or a
// drop), the choice of a puzzle in a collection, and the messages for what cannot be saved or
// read.  A bad file or text changes nothing on screen.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include "io/game_file.h"
#include "io/grid_file.h"
#include "io/regular_file.h"
#include "io/saved_file.h"
#include "ui/sudoku.h"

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

// Where the grid came from, as a French and an English subject of a sentence.
struct Source {
  QString fr, en;
};

Source file_source(const QString& path) {
  return {QStringLiteral("Le fichier « %1 »").arg(path),
          QStringLiteral("The file \"%1\"").arg(path)};
}

// One MiB and a decimal, in the language's own way of writing it.
QString mebibytes(std::size_t bytes, bool fr) {
  QString n = QString::number(double(bytes) / double(1 << 20), 'f', 1);
  return fr ? n.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" Mio")
            : n + QStringLiteral(" MiB");
}

// What keeps a text from being a grid; empty for the faults told another way.
QString grid_fault_text(const GridRead& read, bool fr) {
  const QString line = QString::number(read.line);
  switch (read.error) {
    case GridRead::Error::bad_symbol:
      return fr ? QStringLiteral("le caractère « %1 » de la ligne %2 n'y a pas de sens.")
                      .arg(shown_byte(read.bad), line)
                : QStringLiteral("the character \"%1\" on line %2 has no meaning in one.")
                      .arg(shown_byte(read.bad), line);
    case GridRead::Error::bad_group:
      return fr ? QStringLiteral("le groupe « %1 » de la ligne %2 n'est pas une case.")
                      .arg(qtext(read.group), line)
                : QStringLiteral("the group \"%1\" on line %2 is no cell.")
                      .arg(qtext(read.group), line);
    case GridRead::Error::too_many_cells:
      return fr ? QStringLiteral("ses cases continuent au-delà de la 81e, à la ligne %1.").arg(line)
                : QStringLiteral("its cells go on past the 81st, on line %1.").arg(line);
    case GridRead::Error::too_few_cells:
      return fr ? QStringLiteral("elle n'a que %1 cases sur 81.").arg(read.count)
                : QStringLiteral("it has only %1 cells of 81.").arg(read.count);
    default:
      return {};
  }
}

// Why a game file's own "#~" lines are refused.
QString state_fault_text(const GridRead& read, bool fr) {
  const QString line = QString::number(read.line);
  switch (read.error) {
    case GridRead::Error::bad_state_line:
      return fr ? QStringLiteral("sa ligne %1 (#~) ne décrit pas une rangée de 9 cases.").arg(line)
                : QStringLiteral("its line %1 (#~) does not describe a row of 9 cells.").arg(line);
    case GridRead::Error::state_rows:
      return fr ? QStringLiteral("il a %1 lignes #~ au lieu de 9.").arg(read.count)
                : QStringLiteral("it has %1 #~ lines instead of 9.").arg(read.count);
    case GridRead::Error::state_disagrees: {
      const QString row = QString::number(read.cell / 9 + 1),
                    col = QString::number(read.cell % 9 + 1);
      return fr ? QStringLiteral("sa ligne %1 (#~) contredit sa grille pour la case L%2 C%3.")
                      .arg(line, row, col)
                : QStringLiteral("its line %1 (#~) disagrees with its grid on cell L%2 C%3.")
                      .arg(line, row, col);
    }
    default:
      return {};
  }
}

QString read_error_text(const GridRead& read, const Source& from, const QString& why, bool fr) {
  switch (read.error) {
    case GridRead::Error::unreadable:
      return fr ? QStringLiteral("%1 ne peut pas être lu : %2").arg(from.fr, why)
                : QStringLiteral("%1 cannot be read: %2").arg(from.en, why);
    case GridRead::Error::too_large:
      return fr ? QStringLiteral("%1 est trop grand (%2) : il n'en est lu que %3 au plus.")
                      .arg(from.fr, mebibytes(read.count, fr), mebibytes(grid_text_max_bytes, fr))
                : QStringLiteral("%1 is too large (%2): no more than %3 of a file is read.")
                      .arg(from.en, mebibytes(read.count, fr), mebibytes(grid_text_max_bytes, fr));
    case GridRead::Error::no_symbol:
      return fr ? QStringLiteral("%1 ne contient aucune grille.").arg(from.fr)
                : QStringLiteral("%1 holds no grid.").arg(from.en);
    default:
      break;
  }
  const QString state = state_fault_text(read, fr);
  if (!state.isEmpty()) {
    return fr ? QStringLiteral("%1 ne peut pas être ouvert : %2").arg(from.fr, state)
              : QStringLiteral("%1 cannot be opened: %2").arg(from.en, state);
  }
  return fr ? QStringLiteral("%1 ne contient pas une grille : %2")
                  .arg(from.fr, grid_fault_text(read, fr))
            : QStringLiteral("%1 holds no grid: %2").arg(from.en, grid_fault_text(read, fr));
}

// The collection's lines that hold no puzzle: how many, and the first of them.
QString bad_lines_text(const std::vector<BadLine>& bad, bool fr) {
  if (bad.empty()) return {};
  const QString first = QString::number(bad.front().line);
  if (bad.size() == 1) {
    return fr ? QStringLiteral(" La ligne %1 n'en est pas une.").arg(first)
              : QStringLiteral(" Line %1 is not one.").arg(first);
  }
  return fr ? QStringLiteral(" %1 lignes n'en sont pas, la première est la ligne %2.")
                  .arg(bad.size())
                  .arg(first)
            : QStringLiteral(" %1 lines are not, the first is line %2.").arg(bad.size()).arg(first);
}

struct HeaderName {
  char code;
  const char *fr, *en;
};
constexpr HeaderName kHeaderNames[] = {
    {'A', "Auteur", "Author"},       {'D', "Description", "Description"},
    {'C', "Commentaire", "Comment"}, {'B', "Date", "Date"},
    {'S', "Source", "Source"},       {'L', "Niveau", "Level"},
    {'U', "Adresse", "Address"}};

// The header lines by their names, with what each one says.
QString header_text(const std::vector<std::string>& en_tetes, bool fr) {
  QStringList lines;
  for (const std::string& line : en_tetes) {
    for (const HeaderName& name : kHeaderNames) {
      if (line.size() < 2 || name.code != line[1]) continue;
      const QString label = QString::fromUtf8(fr ? name.fr : name.en);
      const QString said = qtext(line).mid(2).trimmed();
      lines << (label + (fr ? QStringLiteral(" : ") : QStringLiteral(": ")) + said).toHtmlEscaped();
    }
  }
  if (lines.isEmpty()) return {};
  return QStringLiteral("<qt>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</qt>");
}

QString why_unreadable(const FileBytes& file, bool fr) {
  switch (file.problem) {
    case FileProblem::missing:
      return fr ? QStringLiteral("il n'existe pas") : QStringLiteral("it does not exist");
    case FileProblem::not_regular:
      return fr ? QStringLiteral("ce n'est pas un fichier ordinaire")
                : QStringLiteral("it is not a regular file");
    default:
      return QString::fromLocal8Bit(file.why);
  }
}

}  // namespace

void sudoku::sauve_Click() {
  const QString suffix = is_game_path(dernier_nom_) ? QStringLiteral("sdx") : QStringLiteral("sdk");
  const QString name = dialogs_.save_file_name(kGridFilter + QStringLiteral(";;") + kGameFilter,
                                               dernier_nom_, suffix);
  if (name.isEmpty()) return;
  dernier_nom_ = name;
  resolution_cachee = false;
  Save_Grille(name);
}

// Written whole or not at all: a failed save leaves the old file as it was.
bool sudoku::Save_Grille(const QString& path) {
  const std::string image = is_game_path(path)
                                ? game_file_image(partie_.etat().cells, partie_.en_tetes)
                                : grid_file_image(partie_.grid(), partie_.en_tetes);
  bool disk_full = false;
  QString why = save_whole_file(path, QByteArray::fromStdString(image), &disk_full);
  if (why.isEmpty()) return true;
  const bool fr = langue() == QStringLiteral("Fr");
  if (disk_full) {
    why = fr ? QStringLiteral("le disque est plein.") : QStringLiteral("the disk is full.");
  }
  message_box(
      fr ? QStringLiteral("La grille n'a pas pu être enregistrée dans « %1 » : %2").arg(path, why)
         : QStringLiteral("The grid could not be saved to \"%1\": %2").arg(path, why),
      Icone::critique);
  return false;
}

void sudoku::Command6_Click() {
  const QString name = dialogs_.open_file_name(kOpenFilter, dernier_nom_);
  if (name.isEmpty()) return;
  dernier_nom_ = name;
  ouvrir(name);
}

// The command line names a grid file, possibly in double quotes around the whole name; a quote
// inside a name is part of it.
void sudoku::ouvre_ligne_de_commande(const QString& ligne) {
  if (ligne.trimmed().isEmpty()) return;
  const bool quoted =
      ligne.size() >= 2 && ligne.startsWith(QLatin1Char('"')) && ligne.endsWith(QLatin1Char('"'));
  ouvrir(quoted ? ligne.mid(1, ligne.size() - 2) : ligne);
}

bool sudoku::ouvrir(QString path) {
  const std::optional<GridRead> read = lis_fichier(path);
  if (!read) return false;
  lay_grid(*read, path.toStdString());
  fresh_history();
  return true;
}

// The grid a file holds, or nothing, told to the player, when it holds none or the player chose
// none of its puzzles.
std::optional<GridRead> sudoku::lis_fichier(const QString& path) {
  const bool fr = langue() == QStringLiteral("Fr");
  const FileBytes file =
      read_regular_file(QFile::encodeName(path).toStdString(), grid_text_max_bytes);
  GridRead read;
  if (file.problem == FileProblem::none) {
    read = read_grid_text(file.bytes);
  } else {
    read.error = file.problem == FileProblem::too_large ? GridRead::Error::too_large
                                                        : GridRead::Error::unreadable;
    read.count = file.size;
  }
  if (read.error != GridRead::Error::none) {
    message_box(read_error_text(read, file_source(path), why_unreadable(file, fr), fr),
                Icone::exclamation);
    return std::nullopt;
  }
  return choisit_grille(read);
}

// A collection: the player picks one of its good puzzles, the first by default, told of the
// lines that hold none.
std::optional<GridRead> sudoku::choisit_grille(const GridRead& read) {
  const std::size_t count = read.collection_size();
  if (!read.is_collection()) return read;
  const bool fr = langue() == QStringLiteral("Fr");
  const QString held =
      fr ? QStringLiteral("Ce recueil contient %1 %2.")
               .arg(count)
               .arg(count == 1 ? QStringLiteral("grille") : QStringLiteral("grilles"))
         : QStringLiteral("This collection holds %1 %2.")
               .arg(count)
               .arg(count == 1 ? QStringLiteral("puzzle") : QStringLiteral("puzzles"));
  const QString text = held + bad_lines_text(read.bad_lines, fr) +
                       (fr ? QStringLiteral(" Quel numéro ouvrir ?")
                           : QStringLiteral(" Which number do you want to open?"));
  const int k = dialogs_.number(text, titre, int(count));
  if (k < 1 || std::size_t(k) > count) return std::nullopt;
  return collection_puzzle(read, std::size_t(k - 1));
}

bool sudoku::colle_grille() { return colle_texte(clipboard_.read_text(), false); }

bool sudoku::colle_texte(const QString& text, bool dropped) {
  const GridRead read = read_grid_text(text.toStdString());
  if (read.error != GridRead::Error::none) {
    const Source from =
        dropped ? Source{QStringLiteral("Le texte déposé"), QStringLiteral("The dropped text")}
                : Source{QStringLiteral("Le presse-papiers"), QStringLiteral("The clipboard")};
    message_box(read_error_text(read, from, {}, langue() == QStringLiteral("Fr")),
                Icone::exclamation);
    return false;
  }
  const std::optional<GridRead> chosen = choisit_grille(read);
  if (!chosen) return false;
  play_move([&] { lay_grid(*chosen, {}); });
  return true;
}

namespace {

QString dropped_file(const QMimeData& data) {
  return data.hasUrls() ? data.urls().front().toLocalFile() : QString();
}

}  // namespace

// A dropped file goes through the checks of Load, a dropped text through those of a paste;
// either one is a move that can be taken back.
bool sudoku::depose(const QMimeData& data) {
  if (solving_) return false;
  const QString path = dropped_file(data);
  if (path.isEmpty()) return data.hasText() && colle_texte(data.text(), true);
  const std::optional<GridRead> read = lis_fichier(path);
  if (!read) return false;
  play_move([&] { lay_grid(*read, path.toStdString()); });
  return true;
}

void sudoku::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData& data = *event->mimeData();
  if (!solving_ && (!dropped_file(data).isEmpty() || data.hasText())) event->acceptProposedAction();
}

void sudoku::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  depose(*event->mimeData());
}

// A grid read from a file, pasted or dropped becomes a new puzzle of light-grey clues whose
// solution is learnt at once from its clues, without being shown; then the player's digits and
// marks of a game or a candidate grid take their places.
void sudoku::lay_grid(const GridRead& read, const std::string& caption) {
  partie_.fichier = caption;
  partie_.en_tetes = read.en_tetes;
  setWindowTitle(caption.empty() ? titre : qtext(caption));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Command8->show();
  QString clues;
  for (const CaseJeu& x : read.cells) {
    const bool clue = x.chiffre != 0 && x.origine == Origine::indice;
    clues += clue ? QChar(u'0' + x.chiffre) : QChar(u' ');
  }
  set_clue_count(
      int(std::count_if(read.grid.begin(), read.grid.end(), [](char ch) { return ch != '.'; })));
  partie_.couleur_niveau = couleur_grille_lue;
  CreateGrille(clues);
  partie_.colore_selon_regle();     // clues that repeat show it at once
  partie_.chaine_solution.clear();  // an unsolvable grid keeps no solution of the grid before it
  clear_journal();
  resolution_cachee = true;
  Bouton_GO_Click();
  resolution_cachee = false;
  place_cells(read);
  active();
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
  normal_pointer();
}

void sudoku::place_cells(const GridRead& read) {
  for (std::size_t k = 0; k < read.cells.size(); ++k) {
    const CaseJeu& from = read.cells[k];
    CaseJeu& x = partie_.cell(int(k / 9), int(k % 9));
    x.chiffre = from.chiffre;
    x.indice = from.indice;
    x.origine = from.origine;
    x.marques = from.marques;
    if (read.game) x.corps = from.corps;
  }
  partie_.colore_selon_regle();
}

// The caption's tooltip tells the puzzle's header lines.
void sudoku::montre_en_tetes() {
  setToolTip(header_text(partie_.en_tetes, langue() == QStringLiteral("Fr")));
}

void sudoku::message_box(const QString& text, Icone icon) {
  dialogs_.message(text, titre, icon, Boutons::ok);
}
