// The advanced tier: each chain technique on a few laid candidates, with a near miss that removes
// nothing; the forcing chains and nets on a puzzle the chain gives up on; the advanced run through
// the game model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/advanced_tier.h"
#include "engine/link_graph.h"
#include "fixtures.h"

namespace {

using Open = std::vector<std::pair<std::string, std::string>>;  // "L1C2", its candidates "37"

// Every cell filled but the open ones; a cell laid twice keeps its last candidates.
AdvancedGrid laid(const Open& open) {
  // Any digit other than 0 marks a cell as filled, so the 9s only close the cells; they are not
  // meant as a grid that keeps the rules.
  AdvancedGrid g;
  g.digit.fill(9);
  for (const auto& [cell, digits] : open) {
    // Cells are numbered from 1, row by row: L1C2 is 2 and L4C9 is 9 * 3 + 8 + 1 = 36.
    const std::size_t n = std::size_t(9 * (cell[1] - '1') + cell[3] - '1' + 1);
    g.digit[n] = 0;
    // Cleared before the digits are added, so that laying a cell again replaces its candidates
    // instead of joining them.
    g.candidates[n] = 0;
    // Digit d is bit d, and bit 0 stays unused: "37" gives 8 + 128 = 136.
    for (char d : digits) g.candidates[n] |= std::uint16_t(1u << (d - '0'));
  }
  return g;
}

// Writes the removals in the notation of the trace command. Cell 18 with digit 7 becomes r2c9-7,
// as (18 - 1) / 9 + 1 is 2 and (18 - 1) % 9 + 1 is 9.
std::string removals(const AdvancedStep& step) {
  std::string out;
  for (const Candidate& r : step.removals) {
    out += (out.empty() ? "r" : " r") + std::to_string((r.n - 1) / 9 + 1) + 'c' +
           std::to_string((r.n - 1) % 9 + 1) + '-' + std::to_string(r.d);
  }
  return out;
}

// One technique on a small position, with the name, the proof and the removals it must report.
struct ChainCase {
  const char* what;
  Technique technique;
  Open open;
  std::string name, proof, removed;
  std::pair<std::string, std::string> near_miss;  // one cell laid otherwise: nothing follows
};

}  // namespace

TEST(AdvancedTierTest, ChainTechniquesRemoveWhatTheirChainProvesAndNothingOnANearMiss) {
  // In the first case row 1 has its 7s only in L1C2 and L1C8, and row 4 only in L4C2 and L4C9. The
  // two in column 2 cannot both be 7, so L1C8 or L4C9 is. L2C9 shares a box with the one and a
  // column with the other, and loses its 7; L3C7 sees only L1C8 and L8C9 only L4C9, so they keep
  // theirs. The near miss adds a 7 in L1C5: row 1 then has three places and the chain breaks.
  const std::vector<ChainCase> cases = {
      {"skyscraper on 7",
       X_Chain,
       {{"L1C2", "17"},
        {"L1C8", "27"},
        {"L4C2", "37"},
        {"L4C9", "47"},
        {"L2C9", "57"},
        {"L7C2", "67"},
        {"L3C7", "78"},
        {"L8C9", "17"}},
       "X_Chain",
       "L1C8 = L1C2 - L4C2 = L4C9",
       "r2c9-7",
       {"L1C5", "78"}},
      {"XY-chain of three cells",
       XY_Chain,
       {{"L1C1", "12"}, {"L1C5", "23"}, {"L5C5", "13"}, {"L5C1", "145"}},
       "XY_Chain",
       "(1)L1C1 = (2)L1C1 - (2)L1C5 = (3)L1C5 - (3)L5C5 = (1)L5C5",
       "r5c1-1",
       {"L5C5", "34"}},
      {"chain of conjugates and cells",
       AIC,
       {{"L1C1", "127"}, {"L1C3", "128"}, {"L4C1", "135"}, {"L4C3", "236"}, {"L1C2", "1249"}},
       "AIC",
       "(1)L1C1 = (1)L4C1 - (3)L4C1 = (3)L4C3 - (2)L4C3 = (2)L1C3",
       "r1c1-2 r1c3-1",
       {"L4C3", "26"}},
      {"chain through a group of a box",
       Grouped_AIC,
       {{"L1C1", "15"},
        {"L1C7", "25"},
        {"L1C8", "35"},
        {"L3C9", "45"},
        {"L7C9", "56"},
        {"L7C1", "57"},
        {"L5C1", "58"}},
       "Grouped_AIC",
       "(5)L1C1 = (5)L1C78 - (5)L3C9 = (5)L7C9",
       "r7c1-5",
       {"L7C9", "6"}},
      {"X-wing as a loop of four",
       X_Chain,
       {{"L1C2", "17"},
        {"L1C8", "27"},
        {"L5C2", "37"},
        {"L5C8", "47"},
        {"L7C2", "57"},
        {"L8C8", "67"}},
       "X_Cycle",
       "L1C2 = L1C8 - L5C8 = L5C2 - L1C2",
       "r7c2-7 r8c8-7",
       {"L5C5", "78"}},
      {"two sets sharing a restricted digit",
       ALS_XZ,
       {{"L1C1", "12"}, {"L5C1", "13"}, {"L5C2", "23"}, {"L1C2", "245"}},
       "ALS_XZ",
       "{L1C1} (12) - {L5C1 L5C2} (123), x = 1, z = 2",
       "r1c2-2",
       {"L5C1", "134"}},
  };
  for (const ChainCase& t : cases) {
    SCOPED_TRACE(t.what);
    AdvancedStep step;
    // The technique is called directly, so another one that would also find something here cannot
    // hide its result.
    ASSERT_TRUE(t.technique(laid(t.open), step));
    EXPECT_EQ(step.name, t.name);
    EXPECT_EQ(step.proof.at(0).text, t.proof);
    EXPECT_EQ(removals(step), t.removed);
    // The extra cell goes last, so it takes the place of a cell already laid or opens a new one.
    Open missed = t.open;
    missed.push_back(t.near_miss);
    AdvancedStep none;
    // The text after the check is built only when it fails, that is when a step was found; at(0)
    // is therefore not reached on the empty proof of a passing case.
    EXPECT_FALSE(t.technique(laid(missed), none)) << removals(none) << " " << none.proof.at(0).text;
  }
}

namespace {

// A game on a puzzle whose hints the player takes all: the chain gives up on the candidates the
// engine's store holds at the end.
class AdvancedRunTest : public EngineTest {
 protected:
  // Set before a puzzle is laid, so that each game of these tests starts in hint mode.
  AdvancedRunTest() { engine.hint_mode = true; }

  // Lays the puzzle afresh and returns why the hints ended. Afterwards the engine's store holds
  // the candidates of that point, which the tests below start from.
  HintEnd play(const std::string& puzzle) {
    lay_puzzle(puzzle);
    return game.play_hints();
  }
};

// Puzzles on which the chain gives up (hints taken until then): bank entries 30 and 32, and a
// puzzle made from entry 8's grid by taking clues away while its solution stays unique.
const std::string kBank30 =
    masked("001100000110010100010000100010011000000010000000110010001000010001010011000001100",
           "539426178246718359871593624192875436687234915453169287768341592324957861915682743");
// Must stand before kBank32, which is built from it: objects of one file are initialised from top
// to bottom.
const std::string kBank32Solution =
    "761259348283614795549738261315947682824361579697582134456193827932875416178426953";
// The ones of the mask keep the digits of the solution as clues: 100100001 over 761259348 leaves
// 7, 2 and 8 in columns 1, 4 and 9.
const std::string kBank32 =
    masked("100100001010011000000110010100000011101000101110000001010011000000110010100001001",
           kBank32Solution);
const std::string kBank40 =
    masked("000000011000000001001100100001100001010010100000001000001100000100010100110001000",
           "839465712146782953752391486391824675564173829287659341628537194913248567475916238");
const std::string kUnitForcing =
    ".6..95.1.95....8..7.1.3..5....3...8...7.....46...1......21..9.63.....14..9..6..3.";

}  // namespace

// Checks both the first step the whole tier chooses and what a given technique finds by itself. On
// kBank30 the two differ in name but remove the same 8 from r8c4.
TEST_F(AdvancedRunTest, EachTechniqueOnTheCandidatesWhereTheChainGivesUp) {
  // The puzzle is held by reference, which works because the cases name constants that outlive
  // them.
  struct Case {
    const std::string& puzzle;
    Technique technique;  // none: the tier's first step
    std::string name, removed;
  };
  const std::vector<Case> cases = {
      {kBank30, nullptr, "X_Chain", "r8c4-8"},
      {kBank32, nullptr, "XY_Chain", "r7c8-4"},
      {kUnitForcing, nullptr, "Unit_Forcing_Chain", "r2c3-4"},
      {kBank30, Forcing_Chain, "Unit_Forcing_Chain", "r8c4-8"},
      {kBank32, Forcing_Net, "Contradiction_Net", "r1c7-4"},
      {kUnitForcing, Forcing_Net, "Contradiction_Net", "r1c4-4"},
      {kBank40, nullptr, "Nested_Contradiction_Net", "r2c8-6"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // The puzzle is played again for each case, as the store is shared and the last case may have
    // used another puzzle. Any end but no_hint would mean that the candidates are not those of the
    // point where the chain stops.
    ASSERT_EQ(play(t.puzzle), HintEnd::no_hint);
    const AdvancedGrid g = AdvancedGrid::of(engine.candidate_store);
    AdvancedStep step;
    // With no technique named, the tier runs its own search and its first find counts.
    ASSERT_TRUE(t.technique ? t.technique(g, step) : find_advanced_step(g, step));
    EXPECT_EQ(step.name, t.name);
    EXPECT_EQ(removals(step), t.removed);
  }
}

// The searches test two chain ends by their shapes and share the grouped graph between
// techniques: both must agree with the graph built afresh.
TEST_F(AdvancedRunTest, LinkGraphsTellTheCandidatesTwoNodesFalsifyAndFollowTheGrid) {
  // The four grids are collected before any graph is built, so the graph can then be asked for one
  // after another and must change with the grid.
  std::vector<AdvancedGrid> grids;
  for (const std::string* puzzle : {&kBank30, &kBank32, &kBank40, &kUnitForcing}) {
    ASSERT_EQ(play(*puzzle), HintEnd::no_hint);
    grids.push_back(AdvancedGrid::of(engine.candidate_store));
  }
  for (const AdvancedGrid& g : grids) {
    const LinkGraph& graph = grouped_graph(g);
    ASSERT_EQ(graph.grid().candidates, g.candidates);
    // Goes through the pairs in both orders and a node with itself, so the shortcut must be
    // symmetric as well as right.
    for (int x = 0; x < graph.size(); ++x) {
      for (int y = 0; y < graph.size(); ++y) {
        // The quick test must say yes exactly when the two sets of falsified candidates have one
        // in common.
        ASSERT_EQ(graph.falsify_together(x, y), (graph.falsified(x) & graph.falsified(y)).any())
            << graph.name(x, true) << " " << graph.name(y, true);
      }
    }
  }
  // The graph last asked for was that of the fourth grid; going back to the first must not return
  // that one.
  EXPECT_EQ(grouped_graph(grids[0]).grid().candidates, grids[0].candidates);
  AdvancedGrid fewer = grids[0];
  // The search starts at 1 because cells are numbered from 1, and stops at the first cell that
  // still has candidates.
  const int n = int(std::find_if(fewer.candidates.begin() + 1, fewer.candidates.end(),
                                 [](std::uint16_t c) { return c != 0; }) -
                    fewer.candidates.begin());
  // Taking c & (c - 1) clears the lowest bit: 136, the candidates 3 and 7, becomes 128, the 7
  // alone. The digits of the grid are unchanged, so this one candidate must be enough to get a new
  // graph.
  fewer.candidates[std::size_t(n)] &= std::uint16_t(fewer.candidates[std::size_t(n)] - 1);
  EXPECT_EQ(grouped_graph(fewer).grid().candidates, fewer.candidates);
}

TEST_F(AdvancedRunTest, AdvancedRunGoesOnWhereTheChainGivesUpAndSolvesByLogic) {
  ASSERT_EQ(play(kBank32), HintEnd::no_hint);
  EXPECT_EQ(host.shown_messages.back().text, game.message_text(TextKey::no_more_hints));
  // The first run has shown the message that no hint is left; it is cleared so that the loop below
  // sees only those of the advanced run.
  host.clear();
  // The journal goes on growing across the two runs, so the search for the first advanced step
  // starts after the steps already there.
  const std::size_t earlier = game.journal().steps().size();
  // The same game continues from where it stopped; the puzzle is not laid again.
  EXPECT_EQ(game.play_hints(Tier::advanced), HintEnd::completed);
  EXPECT_EQ(game.grid(), kBank32Solution);
  for (const ShownMessage& m : host.shown_messages) {
    EXPECT_NE(m.text, game.message_text(TextKey::no_more_hints));
  }
  const auto advanced =
      std::find_if(game.journal().steps().begin() + long(earlier), game.journal().steps().end(),
                   [](const JournalStep& s) { return s.advanced; });
  ASSERT_NE(advanced, game.journal().steps().end());
  EXPECT_EQ(advanced->technique, "XY_Chain");
  EXPECT_EQ(journal_line(*advanced, game.messages(), game.language()),
            "XY-chain: (4)L1C8 = (5)L1C8 - (5)L9C8 = (9)L9C8 - (9)L9C7 = (7)L9C7 - (7)L9C2 = "
            "(2)L9C2 - (2)L7C1 = (4)L7C1; removes 4 from L7C8");
  // The cells painted for the step: L1C8 and L9C8 belong to the chain and share one value, while
  // L7C8, which loses its 4, has another. Their order in the list is left open.
  const std::vector<PaintedCell>& p = advanced->pattern;
  for (PaintedCell cell : {PaintedCell{1, 8, 4}, PaintedCell{9, 8, 4}, PaintedCell{7, 8, 3}}) {
    EXPECT_NE(std::find(p.begin(), p.end(), cell), p.end()) << cell.l << cell.c;
  }
  // The next run is the chain's alone again.
  EXPECT_EQ(play(kBank32), HintEnd::no_hint);
}

// Steps are made by hand, so the wording is checked without any search having to find them.
TEST(AdvancedJournalTest, LineReadsAsTheProofWithItsDigitAndWhatItRemovesOrPlaces) {
  // Only the candidates the steps touch are set: three in L3C4 and one in L7C2.
  CandidateStore before;
  for (int d : {1, 5, 7}) before(3, 4, d) = 1;
  before(7, 2, 7) = 1;
  struct Case {
    AdvancedStep step;
    std::vector<Candidate> gone;
    std::string fr, en;
  };
  // The digit is set for a chain on a single digit and makes the line read "on 7" after the name.
  AdvancedStep chain;
  chain.name = "X_Chain";
  chain.digit = 7;
  chain.proof.emplace_back("L1C2 = L1C8 - L4C8 = L4C2");
  // Both chains reach the same 5, one for each candidate of L1C1. The line tells the digit placed
  // and not the 1 and the 7 that leave the cell with it.
  AdvancedStep placing;
  placing.name = "Cell_Forcing_Net";
  placing.proof.emplace_back("L1C1=3 ⇒ L3C4=5");
  placing.proof.emplace_back("L1C1=4 ⇒ L3C4=5");
  placing.place = {cell_number(3, 4), 5};
  // The end of the proof is built from its fields: the kind of end, the unit and the digit. Unit
  // 13 must read as column 5 and d as the 1 that has no place left.
  AdvancedStep broken;
  broken.name = "Contradiction_Net";
  broken.proof.emplace_back("L7C2=7 ⇒ L5C5≠1");
  broken.proof.back().end = ProofLine::End::digit_without_place;
  broken.proof.back().unit = 13;
  broken.proof.back().d = 1;
  const std::vector<Case> cases = {
      {chain,
       {{cell_number(7, 2), 7}},
       "X-chain sur 7 : L1C2 = L1C8 - L4C8 = L4C2 ; retire 7 de L7C2",
       "X-chain on 7: L1C2 = L1C8 - L4C8 = L4C2; removes 7 from L7C2"},
      {placing,
       {{cell_number(3, 4), 1}, {cell_number(3, 4), 7}},
       "Réseau forcé de case : L1C1=3 ⇒ L3C4=5 | L1C1=4 ⇒ L3C4=5 ; place 5 en L3C4",
       "Cell forcing net: L1C1=3 ⇒ L3C4=5 | L1C1=4 ⇒ L3C4=5; places 5 in L3C4"},
      {broken,
       {{cell_number(7, 2), 7}},
       "Réseau de contradiction : L7C2=7 ⇒ L5C5≠1 ⇒ plus de place pour 1 en colonne 5 ; retire 7 "
       "de L7C2",
       "Contradiction net: L7C2=7 ⇒ L5C5≠1 ⇒ no place for 1 in column 5; removes 7 from L7C2"},
  };
  // One set of texts for each language, so both wordings are checked on the same step.
  Messages fr, en;
  fr.set_language(Language::fr);
  en.set_language(Language::en);
  for (const Case& t : cases) {
    // The steps carry no removals of their own here; the journal has to find them by comparing the
    // candidates before and after.
    CandidateStore after = before;
    for (const Candidate& g : t.gone) after(row_of(g.n), column_of(g.n), g.d) = 0;
    Journal journal;
    journal.add_advanced(t.step, {}, before, after);
    EXPECT_EQ(journal_line(journal.steps().back(), fr, Language::fr), t.fr);
    EXPECT_EQ(journal_line(journal.steps().back(), en, Language::en), t.en);
  }
}

// In the journal window each chain of the proof has a line of its own, and facts in brackets,
// found by a nested net, are explained under them.
TEST(AdvancedJournalTest, WindowTextPartsTheProofAndExplainsBrackets) {
  CandidateStore before;
  before(3, 4, 1) = before(3, 4, 5) = 1;
  // The two stores differ only in the 1 of L3C4, which is the single removal the text must tell.
  CandidateStore after = before;
  after(3, 4, 1) = 0;
  AdvancedStep net;
  net.name = "Nested_Cell_Forcing_Net";
  net.proof.emplace_back("L1C1=3 ⇒ [L2C2≠4] ⇒ L3C4≠1");
  net.proof.emplace_back("L1C1=4 ⇒ L3C4≠1");
  Journal journal;
  journal.add_advanced(net, {}, before, after);
  Messages en;
  en.set_language(Language::en);
  EXPECT_EQ(journal_text(journal.steps().back(), en, Language::en),
            "Nested cell forcing net:\nL1C1=3 ⇒ [L2C2≠4] ⇒ L3C4≠1\nL1C1=4 ⇒ L3C4≠1\n"
            "removes 1 from L3C4\n[…]: a fact found by a net inside the net");
  // One chain without brackets is left. The name still says nested, but the closing explanation
  // must go, so it depends on the brackets in the proof and not on the name.
  net.proof.pop_back();
  net.proof.back().text = "L1C1=3 ⇒ L3C4≠1";
  journal.add_advanced(net, {}, before, after);
  EXPECT_EQ(journal_text(journal.steps().back(), en, Language::en),
            "Nested cell forcing net:\nL1C1=3 ⇒ L3C4≠1\nremoves 1 from L3C4");
}
