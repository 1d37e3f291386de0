// The hint engine: the candidate store built from the playing grid, the unit procedures over
// rows, columns and boxes, the hint driver with its chain of techniques, and the singles.
//
//   Cells (l, c) and cell numbers n as drawn in core/cells.h.
//
//   possibles(l, c, p):  p 1..9   1 while digit p is still a candidate of the cell
//                        p 10     digit_plane: the digit placed in the cell, 0 when empty
//                        p 11     count_plane: the candidate count, recomputed only by
//                        refresh_candidates
#pragma once

#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells.h"
#include "engine/advanced_step.h"
#include "engine/candidate_store.h"
#include "engine/digit_sets.h"
#include "engine/hint_run.h"
#include "engine/pattern_recorder.h"
#include "engine/refreshed_store.h"

struct TechniqueInfo;

class HintEngine {
 public:
  CandidateStore candidate_store;
  bool hint_mode = false;
  // Each run keeps its findings (for the journal and the trace), at the cost of two stores each.
  bool keep_findings = false;
  // Polled between passes and by the advanced tier's searches: a run asked to stop ends stopped,
  // as soon as it can.  It may be set from another thread.
  const std::atomic<bool>* stop = nullptr;
  std::array<std::int16_t, 82> colours{};  // indexed by cell number 1..81; 0, 1 or -1

  // Planes k 1..10 of 81 rows i of 81 entries j: the links of one cell on one digit lie together.
  // The build keeps the links as sets of cells: the table is laid from them when asked for, and
  // once handed out it is what the sets are read back from.
  std::uint8_t& strong_link_flag(int i, int j, int k) {
    assert(i >= 1 && i <= 81 && j >= 1 && j <= 81 && k >= 1 && k <= 10);
    if (!link_table_laid_) lay_link_table();
    link_sets_current_ = false;
    return strong_link_table_[link_index(i, j, k)];
  }
  // links[i]: the cells j with strong_link_flag(i, j, k) = 1, for cells i 1..81; links[0]: the
  // cells i whose links[i] is not empty.
  using DigitLinks = std::array<CellSet, 82>;
  const DigitLinks& strong_links(int k);

  // Counting and lookup over the store.
  int digit_count_in_row(int k, int l) const;
  int digit_count_in_column(int k, int c) const;
  int digit_count_in_box(int k, int b) const;
  int digit_count_in_box_row(int k, int b, int l) const;
  int digit_count_in_box_column(int k, int b, int c) const;
  int candidate_count_in_row(int l) const;
  int candidate_count_in_column(int c) const;
  int candidate_count_in_box(int b) const;
  int candidate_count_in_cell(int l, int c) const;
  int nth_candidate(int l, int c, int n) const;
  static bool see_each_other(int l1, int c1, int l2, int c2);
  int column_of_digit_in_row(int l, int k) const;
  int row_of_digit_in_column(int c, int k) const;
  int row_of_digit_in_box(int b, int k) const;
  int column_of_digit_in_box(int b, int k) const;
  void clear_column_outside_box(int k, int c, int b);
  void empty_the_cell(int l, int c);

  // Candidate setup and refresh.
  void init_candidates(const Cells& grid);
  void clear_candidate_grid_store();
  void refresh_candidates();

  // The candidate flags of the store as it stands, as masks.
  const CandidateMasks& candidate_masks();

  // The driver: a hint run on the grid given, or on the grid of the last run with the single it
  // ended in placed.  The advanced tier goes on wherever the chain gives up.  The run is kept
  // until the next one.
  const HintRun& next_hint(const Cells& grid, Tier tier = Tier::chain);
  const HintRun& next_hint_after_single(Tier tier = Tier::chain);
  // What the grids show as the engine stands: the last run's display, or what a technique called
  // alone painted since the last run or clear_display().
  const RunDisplay& display() const { return run_.display; }
  void clear_display() { run_.display.clear(); }
  bool grid_complete();
  bool contradiction();

  // Singles: the only findings the player sees.
  bool naked_single();
  bool hidden_single();
  void show_naked_single(int l, int c, int k);
  void show_hidden_single(int l, int c, int k);
  // The single the last run ended in, as the player was offered it.
  const Singleton& single() const { return run_.single; }

  // The candidate grid and the highlights.
  void trace_candidates();
  void colour_cell(int l, int c, int code);
  void clear_colours();

  // The chain, positions 1 to 20.
  bool pointing_row();
  bool pointing_column();
  bool claiming_row();
  bool claiming_column();
  bool naked_pair();
  bool hidden_pair();
  bool naked_triple();
  bool hidden_triple();
  bool unique_rectangle();
  bool naked_quad();
  bool x_wing();
  bool hidden_quad();
  bool swordfish();
  bool jellyfish();
  bool xy_wing();
  bool xyz_wing();
  bool finned_x_wing();
  bool build_strong_links();
  bool w_wing();
  bool simple_colouring();

  // Locked candidates.  By box 1..9 and the box's three lines of one kind (rows or columns) in
  // order: the digits the line alone holds inside the box and also holds outside it (pointing),
  // and those it holds only inside the box while the box holds them off the line (claiming).
  struct LockedDigits {
    std::array<std::array<unsigned, 3>, 10> pointing{}, claiming{};
  };
  void clear_row_outside_box(int k, int l, int b);
  void clear_box_outside_row(int k, int b, int l);
  void clear_box_outside_column(int k, int b, int c);

  // Naked and hidden subsets: a unit of unites as their searches read it, in walk order: each
  // cell's candidate flags as a mask and its count (plane 11), and for each digit the unit's
  // cells holding it (bit i: cell i of the walk).
  struct UnitCandidates {
    std::array<unsigned, 9> digits{};
    std::array<int, 9> counts{};
    std::array<unsigned, 10> places{};   // by digit 1..9
    std::array<unsigned, 5> in_cells{};  // [c]: the digits lying in exactly c cells, c 0..4
    std::array<unsigned, 5> counted{};   // [c]: the cells counting c candidates, c 0..4
  };

  // Unique rectangles.
  enum class Corner { r1c1, r1c2, r2c1, r2c2 };
  struct Rectangle {
    int r1, r2, c1, c2;        // r1 < r2, c1 < c2
    int a, b;                  // the two digits of the pattern, a < b
    std::array<int, 4> count;  // plane 11 of each corner, by Corner
  };
  struct Carriers {
    std::array<Corner, 3> corners;  // the corners holding an extra digit besides a and b
    int count;                      // 2 or 3
  };
  bool eliminate_shared_extra(const Rectangle& r, const Carriers& carriers);

  // X-wing, swordfish, jellyfish, finned X-wing.
  void eliminate_swordfish_rows(int d, int l1, int c1, int l2, int c2, int l3, int c3);
  void eliminate_swordfish_columns(int d, int l1, int c1, int l2, int c2, int l3, int c3);
  void eliminate_jellyfish_rows(int d, int l1, int c1, int l2, int c2, int l3, int c3, int l4,
                                int c4);
  void eliminate_jellyfish_columns(int d, int l1, int c1, int l2, int c2, int l3, int c3, int l4,
                                   int c4);
  void eliminate_finned_rows(int d, int l1, int c1, int l2, int c2, int lt, int ct);
  void eliminate_finned_columns(int d, int l1, int c1, int l2, int c2, int lt, int ct);

  // XY-wing, XYZ-wing, W-wing, simple colouring.
  void colour_from(int a, int k);
  void reset_colours();
  bool trap_colours(int k);
  bool wrap_colours(int k);
  void show_colours();

  // One technique of the chain called as a run calls it: true when it removed candidates (the
  // link build never counts), its finding then the last of the run's.
  bool run_technique(const TechniqueInfo& t);
  const HintRun& last_run() const { return run_; }

 private:
  // The procedures of a pass on the masks of the store as it stands, fetched once.
  bool complete_grid(const CandidateMasks& masks);
  bool contradictory_grid(const CandidateMasks& masks);
  void draw_candidates(const CandidateMasks& masks);
  void clear_highlights(const CandidateMasks& masks);
  bool find_naked_single(const CandidateMasks& masks);
  bool find_hidden_single(const CandidateMasks& masks);
  // The locked digits of each band of boxes, kept under the stamps of its lines then.
  struct KeptLocks {
    std::array<std::uint64_t, 10> stamp{};  // by line 1..9
    LockedDigits digits;
  };
  std::array<KeptLocks, 2> locks_{};  // rows, columns
  const LockedDigits& locked_digits(bool rows);

  enum class Pass { again, ended };
  const HintRun& run_passes(Tier tier);
  Pass run_pass(Tier tier);
  Pass end_run(HintEnd end);
  bool run_chain();
  bool run_advanced();
  void show_single(int l, int c, int k, TextKey message);
  void paint_cell(int n, int code);
  void add_finding(std::string_view technique, const CandidateStore& before);

  HintRun run_;
  PatternRecorder recorder_;
  std::array<std::uint8_t, 81 * 81 * 10> strong_link_table_{};
  static int link_index(int i, int j, int k) { return ((k - 1) * 81 + i - 1) * 81 + j - 1; }
  std::array<DigitLinks, 11> link_sets_{};  // by digit 1..10
  bool link_table_laid_ = true, link_sets_current_ = true;
  void lay_link_table();
  void read_link_table();
  void link(int k, int i, int j);

  // Naked and hidden subsets.  Digit sets are masks of bits 1..9.  first_subset tries the sets of
  // n digits in order on each unit in search order; where the test holds on the unit's cells it
  // acts, and an action that removed something ends the search.  The match gives, on a unit's
  // view, every set of n digits the test holds for (bit i: set i of the list).
  // The action is given the unit as its match read it, which is the store as it stands.
  using SubsetMatch = SetBits (*)(const UnitCandidates& unit, int n);
  using SubsetAction = bool (HintEngine::*)(std::size_t u, const UnitCandidates& unit, unsigned set,
                                            int n);
  // The match last found on each unit, under the unit's stamp then: a unit unchanged since
  // gives the same match.
  // Within a run, where the store's planes are 0 or 1, attempts that removed nothing on a unit of
  // an idle store remove nothing again while the unit keeps its stamp: what they painted (their
  // cells, and the last made current) is kept, to be painted again instead.
  struct SubsetMemo {
    std::array<std::uint64_t, 27> stamp{};
    std::array<SetBits, 27> found{};
    std::array<std::uint64_t, 27> fruitless{};
    std::array<CellSet, 27> painted{};
    std::array<int, 27> current{};
  };
  bool in_run_ = false;
  CellSet attempts_painted_;
  int attempts_current_ = 0;
  void paint_fruitless_again(const SubsetMemo& memo, std::size_t u, int n);
  void paint_pattern(const CellSet& painted, int current);
  std::array<SubsetMemo, 3> naked_memo_{}, hidden_memo_{};
  // Each unit as last read, under its stamp then, for all the searches.
  std::array<std::uint64_t, 27> unit_stamps_{};
  std::array<UnitCandidates, 27> units_{};
  const UnitCandidates& unit_candidates(const CandidateMasks& masks, std::size_t u) {
    if (unit_stamps_[u] != masks.unit_stamp(u)) read_unit(masks, u);
    return units_[u];
  }
  void read_unit(const CandidateMasks& masks, std::size_t u);
  bool first_subset(int n, SubsetMatch match, const SubsetAction& act, SubsetMemo& memo);
  // An attempt that changed nothing skips the refresh and the recount while they would change
  // nothing either: a refresh leaves the store so, and a search starts by asking.
  bool refresh_is_idle() const;
  bool refresh_idle_ = false;

  // The store as the last refresh left it: a refresh reworks only the cells changed since, while
  // no placed digit has changed.  A run's first refresh gives the one kept with the laid store,
  // used where it lies until the run changes it.
  RefreshedStore refreshed_;
  bool refreshed_is_basic_ = false;
  const RefreshedStore& refreshed() const {
    return refreshed_is_basic_ ? basic_.refreshed : refreshed_;
  }
  // What the store equalled when it last forgot its writes: the store as laid, or as refreshed.
  enum class Sync { none, laid, refreshed };
  Sync sync_ = Sync::none;
  void forget_writes(Sync now);
  CellSet maybe_changed_since(Sync earlier) const;
  CandidateMasks masks_;  // of a store changed since the last refresh
  // The store init_candidates last laid, and what a refresh makes of it, kept up to date as digits
  // are placed from one run to the next: a new run starts from a copy.
  struct Basic {
    CandidateStore laid;
    std::array<std::uint8_t, 81> digits{};  // plane 10 of laid
    bool known_laid = false;
    RefreshedStore refreshed;
  };
  Basic basic_;
  void lay_placed_single(CellCoord x, int k);
  void start_from_basic_refresh(CellSet changed);
  // The store as the kept refresh left it, with no write since.
  bool store_is_basic_refresh() const;
  // Whether the display's store is the kept refresh's, as it stands.
  bool display_is_basic_ = false;
  void lay_again(int l, int c, int d);
  CellSet place_in_basic(int l, int c, int d);
  // The cells changed since the last refresh; none when a placed digit changed or no refresh is
  // known, and the store must be read whole.
  struct Changes {
    bool whole = true;
    std::array<std::uint8_t, 81> cells;
    int size = 0;
  };
  Changes changes_since_refresh() const;
  void refresh_cell(const PlacedDigits& placed, int l, int c);
  void refresh_laid_cell(const PlacedDigits& placed, int l, int c);
  bool cell_is_refreshed(const PlacedDigits& placed, int l, int c) const;
  int candidate_total(const std::array<CellCoord, 9>& unit) const;
  bool naked_subset(int n);
  bool hidden_subset(int n);
  bool clear_naked_pair(std::size_t u, const UnitCandidates& unit, unsigned pair, int n);
  bool clear_naked_subset(std::size_t u, const UnitCandidates& unit, unsigned set, int n);
  bool strip_hidden_subset(std::size_t u, const UnitCandidates& unit, unsigned set, int n);
  bool fruitless_on_idle_store() const { return refresh_idle_ && !recorder_.on(); }
  unsigned held_in(std::size_t u, unsigned cells, unsigned digits) const;
  void paint_unit_pattern(std::size_t u, unsigned cells);

  // X-wing, swordfish, jellyfish, finned X-wing.  A fish on digit d has `size` base lines
  // (rows when base_rows, else columns) and as many cover lines; l and c hold its rows and its
  // columns, whichever kind is the base, in the order its procedures take them.
  struct Fish {
    int d = 0;
    bool base_rows = true;
    int size = 0;  // 0: no pattern
    std::array<int, 4> l{}, c{};

    static Fish of(int d, bool base_rows, int size, const std::array<int, 4>& base,
                   const std::array<int, 4>& cover) {
      return base_rows ? Fish{d, true, size, base, cover} : Fish{d, false, size, cover, base};
    }
    const std::array<int, 4>& base() const { return base_rows ? l : c; }
    const std::array<int, 4>& cover() const { return base_rows ? c : l; }
  };
  // The cell where base line `base` crosses cover line `cover`.
  static CellCoord crossing(bool base_rows, int base, int cover) {
    return base_rows ? CellCoord{std::uint8_t(base), std::uint8_t(cover)}
                     : CellCoord{std::uint8_t(cover), std::uint8_t(base)};
  }
  static unsigned digit_mask(const CandidateMasks& masks, int d, bool base_rows, int line) {
    return base_rows ? masks.row(d, line) : masks.column(d, line);
  }
  static Fish find_fish(const CandidateMasks& masks, int d, bool base_rows, int size,
                        int min_cells);
  bool fish_of_size(int size);
  // The digit's stamp when each search last found nothing on it, by search, base kind (rows,
  // columns) and digit: a digit that lies in the same cells since gives nothing again.
  enum FishSearch : std::size_t {
    x_wing_search,
    swordfish_search,
    jellyfish_search,
    finned_search
  };
  std::array<std::array<std::array<std::uint64_t, 10>, 2>, 4> fish_missed_{};
  // Runs search, true when it acted, unless that digit is known to give nothing.
  template <typename Search>
  bool fish_search(FishSearch s, const CandidateMasks& masks, int d, bool base_rows,
                   Search search) {
    std::uint64_t& missed = fish_missed_[s][base_rows ? 0 : 1][std::size_t(d)];
    const std::uint64_t stamp = masks.digit_stamp(d);
    if (missed == stamp) return false;
    if (search()) return true;
    missed = stamp;
    return false;
  }
  void eliminate_fish(const Fish& fish);
  bool find_finned_x_wing(const CandidateMasks& masks, int d, bool base_rows);
  void eliminate_finned(const Fish& fish, int lt, int ct);
};
