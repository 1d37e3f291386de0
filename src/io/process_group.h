// A child process in a process group of its own, so that whatever it starts in turn ends with
// it: a solver that leaves a helper running in the background must not outlive its solve.
#pragma once

#include <sys/types.h>

#include <QMetaObject>

class QProcess;

class ProcessGroup {
 public:
  // To be made before `process` starts: the child then leads a new group.
  explicit ProcessGroup(QProcess& process);
  // Ends the group, whatever path the caller leaves by.
  ~ProcessGroup();
  ProcessGroup(const ProcessGroup&) = delete;
  ProcessGroup& operator=(const ProcessGroup&) = delete;

  // Kills every process of the group that is still there, the leader included.
  void kill();

 private:
  pid_t leader_ = 0;  // kept past the leader's end: its group lives on while a member does
  QMetaObject::Connection started_;
};
