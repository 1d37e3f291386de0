/*
 * Checks the ground the techniques stand on: the numbering of cells, boxes and units, the queries
 * and clearings on the engine's candidate store, and the store's packed reads and writes.
 * Coordinates are compared with plain arithmetic, and mask operations run over all 512 sets of
 * digits or columns. The engine tests load a grid first and then disturb a few candidates, so the
 * expected counts can be worked out by hand. Many of them also pin down which planes a call must
 * leave alone, the count plane above all.
 */
#include "fixtures.h"

TEST(CoordinatesTest, BoxProceduresRoundTripOverAllCells) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const int b = box_at(l, c);
      // Boxes are numbered from 1, left to right and then down: cell (5, 7) gives 3 * 1 + 2 + 1 =
      // 6.
      EXPECT_EQ(b, 3 * ((l - 1) / 3) + (c - 1) / 3 + 1);
      EXPECT_EQ(box_first_row_at(l, c), box_first_row(b));
      EXPECT_EQ(box_last_row_at(l, c), box_last_row(b));
      EXPECT_EQ(box_first_column_at(l, c), box_first_column(b));
      EXPECT_EQ(box_last_column_at(l, c), box_last_column(b));
      EXPECT_EQ(box_middle_row(b), box_first_row(b) + 1);
      EXPECT_EQ(box_middle_column(b), box_first_column(b) + 1);
      EXPECT_TRUE(l >= box_first_row(b) && l <= box_last_row(b) && c >= box_first_column(b) &&
                  c <= box_last_column(b));
      const int n = cell_number(l, c);
      EXPECT_EQ(n, 9 * (l - 1) + c);
      EXPECT_EQ(row_of(n), l);
      EXPECT_EQ(column_of(n), c);
    }
  }
  // Numbers just outside 1..9 are accepted, and the six results are expected to add up to 0.
  for (int b : {0, 10}) {
    EXPECT_EQ(box_first_row(b) + box_middle_row(b) + box_last_row(b) + box_first_column(b) +
                  box_middle_column(b) + box_last_column(b),
              0);
  }
  EXPECT_EQ(box_first_column(5), 4);
  EXPECT_EQ(box_first_row(7), 7);
  // Cell 10 is the first one past a full row, where a division that forgets that cells count from
  // 1 goes wrong.
  EXPECT_EQ(row_of(10), 2);
  EXPECT_EQ(column_of(10), 1);
  EXPECT_EQ(cell_number(9, 9), 81);
}

// Rows 8 and 9 lie across and past the first word of a set.
TEST(CoordinatesTest, RowOfColumnMaskHoldsTheSameCellsAsBuiltOneByOne) {
  for (int l = 1; l <= 9; ++l) {
    // Bit c stands for column c. Steps of 2 keep the unused bit 0 clear while still reaching every
    // set of the nine columns.
    for (unsigned columns = 0; columns < 1024; columns += 2) {
      CellSet one_by_one;
      for (int c = 1; c <= 9; ++c) {
        if ((columns >> c & 1u) != 0) one_by_one = one_by_one.with(cell_number(l, c));
      }
      EXPECT_TRUE(CellSet::of_row(l, columns) == one_by_one) << l << " " << columns;
    }
  }
}

TEST(CoordinatesTest, UnitsListCellsInWalkOrder) {
  // The indices of unit_cells start at 0 while the coordinates it holds start at 1.
  EXPECT_EQ(unit_cells[0][8].c, 9);      // row 1 by column
  EXPECT_EQ(unit_cells[9 + 2][4].l, 5);  // column 3 by row
  EXPECT_EQ(unit_cells[9 + 2][4].c, 3);
  const CellCoord box5[] = {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 5}, {6, 6}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(unit_cells[18 + 4][i].l, box5[i].l);
    EXPECT_EQ(unit_cells[18 + 4][i].c, box5[i].c);
  }
}

TEST(CoordinatesTest, CellsSeeEachOtherThroughBoxRowOrColumn) {
  struct Pair {
    int l1, c1, l2, c2;
    bool seen;
  };
  // A cell counts as seeing itself, as the first case shows. The pair (1, 1) and (2, 2) is joined
  // by the box alone, and (5, 5) and (6, 9) by nothing.
  const Pair cases[] = {{3, 3, 3, 3, true}, {1, 1, 2, 2, true}, {1, 1, 4, 2, false},
                        {1, 1, 1, 9, true}, {1, 1, 9, 1, true}, {5, 5, 6, 9, false}};
  for (const Pair& p : cases) {
    EXPECT_EQ(HintEngine::see_each_other(p.l1, p.c1, p.l2, p.c2), p.seen)
        << p.l1 << p.c1 << p.l2 << p.c2;
    EXPECT_EQ(numbers_see_each_other(cell_number(p.l1, p.c1), cell_number(p.l2, p.c2)), p.seen);
  }
}

class StoreTest : public EngineTest {};

TEST_F(StoreTest, CountsWalkTheirUnit) {
  load(std::string(81, '.'));
  remove_candidate(2, 2, 7);
  remove_candidate(2, 8, 7);
  // Row 2 lost digit 7 twice, so 9 - 2 = 7 places remain, while column 2 and box 1 each lost it
  // once.
  EXPECT_EQ(engine.digit_count_in_row(7, 2), 7);
  EXPECT_EQ(engine.digit_count_in_column(7, 2), 8);
  EXPECT_EQ(engine.digit_count_in_box(7, 1), 8);
  EXPECT_EQ(engine.digit_count_in_box_row(7, 1, 2), 2);
  // Row 5 does not cross box 1, so the count is 0 rather than that of some other row.
  EXPECT_EQ(engine.digit_count_in_box_row(7, 1, 5), 0);
  EXPECT_EQ(engine.digit_count_in_box_column(7, 3, 8), 2);
  // A full unit holds 9 * 9 = 81 candidates; row 2 is two short, column 8 and box 3 one each.
  EXPECT_EQ(engine.candidate_count_in_row(2), 79);
  EXPECT_EQ(engine.candidate_count_in_column(8), 80);
  EXPECT_EQ(engine.candidate_count_in_box(3), 80);
  EXPECT_EQ(engine.digit_count_in_box(7, 0), 0);
  EXPECT_EQ(engine.column_of_digit_in_row(2, 7), 1);
  EXPECT_EQ(engine.row_of_digit_in_column(2, 7), 1);
  // The finders take the unit first and then the digit, the reverse of the counts above. Box 5
  // still holds 7 everywhere, so its first cell, (4, 4), is the answer.
  EXPECT_EQ(engine.row_of_digit_in_box(5, 7), 4);
  EXPECT_EQ(engine.column_of_digit_in_box(5, 7), 4);
}

TEST_F(StoreTest, NthCandidateAndTrueCountIgnoreThePlaneCount) {
  load(std::string(81, '.'));
  set_candidates(4, 4, {3, 8});
  engine.candidate_store(4, 4, count_plane) = 5;  // stale, as a technique leaves it
  EXPECT_EQ(engine.nth_candidate(4, 4, 1), 3);
  EXPECT_EQ(engine.nth_candidate(4, 4, 2), 8);
  // Asking past the last candidate gives 0, which callers can tell from any digit.
  EXPECT_EQ(engine.nth_candidate(4, 4, 3), 0);
  EXPECT_EQ(engine.candidate_count_in_cell(4, 4), 2);
  load("5" + std::string(80, '.'));
  // A cell with a clue has no candidates, so every position gives 0.
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(engine.nth_candidate(1, 1, n), 0);
}

TEST_F(StoreTest, ColumnClearingSparesTheBoxRowsAndLeavesCounts) {
  load(std::string(81, '.'));
  // Digit 6 leaves column 5 except in box 5, whose rows are 4 to 6. The counts stay at 9 even
  // where the flag is gone.
  engine.clear_column_outside_box(6, 5, 5);
  for (int l = 1; l <= 9; ++l) {
    EXPECT_EQ(engine.candidate_store(l, 5, 6), (l >= 4 && l <= 6) ? 1 : 0) << l;
    EXPECT_EQ(engine.candidate_store(l, 5, count_plane), 9);
  }
  engine.candidate_store(1, 1, digit_plane) = 4;
  // Emptying a cell drops its candidates and their count but keeps the digit plane, so it can
  // follow the placing of a digit.
  engine.empty_the_cell(1, 1);
  EXPECT_EQ(engine.candidate_count_in_cell(1, 1), 0);
  EXPECT_EQ(engine.candidate_store(1, 1, count_plane), 0);
  EXPECT_EQ(engine.candidate_store(1, 1, digit_plane), 4);
}

// Only a plane holding exactly 1 counts as a candidate; neighbouring planes 10 and 11 never leak in.
TEST(CandidateStoreTest, FlagsHoldThePlanesEqualToOne) {
  CandidateStore p;
  // 255 and 129 have their lowest bit set without being 1, so a test of that bit alone would take
  // them for candidates.
  const std::uint8_t values[] = {0, 1, 2, 255, 129};
  for (int seed = 0; seed < 2000; ++seed) {
    unsigned expected = 0;
    int sum = 0;
    for (int k = 1; k <= 9; ++k) {
      const std::uint8_t v = values[(seed * 7 + k * k * 3 + seed / (k + 1)) % 5];
      p(5, 9, k) = v;
      if (v == 1) expected |= 1u << k;
      // The sum adds the stored values, not the number of ones. Seed 0 gives 255 four times, 2
      // four times and one 0, or 1028, more than a byte can hold.
      sum += v;
    }
    // Ones are put right around the flags, in the cell's own further planes and in the next cell
    // by row, so that a read that is too wide shows up.
    p(5, 9, digit_plane) = 1;
    p(5, 9, count_plane) = 1;
    p(6, 1, 1) = 1;
    ASSERT_EQ(p.flags(5, 9), expected) << seed;
    ASSERT_EQ(p.flag_sum(5, 9), sum) << seed;
  }
  EXPECT_EQ(p.flags(9, 9), 0u);
}

// Every set of digits laid as a cell's candidates reads back as itself, each plane 0 or 1 and the
// count theirs; the cell's other planes and its neighbours stay.  A peer that loses a digit keeps
// the others and is counted again.
TEST(CandidateStoreTest, CandidatesLaidFromAMaskReadBack) {
  CandidateStore p;
  p.lay_cell(4, 3, 7);
  p.lay_cell(4, 5, 0);
  for (unsigned digits = 0; digits < 0x400u; digits += 2) {
    p.lay_candidates(4, 4, digits);
    ASSERT_EQ(p.flags(4, 4), digits) << digits;
    ASSERT_EQ(p.held(4, 4), digits) << digits;
    ASSERT_EQ(int(p(4, 4, count_plane)), bit_count(digits)) << digits;
    ASSERT_EQ(p.flag_sum(4, 4), bit_count(digits)) << digits;
    // All nine digits are taken, including those the cell lacks. The count still has to end at 0,
    // so taking an absent digit must not lower it.
    for (int k = 1; k <= 9; ++k) p.take_counted(4, 4, k);
    ASSERT_EQ(p.flags(4, 4), 0u) << digits;
    ASSERT_EQ(int(p(4, 4, count_plane)), 0) << digits;
  }
  EXPECT_EQ(p(4, 4, digit_plane), 0);
  EXPECT_EQ(p(4, 3, digit_plane), 7);
  EXPECT_EQ(p.flags(4, 5), 0x3feu);
  p.take_counted(4, 5, 9);
  p.take_counted(4, 5, 1);
  // Without bits 9 and 1, 0x3fe becomes 0x1fc, and the count goes from 9 to 7.
  EXPECT_EQ(p.flags(4, 5), 0x1fcu);
  EXPECT_EQ(int(p(4, 5, count_plane)), 7);
}

// A unit keeps its stamp exactly while its cells keep their flags and counts, in a copy too.
TEST(CandidateMasksTest, UnitStampsChangeWithTheUnitsOwnCells) {
  CandidateStore p;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) p.lay_cell(l, c, 0);
  }
  const CandidateMasks before(p);
  const auto stamps = [](const CandidateMasks& m) {
    std::array<std::uint64_t, 27> s{};
    for (std::size_t u = 0; u < s.size(); ++u) s[u] = m.unit_stamp(u);
    return s;
  };
  CandidateMasks m = before;
  // An update after no write must keep the stamps, or work saved for an unchanged unit would be
  // thrown away.
  m.update(p, 5, 6);  // nothing changed
  EXPECT_EQ(stamps(m), stamps(before));
  // The first write clears a flag and the second changes only the count; either one has to renew
  // the stamps.
  const std::array<std::pair<int, int>, 2> writes = {{{3, 0}, {count_plane, 8}}};
  for (const auto& [plane, value] : writes) {
    const std::array<std::uint64_t, 27> old = stamps(m);
    p(5, 6, plane) = std::uint8_t(value);
    m.update(p, 5, 6);
    for (std::size_t u = 0; u < 27; ++u) {
      // Cell (5, 6) lies in row 5, column 6 and box 5, which are units 4, 14 and 22; the other 24
      // must keep their stamps.
      const bool holds_cell = u == 4 || u == 9 + 5 || u == 18 + 4;
      EXPECT_EQ(m.unit_stamp(u) != old[u], holds_cell) << "plane " << plane << ", unit " << u;
    }
  }
  EXPECT_EQ(m.count(5, 6), 8);
}

// Every set of planes is cleared, and those planes alone: neighbouring planes and cells keep their
// values.
TEST(CandidateStoreTest, ClearingFlagsTouchesTheChosenPlanesOnly) {
  for (unsigned digits = 0; digits < 1024; digits += 2) {
    CandidateStore p;
    for (int c = 4; c <= 6; ++c) {
      // Each plane holds its own number, so a value that moved is noticed, and plane 7 holds 255
      // to show that clearing works on all the bits of a plane.
      for (int k = 1; k <= 11; ++k) p(5, c, k) = std::uint8_t(k == 7 ? 255 : k);
    }
    p.clear_flags(5, 5, digits);
    for (int c = 4; c <= 6; ++c) {
      for (int k = 1; k <= 11; ++k) {
        // With digits 0x082, bits 1 and 7, only planes 1 and 7 of cell (5, 5) become 0.
        const bool cleared = c == 5 && k <= 9 && (digits >> k & 1u) != 0;
        ASSERT_EQ(p(5, c, k), cleared ? 0 : (k == 7 ? 255 : k)) << digits << " c" << c << " k" << k;
      }
    }
  }
}
