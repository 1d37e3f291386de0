// Undo and redo of every kind of move, fresh histories, the shortcuts and the keyboard focus.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace {

class HistoryTest : public NewbieGameTest {
 protected:
  // The game without its looks and selection: the digits, who placed them, the clues, the
  // solution, the clue colour and the file.
  std::string game() const {
    const GameModel& e = w.partie();
    std::string s;
    for (const CaseJeu& x : e.cells()) {
      s += char('0' + x.chiffre);
      s += char('0' + int(x.origine));
    }
    const Rgb c = e.couleur_indices();
    return s + e.chaine_solution() + e.fichier() + std::to_string(c.r + 256 * c.g + 65536 * c.b);
  }
};

// Row 1 of the puzzle: 4 . 7 5 . . 2 . . (clues at columns 1, 3, 4 and 7).
TEST_F(HistoryTest, UndoThenRedoGivesBackTheGameBeforeAndAfterEachMove) {
  struct Move {
    const char* name;
    std::function<void()> play;
  };
  const Move moves[] = {
      {"digit", [this] { type(0, 1, Qt::Key_8); }},
      {"digit over a clue, unprotected",
       [this] {
         w.controls().Check3->setChecked(false);
         type(0, 0, Qt::Key_1);
       }},
      {"range cleared, unprotected",
       [this] {
         w.controls().Check3->setChecked(false);
         w.controls().MSF->select_range({0, 0}, {2, 8});
         QTest::keyClick(w.controls().MSF, Qt::Key_Delete);
       }},
      {"paste",
       [this] {
         clipboard.text = QString(80, '.') + "5";
         QTest::keyClick(w.controls().MSF, Qt::Key_V, Qt::ControlModifier);
       }},
      {"hint accepted",
       [this] {
         int yes = 0;
         dialogs.answer = [&yes](const ShownBox& b) {
           if (b.buttons != Boutons::oui_non) return Reponse::ok;
           return ++yes == 1 ? Reponse::oui : Reponse::non;
         };
         w.controls().Command8->click();
       }},
      {"solve", [this] { w.controls().Bouton_GO->click(); }},
      {"clear, unprotected",
       [this] {
         w.controls().Check3->setChecked(false);
         w.controls().Command2->click();
       }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    SetUp();
    w.controls().Check3->setChecked(true);
    dialogs.answer = nullptr;
    const std::string before = game();
    const int steps = int(w.partie().historique().taille());
    m.play();
    const std::string after = game();
    ASSERT_NE(after, before);
    ASSERT_EQ(int(w.partie().historique().taille()), steps + 1);
    w.controls().annuler->trigger();
    EXPECT_EQ(game(), before);
    EXPECT_EQ(w.controls().Label->text(), QStringLiteral(" %1 indices").arg(w.partie().filled_count()));
    EXPECT_EQ(w.controls().MSR->text(0, 0), "4");  // the candidate grid follows
    w.controls().retablir->trigger();
    EXPECT_EQ(game(), after);
  }
}

TEST_F(HistoryTest, AClueTypedOverComesBackAsAClue) {
  w.controls().Check3->setChecked(false);
  type(0, 0, Qt::Key_1);
  EXPECT_FALSE(w.partie().cell(0, 0).indice());
  type(0, 0, Qt::Key_4);
  w.controls().Command2->click();
  EXPECT_EQ(w.partie().cell(0, 0).chiffre, 0);
  for (int i = 0; i < 3; ++i) w.controls().annuler->trigger();
  EXPECT_EQ(w.partie().cell(0, 0).chiffre, 4);
  EXPECT_TRUE(w.partie().cell(0, 0).indice());
  EXPECT_EQ(w.partie().cell(0, 0).origine, Origine::indice);
  EXPECT_EQ(w.controls().MSF->background(0, 0), qrgb(255, 255, 192));
  EXPECT_EQ(w.controls().MSF->text_colour(0, 0), QColor(Qt::black));
}

TEST_F(HistoryTest, EachAcceptedHintIsOneStep) {
  int yes = 0;
  dialogs.answer = [&yes](const ShownBox& b) {
    if (b.buttons != Boutons::oui_non) return Reponse::ok;
    return ++yes <= 3 ? Reponse::oui : Reponse::non;
  };
  const int empty = 81 - w.partie().filled_count();
  const int steps = int(w.partie().historique().taille());
  w.controls().Command8->click();
  EXPECT_EQ(int(w.partie().historique().taille()), steps + 3);
  w.controls().annuler->trigger();
  EXPECT_EQ(81 - w.partie().filled_count(), empty - 2);
}

TEST_F(HistoryTest, NewAndLoadAreUndone_ANewMoveDropsRedo) {
  type(0, 1, Qt::Key_8);
  type(0, 4, Qt::Key_1);
  w.controls().annuler->trigger();
  EXPECT_TRUE((w.partie().historique().a_retablir() != nullptr));
  type(0, 5, Qt::Key_3);
  EXPECT_FALSE((w.partie().historique().a_retablir() != nullptr));
  const std::string played = game();

  w.controls().Command1->click();
  EXPECT_EQ(w.controls().annuler->text(), "Annuler : Nouvelle grille");
  w.controls().annuler->trigger();
  EXPECT_EQ(game(), played);
  EXPECT_EQ(w.controls().MSF->text(0, 5), "3");

  QTemporaryDir dir;
  const QString path = dir.filePath("g.sdk");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(81, '.').replace(0, 1, "5"));
  file.close();
  ASSERT_TRUE(w.ouvrir(path));
  EXPECT_EQ(w.windowTitle(), path);
  w.controls().annuler->trigger();
  EXPECT_EQ(game(), played);
  EXPECT_EQ(w.windowTitle(), w.title());
}

// The puzzle the window starts on has nothing before it: undo stops there, never at an empty grid.
TEST_F(WindowTest, UndoStopsAtThePuzzleTheWindowStartsOn) {
  const std::string start = w.partie().grid();
  const std::string rating = w.partie().note_text();
  ASSERT_FALSE(rating.empty());
  EXPECT_FALSE(w.controls().annuler->isEnabled());
  w.controls().Command1->click();
  w.controls().annuler->trigger();
  w.controls().annuler->trigger();
  EXPECT_EQ(w.partie().grid(), start);
  EXPECT_EQ(w.partie().note_text(), rating);
  EXPECT_FALSE(w.controls().annuler->isEnabled());
  EXPECT_FALSE(w.controls().Command8->isHidden());
}

// The hint button follows the grid: a clear without protection takes it, undo gives it back.
TEST_F(HistoryTest, HintButtonComesBackWithTheCluesItWentWith) {
  w.controls().Check3->setChecked(false);
  w.controls().Command2->click();
  EXPECT_TRUE(w.controls().Command8->isHidden());
  w.controls().annuler->trigger();
  EXPECT_FALSE(w.controls().Command8->isHidden());
  EXPECT_EQ(w.controls().MSF->text(0, 0), "4");
  w.controls().retablir->trigger();
  EXPECT_TRUE(w.controls().Command8->isHidden());
}

TEST_F(HistoryTest, ShortcutsWorkFromTheWindow) {
  w.show();
  QApplication::setActiveWindow(&w);
  w.controls().MSF->setFocus();
  type(0, 1, Qt::Key_8);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.partie().cell(0, 1).chiffre, 0);
  QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.partie().cell(0, 1).chiffre, 8);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.partie().cell(0, 1).chiffre, 8);

  // A button's shortcut shows the button pressed, then clicks it.
  const QString before = w.chaine_grille();
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.chaine_grille() != before; }, 2000));
  dialogs.answer = [](const ShownBox&) { return Reponse::non; };
  dialogs.shown.clear();
  QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == 1; }, 2000));
  EXPECT_EQ(dialogs.shown.back().buttons, Boutons::oui_non);  // the quit question
  EXPECT_EQ(w.controls().Command6->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(w.controls().sauve->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(w.controls().Command4->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(HistoryTest, TheGridKeepsTheKeyboardAfterEveryCommand) {
  w.show();
  QApplication::setActiveWindow(&w);
  w.controls().MSF->setFocus();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"new", [&] { w.controls().Command1->click(); }},
      {"clear", [&] { w.controls().Command2->click(); }},
      {"solve", [&] { w.controls().Bouton_GO->click(); }},
      {"hint", [&] { w.controls().Command8->click(); }},
      {"option", [&] { QTest::mouseClick(w.controls().Check1, Qt::LeftButton); }},
      {"candidates", [&] { QTest::mouseClick(w.controls().Check2, Qt::LeftButton); }},
      {"level", [&] { w.controls().Niveau->activated(2); }},
      {"about",
       [&] {
         w.controls().Command5->click();
         w.fenetre_about().close();
         QApplication::setActiveWindow(&w);
       }},
  };
  dialogs.answer = [](const ShownBox& b) {
    return b.buttons == Boutons::oui_non ? Reponse::non : Reponse::ok;
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    command();
    EXPECT_EQ(QApplication::focusWidget(), w.controls().MSF);
  }
}

TEST_F(HistoryTest, ContextMenuOffersTheEditCommandsInBothLanguages) {
  const QList<QAction*> actions = w.controls().menu_grille->actions();
  QStringList texts;
  for (QAction* a : actions) {
    if (!a->isSeparator()) texts << a->text() + " " + a->shortcut().toString();
  }
  EXPECT_EQ(texts.mid(0, 5),
            (QStringList{"Annuler : Nouvelle grille Ctrl+Z", "Rétablir Ctrl+Shift+Z",
                         "Copier Ctrl+C", "Coller Ctrl+V", "Tout sélectionner Ctrl+A"}));
  EXPECT_EQ(w.controls().ouvrir_journal->text(), "Journal des indices");
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(w.controls().annuler->text(), "Annuler : 8 en L1C2");
  w.Form_KeyDown(Qt::Key_F1);
  EXPECT_EQ(w.controls().ouvrir_journal->text(), "Hint log");
  EXPECT_EQ(w.controls().annuler->text(), "Undo 8 in L1C2");
  EXPECT_EQ(w.controls().tout_selectionner->text(), "Select all");
  w.controls().annuler->trigger();
  EXPECT_EQ(w.controls().retablir->text(), "Redo 8 in L1C2");
  w.controls().tout_selectionner->trigger();
  EXPECT_EQ(w.partie().fin_selection(), (Cellule{8, 8}));
  w.controls().copier->trigger();
  EXPECT_EQ(clipboard.text.count(QStringLiteral("\r\n")), 9);
}

}  // namespace
