// Hints and their journal: the runs played one after another on a grid that still has a
// completion, the single offered beside its cell, how a run ended, and the journal's window.
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <thread>

#include "solver/solver.h"
#include "ui/main_window.h"

namespace {

// The first empty cell left without a candidate, as the driver's contradiction test finds it.
std::optional<CellPos> cell_without_candidates(const CandidateStore& store) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (store(l, c, count_plane) == 0 && store(l, c, digit_plane) == 0)
        return CellPos{l - 1, c - 1};
    }
  }
  return std::nullopt;
}

}  // namespace

// Each run is one move: the formatting of a single declined stays out of the history, an
// accepted single is a step of its own.  Once the player asked for the advanced tier, the runs
// that follow use it; on a grid with several solutions it is not offered.
void MainWindow::give_hint() {
  if (solving_) return;
  game_.reset_nudge();
  game_.engine().hint_mode = true;
  const bool several = count_solutions(game_.digits()).count > 1;
  if (several) tell_several_solutions();
  Tier tier = Tier::chain;
  bool completed = false;  // by the single last accepted, which said so
  for (;;) {
    if (!completed) {
      const GridCheck check = check_completion(game_);
      if (check.verdict != Completion::possible) {
        tell_no_completion(check);
        return;
      }
    }
    game_.begin_move();
    const HintRun* run = run_off_thread(tier);
    if (run == nullptr) {
      game_.end_move();
      return;
    }
    game_.show_run(*run);
    if (completed) {
      game_.end_move();
      return;
    }
    const Reply answer = game_.tell_end(*run);
    if (run->end == HintEnd::no_hint && tier == Tier::chain && !several && propose_advanced()) {
      game_.end_move();
      tier = Tier::advanced;
      continue;
    }
    if (run->end != HintEnd::single || answer != Reply::yes) {
      game_.end_move();
      if (is_contradiction(run->end)) tell_contradiction();
      return;
    }
    const Singleton single = run->single;
    const CellPos cell{single.l - 1, single.c - 1};
    game_.accept_hint(cell, single.k);
    game_.end_move(hint_label(single.k, cell));
    completed = game_.completed();
  }
}

// Null when the run was stopped.
const HintRun* MainWindow::run_off_thread(Tier tier) {
  HintEngine& engine = game_.engine();
  const Cells grid = game_.digits();
  engine.stop = &hint_stop_;
  const HintRun* run = nullptr;
  wait_for([&] { run = &engine.next_hint(grid, tier); });
  engine.stop = nullptr;
  return run->end == HintEnd::stopped ? nullptr : run;
}

// The engine works on a thread of its own while the window goes on drawing and hears Escape and
// the quit signals; it looks busy only after a moment, so that a quick hint does not flicker.
// False when Escape or a quit signal asked the work to stop.
bool MainWindow::wait_for(const std::function<void()>& work) {
  hint_stop_ = false;
  solving_ = true;
  QEventLoop wait;
  const QMetaObject::Connection quitting =
      connect(this, &MainWindow::quit_confirmed, &wait, [this, &wait] {
        hint_stop_ = true;
        wait.quit();
      });
  QTimer busy;
  busy.setSingleShot(true);
  connect(&busy, &QTimer::timeout, this, &MainWindow::enter_passive_state);
  busy.start(250);
  std::thread worker([&] {
    work();
    QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
  });
  waiting_for_hint_ = true;
  wait.exec();
  waiting_for_hint_ = false;
  worker.join();
  disconnect(quitting);
  if (!busy.isActive()) leave_passive_state();
  busy.stop();
  solving_ = false;
  return !hint_stop_;
}

// Once for each puzzle laid, at its first hint.
void MainWindow::tell_several_solutions() {
  if (several_told_ == game_.journal().restarts()) return;
  several_told_ = game_.journal().restarts();
  message(messages()[TextKey::hints_several_solutions], MessageIcon::exclamation,
          MessageButtons::ok);
}

// Asked once the chain has given up and said so.
bool MainWindow::propose_advanced() {
  return dialogs_.message(qtext(messages()[TextKey::offer_advanced]), program_title,
                          MessageIcon::question, MessageButtons::yes_no) == Reply::yes;
}

// The engine has made the single's cell current; the box leaves it in sight.
Reply MainWindow::offer_single(const Singleton& single, std::string_view text) {
  const CellPos x{single.l - 1, single.c - 1};
  return dialogs_.message_clear_of(qtext(text), program_title, MessageIcon::none,
                                   MessageButtons::yes_no, hint_keep_clear(x));
}

// The hinted cell, and the highlights of the candidate grid while it is shown.
QList<QRect> MainWindow::hint_keep_clear(CellPos hinted) const {
  QList<QRect> areas{playing_view->screen_rect(hinted.row, hinted.col)};
  if (!game_.show_candidates()) return areas;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const int code = game_.highlight(row, col);
      if (code == code_magenta || code == code_light_green || code == code_yellow)
        areas.append(candidate_view->screen_rect(row, col));
    }
  }
  return areas;
}

// The digits to blame turn red, the first of them becomes the current cell, and the box leaves
// them in sight.
void MainWindow::tell_no_completion(const GridCheck& check) {
  QList<QRect> blamed_cells;
  for (CellPos x : check.wrong) blamed_cells.append(playing_view->screen_rect(x.row, x.col));
  game_.mark_wrong(check.wrong);
  const bool blamed =
      check.verdict == Completion::wrong_entries || check.verdict == Completion::entry_breaks_all;
  dialogs_.message_clear_of(qtext(no_completion_text(check, game_)), program_title,
                            blamed ? MessageIcon::exclamation : MessageIcon::critical,
                            MessageButtons::ok, blamed_cells);
}

void MainWindow::tell_contradiction() {
  const std::optional<CellPos> empty = cell_without_candidates(game_.engine().candidate_store);
  if (!empty) return;
  game_.select(*empty, *empty);
  draw_selection();
  message(contradiction_text(*empty, messages()), MessageIcon::exclamation, MessageButtons::ok);
}

// Each press checks the grid as the hint button does; a grid with no single ahead is told how
// its hint run ends, by that run.
void MainWindow::nudge() {
  if (solving_ || !game_.hints_possible()) return;
  const GridCheck check = check_completion(game_);
  if (check.verdict != Completion::possible) {
    tell_no_completion(check);
    return;
  }
  const std::string grid = game_.grid();
  std::optional<NudgePlan> plan;
  if (game_.nudge().needs_plan(grid)) {
    const std::vector<JournalStep> shown = game_.nudge().plan().steps;
    if (!wait_for([&] { plan = plan_nudge(grid, shown, &hint_stop_); })) return;
  }
  switch (game_.give_nudge(std::move(plan))) {
    case NudgeLevel::none:
      give_hint();
      break;
    case NudgeLevel::where:
      message(game_.nudge().text(messages(), language()), MessageIcon::none, MessageButtons::ok);
      break;
    case NudgeLevel::pattern:
      break;
    case NudgeLevel::removals:
      if (!game_.show_candidates()) {
        candidates_box->setChecked(true);  // which draws the grid anew
        game_.show_step(*game_.nudge().step());
      }
      break;
    case NudgeLevel::single: {
      const Singleton single = *game_.nudge().single();
      const CellPos x{single.l - 1, single.c - 1};
      const Reply answer =
          dialogs_.message_clear_of(qtext(single_text(single, messages())), program_title,
                                    MessageIcon::none, MessageButtons::yes_no, hint_keep_clear(x));
      game_.log_nudge(answer == Reply::yes);
      if (answer == Reply::yes) game_.accept_hint(x, single.k);
      break;
    }
  }
}

void MainWindow::refresh_journal(unsigned changes) {
  if (!journal_) return;
  journal_->setWindowTitle(qtext(messages()[TextKey::journal_title]));
  journal_->show_texts();
  journal_->model()->follow_journal();
  if (changes & change_language) journal_->model()->follow_language();
}

// The journal opens beside the window the first time, and stays where the player puts it.
void MainWindow::show_journal() {
  if (!journal_) {
    journal_ = new JournalWindow(game_, this);
    connect(journal_, &JournalWindow::step_chosen, this, &MainWindow::show_journal_step);
    connect(journal_, &JournalWindow::nudge_asked, this, &MainWindow::nudge);
    connect(journal_, &JournalWindow::export_asked, this, &MainWindow::export_walkthrough);
    refresh_journal(change_language);
    // Placed by its frame, its title bar counted as the window's own.
    if (const QScreen* s = screen()) {
      const QRect frame = frameGeometry();
      const QSize decoration = frame.size() - size();
      const QSize wanted = journal_->sizeHint().expandedTo(journal_->size()) + decoration;
      journal_->move(place_clear_of(wanted, s->availableGeometry(), frame, {frame}));
    }
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

// The step's highlights stay until the next change of the game redraws the candidate grid.
void MainWindow::show_journal_step(int index) {
  const auto& steps = game_.journal().steps();
  if (index < 0 || std::size_t(index) >= steps.size()) return;
  const JournalStep& step = steps[std::size_t(index)];
  if (step.kind != JournalStep::Kind::technique) return;
  if (!game_.show_candidates()) candidates_box->setChecked(true);
  game_.show_step(step);
}
