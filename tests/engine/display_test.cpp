#include "fixtures.h"

class DisplayTest : public EngineTest {};

TEST_F(DisplayTest, CandidateTextIsThreeLinesOfThreePieces) {
  load("6" + std::string(80, '.'));
  set_candidates(2, 2, {1, 5, 9});
  set_candidates(3, 3, {});
  engine.trace_possibles();
  EXPECT_EQ(board.cell(Grille::MSR, 8, 8).text, " 1  2  3 \r 4  5  6 \r 7  8  9 ");
  EXPECT_EQ(board.cell(Grille::MSR, 1, 1).text, " 1  .  . \r .  5  . \r .  .  9 ");
  EXPECT_EQ(board.cell(Grille::MSR, 2, 2).text, " .  .  . \r .  .  . \r .  .  . ");
  EXPECT_EQ(board.cell(Grille::MSR, 8, 8).font_size, 10);
  const CellLook& filled = board.cell(Grille::MSR, 0, 0);
  EXPECT_EQ(filled.text, "6");
  EXPECT_EQ(filled.font_size, 20);
  EXPECT_EQ(filled.background, couleur::gris_clair);
}

TEST_F(DisplayTest, ColourCodesPaintTheirGrids) {
  load(std::string(81, '.'));
  const std::pair<int, Rgb> codes[] = {
      {3, couleur::magenta}, {4, couleur::vert_clair}, {5, couleur::gris_clair}, {6, couleur::jaune}};
  for (const auto& [code, colour] : codes) {
    engine.colore_cellule(code, 2, code);
    EXPECT_EQ(board.cell(Grille::MSR, code - 1, 1).background, colour) << code;
    EXPECT_EQ((board.current_msr), (std::array<int, 2>{code - 1, 1}));
  }
  const CellLook& hinted = board.cell(Grille::MSF, 3, 1);
  EXPECT_EQ(hinted.background, couleur::blanc);
  EXPECT_EQ(hinted.text_colour, couleur::vert);
  EXPECT_EQ(hinted.font_size, 20);
  EXPECT_EQ(board.cell(Grille::MSR, 3, 1).font_size, 10);
  EXPECT_EQ((board.current_msf), (std::array<int, 2>{3, 1}));
  EXPECT_FALSE(board.cell(Grille::MSF, 2, 1).background.has_value());

  engine.colore_cellule(1, 1, 1);
  engine.colore_cellule(1, 1, 2);
  EXPECT_FALSE(board.cell(Grille::MSR, 0, 0).background.has_value());
  EXPECT_EQ((board.current_msr), (std::array<int, 2>{5, 1}));
  engine.colore_cellule(3, 2, 0);
  EXPECT_FALSE(board.cell(Grille::MSR, 2, 1).background.has_value());
}

TEST_F(DisplayTest, ClearingHighlightsKeepsFilledAndEmptiedCells) {
  load("6" + std::string(80, '.'));
  engine.trace_possibles();
  set_candidates(5, 5, {});
  engine.colore_cellule(5, 5, 3);
  engine.colore_cellule(5, 6, 4);
  engine.efface_couleurs();
  EXPECT_EQ(board.cell(Grille::MSR, 0, 0).background, couleur::gris_clair);
  EXPECT_EQ(board.cell(Grille::MSR, 4, 4).background, couleur::magenta);
  EXPECT_FALSE(board.cell(Grille::MSR, 4, 5).background.has_value());
}

TEST_F(DisplayTest, ShownCandidateGridIsHiddenWhileRedrawn) {
  load(std::string(81, '.'));
  board.events.clear();
  engine.trace_possibles();
  EXPECT_TRUE(board.events.empty());
  board.shown = true;
  engine.mode_suggestion = true;
  engine.trace_possibles();
  const std::vector<std::string> expected = {"hide MSR", "show MSR", "hide MSR", "show MSR"};
  EXPECT_EQ(board.events, expected);  // the highlight reset, then the redraw
}
