// A quit asked while the start-up runs (a box open over it) ends the program at the first
// signal.
#include "ui/start_up.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "io/quit_signals.h"

namespace {

TEST(StartUpTest, OneSignalDuringAStartUpBoxEndsTheProgram) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    QuitSignals quit_signals;
    QObject::connect(&quit_signals, &QuitSignals::received, [] { QCoreApplication::exit(0); });
    bool went_on = false;
    // Should the quit be lost, the loop would run on: this ends it with another code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    const int code = run_after_start_up([&] {
      QEventLoop box;  // as a message box of the start-up runs one
      QTimer::singleShot(0, [signal] { ::kill(::getpid(), signal); });
      box.exec();
      went_on = true;
      guard.start(10000);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(went_on);
  }
}

}  // namespace
