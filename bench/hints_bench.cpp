// The hint engine on the puzzle bank: whole hint sequences by level, a single hint run on the
// hardest puzzles, each technique of the chain alone, the strong-link table, and the advanced
// tier.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/advanced_tier.h"
#include "engine/chain_use.h"
#include "engine/hint_engine.h"
#include "generator/bank.h"
#include "solver/solver.h"

namespace {

std::string bank_puzzle(const BankEntry& e) {
  std::string p(81, '.');
  for (std::size_t i = 0; i < 81; ++i) {
    if (e.mask[i] == '1') p[i] = e.solution[i];
  }
  return p;
}

// An engine playing as sudoku-cli plays: every single offered is taken, or with `to_hints` No,
// the first one ends the play.  Each finding is handed to `found` when one is given.
struct Player {
  HintEngine engine;
  bool take_singles = true;
  Tier tier = Tier::chain;
  std::function<void(const Finding&)> found;

  Player() { engine.hint_mode = true; }

  HintEnd play(const std::string& puzzle) {
    engine.keep_findings = bool(found);
    const HintRun* run = &engine.next_hint(cells_of(puzzle), tier);
    for (;; run = &engine.next_hint_after_single(tier)) {
      if (found)
        for (const Finding& f : run->findings) found(f);
      if (run->end != HintEnd::single || !take_singles) return run->end;
    }
  }
};

// Every hint answered Yes, on the 8 puzzles of one level (0 to 4).
void BM_HintSequence(benchmark::State& state) {
  const int level = int(state.range(0));
  std::vector<std::string> puzzles;
  for (int i = 0; i < 8; ++i)
    puzzles.push_back(bank_puzzle(puzzle_bank[std::size_t(8 * level + i)]));
  Player player;
  for (auto _ : state) {
    for (const std::string& p : puzzles) benchmark::DoNotOptimize(player.play(p));
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_HintSequence)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// One hint, answered No, on each puzzle of the hardest level (bank entries 33 to 40): what the
// player waits for after a click.
void BM_OneHintHardest(benchmark::State& state) {
  const std::string puzzle = bank_puzzle(puzzle_bank[std::size_t(state.range(0) - 1)]);
  Player player;
  player.take_singles = false;
  for (auto _ : state) benchmark::DoNotOptimize(player.play(puzzle));
}
BENCHMARK(BM_OneHintHardest)->DenseRange(33, 40)->Unit(benchmark::kMicrosecond);

// For each technique, a store on which it fires (the first one met playing the bank) and one on
// which it fails (a store on which a later technique of the chain fired).
struct States {
  std::map<std::string_view, CandidateStore> fires;
  std::vector<std::pair<std::string_view, CandidateStore>> in_order;
};

const States& bank_states() {
  static const States states = [] {
    States s;
    Player player;
    player.engine.hint_mode = false;
    player.found = [&](const Finding& f) {
      s.fires.emplace(f.technique, f.before);
      s.in_order.emplace_back(f.technique, f.before);
    };
    for (const BankEntry& e : puzzle_bank) player.play(bank_puzzle(e));
    return s;
  }();
  return states;
}

const CandidateStore* failing_state(int position) {
  for (const auto& [name, store] : bank_states().in_order) {
    if (chain_position(name) > position) return &store;
  }
  return nullptr;
}

void run_technique(benchmark::State& state, int position, const CandidateStore* store) {
  if (store == nullptr) {
    state.SkipWithError("no such state in the bank");
    return;
  }
  HintEngine engine;
  const auto routine = techniques[std::size_t(position)].routine;
  for (auto _ : state) {
    engine.candidate_store = *store;
    benchmark::DoNotOptimize((engine.*routine)());
  }
}

void BM_TechniqueFires(benchmark::State& state) {
  const int position = int(state.range(0));
  const auto& fires = bank_states().fires;
  const auto it = fires.find(techniques[std::size_t(position)].name);
  state.SetLabel(std::string(techniques[std::size_t(position)].name));
  run_technique(state, position, it == fires.end() ? nullptr : &it->second);
}
BENCHMARK(BM_TechniqueFires)->DenseRange(0, 19);

void BM_TechniqueFails(benchmark::State& state) {
  const int position = int(state.range(0));
  state.SetLabel(std::string(techniques[std::size_t(position)].name));
  run_technique(state, position, failing_state(position));
}
BENCHMARK(BM_TechniqueFails)->DenseRange(0, 18);

// The table on the store of the last technique that fired playing the bank.
void BM_BuildStrongLinks(benchmark::State& state) {
  HintEngine engine;
  engine.candidate_store = bank_states().in_order.back().second;
  for (auto _ : state) benchmark::DoNotOptimize(engine.build_strong_links());
}
BENCHMARK(BM_BuildStrongLinks);

}  // namespace

// Every hint answered Yes, with the advanced tier where the chain gives up, on the 8 puzzles of
// the hardest level.
void BM_AdvancedHintSequence(benchmark::State& state) {
  Player player;
  player.tier = Tier::advanced;
  for (auto _ : state) {
    for (std::size_t i = 32; i < 40; ++i)
      benchmark::DoNotOptimize(player.play(bank_puzzle(puzzle_bank[i])));
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_AdvancedHintSequence)->Unit(benchmark::kMillisecond);

// The tier's first step on the store where the chain gives up, on bank entries 30 and 32.
void BM_AdvancedStep(benchmark::State& state) {
  Player player;
  player.play(bank_puzzle(puzzle_bank[std::size_t(state.range(0) - 1)]));
  const AdvancedGrid grid = AdvancedGrid::of(player.engine.candidate_store);
  for (auto _ : state) {
    AdvancedStep step;
    benchmark::DoNotOptimize(find_advanced_step(grid, step));
  }
}
BENCHMARK(BM_AdvancedStep)->Arg(30)->Arg(32)->Unit(benchmark::kMicrosecond);
