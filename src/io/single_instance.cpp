#include "io/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int kWaitMs = 3000;
constexpr qint64 kMaxMessage = 1 << 16;  // two paths and more

// The listening socket, one per data folder, in the user's own runtime folder (no other user can
// put a socket of that name there first, as one could in the shared temporary folder).
QString server_name(const QString& folder) {
  const QByteArray hash =
      QCryptographicHash::hash(QDir(folder).absolutePath().toUtf8(), QCryptographicHash::Sha256);
  const QString name =
      QStringLiteral("quenbrel-sudoku-") + QString::fromLatin1(hash.toHex().left(24));
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

// A message is the folder and the line, each ended by a line end; the answer is one byte.
QByteArray message(const QString& from_folder, const QString& line) {
  QString flat = line;
  flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return (from_folder + QLatin1Char('\n') + flat + QLatin1Char('\n')).toUtf8();
}

bool hand_over(const QString& name, const QByteArray& text) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(text);
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  while (socket.bytesAvailable() < 1) {
    if (!socket.waitForReadyRead(kWaitMs)) return false;
  }
  return socket.read(1) == "1";
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder),
      lock_(QDir(folder).filePath(QStringLiteral("sudoku.lock"))) {
  lock_.setStaleLockTime(0);  // held as long as its program runs: only a dead one's is stale
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::take_connection);
}

// A lock that cannot be made (a folder that cannot be written) is no other program's: the
// saves will tell their own failure.
SingleInstance::Role SingleInstance::start(const QString& from_folder, const QString& line) {
  QDir().mkpath(folder_);
  const QString name = server_name(folder_);
  if (lock_.tryLock(0)) {
    QLocalServer::removeServer(name);  // left by a program that died
    server_.listen(name);
    return Role::first;
  }
  if (lock_.error() != QLockFile::LockFailedError) return Role::first;
  return hand_over(name, message(from_folder, line)) ? Role::handed_over : Role::alone;
}

void SingleInstance::take_connection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      const QList<QByteArray> parts = socket->peek(socket->bytesAvailable()).split('\n');
      if (parts.size() < 3 && socket->bytesAvailable() > kMaxMessage) socket->abort();
      if (parts.size() < 3) return;  // not all of it yet
      socket->readAll();
      socket->write("1");
      socket->disconnectFromServer();
      emit handed(QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]));
    });
  }
}
