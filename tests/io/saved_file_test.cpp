/*
 * Exercises replacing a file as a whole: after a success the new bytes are there under the old
 * mode, and after a failure the old bytes are still in place with no leftover beside them. The
 * failures come from a size limit, a full disk, a folder without write permission and targets that
 * are no regular file. Success is an empty string; a failure returns its reason and can also set a
 * SaveFault.
 */
#include "io/saved_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../write_failures.h"

namespace {

const QByteArray kOld = "old contents\r\n";
const QByteArray kNew = QByteArray(180, '5');

// A file that cannot be opened gives a text equal to neither kOld nor kNew, so a comparison fails
// rather than meeting an empty array.
QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Masks off the file type, leaving permission and special bits; 0 when stat fails.
mode_t mode_of(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void write_old(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kOld);
}

// The old file and nothing else is left in the folder, and the failure is told.
void expect_old_file_kept(const QString& path, const QString& why) {
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(read(path), kOld);
  const QStringList left =
      QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  // A leftover would be named after the target plus a dot, as in grid.sdk.x; the bare name
  // grid.sdk does not contain that.
  EXPECT_FALSE(left.join(' ').contains(QFileInfo(path).fileName() + '.'))
      << left.join(' ').toStdString();
}

}  // namespace

TEST(SavedFileTest, WritesOrReplacesTheWholeFileAndKeepsItsMode) {
  QTemporaryDir dir;
  const QString path = dir.filePath("grid.sdk");
  EXPECT_EQ(save_whole_file(path, kNew), QString());
  EXPECT_EQ(read(path), kNew);
  std::vector<mode_t> modes = {0640, 0604, 0600};
  if (geteuid() == 0) modes.push_back(0444);  // only root may replace a read-only file
  for (mode_t mode : modes) {
    // The old contents go in while the file still has the previous round's mode, which lets the
    // owner write; 0444 therefore comes last.
    write_old(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    EXPECT_EQ(save_whole_file(path, kNew), QString()) << std::oct << mode;
    EXPECT_EQ(read(path), kNew);
    EXPECT_EQ(mode_of(path), mode) << std::oct << mode;
  }
}

TEST(SavedFileTest, FailedWriteKeepsTheOldFile_FileSizeLimit) {
  QTemporaryDir dir;
  const QString path = dir.filePath("grid.sdk");
  write_old(path);
  QString why;
  {
    // The block ends the limit's lifetime before the checks read the folder.
    const FileSizeLimit limit(16);
    why = save_whole_file(path, kNew);
  }
  expect_old_file_kept(path, why);
}

// A disk with no room at all, or with room for part of the file only, is told as full.
TEST(SavedFileTest, FailedWriteKeepsTheOldFile_FullDisk) {
  // The 20000 bytes saved below fit neither in no room nor in 8192 bytes.
  for (std::size_t room : {0, 8 << 10}) {
    QTemporaryDir dir;
    const FullDisk disk(dir.path().toStdString(), "grid.sdk", kOld.toStdString(), room);
    if (!disk.why_not.empty()) GTEST_SKIP() << disk.why_not;
    const QString path = dir.filePath("grid.sdk");
    SaveFault fault = SaveFault::none;
    expect_old_file_kept(path, save_whole_file(path, QByteArray(20000, '5'), &fault));
    EXPECT_EQ(fault, SaveFault::disk_full) << room;
  }
}

TEST(SavedFileTest, UnwritableFolderOrMissingFolderKeepsEverything) {
  QTemporaryDir dir;
  EXPECT_FALSE(save_whole_file(dir.filePath("no/such/folder/grid.sdk"), kNew).isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath("no")));
  const QString path = dir.filePath("grid.sdk");
  write_old(path);
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (geteuid() != 0) expect_old_file_kept(path, save_whole_file(path, kNew));  // root may write
  // Write permission comes back so that QTemporaryDir can delete the folder's contents.
  QFile::setPermissions(dir.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Only a regular file is replaced: a FIFO, a folder, a socket or a device under the name is
// refused and stays what it was; a link to a regular file is written through.
TEST(SavedFileTest, RefusesToReplaceWhatIsNoRegularFile_WritesThroughALink) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo"), folder = dir.filePath("folder");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString& path : {fifo, folder, QStringLiteral("/dev/null")}) {
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    SaveFault fault = SaveFault::none;
    EXPECT_EQ(save_whole_file(path, kNew, &fault), "not a regular file") << path.toStdString();
    EXPECT_EQ(fault, SaveFault::not_regular);
    // An unchanged inode shows that the object itself survived, not a new one under its name.
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << path.toStdString();
    EXPECT_EQ(after.st_ino, before.st_ino) << path.toStdString();
  }
  const QString target = dir.filePath("target.sdk"), link = dir.filePath("link.sdk");
  write_old(target);
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(save_whole_file(link, kNew), QString());
  EXPECT_EQ(read(target), kNew);
  // Renaming a new file over the link would have turned it into a regular file.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
}
