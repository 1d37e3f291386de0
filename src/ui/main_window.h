// The main window: the toolbar of picture buttons, the options, the level list, the playing grid
// and the candidate grid beside it.  It owns the game model, draws it, plays its hint runs, and
// turns keys, clicks and commands into changes of it.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/hint_engine.h"
#include "game/clock.h"
#include "game/game_model.h"
#include "game/grid_check.h"
#include "game/preferences.h"
#include "game/records.h"
#include "generator/puzzle_dealer.h"
#include "io/autosave.h"
#include "io/external_solver.h"
#include "io/grid_drawing.h"
#include "io/printing.h"
#include "ui/about.h"
#include "ui/dialogs.h"
#include "ui/digit_pad.h"
#include "ui/grid_view.h"
#include "ui/journal.h"
#include "ui/records_window.h"

struct GridRead;
class QAction;
class QCheckBox;
class QMenu;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QKeyEvent;
class QMimeData;
class QLabel;
class QPushButton;
class QSessionManager;
class QToolButton;

// The zoom at which a layout of that size fits the room, never below a quarter.
double zoom_to_fit(QSize layout, QSize room);

inline QString qtext(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

class MainWindow : public QWidget, public GameHost, public GameObserver {
  Q_OBJECT

 public:
  MainWindow(Dialogs& dialogs, Clipboard& clipboard, RandomSource& random, Printer& printer,
             Desktop& desktop, QWidget* parent = nullptr);

  // The window's controls as its tests reach them; nothing else outside the window does.
  struct Controls {
    QToolButton *new_button, *clear_button, *open_button, *save_button, *solve_button,
        *wrong_values_button, *hint_button, *print_button, *about_button, *help_button,
        *quit_button;
    QComboBox* level_list;
    QLabel* clue_count_label;
    QCheckBox *verify_box, *protect_box, *candidates_box;
    GridView *playing_view, *candidate_view;
    QAction *undo_action, *redo_action;
    QMenu* grid_menu;
    QAction *copy_action, *paste_action, *select_all_action, *clear_marks_action,
        *clear_all_marks_action, *fill_marks_action, *auto_clean_action, *journal_action,
        *nudge_action;
    QMenu* practice_menu;
    QMenu* rating_menu;
    QAction *copy_picture_action, *copy_double_picture_action, *save_picture_action,
        *save_double_picture_action, *print_new_action, *compose_action, *play_composed_action;
    QPushButton* play_button;
    QWidget *playing_frame, *candidate_frame;
    QLabel *credit_label, *rating_label;
    DigitPad* pad;
    QLabel *clock_label, *note, *pause_veil;
    QAction *pause_action, *records_action, *light_units_action, *light_digit_action,
        *frame_faults_action, *time_action;
  };
  Controls controls() const;

  // The program's name and version: the window's own title, and every message box's.
  const QString& title() const { return program_title; }
  // The solves' hooks: Escape asks a solve to stop; the Load command's solve learns the
  // solution and shows nothing.
  bool stop_asked = false;
  bool hidden_solve = false;  // the Load command's solve: learn the solution, show nothing
  // Called each time a solve lets the window handle pending events, which it does at least every
  // `events_interval` of search and every few milliseconds while the external solver runs.
  std::function<void()> while_solving;
  std::chrono::steady_clock::duration events_interval = std::chrono::milliseconds(2);

  // The game shown.  The texts below are views of it.
  GameModel& game() { return game_; }
  const GameModel& game() const { return game_; }
  Language language() const { return game_.language(); }
  QString grid_string() const;  // the cells' digits, a blank for an empty cell
  QString solution_digits() const { return qtext(game_.solution_digits()); }

  HintEngine& engine() { return game_.engine(); }
  const Messages& messages() const { return game_.messages(); }
  // The layout's width and height in twips, the window's frame included, whatever its zoom.
  int width_twips() const { return width_twips_; }
  int height_twips() const;
  // How many times its own size the layout is drawn: the window can be resized, and opens at a
  // size that fits its screen.
  double zoom() const { return zoom_; }
  QSize layout_size() const;  // in pixels at a zoom of 1, without the window's frame

  void set_language(const QString& code);
  void handle_key(int key);  // a Qt key code
  void hide_puzzle_commands();
  void new_puzzle();

  void show_wrong_values();

  // Commands and quitting.
  void clear_grid();
  void give_hint();

  // The hint journal (F3): shown beside the window; choosing a technique's line shows that step
  // again in the candidate grid, which opens if hidden.
  void show_journal();
  JournalWindow* existing_journal() const { return journal_; }  // null until first shown
  void show_journal_step(int index);
  // The graduated hint (F5, or the journal's button): one more part of the hint's next step.
  void nudge();
  void level_chosen(int index);
  void ask_to_quit();
  void confirm_close(int unload_mode, bool& cancel);  // 0 close box, 3 session end

  // The playing grid as drawn on screen, its marks included, at `ratio` times the screen's
  // resolution; copied to the clipboard, or saved as PNG or SVG.
  QImage grid_picture(qreal ratio) const;
  void save_picture(qreal ratio);
  // The player's own puzzle: the grid emptied to type it in, then played as the game.
  void compose();
  void play_composed();
  AboutWindow& about_window();                            // created hidden when absent
  AboutWindow* existing_about() const { return about_; }  // null while it is absent

  // Grid files.  A file or pasted text that holds no grid is reported and changes nothing.
  // save_grid writes a game file for a name ending in .sdx, else an .sdk grid.
  void save_puzzle();
  bool save_grid(const QString& path);
  void open_puzzle();
  bool open_path(QString path);
  // The name is relative to `folder` when one is given, else to the current folder.
  void open_command_line(const QString& line, const QString& folder = {});
  bool paste_grid();  // Ctrl+V
  // A file or a text dropped on the window, as a move.
  bool take_drop(const QMimeData& data);

  // What the game asks of its window, and what it tells it.
  void focus_playing_grid() override;
  Reply message(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
  Reply offer_single(const Singleton& single, std::string_view text) override;
  void game_changed(unsigned changes) override;
  std::string completion_note() override;

 signals:
  void quit_confirmed();  // the player confirmed quitting: the program ends at once

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;        // a minimised window stops the clock
  void resizeEvent(QResizeEvent* event) override;  // the layout follows at the zoom that fits
  void closeEvent(QCloseEvent* event) override;    // the close box, or the system
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Commands and steps of the window, reached through its controls.
  void set_up();
  void show_puzzle_commands();
  void show_candidate_grid(bool shown);
  bool playing_view_key(QKeyEvent* event);  // true when the key was handled here
  void switch_verification(bool on);
  void switch_protection(bool on);
  void check_entries();
  // A puzzle that needs the technique (by its name in the chain), laid as New lays one.
  void practise(std::string_view technique);
  void print_puzzle();
  void print_grid();
  void copy_picture(qreal ratio);
  // Asks how many, then prints that many new puzzles of the level on one page.
  void print_new_puzzles();
  // The whole solve of the puzzle by hints as a PDF, in the window's language.
  void export_walkthrough();
  void show_about();
  void show_help();
  // Writes a file the player named, whole or not at all: empty when saved, else why not.
  QString save_file(const QString& path, const QByteArray& bytes);
  QString program_folder() const;
  void solve_grid();
  Preferences preferences() const;

  void build_controls();
  void build_toolbar();
  std::array<QToolButton**, 11> toolbar();  // its buttons, left to right
  void build_options();
  void build_grids();
  void build_frames();
  // The layout, in main_window_layout.cpp.
  int pixels(double twips) const;                               // at the window's zoom
  QRect place(int left, int top, int width, int height) const;  // twips, in the window
  QFont zoomed_arial(double points) const;
  bool two_grids() const;
  int two_grid_width() const;  // twips
  QSize grid_size() const;     // a grid's pixels at a zoom of 1: pictures and printing use it
  void lay_out();
  void lay_out_grids();
  void lay_out_aids();
  void set_width_twips(int twips);
  void show_at_zoom(double zoom);
  void fit_to_screen();
  QSize frame_size() const;  // what the window system adds around the window
  void place_frame(QWidget* frame, const GridView* grid);
  double zoom_ = 1;
  double chosen_zoom_ = 1;  // the player's, by resizing the window
  QPoint origin_;           // where the layout's top left corner stands in the window
  void show_clue_count();
  void show_rating();
  void connect_controls();
  void copy_rows();
  void select_all();
  Reply quit_question();
  void commit_data(QSessionManager& manager);
  void normal_pointer();
  void build_actions();
  void translate_actions();
  void build_practice_menu();
  void build_rating_menu();
  void translate_rating_menu();
  void new_puzzle_by_rating(int lo, int hi);  // tenths
  void build_paper_actions();
  void translate_paper_actions();
  void build_compose();
  void translate_compose();
  void show_composing();
  std::string current_puzzle() const;
  // The playing grid as the screen shows it, marks and conflict frames included, without the
  // tints that follow the current cell.
  GridDrawing shown_grid() const;
  void show_grid_menu();
  void forget_history();  // the game's and the undo stack's
  void show_history_labels();
  void take_selection();
  void draw_selection();
  void translate_qt_texts(bool french);
  std::optional<GridRead> read_grid_file(const QString& path);
  std::optional<GridRead> pick_puzzle(const GridRead& read);
  bool paste_text(const QString& text, bool dropped);
  void lay_grid(const GridRead& read, const std::string& caption, const MoveLabel& label);
  void show_header_lines();
  void message_box(const QString& text, MessageIcon icon);

  // Hints.  The window plays the hint runs one after another: each starts only on a grid that
  // still has a completion, and the single the player accepts is placed between two runs.
  QList<QRect> hint_keep_clear(CellPos hinted) const;
  bool propose_advanced();
  const HintRun* run_off_thread(Tier tier);
  bool wait_for(const std::function<void()>& work);
  void tell_several_solutions();
  void tell_no_completion(const GridCheck& check);
  void tell_contradiction();
  void refresh_journal(unsigned changes);
  QPointer<JournalWindow> journal_;

  Dialogs& dialogs_;
  Clipboard& clipboard_;
  QString last_file_name_;  // the file dialogs offer the name chosen last
  QTranslator qt_fr_;
  Printer& printer_;
  Desktop& desktop_;
  QPointer<AboutWindow> about_;
  RandomSource& random_;
  PuzzleDealer dealer_;
  GameModel game_;
  GridModel* playing_model_;
  GridModel* candidate_model_;
  bool drawing_ = false;  // the selection is being drawn from the game, not chosen by the player
  int width_twips_ = 10035;
  const QEvent* last_key_event_ = nullptr;
  QObject* last_key_receiver_ = nullptr;

  // Solving.
 public:
  // The folder where the external solver is looked for; by default the program's own folder.
  void set_program_folder(const QString& folder) { program_folder_ = folder; }
  void solve_puzzle();

 private:
  void solve_externally(const QString& program);
  void handle_events_while_solving();
  void enter_passive_state();
  void leave_passive_state();
  void show_solution(const Cells& asked, const Cells& solved_grid);
  QString bridge_failure_text(ExternalSolver::Outcome outcome, const QString& program) const;
  QString program_folder_;
  bool solving_ = false;  // a solve or a hint run under way: the window waits for its end
  std::atomic<bool> hint_stop_{false};
  bool waiting_for_hint_ = false;
  std::size_t several_told_ = std::size_t(-1);  // the journal's start when it was said

  // The session: the choices kept between runs, the game kept in the data folder and resumed at
  // start, the clock and its pause, the record of finished games, the pad.  Without a session
  // the window keeps nothing between runs.
 public:
  // No autosave: another window keeps the game in progress, this one keeps none and says so.
  struct SessionFiles {
    QString autosave, records;
  };
  // Reads the choices, then opens the file named, the saved game or a new puzzle; the game is
  // kept from then on.  `force_new`: a new puzzle even when a game was left unfinished.
  void start_session(PreferenceStore& store, const SessionFiles& files, bool force_new,
                     const QString& named_file);
  void save_session();
  // A later start's command line, handed over: its file is opened as Load opens one (a move that
  // Undo takes back), and the window comes to the front.
  void take_handed(const QString& folder, const QString& line);
  const GameClock& clock() const { return game_.clock(); }
  bool paused() const;
  void set_paused(bool on);
  void show_records();
  RecordsWindow* existing_records() const { return records_window_; }
  const GameRecords& records() const { return records_; }
  void pad_digit(int digit);

 private:
  void build_aids();
  void translate_aids();
  void show_time();
  void new_game_started();
  void follow_game(unsigned changes);
  GameDetails game_details() const;
  QByteArray game_image() const;
  void show_level(int level);
  void apply_preferences(const Preferences& p);
  void keep_place_on_screen();
  void resume_game(const SavedRead& saved);
  QString read_records(const QString& path);
  QString read_choices(PreferenceStore& store);
  void watch_choices();
  void keep_choices();
  PreferenceStore* preferences_ = nullptr;
  Preferences kept_choices_;
  QTimer choices_timer_;  // a change of the choices is written a moment later
  std::unique_ptr<Autosaver> autosaver_;
  QString records_path_;
  bool recording_ = false;  // the record could be read: games are added to it
  GameRecords records_;
  QPointer<RecordsWindow> records_window_;
  QTimer clock_tick_;

  QString program_title;
  int cell_twips = 780;  // twips

  // The controls.
  QToolButton* new_button;
  QToolButton* clear_button;
  QToolButton* open_button;
  QToolButton* save_button;
  QToolButton* solve_button;
  QToolButton* wrong_values_button;
  QToolButton* hint_button;
  QToolButton* print_button;
  QToolButton* about_button;
  QToolButton* help_button;
  QToolButton* quit_button;
  QComboBox* level_list;
  QLabel* clue_count_label;
  QCheckBox* verify_box;
  QCheckBox* protect_box;
  QCheckBox* candidates_box;
  GridView* playing_view;
  GridView* candidate_view;
  QAction* undo_action;  // undo
  QAction* redo_action;  // redo
  QMenu* grid_menu;      // the playing grid's context menu
  QAction* copy_action;
  QAction* paste_action;
  QAction* select_all_action;
  QAction* clear_marks_action;  // of the selected cells
  QAction* clear_all_marks_action;
  QAction* fill_marks_action;    // with the candidates of the grid
  QAction* auto_clean_action;    // a placed digit takes its mark from the cells it sees
  QAction* journal_action;       // the hint log, F3
  QAction* nudge_action;         // the nudge, F5
  QMenu* practice_menu;          // a puzzle to practise each technique of the chain
  QMenu* rating_menu;            // a new puzzle of a band of the difficulty scale
  QAction* copy_picture_action;  // the playing grid as a picture, at the screen's resolution
                                 // or twice it
  QAction* copy_double_picture_action;
  QAction* save_picture_action;
  QAction* save_double_picture_action;
  QAction* print_new_action;      // new puzzles of the level, several on a page
  QAction* compose_action;        // a puzzle of the player's own, typed in
  QAction* play_composed_action;  // which then becomes the game
  QPushButton* play_button;       // the same, beside the rating line while it is typed
  QWidget* playing_frame;
  QWidget* candidate_frame;
  QLabel* credit_label;
  QLabel* rating_label;  // the puzzle's rating, under the credit line
  DigitPad* pad;
  QLabel* clock_label;  // the time spent on the grid
  QLabel* note;         // what the window has to say: a game resumed, a saved game set aside
  QLabel* pause_veil;
  QAction* pause_action;
  QAction* records_action;
  QAction* light_units_action;
  QAction* light_digit_action;
  QAction* frame_faults_action;
  QAction* time_action;
};
