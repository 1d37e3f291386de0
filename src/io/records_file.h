// The record of finished games in the player's data folder.  It is only ever added to, one line
// per game, so that two programs finishing games at once both keep theirs, and a record that
// cannot be read is never written over.
#pragma once

#include <QString>

#include "game/records.h"
#include "io/regular_file.h"

QString records_path();
// The most of the file that is read, and so the most it grows to.
constexpr std::size_t records_max_bytes = std::size_t(1) << 22;

struct RecordsRead {
  enum class State {
    read,        // the games it holds (none for a missing file)
    set_aside,   // unreadable, renamed to `aside`: a new record starts
    left_alone,  // unreadable and left under its name: nothing is recorded this run
  };
  GameRecords records;
  State state = State::read;
  QString aside;
  FileProblem problem = FileProblem::none;  // why it could not be read
  QString why;                              // the same in English
};

// A regular file that cannot be read (too large, an I/O error) is set aside as a damaged saved
// game is; anything else under the name (a folder, a FIFO), or a file that could not be moved,
// is left alone.
RecordsRead load_records(const QString& path);

// Adds the game at the end of the file, made when missing: an empty text when written, else why
// not, and then the file is as it was.  A file that would grow past what load_records reads is
// not added to.
QString append_record(const QString& path, const FinishedGame& game);
