#!/usr/bin/env bash
# Builds the Debian package of the build into a temporary folder and checks its files, their
# modes, its control fields and lintian's verdict:
# package_test.sh BUILD_DIR SOURCE_DIR PACKAGE VERSION APP_ID
set -euo pipefail
build=$1 source=$2 name=$3 version=$4 id=$5
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file; do
  if ! command -v "${tool%%:*}" > /dev/null; then
    echo "skipped: ${tool%%:*} is not installed" \
         "(Debian package ${tool#*:}; scripts/deps.sh installs it)"
    exit 77
  fi
done
umask 022  # as scripts/package.sh packs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi

status=0
fail() { echo "FAIL: $*"; status=1; }
arch=$(dpkg --print-architecture)
deb="$work/${name}_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb") in: $(ls "$work")"; exit 1; }

# Every file with its mode and owner, and nothing else: no desktop caches, which the package
# triggers of shared-mime-info and desktop-file-utils build on the player's machine.
{
  for f in bin/sudoku bin/sudoku-cli; do echo "-rwxr-xr-x root/root ./usr/$f"; done
  for f in sudoku/Sudoku_En.pdf sudoku/Sudoku_Fr.pdf "doc/$name/copyright" \
           "doc/$name/changelog.gz" "applications/$id.desktop" "metainfo/$id.metainfo.xml" \
           "mime/packages/$id.xml" "icons/hicolor/scalable/apps/$id.svg"; do
    echo "-rw-r--r-- root/root ./usr/share/$f"
  done
  for size in 16 22 24 32 48 64 128 256; do
    echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  done
  for page in sudoku sudoku-cli; do echo "-rw-r--r-- root/root ./usr/share/man/man6/$page.6.gz"; done
} | sort > "$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | sort > "$work/files"
diff -u "$work/expected" "$work/files" > "$work/files.diff" ||
  fail "the package's files differ from the install: $(cat "$work/files.diff")"
dpkg-deb -c "$deb" |
  awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root") {print $1, $2, $6}' > "$work/dirs"
[ -s "$work/dirs" ] && fail "folders with other modes or owners: $(cat "$work/dirs")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[[ $(field Maintainer) =~ ^[^\<\>]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\>$ ]] ||
  fail "Maintainer is '$(field Maintainer)'"
# The libraries with their versions come from dpkg-shlibdeps; the platform plugins and the fonts
# are named by us.
depends=$(field Depends)
for lib in 'libc6 (>= ' 'libstdc++6 (>= ' 'libqt6widgets6 (>= ' 'libqt6svg6 (>= ' \
           qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
description=$(field Description)
[ -n "$(head -n1 <<< "$description")" ] || fail "the description has no summary"
[ "$(wc -l <<< "$description")" -ge 3 ] || fail "the description has no long text: $description"

dpkg-deb -x "$deb" "$work/root"
doc="$work/root/usr/share/doc/$name"
cmp -s "$source/LICENSE" "$doc/copyright" || fail "copyright is not LICENSE"
changelog=$(zcat "$doc/changelog.gz")
[[ $changelog == "$name ($version) "* ]] || fail "the changelog does not start with $name $version"
solved=$("$work/root/usr/bin/sudoku-cli" solve \
  '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79')
[ "$solved" = 534678912672195348198342567859761423426853791713924856961537284287419635345286179 ] ||
  fail "the packaged sudoku-cli does not solve: $solved"

if command -v lintian > /dev/null; then
  lintian --fail-on error "$deb" > "$work/lintian" 2>&1 || fail "lintian finds errors"
  grep -v '^running with root privileges' "$work/lintian" || true
  ! grep -q 'no-manual-page\|manpage' "$work/lintian" || fail "lintian finds fault with the manual pages"
else
  echo "lintian check skipped: lintian is not installed (scripts/deps.sh installs it)"
fi
exit $status
