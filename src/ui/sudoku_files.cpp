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
#include "ui/reason_shown.h"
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

QString phrase(const Messages& m, Texte key) { return QString::fromStdString(m[key]); }

// One MiB and a decimal, in the language's own way of writing it.
QString mebibytes(std::size_t bytes, const Messages& m) {
  const QString n = QString::number(double(bytes) / double(1 << 20), 'f', 1)
                        .replace(QLatin1Char('.'), phrase(m, Texte::virgule));
  return phrase(m, Texte::taille_mio).arg(n);
}

// What keeps a text from being a grid; empty for the faults told another way.
QString grid_fault_text(const GridRead& read, const Messages& m) {
  const QString line = QString::number(read.line);
  switch (read.error) {
    case GridRead::Error::bad_symbol:
      return phrase(m, Texte::caractere_ligne).arg(shown_byte(read.bad), line);
    case GridRead::Error::bad_group:
      return phrase(m, Texte::groupe_ligne).arg(QString::fromStdString(read.group), line);
    case GridRead::Error::too_many_cells:
      return phrase(m, Texte::cases_en_trop).arg(line);
    case GridRead::Error::too_few_cells:
      return phrase(m, Texte::cases_manquantes).arg(read.count);
    default:
      return {};
  }
}

// Why a game file's own "#~" lines are refused.
QString state_fault_text(const GridRead& read, const Messages& m) {
  const QString line = QString::number(read.line);
  switch (read.error) {
    case GridRead::Error::bad_state_line:
      return phrase(m, Texte::ligne_etat_illisible).arg(line);
    case GridRead::Error::state_rows:
      return phrase(m, Texte::lignes_etat).arg(read.count);
    case GridRead::Error::state_disagrees:
      return phrase(m, Texte::ligne_etat_contredit)
          .arg(line, QString::number(read.cell / 9 + 1), QString::number(read.cell % 9 + 1));
    default:
      return {};
  }
}

QString read_error_text(const GridRead& read, const QString& from, const QString& why,
                        const Messages& m) {
  switch (read.error) {
    case GridRead::Error::unreadable:
      return phrase(m, Texte::illisible).arg(from, why);
    case GridRead::Error::too_large:
      return phrase(m, Texte::trop_grand)
          .arg(from, mebibytes(read.count, m), mebibytes(grid_file_max_bytes, m));
    case GridRead::Error::no_symbol:
      return phrase(m, Texte::aucune_grille).arg(from);
    default:
      break;
  }
  const QString state = state_fault_text(read, m);
  if (!state.isEmpty()) return phrase(m, Texte::ouverture_impossible).arg(from, state);
  return phrase(m, Texte::pas_une_grille).arg(from, grid_fault_text(read, m));
}

// The collection's lines that hold no puzzle: how many, and the first of them.
QString bad_lines_text(const std::vector<BadLine>& bad, const Messages& m) {
  if (bad.empty()) return {};
  const QString first = QString::number(bad.front().line);
  if (bad.size() == 1) return phrase(m, Texte::recueil_ligne).arg(first);
  return phrase(m, Texte::recueil_lignes).arg(bad.size()).arg(first);
}

struct HeaderName {
  char code;
  Texte name;
};
constexpr HeaderName kHeaderNames[] = {
    {'A', Texte::en_tete_auteur},      {'D', Texte::en_tete_description},
    {'C', Texte::en_tete_commentaire}, {'B', Texte::en_tete_date},
    {'S', Texte::en_tete_source},      {'L', Texte::en_tete_niveau},
    {'U', Texte::en_tete_adresse}};

// The header lines by their names, with what each one says.
QString header_text(const std::vector<std::string>& en_tetes, const Messages& m) {
  QStringList lines;
  for (const std::string& line : en_tetes) {
    for (const HeaderName& name : kHeaderNames) {
      if (line.size() < 2 || name.code != line[1]) continue;
      const QString said = QString::fromStdString(line).mid(2).trimmed();
      lines << (phrase(m, name.name) + phrase(m, Texte::separateur_en_tete) + said).toHtmlEscaped();
    }
  }
  if (lines.isEmpty()) return {};
  return QStringLiteral("<qt>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</qt>");
}

QString why_unreadable(const FileBytes& file, const Messages& m) {
  switch (file.problem) {
    case FileProblem::missing:
      return phrase(m, Texte::inexistant);
    case FileProblem::not_regular:
      return phrase(m, Texte::pas_un_fichier);
    default:
      return reason_shown(QString::fromLocal8Bit(file.why), m);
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

// Written whole or not at all: a failed save leaves the old file as it was.  A file larger than
// Load reads is not written.
bool sudoku::Save_Grille(const QString& path) {
  const std::string image = is_game_path(path)
                                ? game_image().toStdString()
                                : grid_file_image(partie_.grid(), partie_.en_tetes());
  const QString why =
      image.size() > grid_file_max_bytes
          ? phrase(messages(), Texte::plus_de).arg(mebibytes(grid_file_max_bytes, messages()))
          : save_file(path, QByteArray::fromStdString(image));
  if (why.isEmpty()) return true;
  message_box(
      phrase(messages(), Texte::sauvegarde_impossible).arg(path, reason_shown(why, messages())),
      Icone::critique);
  return false;
}

QString sudoku::save_file(const QString& path, const QByteArray& bytes) {
  SaveFault fault = SaveFault::none;
  const QString why = save_whole_file(path, bytes, &fault);
  if (fault == SaveFault::disk_full) return phrase(messages(), Texte::disque_plein);
  if (fault == SaveFault::not_regular) return phrase(messages(), Texte::pas_un_fichier);
  return why;
}

void sudoku::Command6_Click() {
  const QString name = dialogs_.open_file_name(kOpenFilter, dernier_nom_);
  if (name.isEmpty()) return;
  dernier_nom_ = name;
  ouvrir(name);
}

// The command line names a grid file, possibly in double quotes around the whole name; a quote
// inside a name is part of it.
void sudoku::ouvre_ligne_de_commande(const QString& ligne, const QString& folder) {
  if (ligne.trimmed().isEmpty()) return;
  const bool quoted =
      ligne.size() >= 2 && ligne.startsWith(QLatin1Char('"')) && ligne.endsWith(QLatin1Char('"'));
  const QString name = quoted ? ligne.mid(1, ligne.size() - 2) : ligne;
  ouvrir(folder.isEmpty() ? name : QDir(folder).absoluteFilePath(name));
}

bool sudoku::ouvrir(QString path) {
  const std::optional<GridRead> read = lis_fichier(path);
  if (!read) return false;
  lay_grid(*read, path.toStdString(), libelle_chargement);
  return true;
}

// The grid a file holds, or nothing, told to the player, when it holds none or the player chose
// none of its puzzles.
std::optional<GridRead> sudoku::lis_fichier(const QString& path) {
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
    message_box(read_error_text(read, phrase(messages(), Texte::source_fichier).arg(path),
                                why_unreadable(file, messages()), messages()),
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
  const Messages& m = messages();
  const QString text =
      phrase(m, count == 1 ? Texte::recueil_une : Texte::recueil_plusieurs).arg(count) +
      bad_lines_text(read.bad_lines, m) + phrase(m, Texte::recueil_numero);
  const int k = dialogs_.number(text, titre, int(count));
  if (k < 1 || std::size_t(k) > count) return std::nullopt;
  return collection_puzzle(read, std::size_t(k - 1));
}

bool sudoku::colle_grille() { return colle_texte(clipboard_.read_text(), false); }

bool sudoku::colle_texte(const QString& text, bool dropped) {
  const GridRead read = read_grid_text(text.toStdString());
  if (read.error != GridRead::Error::none) {
    const Texte from = dropped ? Texte::source_texte_depose : Texte::source_presse_papiers;
    message_box(read_error_text(read, phrase(messages(), from), {}, messages()),
                Icone::exclamation);
    return false;
  }
  const std::optional<GridRead> chosen = choisit_grille(read);
  if (!chosen) return false;
  const Libelle& label = dropped ? libelle_depot : libelle_collage;
  if (partie_.composing()) {  // the line's digits are the player's puzzle, still to be checked
    Cells digits{};
    for (std::size_t k = 0; k < digits.size(); ++k) digits[k] = chosen->cells[k].chiffre;
    partie_.compose_digits(digits, label);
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
bool sudoku::depose(const QMimeData& data) {
  if (solving_) return false;
  const QString path = dropped_file(data);
  if (path.isEmpty()) return data.hasText() && colle_texte(data.text(), true);
  const std::optional<GridRead> read = lis_fichier(path);
  if (!read) return false;
  lay_grid(*read, path.toStdString(), libelle_depot);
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
// marks of a game or a candidate grid take their places, and a game file's clock its time.  All
// of it is one move.
void sudoku::lay_grid(const GridRead& read, const std::string& caption, const Libelle& label) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  partie_.begin_move();
  partie_.pose_grille(read.cells, caption, read.en_tetes);
  partie_.montre_progres();
  resolution_cachee = true;
  Bouton_GO_Click();
  resolution_cachee = false;
  partie_.place_cases(read.cells, read.game);
  partie_.start_clock(std::chrono::seconds(read.seconds));
  partie_.end_move(label);
  new_game_started();
  active();
  normal_pointer();
}

// The caption's tooltip tells the puzzle's header lines.
void sudoku::montre_en_tetes() { setToolTip(header_text(partie_.en_tetes(), messages())); }

void sudoku::message_box(const QString& text, Icone icon) {
  dialogs_.message(text, titre, icon, Boutons::ok);
}
