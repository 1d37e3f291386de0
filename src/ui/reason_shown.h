// A system's reason for a file fault, as the window shows it: in the window's language.
#pragma once

#include <QString>

#include "game/system_reason.h"

inline QString reason_shown(const QString& why, const Messages& messages) {
  return QString::fromStdString(system_reason(why.toStdString(), messages));
}
