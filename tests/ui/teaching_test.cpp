// The rating line, the graduated hint and the practice puzzles, as the player meets them.
#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "engine/chain_use.h"
#include "window_fixture.h"

namespace {

// Its first hint needs a naked pair, 4 and 9 in L6C4 L6C5, which leaves L6C3 a naked single 1.
const QString kNakedPairFirst =
    "8.2.....4.9......7..5..139..8..17......5.2..1.....8.36..71.....4...7....32...5...";
// Rated 4.6 for its W-wing.
const QString kWWing =
    "..31.85...6.....2.....2....63.....54.82...96...5...3..9.67341.28...5...9...9.6...";
// Its second hint run finds the pointings of the first again.
const QString kPointingsAgain =
    "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....";

// Adds to the start-up window the helpers that read what the two grids show through their models'
// roles. Rows and columns count from 0 here, while the texts of the program count from 1: L6C3 is
// (5, 2).
class TeachingTest : public WindowTest {
 protected:
  // Lays the puzzle through the clipboard, then forgets the boxes shown so far, so that a test can
  // index `dialogs.shown` from 0. A failed ASSERT leaves only this helper: the calling test goes
  // on.
  void paste(const QString& puzzle) {
    clipboard.text = puzzle;
    ASSERT_TRUE(w.paste_grid());
    dialogs.shown.clear();
  }

  void press_f5() { QTest::keyClick(w.controls().playing_view, Qt::Key_F5); }

  bool framed(int row, int col) const {
    return w.controls().playing_view->model()->index(row, col).data(GridModel::FramedRole).toBool();
  }
  // A bit mask in which bit d stands for digit d: with 4 and 9 removed it is 16 + 512 = 528.
  unsigned removed(int row, int col) const {
    return w.controls()
        .candidate_view->model()
        ->index(row, col)
        .data(GridModel::RemovedRole)
        .toUInt();
  }

  // Finds the entry by its visible text, so the name must be in the language in force. The result
  // is nullptr when no entry bears that name.
  QAction* practice_action(const QString& name) const {
    for (QAction* a : w.controls().practice_menu->actions()) {
      if (a->text() == name) return a;
    }
    return nullptr;
  }

  // The clues alone, row by row, as `chain_use` takes them: an empty cell gives 0, and so does a
  // digit that is not a clue.
  std::array<std::uint8_t, 81> clues() const {
    std::array<std::uint8_t, 81> grid{};
    for (std::size_t k = 0; k < 81; ++k) {
      const GameCell& x = w.game().cells()[k];
      grid[k] = x.clue() ? std::uint8_t(x.digit) : 0;
    }
    return grid;
  }
};

TEST_F(TeachingTest, RatingLineFollowsNewPastedPuzzlesUndoAndTheLanguage) {
  const QString easy = w.controls().rating_label->text();
  EXPECT_TRUE(easy.startsWith("Difficulté ")) << easy.toStdString();
  EXPECT_EQ(easy, QString::fromStdString(w.game().note_text()));
  // The pasted puzzle has a rating known beforehand, so the whole line can be compared, down to
  // the decimal comma in French and the point in English.
  paste(kWWing);
  EXPECT_EQ(w.controls().rating_label->text(), "Difficulté 4,6 : W-wing");
  QTest::keyClick(w.controls().playing_view, Qt::Key_F1);
  EXPECT_EQ(w.controls().rating_label->text(), "Difficulty 4.6: W-wing");
  QTest::keyClick(w.controls().playing_view, Qt::Key_F3);
  ASSERT_NE(w.existing_journal(), nullptr);
  EXPECT_EQ(w.existing_journal()->note->text(), "Difficulty 4.6: W-wing");
  EXPECT_EQ(w.existing_journal()->nudge_button->text(), "Nudge");
  // Undo takes back the paste, so the line must rate the first puzzle again, still in English, and
  // the open journal must show the same text.
  w.controls().undo_action->trigger();
  EXPECT_TRUE(w.controls().rating_label->text().startsWith("Difficulty "));
  EXPECT_EQ(w.controls().rating_label->text(), QString::fromStdString(w.game().note_text()));
  EXPECT_EQ(w.existing_journal()->note->text(), w.controls().rating_label->text());
  // Back in French, on the puzzle of the start, the line must equal the text saved before the
  // paste.
  QTest::keyClick(w.controls().playing_view, Qt::Key_F2);
  EXPECT_EQ(w.controls().rating_label->text(), easy);
}

// F5, then the journal's button: the technique and where, its cells framed, its removals on the
// candidate grid (opened for them), then the single's box; Yes places it as a hint does.
TEST_F(TeachingTest, NudgeGoesFromTheTechniqueToTheSingleOnePressEach) {
  paste(kNakedPairFirst);
  w.set_language("En");
  press_f5();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Naked pair on 4 and 9 in row 6");
  EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::ok);
  // The first press only names the technique and the row; the cells themselves stay unmarked.
  EXPECT_FALSE(framed(5, 3));

  press_f5();
  // Still one box: the second press answers on the grid, by framing the pair in L6C4 and L6C5.
  // L6C3, which will lose candidates, is not framed.
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(framed(5, 3));
  EXPECT_TRUE(framed(5, 4));
  EXPECT_FALSE(framed(5, 2));
  EXPECT_FALSE(w.controls().candidates_box->isChecked());

  w.show_journal();
  // The journal's button goes on from where F5 stopped: both share one sequence of stages, so this
  // click is the third press.
  w.existing_journal()->nudge_button->click();
  EXPECT_TRUE(w.controls().candidates_box->isChecked());
  // Digits 4 and 9 leave L6C3, which makes it the single 1 that the next press tells.
  EXPECT_EQ(removed(5, 2), 1u << 4 | 1u << 9);
  EXPECT_EQ(w.controls().candidate_view->background(5, 2), QColor(255, 0, 255));
  EXPECT_TRUE(framed(5, 3));

  press_f5();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "Naked single L6 C3 1");
  // No answer is scripted, so the fixture replies Yes to this question and the 1 is placed.
  EXPECT_EQ(dialogs.shown[1].buttons, MessageButtons::yes_no);
  EXPECT_EQ(w.controls().playing_view->text(5, 2), "1");
  EXPECT_FALSE(framed(5, 3));
  EXPECT_EQ(w.game().history().to_undo()->en, "Hint 1 in L6C3");
  // Logged as the hint button logs its run: the step, then the single taken.
  const auto& steps = w.game().journal().steps();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].technique, "Paire_Nue");
  EXPECT_TRUE(steps[1].accepted);
}

TEST_F(TeachingTest, NudgeOnAFullGridTellsHowTheHintRunEnds) {
  // All 81 cells are filled, so there is no step left to name. Only the last box is compared,
  // since the ending is what counts here.
  paste(kNewbieSolution);
  press_f5();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, "Grille terminée!!");
}

// Every technique is one click away, named as the journal names it; its puzzle needs it, and
// the journal marks its steps.
TEST_F(TeachingTest, PracticeLaysAPuzzleNeedingTheTechniqueAsNewDoes) {
  const std::vector<std::string_view> techniques = chain_techniques();
  ASSERT_EQ(w.controls().practice_menu->actions().size(), 19);
  EXPECT_EQ(w.controls().practice_menu->title(), "Entraînement");
  for (std::string_view t : techniques) {
    // The window starts in French and the menu is searched by its text, so the French name is the
    // one to look for.
    QAction* action = practice_action(QString::fromStdString(technique_name(t, Language::fr)));
    ASSERT_NE(action, nullptr) << t;
    action->trigger();
    EXPECT_EQ(w.game().practised_technique(), t);
    // The clues are read from the game after the click, so the solver judges the puzzle really
    // laid, not the menu's promise.
    EXPECT_TRUE(chain_use(clues()).uses_technique(t)) << t;
    EXPECT_EQ(w.game().history().to_undo()->fr,
              "Entraînement : " + technique_name(t, Language::fr));
    EXPECT_FALSE(w.controls().rating_label->text().isEmpty()) << t;
  }
  w.set_language("En");
  EXPECT_EQ(w.controls().practice_menu->title(), "Practice");
  // The menu has been renamed by now, so the English name is the key.
  practice_action("X-wing")->trigger();
  w.show_journal();
  w.give_hint();  // every hint answered Yes, to the end
  const QAbstractItemModel* lines = w.existing_journal()->lines_view->model();
  int marked = 0;
  for (int i = 0; i < lines->rowCount(); ++i) {
    const QModelIndex line = lines->index(i, 0);
    const bool practised = line.data().toString().contains("X-wing:");
    // Compared both ways: a line that tells an X-wing must be bold, and any other line must not
    // be.
    EXPECT_EQ(line.data(Qt::FontRole).value<QFont>().bold(), practised) << i;
    marked += practised ? 1 : 0;
  }
  // Without this the loop would also pass on a journal that has no X-wing line at all.
  EXPECT_GT(marked, 0);
  // An ordinary new puzzle ends the practice, so no technique stays marked.
  w.new_puzzle();
  EXPECT_TRUE(w.game().practised_technique().empty());
}

TEST_F(TeachingTest, JournalTellsARepeatAsSuchAndGreysIt) {
  paste(kPointingsAgain);
  w.set_language("En");
  w.show_journal();
  int questions = 0;
  // Says Yes to the first three questions and No from the fourth on. Boxes with only an OK button
  // are answered without being counted.
  dialogs.answer = [&](const ShownBox& box) {
    if (box.buttons != MessageButtons::yes_no) return Reply::ok;
    return ++questions <= 3 ? Reply::yes : Reply::no;
  };
  w.give_hint();
  const std::vector<JournalStep>& steps = w.game().journal().steps();
  const QAbstractItemModel* lines = w.existing_journal()->lines_view->model();
  // One line a step, in the same order: the loops below rely on it when they pair line i with step
  // i.
  ASSERT_EQ(lines->rowCount(), int(steps.size()));
  int repeats = 0;
  for (int i = 0; i < lines->rowCount(); ++i) {
    const QModelIndex line = lines->index(i, 0);
    const JournalStep& step = steps[std::size_t(i)];
    // The prefix and the text colour must both follow the step's flag, present on a repeat and
    // absent otherwise.
    EXPECT_EQ(line.data().toString().startsWith("Again: "), step.repeat) << i;
    EXPECT_EQ(line.data(Qt::ForegroundRole).isValid(), step.repeat) << i;
    repeats += step.repeat ? 1 : 0;
  }
  EXPECT_GT(repeats, 0);
  // The lines already logged must change language too, so the same model is read again without a
  // new hint run.
  w.set_language("Fr");
  for (int i = 0; i < lines->rowCount(); ++i) {
    EXPECT_EQ(lines->index(i, 0).data().toString().startsWith("De nouveau : "),
              steps[std::size_t(i)].repeat);
  }
}

}  // namespace
