// The walkthrough of a puzzle as a PDF: a title page with the puzzle, its rating and the
// techniques it needs; each technique step as a small candidate grid with the step's highlights
// and its journal line beneath, several to a page, the singles as short lines between them; and
// the solution last.
#pragma once

#include <QByteArray>
#include <string>

#include "game/messages.h"
#include "io/hint_walk.h"

// In the language given; `rating`, as the reader reads it, is printed when known.
QByteArray walkthrough_pdf(const HintWalk& walk, Language language, const std::string& rating = {});
