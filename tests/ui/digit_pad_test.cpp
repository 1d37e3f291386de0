// The digit pad and the window of finished games, each on its own.
#include "ui/digit_pad.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/records_window.h"

// Each QSignalSpy keeps one entry per emission, and an entry lists the arguments: digits[1][0] is
// the first argument of the second digit click. The spies must exist before the clicks, since they
// record nothing earlier.
TEST(DigitPadTest, ClicksTellWhatWasClicked) {
  DigitPad pad;
  QSignalSpy digits(&pad, &DigitPad::digit_clicked);
  QSignalSpy erased(&pad, &DigitPad::erase_clicked);
  QSignalSpy marks(&pad, &DigitPad::marks_mode_changed);
  QSignalSpy paused(&pad, &DigitPad::pause_clicked);
  pad.digit_button(7)->click();
  pad.digit_button(1)->click();
  pad.erase_button()->click();
  pad.marks_button()->click();
  pad.pause_button()->click();
  ASSERT_EQ(digits.size(), 2);
  EXPECT_EQ(digits[0][0].toInt(), 7);
  EXPECT_EQ(digits[1][0].toInt(), 1);
  EXPECT_EQ(erased.size(), 1);
  ASSERT_EQ(marks.size(), 1);
  // The button is a toggle: the signal carries the new state, and marks_mode() has to agree with
  // it.
  EXPECT_TRUE(marks[0][0].toBool());
  EXPECT_TRUE(pad.marks_mode());
  EXPECT_EQ(paused.size(), 1);
}

TEST(DigitPadTest, DigitsLeftShownAndGreyedWhenAllNineStand) {
  Messages messages;
  messages.set_language(Language::fr);
  DigitPad pad;
  pad.set_language(messages);
  // Indexed by the digit itself, so entry 0 belongs to no digit.
  std::array<int, 10> left{};
  left.fill(9);
  left[3] = 0;
  left[5] = 2;
  pad.set_left(left);
  EXPECT_FALSE(pad.digit_button(3)->isEnabled());
  EXPECT_TRUE(pad.digit_button(5)->isEnabled());
  EXPECT_EQ(pad.left(5), 2);
  EXPECT_EQ(pad.digit_button(5)->toolTip(), QStringLiteral("Chiffre 5 : encore 2 à placer"));
  EXPECT_EQ(pad.digit_button(3)->accessibleName(),
            QStringLiteral("Chiffre 3 : les neuf sont placés"));
  QSignalSpy digits(&pad, &DigitPad::digit_clicked);
  // A greyed button drops the mouse click, so no signal may arrive.
  QTest::mouseClick(pad.digit_button(3), Qt::LeftButton);
  EXPECT_EQ(digits.size(), 0);

  messages.set_language(Language::en);
  // The counts given to set_left() have to survive the change of language: digit 5 still has 2
  // left.
  pad.set_language(messages);
  EXPECT_EQ(pad.digit_button(5)->toolTip(), QStringLiteral("Digit 5: 2 left to place"));
  EXPECT_EQ(pad.erase_button()->accessibleName(), QStringLiteral("Clear the cell"));
  EXPECT_EQ(pad.pause_button()->toolTip(), QStringLiteral("Pause (the grid is hidden)"));
  pad.set_paused(true);
  EXPECT_EQ(pad.pause_button()->toolTip(), QStringLiteral("Resume the game"));
}

TEST(RecordsWindowTest, CountBestAndMedianPerLevelInBothLanguages) {
  GameRecords records;
  records.add({2, 754, false});
  records.add({2, 300, false});
  records.add({2, 100, true});
  Messages fr, en;
  fr.set_language(Language::fr);
  en.set_language(Language::en);
  RecordsWindow window(nullptr);
  window.show_records(records, fr);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Parties terminées"));
  // Count, best and median of the games added with false, then of the one added with true. The
  // median of 300 and 754 is 527 s, so 08:47; a single game of 100 s gives 01:40 for both.
  const QString row[] = {"2", "05:00", "08:47", "1", "01:40", "01:40"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(window.cell_text(2, k), row[k]) << k;
  EXPECT_EQ(window.cell_text(0, 0), QStringLiteral("0"));
  // With no game at this level, the best time is a dash and not 00:00.
  EXPECT_EQ(window.cell_text(0, 1), QStringLiteral("–"));
  window.show_records(records, en);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Finished games"));
  EXPECT_EQ(window.cell_text(2, 2), QStringLiteral("08:47"));
}
