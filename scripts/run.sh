#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build
# Until the window is there: an Easy puzzle of the bank, played hint by hint.
exec build/tools/cli/sudoku-cli hints \
  "3.5.91..2...2..7...2..63.5..69..5.2...........8.3..59..3.87..1...8..4...2..91.4.8"
