// The keys of the texts the program shows in the player's language, for the modules that name a
// text without holding the table (game/messages.h).
#pragma once

// The table's slots by what they say; the numbers are the slots' places in the table, where 21
// and 24..30 stay empty.
enum class TextKey {
  new_puzzle = 0,
  clear_grid = 1,
  load_puzzle = 2,
  save_puzzle = 3,
  solve_puzzle = 4,
  print_puzzle = 5,
  information = 6,
  help_button = 7,
  quit = 8,
  show_wrong_values = 9,
  protect_grid = 10,
  verification = 11,
  quit_question = 12,
  impossible = 13,
  completed = 14,
  credit = 15,
  level_newbie = 16,  // the five level names follow one another
  level_easy = 17,
  show_candidates = 22,
  solver_stopped = 23,
  author = 31,
  no_more_hints = 32,
  naked_single = 33,
  hidden_single = 34,
  // The program's own texts; %1 and %2 stand for what the text is completed with.
  all_right = 35,
  help_not_opened,  // %1 the help document
  help_file_name,   // the help document's file name
  source_file,      // %1 the path
  source_dropped_text,
  source_clipboard,
  cannot_read,            // %1 the source, %2 why
  no_grid,                // %1 the source
  not_a_grid,             // %1 the source, %2 why
  cannot_open,            // %1 the source, %2 why
  file_too_large,         // %1 the source, %2 its size, %3 the most of a file that is read
  size_mib,               // %1 a number of mebibytes
  decimal_separator,      // the decimal separator
  character_on_line,      // %1 the character, %2 its line
  group_on_line,          // %1 the group, %2 its line
  cells_past_81,          // %1 the line
  cells_missing,          // %1 the number of cells
  state_line_unreadable,  // %1 the line
  state_line_count,       // %1 their number
  state_line_disagrees,   // %1 the line, %2 the row, %3 the column
  disk_is_full,
  does_not_exist,
  not_a_regular_file,
  cannot_save,           // %1 the path, %2 why
  collection_one,        // %1 the number of puzzles, 1
  collection_several,    // %1 the number of puzzles
  collection_bad_line,   // %1 the line that holds no puzzle
  collection_bad_lines,  // %1 the number of lines that hold no puzzle, %2 the first
  collection_which,
  header_separator,  // between a header line's name and what it says
  header_author,     // the names of the header lines #A #D #C #B #S #L #U
  header_description,
  header_comment,
  header_date,
  header_source,
  header_level,
  header_address,
  solver_not_started,         // %1 the solver program
  solver_stopped_abnormally,  // %1 the solver program
  solver_unusable,            // %1 the solver program
  exchange_failed,
  no_printer_installed,
  printer_error,
  menu_copy_picture,  // the playing grid as a picture
  menu_copy_double_picture,
  menu_save_picture,
  menu_save_double_picture,
  menu_print_new_puzzles,
  how_many_new,            // %1 the level
  picture_not_saved,       // %1 the path, %2 why
  walkthrough_export,      // the journal window's button
  walkthrough_impossible,  // the puzzle has no solution
  walkthrough_not_saved,   // %1 the path, %2 why
  document_not_drawn,      // why a document could not be saved
  walkthrough_title,       // the walkthrough's pages
  techniques_needed,
  singles_only,
  hints_stop_no_technique,
  hints_stop_no_candidate,
  solution_title,
  several_solutions,
  step_again,               // before a step found again
  puzzle_number,            // %1 its number
  puzzle_without_solution,  // after its number
  booklet_title,            // a booklet's title
  menu_undo,
  menu_redo,
  menu_copy,
  menu_paste,
  menu_select_all,
  menu_clear_marks,
  menu_clear_all_marks,
  menu_fill_marks,
  menu_auto_clean_marks,
  move_separator,  // between Undo or Redo and the move it names
  journal_title,
  no_solution_digits,  // followed by the digits to blame
  digit_in,            // between a digit and its cell
  entry_breaks_every_solution,
  contradiction,     // %1 the cell
  journal_name_end,  // after a technique's name
  journal_removes,
  journal_from,
  journal_accepted,
  journal_declined,
  journal_on,            // between an advanced technique's name and its digit
  journal_places,        // before the digit an advanced step places
  journal_no_candidate,  // %1 the cell a proof empties
  journal_no_place,      // %1 the digit a proof leaves without a place, before its unit
  journal_row,           // the three kinds of unit follow one another
  journal_column,
  journal_box,
  // What a screen reader hears of a cell: "Row 3, column 4: 5, clue".
  speech_row,
  speech_column,
  speech_colon,
  speech_clue,
  speech_wrong,
  speech_empty,
  speech_marks,
  // The digit pad.
  pad_digit_left,      // %1 the digit, %2 how many are left to place
  pad_digit_complete,  // %1 the digit
  pad_clear,
  pad_marks,
  pad_pause,
  pad_resume,
  // The record of finished games.
  records_title,
  records_games,
  records_best,
  records_median,
  records_without_hints,
  records_with_hints,
  // The kept game, the clock and the highlights.
  game_resumed,
  game_set_aside,  // %1 the file it was renamed to
  game_not_set_aside,
  game_not_saved,       // %1 why
  records_set_aside,    // %1 why it cannot be read, %2 the file it was renamed to
  records_left_alone,   // %1 why it cannot be read
  records_not_written,  // %1 why
  larger_than,          // %1 a size: why a file cannot be read
  settings_unreadable,  // %1 the settings file, %2 why it cannot be read
  settings_not_written,
  other_window_open,  // a second window, which keeps no game in progress
  pause_veil,
  menu_records,
  menu_pause,
  menu_light_units,
  menu_light_digit,
  menu_frame_faults,
  menu_show_time,
  time_tooltip,
  completed_in,        // %1 the time, after the completion message
  hint_button_name,    // the hint button's accessible name
  journal_again,       // before a step found again
  give_nudge,          // the graduated hint's command
  practice,            // the practice menu
  pattern_in_row,      // %1 a row: where a step's pattern lies
  pattern_in_column,   // %1 a column
  pattern_in_box,      // %1 a box
  pattern_in_rows,     // %1 a list of rows
  pattern_in_columns,  // %1 a list of columns
  pattern_in_boxes,    // %1 a list of boxes
  list_and,            // before the last item of a list
  nudge_naked_single,
  nudge_hidden_single,
  offer_advanced,           // after the chain gives up: go on with the advanced techniques?
  hints_several_solutions,  // before the first hint on a grid with more than one solution
  picture_filter,           // the file types of a saved picture, as a file dialog's filter
  pdf_filter,               // the file type of a PDF document
  reason_no_space,          // the system's reasons a file could not be read or written
  reason_not_found,
  reason_permission,
  reason_read_only,
  reason_not_a_directory,
  reason_is_a_directory,
  clues_several_solutions,  // the clues have several solutions: no puzzle
  clues_no_solution,        // the clues have no solution
  speech_candidates,        // what a screen reader says before a cell's candidates
  playing_grid_name,        // the grids' accessible names
  candidate_grid_name,
  own_puzzle_no_solution,        // a puzzle of the player's own: its digits have no solution
  own_puzzle_one_solution,       // one
  own_puzzle_several_solutions,  // several
  menu_compose,                  // the command that starts a puzzle of the player's own
  play_composed_action,          // the command that makes it the game
  journal_nested,                // after an advanced step's proof that holds facts in brackets
  text_count                     // not a text: how many there are; new keys go above
};
