// One running program per data folder, as desktop programs do: the first start holds a lock in
// the folder (a lock left by a program that died is taken over) and listens for later starts;
// a later start hands what its command line names, or nothing, to it and ends, so that two
// windows never write the same game in progress.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    first,        // the lock is this program's: it keeps the game in progress
    handed_over,  // the running program took the command line: this one ends
    alone,        // another program holds the lock but could not be reached
  };

  explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
  // Takes the lock, else hands the running program `line` (the command line's file, maybe
  // empty) with the folder it is relative to.
  Role start(const QString& from_folder, const QString& line);

 signals:
  // A later start's command line and its folder.
  void handed(const QString& from_folder, const QString& line);

 private:
  void take_connection();

  QString folder_;
  QLockFile lock_;
  QLocalServer server_;
};
