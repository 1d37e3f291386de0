// The signals that end a program from outside (a logout's SIGHUP, a `kill`'s SIGTERM, Ctrl+C's
// SIGINT), turned into a Qt signal on the event loop, where the program can end whatever it
// started and quit as its own quit command does.
#pragma once

#include <signal.h>

#include <QObject>
#include <iterator>

class QSocketNotifier;

class QuitSignals : public QObject {
  Q_OBJECT

 public:
  // Takes the signals over until destroyed; the handlers found before come back then.  One
  // instance at a time: a signal handler has nothing but a global to reach it by.
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 signals:
  void received(int signal);

 private:
  void drain();

  static constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction before_[std::size(kSignals)] = {};
};
