/*
 * A zero-delay timer holds the call until exec() begins delivering events.
 */
#include "ui/start_up.h"

#include <QCoreApplication>
#include <QTimer>

int run_after_start_up(const std::function<void()>& start_up) {
  QTimer::singleShot(0, QCoreApplication::instance(), start_up);
  return QCoreApplication::exec();
}
