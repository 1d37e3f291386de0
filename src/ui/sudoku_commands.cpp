// The buttons and the level list bound to their actions, clearing the grid, hints, printing,
// About, Help and quitting.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QToolButton>
#include <QUrl>

#include "io/grid_picture.h"
#include "ui/sudoku.h"

void sudoku::connect_controls() {
  connect(Command1, &QToolButton::clicked, this, &sudoku::Command1_Click);
  connect(Command2, &QToolButton::clicked, this, &sudoku::Command2_Click);
  connect(Command6, &QToolButton::clicked, this, &sudoku::Command6_Click);
  connect(sauve, &QToolButton::clicked, this, &sudoku::sauve_Click);
  connect(Bouton_GO, &QToolButton::clicked, this, &sudoku::Bouton_GO_Click);
  connect(Command7, &QToolButton::clicked, this, &sudoku::Command7_Click);
  connect(Command8, &QToolButton::clicked, this, &sudoku::Command8_Click);
  connect(Command3, &QToolButton::clicked, this, &sudoku::Command3_Click);
  connect(Command4, &QToolButton::clicked, this, &sudoku::Command4_Click);
  connect(Command5, &QToolButton::clicked, this, &sudoku::Command5_Click);
  connect(aide, &QToolButton::clicked, this, &sudoku::aide_Click);
  connect(Niveau, &QComboBox::activated, this, &sudoku::Niveau_Click);
  connect(Check1, &QCheckBox::toggled, this, &sudoku::Check1_Click);
  connect(Check2, &QCheckBox::toggled, this, &sudoku::Check2_Click);
  connect(Check3, &QCheckBox::toggled, this, &sudoku::Check3_Click);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &sudoku::commit_data);
  MSF->set_key_handler([this](QKeyEvent* event) { return MSF_KeyDown(event); });
  connect(MSF->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &sudoku::take_selection);
  connect(MSF->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &sudoku::take_selection);
}

void sudoku::Command2_Click() { partie_.efface_grille(); }

// An item without a level number (none chosen) changes nothing.
void sudoku::Niveau_Click(int index) {
  bool ok = false;
  const int level = Niveau->itemData(index).toInt(&ok);
  if (!ok || level < 0 || level > 4) return;
  partie_.choisit_niveau(level);
}

void sudoku::Command4_Click() { imprime_grille(); }

// The grid's picture is drawn at four times the screen's resolution, so that it prints sharp,
// without the tints that follow the current cell.
void sudoku::imprime_grille() {
  constexpr int kSharpness = 4;
  constexpr int kTwipsPerPixel = 15;
  const QImage picture = grid_image(shown_grid(), grid_size(), kSharpness);
  const PrintedPage page{titre, picture, QSize(largeur(), hauteur()), grid_size() * kTwipsPerPixel,
                         qtext(messages()[Texte::credit])};
  const PrintResult result = imprimante_.print(page);
  if (result != PrintResult::printed)
    dialogs_.message(print_failure_text(result, messages()), titre, Icone::exclamation,
                     Boutons::ok);
}

about& sudoku::fenetre_about() {
  if (!about_) {
    about_ = new about(titre, page_auteur(), bureau_, this);
    connect(about_, &about::unloaded, this, [this] { about_ = nullptr; });
  }
  return *about_;
}

// The window opens centred over this one; once shown it stays where the player put it.
void sudoku::Command5_Click() {
  about& fenetre = fenetre_about();
  if (!fenetre.isVisible()) fenetre.move(geometry().center() - fenetre.rect().center());
  fenetre.show();
  fenetre.raise();
  fenetre.activateWindow();
}

void sudoku::aide_Click() {
  const QString document = qtext(messages()[Texte::document_aide]);
  const QString program_dir = QCoreApplication::applicationDirPath();
  const QString path = help_document(program_dir, document);
  if (bureau_.open(QUrl::fromLocalFile(path))) return;
  message_box(qtext(messages()[Texte::aide_introuvable]).arg(path), Icone::exclamation);
}

Reponse sudoku::quit_question() {
  return message(messages()[Texte::question_quitter] + titre.toStdString() + "? ", Icone::question,
                 Boutons::oui_non);
}

void sudoku::Command3_Click() {
  if (quit_question() == Reponse::oui) {
    emit fin_programme();
  }
}

void sudoku::DoUnLoadPreCheck(int unload_mode, bool& cancel) {
  if (unload_mode != 0 && unload_mode != 3) return;
  if (quit_question() == Reponse::oui) {
    emit fin_programme();
  } else {
    cancel = true;
  }
}

// A close from the window's close box or menu comes from the window system; a close from code
// asks nothing.
void sudoku::closeEvent(QCloseEvent* event) {
  bool cancel = false;
  DoUnLoadPreCheck(event->spontaneous() ? 0 : 1, cancel);
  event->setAccepted(!cancel);
}

void sudoku::commit_data(QSessionManager& manager) {
  if (!manager.allowsInteraction()) return;
  bool cancel = false;
  DoUnLoadPreCheck(3, cancel);
  manager.release();
  if (cancel) manager.cancel();
}
