// The window on a screen it nearly fills, as the two-grid layout does on a high-DPI screen.
#include <QCheckBox>
#include <QScreen>

#include "window_fixture.h"

namespace {

// Widened near the right edge, the window moves left until it fits, or to the left edge when
// the screen is narrower than the window; it keeps its height on the screen.
TEST_F(WindowTest, TwoGridLayout_MovesLeftToStayOnTheScreen) {
  w.show();
  const QRect free = w.screen()->availableGeometry();
  w.move(free.right() - w.frameGeometry().width(), free.top() + 20);
  const QRect before = w.frameGeometry();
  ASSERT_LE(before.right(), free.right());

  w.controls().candidates_box->setChecked(true);
  const QRect after = w.frameGeometry();
  EXPECT_GT(after.width(), before.width());
  EXPECT_TRUE(after.right() <= free.right() || after.left() == free.left())
      << after.left() << ".." << after.right() << " on " << free.left() << ".." << free.right();
  EXPECT_GE(after.left(), free.left());
  EXPECT_LT(after.left(), before.left());
  EXPECT_EQ(after.top(), before.top());

  w.controls().candidates_box->setChecked(false);  // narrowing again leaves the window where it is
  EXPECT_EQ(w.frameGeometry().topLeft(), after.topLeft());
}

}  // namespace
