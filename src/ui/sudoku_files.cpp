// Grid files: saving, loading (by the Load button, the command line or a paste), and the
// messages for what cannot be saved or read.  A bad file or text changes nothing on screen.
#include <QApplication>
#include <QFile>
#include <QToolButton>

#include "io/grid_file.h"
#include "io/regular_file.h"
#include "io/saved_file.h"
#include "ui/sudoku.h"

namespace {

const QString kFiltre = QStringLiteral("Sudoku files (.sdk) (*.sdk)");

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

QString read_error_text(const GridRead& read, const Source& from, const QString& why, bool fr) {
  switch (read.error) {
    case GridRead::Error::unreadable:
      return fr ? QStringLiteral("%1 ne peut pas être lu : %2").arg(from.fr, why)
                : QStringLiteral("%1 cannot be read: %2").arg(from.en, why);
    case GridRead::Error::no_symbol:
      return fr ? QStringLiteral("%1 ne contient aucune grille.").arg(from.fr)
                : QStringLiteral("%1 holds no grid.").arg(from.en);
    default:
      break;
  }
  return fr ? QStringLiteral(
                  "%1 ne contient pas une grille : le caractère « %2 » n'y a pas de sens.")
                  .arg(from.fr, shown_byte(read.bad))
            : QStringLiteral("%1 holds no grid: the character \"%2\" has no meaning in one.")
                  .arg(from.en, shown_byte(read.bad));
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
  const QString name = dialogs_.save_file_name(kFiltre, dernier_nom_, QStringLiteral("sdk"));
  if (name.isEmpty()) return;
  dernier_nom_ = name;
  resolution_cachee = false;
  Save_Grille(name);
}

// Written whole or not at all: a failed save leaves the old file as it was.
bool sudoku::Save_Grille(const QString& path) {
  const std::string image = grid_file_image(partie_.grid());
  const QString why = save_whole_file(path, QByteArray::fromStdString(image));
  if (why.isEmpty()) return true;
  const bool fr = langue() == QStringLiteral("Fr");
  message_box(
      fr ? QStringLiteral("La grille n'a pas pu être enregistrée dans « %1 » : %2").arg(path, why)
         : QStringLiteral("The grid could not be saved to \"%1\": %2").arg(path, why),
      Icone::critique);
  return false;
}

void sudoku::Command6_Click() {
  const QString name = dialogs_.open_file_name(kFiltre, dernier_nom_);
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
  const bool fr = langue() == QStringLiteral("Fr");
  const FileBytes file =
      read_regular_file(QFile::encodeName(path).toStdString(), grid_file_max_bytes);
  GridRead read;
  if (file.problem == FileProblem::none) {
    read = read_grid_text(file.bytes);
  } else {
    read.error = GridRead::Error::unreadable;
  }
  if (read.error != GridRead::Error::none) {
    message_box(read_error_text(read, file_source(path), why_unreadable(file, fr), fr),
                Icone::exclamation);
    return false;
  }
  lay_grid(read.grid, path.toStdString());
  fresh_history();
  return true;
}

bool sudoku::colle_grille() {
  const GridRead read = read_grid_text(clipboard_.read_text().toStdString());
  if (read.error != GridRead::Error::none) {
    const Source clipboard{QStringLiteral("Le presse-papiers"), QStringLiteral("The clipboard")};
    message_box(read_error_text(read, clipboard, {}, langue() == QStringLiteral("Fr")),
                Icone::exclamation);
    return false;
  }
  play_move([&] { lay_grid(read.grid, {}); });
  return true;
}

// A grid read from a file or pasted becomes a new puzzle of light-grey clues whose solution is
// learnt at once, without being shown.
void sudoku::lay_grid(const std::string& grid, const std::string& caption) {
  partie_.fichier = caption;
  setWindowTitle(caption.empty() ? titre : qtext(caption));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Command8->show();
  QString grille;
  int clues = 0;
  for (char ch : grid) {
    grille += ch == '.' ? QLatin1Char(' ') : QLatin1Char(ch);
    clues += ch == '.' ? 0 : 1;
  }
  set_clue_count(clues);
  partie_.couleur_niveau = couleur_grille_lue;
  CreateGrille(grille);
  partie_.colore_selon_regle();  // clues that repeat show it at once
  partie_.chaine_solution.clear();  // an unsolvable grid keeps no solution of the grid before it
  clear_journal();
  resolution_cachee = true;
  Bouton_GO_Click();
  resolution_cachee = false;
  active();
  MSF->redraw();
  actualise_possibles();
  trace_ligne();
  normal_pointer();
}

void sudoku::message_box(const QString& text, Icone icon) {
  dialogs_.message(text, titre, icon, Boutons::ok);
}
