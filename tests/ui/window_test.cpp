#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "generator/bank.h"
#include "window_fixture.h"

namespace {

const QColor kEasy(255, 255, 192);

QString bank_char(const char* text, int l, int c) {
  return QString(QChar(text[9 * (l - 1) + c - 1]));
}

TEST_F(WindowTest, StartUp_ShowsTheFrenchWindowOnANewEasyPuzzle) {
  EXPECT_EQ(w.title(), "SuDoKu 1.0.0");
  EXPECT_EQ(w.windowTitle(), "SuDoKu 1.0.0");
  EXPECT_EQ(w.langue(), Langue::fr);
  EXPECT_EQ(w.controls().Label3->text(), "SuDoKu 1.0.0 proposé par Quenbrel");
  EXPECT_EQ(w.controls().Label->text(), " 30 indices");
  EXPECT_EQ(w.controls().Niveau->currentText(), "Facile");
  EXPECT_EQ(w.partie().num_niveau(), 1);
  EXPECT_EQ(w.partie().couleur_niveau(), (Rgb{255, 255, 192}));
  EXPECT_TRUE(w.controls().Check3->isChecked());
  EXPECT_FALSE(w.controls().Check1->isChecked());
  EXPECT_FALSE(w.controls().Check2->isChecked());
  EXPECT_TRUE(w.partie().protege_grille());
  EXPECT_FALSE(w.partie().verif_continue());
  EXPECT_FALSE(w.partie().montre_possibles());
  EXPECT_TRUE(w.controls().MSR->isHidden());
  EXPECT_TRUE(w.controls().rect2->isHidden());
  for (QToolButton* b : {w.controls().Command1, w.controls().Command2, w.controls().Command6, w.controls().sauve, w.controls().Bouton_GO, w.controls().Command7,
                         w.controls().Command8, w.controls().Command4, w.controls().Command5, w.controls().aide, w.controls().Command3}) {
    EXPECT_FALSE(b->isHidden()) << b->toolTip().toStdString();
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WindowTest, StartUp_LaysTheTransformedEntryOnTheGridWithTheLevelColour) {
  const EntreeBanque& entry = banque[8];
  ASSERT_EQ(w.chaine_solution().size(), 81);
  ASSERT_EQ(w.chaine_grille().size(), 81);
  EXPECT_EQ(digits_in(w.chaine_grille()), 30);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const int k = 9 * (l - 1) + c - 1;
      const QString digit = QString::number(10 - bank_char(entry.solution, 10 - c, 10 - l).toInt());
      ASSERT_EQ(w.chaine_solution().mid(k, 1), digit);
      const bool clue = bank_char(entry.masque, 10 - c, 10 - l) == "1";
      const QString text = w.controls().MSF->text(l - 1, c - 1);
      EXPECT_EQ(text, clue ? digit : " ");
      EXPECT_EQ(w.chaine_grille().mid(k, 1), text);
      EXPECT_EQ(w.controls().MSF->background(l - 1, c - 1), clue ? kEasy : QColor(Qt::white));
      EXPECT_EQ(w.controls().MSF->text_colour(l - 1, c - 1), QColor(Qt::black));
      // The candidate grid is built already: a clue shows large on grey.
      if (clue) {
        EXPECT_EQ(w.controls().MSR->text(l - 1, c - 1), digit);
        EXPECT_EQ(w.controls().MSR->background(l - 1, c - 1), qrgb(224, 224, 224));
        EXPECT_EQ(w.controls().MSR->font_size(l - 1, c - 1), 20);
      }
    }
  }
  EXPECT_EQ(w.controls().MSF->current(), (Cellule{8, 8}));
}

TEST_F(WindowTest, StartUp_PlacesEveryControlAsTheLayoutSays) {
  struct Place {
    QWidget* widget;
    QRect pixels;  // twips / 15
  };
  const Place places[] = {
      {w.controls().Command1, {8, 8, 55, 55}},    {w.controls().Command2, {66, 8, 55, 55}},
      {w.controls().Command6, {125, 8, 55, 55}},  {w.controls().sauve, {183, 8, 55, 55}},
      {w.controls().Bouton_GO, {242, 8, 55, 55}}, {w.controls().Command7, {300, 8, 55, 55}},
      {w.controls().Command8, {360, 8, 55, 55}},  {w.controls().Command4, {417, 8, 55, 55}},
      {w.controls().Command5, {475, 8, 55, 55}},  {w.controls().aide, {534, 8, 55, 55}},
      {w.controls().Command3, {592, 8, 55, 55}},  {w.controls().Check1, {208, 80, 177, 25}},
      {w.controls().Check3, {392, 80, 201, 25}},  {w.controls().Check2, {208, 104, 201, 33}},
      {w.controls().MSF, {100, 160, 468, 468}},   {w.controls().MSR, {500, 160, 468, 468}},
  };
  for (const Place& p : places)
    EXPECT_EQ(p.widget->geometry(), p.pixels) << p.widget->toolTip().toStdString();
  EXPECT_EQ(w.controls().Niveau->pos(), QPoint(16, 80));
  EXPECT_EQ(w.controls().Niveau->width(), 97);
  EXPECT_EQ(w.controls().Label->pos(), QPoint(120, 80));
  EXPECT_EQ(w.controls().Label3->pos(), QPoint(72, 632));
  EXPECT_EQ(w.size(), QSize(663, 668));
  EXPECT_EQ(w.largeur(), 10035);
  EXPECT_EQ(w.controls().MSF->font().pointSizeF(), 21.75);
  EXPECT_EQ(w.controls().MSR->font().pointSizeF(), 15.75);
  EXPECT_EQ(w.controls().Label->font().pointSizeF(), 12);
  EXPECT_EQ(w.controls().Check1->font().pointSizeF(), 11.25);
  EXPECT_EQ(w.controls().Niveau->font().pointSizeF(), 9.75);
  EXPECT_EQ(w.controls().Label3->font().pointSizeF(), 8.25);
  EXPECT_EQ(w.palette().color(QPalette::Window), qrgb(224, 224, 224));
}

// Two grids with room around them: 16 pixels left of, between and right of them.  The test
// screen (800 pixels wide) is too narrow for them at their own size: the window takes the
// screen's width, the grids scaled with it, and one grid comes back at its own size.
TEST_F(WindowTest, Check2_SwitchesBetweenTheTwoLayouts) {
  w.controls().Check2->setChecked(true);
  EXPECT_TRUE(w.partie().montre_possibles());
  EXPECT_FALSE(w.controls().MSR->isHidden());
  EXPECT_FALSE(w.controls().rect2->isHidden());
  EXPECT_EQ(w.largeur(), 14850);
  EXPECT_EQ(w.layout_size(), QSize(984, 668));
  const double zoom = (800.0 - 6) / 984;  // a window frame of 3 pixels a side is allowed for
  EXPECT_DOUBLE_EQ(w.zoom(), zoom);
  EXPECT_EQ(w.width(), 794);
  EXPECT_EQ(w.controls().MSF->x(), std::lround(16 * zoom));
  EXPECT_EQ(w.controls().MSF->width(), 9 * int(52 * zoom));
  EXPECT_EQ(w.controls().MSR->x() - w.controls().MSF->geometry().right() - 1, w.controls().MSF->x());
  EXPECT_TRUE(w.controls().MSR->updatesEnabled());
  EXPECT_EQ(w.controls().rect->geometry(), w.controls().MSF->geometry().adjusted(-2, -2, 3, 3));

  w.controls().Check2->setChecked(false);
  EXPECT_FALSE(w.partie().montre_possibles());
  EXPECT_TRUE(w.controls().MSR->isHidden());
  EXPECT_TRUE(w.controls().rect2->isHidden());
  EXPECT_EQ(w.largeur(), 10035);
  EXPECT_EQ(w.zoom(), 1);
  EXPECT_EQ(w.width(), 663);
  EXPECT_EQ(w.controls().MSF->x(), 100);
  EXPECT_EQ(w.controls().rect->geometry(), w.controls().MSF->geometry().adjusted(-2, -2, 3, 3));
}

// Resized, the window draws its layout as a whole at the zoom that fits, centred; the pictures
// and the printed page keep the grid's own size.
TEST_F(WindowTest, ResizedWindow_ScalesTheWholeLayout) {
  w.resize(2 * 663 + 40, 2 * 668);
  QResizeEvent resized(w.size(), QSize(663, 668));
  QApplication::sendEvent(&w, &resized);
  EXPECT_DOUBLE_EQ(w.zoom(), 2);
  EXPECT_EQ(w.controls().MSF->geometry(), QRect(20 + 201, 320, 936, 936));
  EXPECT_EQ(w.controls().Command1->geometry(), QRect(20 + 16, 16, 110, 110));
  EXPECT_EQ(w.controls().MSF->font().pointSizeF(), 2 * 21.75);
  EXPECT_EQ(w.controls().Label->font().pointSizeF(), 24);
  EXPECT_EQ(w.grid_picture(1).size(), QSize(468, 468));
  w.controls().Check2->setChecked(true);  // the player's zoom, as far as the screen allows
  EXPECT_DOUBLE_EQ(w.zoom(), (800.0 - 6) / 984);
}

TEST(ZoomToFit, TheSmallerOfTheTwoRatios_NeverBelowAQuarter) {
  struct Case {
    QSize layout, room;
    double zoom;
  };
  const Case cases[] = {
      {{663, 668}, {663, 668}, 1},           {{663, 668}, {1326, 2000}, 2},
      {{984, 668}, {800, 760}, 800.0 / 984}, {{663, 668}, {1600, 334}, 0.5},
      {{663, 668}, {10, 10}, 0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(zoom_to_fit(c.layout, c.room), c.zoom);
}

// Counts the function keys that reach a control after the window has seen them.
class KeyCounter : public QObject {
 public:
  int presses = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    presses += key == Qt::Key_F1 || key == Qt::Key_F2 ? 1 : 0;
    return false;
  }
};

TEST_F(WindowTest, FunctionKeys_SwitchEveryTextAndReachTheFocusedControl) {
  KeyCounter counter;
  w.controls().MSF->installEventFilter(&counter);
  w.controls().Niveau->setCurrentIndex(3);
  w.partie().choisit_niveau(3);

  QTest::keyClick(w.controls().MSF, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(w.langue(), Langue::en);
  EXPECT_EQ(w.controls().Command1->toolTip(), "New puzzle");
  EXPECT_EQ(w.controls().Command2->toolTip(), "Clean the grid");
  EXPECT_EQ(w.controls().Command6->toolTip(), "Load puzzle");
  EXPECT_EQ(w.controls().sauve->toolTip(), "Save puzzle");
  EXPECT_EQ(w.controls().Bouton_GO->toolTip(), "Solve puzzle");
  EXPECT_EQ(w.controls().Command4->toolTip(), "Print puzzle");
  EXPECT_EQ(w.controls().Command5->toolTip(), "About");
  EXPECT_EQ(w.controls().aide->toolTip(), "Help");
  EXPECT_EQ(w.controls().Command3->toolTip(), "Quit");
  EXPECT_EQ(w.controls().Command7->toolTip(), "Show bad values");
  EXPECT_EQ(w.controls().Command8->toolTip(), "Faire une suggestion");
  EXPECT_EQ(w.controls().Check3->text(), "Keep intact the initial grid");
  EXPECT_EQ(w.controls().Check3->toolTip(), "Keep intact the initial grid");
  EXPECT_EQ(w.controls().Check1->text(), "Verification on the fly");
  EXPECT_EQ(w.controls().Check2->text(), "Show possible candidates");
  EXPECT_EQ(w.controls().Check2->toolTip(), "Show possible candidates");
  EXPECT_EQ(w.controls().Label3->text(), " proposed by Quenbrel");
  ASSERT_EQ(w.controls().Niveau->count(), 5);
  const char* english[] = {"Newbie", "Easy", "Average", "Hard", "Diabolic"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.controls().Niveau->itemText(i), english[i]);
    EXPECT_EQ(w.controls().Niveau->itemData(i).toInt(), i);
  }
  EXPECT_EQ(w.controls().Niveau->currentIndex(), -1);
  EXPECT_EQ(w.partie().num_niveau(), 3);
  EXPECT_EQ(w.messages()[Texte::singleton_nu], "Naked single L");

  const QString grid = w.chaine_grille();
  QTest::keyClick(w.controls().MSF, Qt::Key_F2);
  EXPECT_EQ(counter.presses, 2);
  EXPECT_EQ(w.langue(), Langue::fr);
  EXPECT_EQ(w.controls().Command1->toolTip(), "Nouvelle grille");
  EXPECT_EQ(w.controls().Command7->toolTip(), "Indiquer les valeurs fausses");
  EXPECT_EQ(w.controls().Check3->text(), "Protéger la grille initiale");
  EXPECT_EQ(w.controls().Check1->toolTip(), "Vérification pas à pas");
  EXPECT_EQ(w.controls().Check2->text(), "Affiche possibilités");
  EXPECT_EQ(w.controls().Label3->text(), " proposé par Quenbrel");
  EXPECT_EQ(w.controls().Niveau->itemText(0), "Débutant");
  EXPECT_EQ(w.controls().Niveau->itemText(4), "Diabolique");
  EXPECT_EQ(w.controls().Niveau->currentIndex(), -1);
  EXPECT_EQ(w.messages()[Texte::singleton_nu], " Singleton nu L");

  w.controls().Niveau->setCurrentIndex(2);
  QTest::keyClick(w.controls().MSF, Qt::Key_F2);
  EXPECT_EQ(w.controls().Niveau->currentIndex(), -1);
  EXPECT_EQ(w.controls().Niveau->itemText(2), "Moyen");
  EXPECT_EQ(w.partie().num_niveau(), 3);
  EXPECT_EQ(w.chaine_grille(), grid);

  w.Command1_Click();
  EXPECT_EQ(w.controls().Label->text(), " 25 indices");  // entry 25, the first Hard one
}

TEST_F(WindowTest, FunctionKeys_CountOnceWhenTheKeyTravelsUpToTheWindow) {
  w.langage("En");
  int rebuilds = 0;
  QObject::connect(w.controls().Niveau->model(), &QAbstractItemModel::modelReset, [&] { ++rebuilds; });
  QObject::connect(w.controls().Niveau->model(), &QAbstractItemModel::rowsRemoved, [&] { ++rebuilds; });
  QTest::keyClick(w.controls().Check1, Qt::Key_F2);
  EXPECT_EQ(w.langue(), Langue::fr);
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(WindowTest, Langage_AnyCodeButFrGivesEnglish) {
  for (const char* code : {"fr", "FR", "En", "de", ""}) {
    w.langage(code);
    EXPECT_EQ(w.controls().Command1->toolTip(), "New puzzle") << code;
  }
  w.langage("Fr");
  EXPECT_EQ(w.controls().Command1->toolTip(), "Nouvelle grille");
}

TEST_F(WindowTest, Langage_SwitchesTheMessageBoxButtonsToo) {
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  w.langage("Fr");
  if (yes() == "&Yes") GTEST_SKIP() << "Qt's French translations (qt6-translations-l10n) are missing";
  EXPECT_EQ(yes(), "&Oui");
  w.langage("En");
  EXPECT_EQ(yes(), "&Yes");
}

TEST_F(WindowTest, Escape_OnlyAsksTheSolverToStop) {
  const QString grid = w.chaine_grille();
  QTest::keyClick(w.controls().MSF, Qt::Key_Escape);
  EXPECT_TRUE(w.arret_demande);
  EXPECT_EQ(w.chaine_grille(), grid);
  EXPECT_EQ(w.langue(), Langue::fr);
}

TEST_F(WindowTest, Command1_PaintsCluesInTheColourOfTheLevel) {
  const QColor colours[] = {qrgb(192, 255, 192), qrgb(255, 255, 192), qrgb(255, 224, 192),
                            qrgb(255, 192, 192), qrgb(255, 192, 255)};
  const int first_clues[] = {34, 30, 28, 25, 21};
  for (int level = 0; level < 5; ++level) {
    w.partie().choisit_niveau(level);
    w.Command7_Click();  // digits turned red do not stay so
    w.Command1_Click();
    EXPECT_EQ(w.controls().Label->text(), QStringLiteral(" %1 indices").arg(first_clues[level]));
    EXPECT_EQ(digits_in(w.chaine_grille()), first_clues[level]);
    EXPECT_EQ(digits_in(w.chaine_solution()), 81);
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const bool clue = w.controls().MSF->text(r, c) != " ";
        EXPECT_EQ(w.controls().MSF->background(r, c), clue ? colours[level] : QColor(Qt::white));
        EXPECT_EQ(w.controls().MSF->text_colour(r, c), QColor(Qt::black));
      }
    }
  }
}

TEST_F(WindowTest, Command1_ShowsTheHintButtonAgain) {
  w.controls().Check3->setChecked(false);
  w.Command2_Click();
  ASSERT_TRUE(w.controls().Command8->isHidden());
  w.Command1_Click();
  EXPECT_FALSE(w.controls().Command8->isHidden());
  EXPECT_EQ(w.windowTitle(), "SuDoKu 1.0.0");
}

TEST_F(WindowTest, NewPuzzle_PaintsTheCluesAndLeavesMissingCellsOpen) {
  lay(w, QString(" 1") + QString(77, ' ') + "9");
  EXPECT_EQ(w.controls().MSF->text(0, 1), "1");
  EXPECT_EQ(w.controls().MSF->background(0, 1), qrgb(255, 255, 192));
  EXPECT_EQ(w.controls().MSF->text(0, 0), " ");
  EXPECT_EQ(w.controls().MSF->background(0, 0), QColor(Qt::white));
  EXPECT_EQ(w.controls().MSF->text(8, 7), "9");
  EXPECT_EQ(w.controls().MSF->text(8, 8), " ");
  EXPECT_FALSE(w.partie().cell(8, 8).indice());
  EXPECT_EQ(w.controls().MSF->background(8, 8), QColor(Qt::white));
}

}  // namespace
