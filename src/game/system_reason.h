// The reasons the system gives for a file it could not read or write (strerror's texts, which
// come in the language of the process's locale), said in the game's language instead.
#pragma once

#include <string>
#include <string_view>

#include "game/messages.h"

// The common reasons (no space, no such file, permission, read-only, not a folder, a folder) in
// the table's language; any other reason as it is.
std::string system_reason(std::string_view why, const Messages& messages);
