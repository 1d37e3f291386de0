/*
 * Makes the child lead a new process group before its program runs, notes its pid once it has
 * started, and kills the whole group on destruction.
 */
#include "io/process_group.h"

#include <signal.h>
#include <unistd.h>

#include <QProcess>

ProcessGroup::ProcessGroup(QProcess& process) {
  process.setChildProcessModifier([] { ::setpgid(0, 0); });
  started_ = QObject::connect(&process, &QProcess::started,
                              [this, &process] { leader_ = pid_t(process.processId()); });
}

ProcessGroup::~ProcessGroup() {
  QObject::disconnect(started_);
  kill();
}

void ProcessGroup::kill() {
  // A negative pid addresses the group. Zero means the child never started, and kill(0) would
  // strike the caller's own group.
  if (leader_ > 0) ::kill(-leader_, SIGKILL);
}
