// One running program per data folder: a later start hands its file over; a lock left by a
// program that died is taken over; a holder that cannot be reached leaves the later start alone.
#include "io/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QTemporaryDir>
#include <future>

#include "window_fixture.h"

namespace {

// A later start runs in a thread of its own, as it would in a process of its own: it waits for
// the answer that the running program gives from this thread's event loop.
SingleInstance::Role later_start(const QString& folder, const QString& from, const QString& line) {
  std::future<SingleInstance::Role> role = std::async(std::launch::async, [&] {
    SingleInstance later(folder);
    return later.start(from, line);
  });
  while (role.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents();
  return role.get();
}

TEST(SingleInstanceTest, LaterStartHandsItsLineToTheRunningProgram) {
  QTemporaryDir dir;
  SingleInstance running(dir.filePath("data"));
  ASSERT_EQ(running.start("/home", ""), SingleInstance::Role::first);
  QStringList got;
  QObject::connect(&running, &SingleInstance::handed,
                   [&](const QString& from, const QString& line) { got << from << line; });
  EXPECT_EQ(later_start(dir.filePath("data"), "/work/grids", "\"a grid.sdk\""),
            SingleInstance::Role::handed_over);
  QCoreApplication::processEvents();
  EXPECT_EQ(got, QStringList({"/work/grids", "\"a grid.sdk\""}));
  EXPECT_EQ(later_start(dir.filePath("data"), "/", ""), SingleInstance::Role::handed_over);
  EXPECT_EQ(got.size(), 4);

  SingleInstance elsewhere(dir.filePath("other"));  // another data folder runs a program of its own
  EXPECT_EQ(elsewhere.start("/", ""), SingleInstance::Role::first);
}

// The lock of a program killed with -9 names a process that is gone: it is taken over.
TEST(SingleInstanceTest, LockOfAProgramThatDiedIsTakenOver) {
  QTemporaryDir dir;
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  QFile lock(dir.filePath("sudoku.lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(child) + '\n' + QCoreApplication::applicationName().toUtf8() +
             '\n' + QHostInfo::localHostName().toUtf8() + '\n');
  lock.close();
  SingleInstance program(dir.path());
  EXPECT_EQ(program.start("/", ""), SingleInstance::Role::first);
}

// A lock held by a program that does not answer: the later start plays alone.
TEST(SingleInstanceTest, HolderThatCannotBeReachedLeavesTheLaterStartAlone) {
  QTemporaryDir dir;
  QLockFile held(dir.filePath("sudoku.lock"));
  ASSERT_TRUE(held.tryLock(0));
  EXPECT_EQ(later_start(dir.path(), "/", "grid.sdk"), SingleInstance::Role::alone);
}

// The running window opens a handed file, relative to the later start's folder, as a move that
// Undo takes back.
TEST_F(WindowTest, HandedFileIsOpenedAsAnUndoableMove) {
  QTemporaryDir dir;
  const QString puzzle =
      "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3";
  QFile file(dir.filePath("handed grid.sdk"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(puzzle.toLatin1());
  file.close();
  const std::string before = w.game().grid();
  const int moves = int(w.game().history().size());
  w.take_handed(dir.path(), "\"handed grid.sdk\"");
  EXPECT_EQ(QString::fromStdString(w.game().grid()), puzzle);
  ASSERT_EQ(int(w.game().history().size()), moves + 1);
  w.controls().undo_action->trigger();
  EXPECT_EQ(w.game().grid(), before);
  w.take_handed(dir.path(), "");  // nothing named: the window only comes to the front
  EXPECT_EQ(w.game().grid(), before);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
