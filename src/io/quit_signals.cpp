/*
 * Carries a signal from its handler to the event loop through a pipe: the handler writes the
 * signal's number as one byte, the notifier wakes the loop, and `drain` emits a Qt signal for each
 * byte read.
 */
#include "io/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace {

// The write end of the pipe, for the handler: only async-signal-safe calls may run in it.
volatile sig_atomic_t signal_pipe = -1;

void on_signal(int signal) {
  // The write may change errno under the code that was interrupted.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  if (signal_pipe >= 0) (void)!::write(signal_pipe, &number, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  // Neither end blocks: a full pipe cannot hang the handler, and `drain` stops at an empty one.
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Set before the handlers are installed, so that the first signal already finds the pipe.
  signal_pipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::drain);
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    ::sigaction(kSignals[i], &action, &before_[i]);
}

QuitSignals::~QuitSignals() {
  // No notifier means the pipe failed and no handler was replaced.
  if (notifier_ == nullptr) return;
  // The old handlers return before the pipe closes, so that no signal writes to a closed
  // descriptor.
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    ::sigaction(kSignals[i], &before_[i], nullptr);
  signal_pipe = -1;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void QuitSignals::drain() {
  unsigned char number = 0;
  while (::read(pipe_[0], &number, 1) == 1) emit received(number);
}
