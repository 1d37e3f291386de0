#!/usr/bin/env bash
# Installs the build into a temporary prefix as the README says (stripped), checks that every file
# is in place, then takes it away again with scripts/uninstall.sh:
# install_test.sh BUILD_DIR BINDIR DATADIR MANDIR APP_ID
set -euo pipefail
build=$1 bindir=$2 datadir=$3 mandir=$4 id=$5
prefix=$(mktemp -d) listed=$(mktemp -d)
trap 'rm -rf "$prefix" "$listed"' EXIT
cmake --install "$build" --prefix "$prefix" --strip > /dev/null
# Another install of the same build would overwrite the list before it is read.
cp "$build/install_manifest.txt" "$listed/"

status=0
fail() { echo "FAIL: $*"; status=1; }
share="$prefix/$datadir"
for f in "$bindir/sudoku" "$bindir/sudoku-cli"; do
  [ -x "$prefix/$f" ] || fail "$f is not an installed program"
  if command -v file > /dev/null; then
    [[ $(file -b "$prefix/$f") == *", stripped"* ]] || fail "$f is not stripped: $(file -b "$prefix/$f")"
  fi
done
# The program looks for its help in <its folder>/../share/sudoku.
for f in "$bindir/../$datadir/sudoku/Sudoku_Fr.pdf" "$bindir/../$datadir/sudoku/Sudoku_En.pdf" \
         "$datadir/applications/$id.desktop" "$datadir/metainfo/$id.metainfo.xml" \
         "$datadir/mime/packages/$id.xml" "$datadir/icons/hicolor/scalable/apps/$id.svg"; do
  [ -s "$prefix/$f" ] || fail "$f is missing"
done
for page in sudoku sudoku-cli; do
  man_page="$prefix/$mandir/man6/$page.6.gz"
  [ -s "$man_page" ] || { fail "the manual page $page(6) is missing"; continue; }
  if command -v man > /dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "$page(6) has roff warnings: $warnings"
  fi
done
for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || { fail "${size}x${size} icon is missing"; continue; }
  # Width and height are the two big-endian words at byte 16 of a PNG.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
                  awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "${size}x${size} icon is ${w}x${h}"
done

grep -qx 'Exec=sudoku %f' "$share/applications/$id.desktop" || fail "the desktop entry passes no file"
grep -qx 'MimeType=text/x-sudoku;text/x-sudoku-game;' "$share/applications/$id.desktop" ||
  fail "the desktop entry does not open .sdk and .sdx files"

# The install itself refreshes the desktop's caches where their tools are installed.
if command -v update-mime-database > /dev/null; then
  grep -qx '50:text/x-sudoku:\*\.sdk' "$share/mime/globs2" || fail "*.sdk is not text/x-sudoku"
  grep -qx '50:text/x-sudoku-game:\*\.sdx' "$share/mime/globs2" ||
    fail "*.sdx is not text/x-sudoku-game"
else
  echo "file type check skipped: update-mime-database is not installed (shared-mime-info)"
fi
if command -v update-desktop-database > /dev/null; then
  grep -qx "text/x-sudoku=$id.desktop;" "$share/applications/mimeinfo.cache" ||
    fail ".sdk files do not open with the program"
  grep -qx "text/x-sudoku-game=$id.desktop;" "$share/applications/mimeinfo.cache" ||
    fail ".sdx files do not open with the program"
else
  echo "desktop database check skipped: update-desktop-database is not installed (desktop-file-utils)"
fi

solved=$("$prefix/$bindir/sudoku-cli" solve \
  '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79')
[ "$solved" = 534678912672195348198342567859761423426853791713924856961537284287419635345286179 ] ||
  fail "the installed sudoku-cli does not solve: $solved"

# The way back: no file of ours is left, and the caches no longer name our types.
bash "$(dirname "$0")/../../scripts/uninstall.sh" "$listed" > /dev/null
left=$(find "$prefix" -type f | grep -v -e '/share/mime/' -e '/mimeinfo.cache$' || true)
[ -z "$left" ] || fail "left after uninstall.sh: $left"
if grep -rqs -e x-sudoku "$prefix/$datadir/mime" "$prefix/$datadir/applications"; then
  fail "the caches still name the file types after uninstall.sh"
fi
[ ! -d "$share/sudoku" ] || fail "$datadir/sudoku is left after uninstall.sh"
exit $status
