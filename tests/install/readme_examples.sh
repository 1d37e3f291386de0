#!/usr/bin/env bash
# Runs the README's examples as they stand, in an empty folder, with the built sudoku-cli first on
# the PATH, then checks that what generate wrote was read back whole:
# readme_examples.sh README CLI_DIR
set -euo pipefail
readme=$1 cli_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export PATH="$cli_dir:$PATH"
# The indented block under the "### Examples" heading.
awk '/^### Examples/ {on = 1; next}
     on && /^    / {print substr($0, 5); seen = 1; next}
     seen && !/^    / && !/^$/ {exit}' "$readme" > examples.sh
[ -s examples.sh ] || { echo "FAIL: the README has no examples"; exit 1; }
status=0
fail() { echo "FAIL: $*"; status=1; }
while IFS= read -r line; do
  bash -c "set -o pipefail; $line" > output.txt 2> errors.txt ||
    fail "exit status $? from: $line: $(cat errors.txt)"
done < examples.sh

# generate's lines are puzzles to every command: 12 of them, 3 pages of 4, 12 answers.
[ "$(wc -l < new.txt)" = 12 ] || fail "new.txt holds $(wc -l < new.txt) lines"
if command -v pdfinfo > /dev/null; then
  pages=$(pdfinfo new.pdf | awk '/^Pages:/ {print $2}')
  [ "$pages" = 3 ] || fail "the booklet of 12 puzzles has $pages pages"
else
  echo "page count skipped: pdfinfo is not installed (poppler-utils)"
fi
solved=$(sudoku-cli solve < new.txt)
[ "$(grep -cE '^[1-9]{81}$' <<< "$solved")" = 12 ] || fail "solve < new.txt: $solved"
diff <(sudoku-cli rate new.txt) new.txt > /dev/null || fail "rate does not give generate's lines"
diff rated.txt new.txt > /dev/null || fail "rate through standard input differs"
exit $status
