// The program's start-up inside its event loop.
#pragma once

#include <functional>

// Runs `start_up` as soon as the event loop runs, then the loop until the program quits, and
// returns its exit code.  A quit asked during the start-up (a signal while one of its boxes is
// open, or during a solve) ends the program as at any other moment: asked before the loop ran,
// the request would be forgotten when it starts.
int run_after_start_up(const std::function<void()>& start_up);
