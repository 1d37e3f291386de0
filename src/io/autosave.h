// The game in progress kept in the player's data folder: read back at start, written a moment
// after each move (several quick moves make one write) and at quit, always whole or not at all.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "game/resume.h"
#include "io/game_details.h"
#include "io/grid_file.h"

// The program's own data folder, and the file of it that holds `name`; the folder may not exist
// yet.
QString data_folder();
QString data_file(const QString& name);
QString autosave_path();

struct SavedRead {
  SavedGame state = SavedGame::none;
  GridRead read;
  GameDetails details;
};

// A file that is there but holds no game file's cells is damaged; a grid full without a repeat
// is finished.
SavedRead read_saved_game(const QString& path);

// Renames a damaged file beside itself with the date and time in its name, so that the next
// save does not overwrite it; returns the new name, or an empty text when it could not be moved.
QString set_aside(const QString& path);

class Autosaver : public QObject {
  Q_OBJECT

 public:
  // `image` gives the file's bytes when it is written; a write follows the last request by
  // `delay_ms`.
  Autosaver(QString path, std::function<QByteArray()> image, int delay_ms, QObject* parent);

  const QString& path() const { return path_; }
  void request();
  bool pending() const { return timer_.isActive(); }
  // Writes at once what was requested; true when nothing was pending or it was written.
  bool flush();
  void cancel() { timer_.stop(); }

 signals:
  void failed(const QString& why);

 private:
  bool write();

  QString path_;
  std::function<QByteArray()> image_;
  QTimer timer_;
};
