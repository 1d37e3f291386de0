#!/usr/bin/env bash
# Removes what the last `cmake --install` of a build folder installed (default: build), as its
# install_manifest.txt lists it, then the folders of ours left empty, and refreshes the file-type
# and menu caches the install had refreshed.
set -euo pipefail
manifest=${1:-build}/install_manifest.txt
[ -f "$manifest" ] || { echo "uninstall.sh: no $manifest: nothing was installed from there" >&2; exit 1; }
declare -A caches=()
while IFS= read -r file || [ -n "$file" ]; do  # the list has no last line feed
  [ -n "$file" ] || continue
  rm -f -- "$file"
  case $file in
    */share/mime/packages/*) caches[$(dirname "$(dirname "$file")")]=mime ;;
    */share/applications/*) caches[$(dirname "$file")]=desktop ;;
  esac
  rmdir --ignore-fail-on-non-empty -- "$(dirname "$file")" 2> /dev/null || true
done < "$manifest"
for dir in "${!caches[@]}"; do
  [ -d "$dir" ] || continue
  if [ "${caches[$dir]}" = mime ]; then
    # The database is made from the packages folder, which must be there, be it empty.
    mkdir -p "$dir/packages"
    ! command -v update-mime-database > /dev/null || update-mime-database "$dir"
  else
    ! command -v update-desktop-database > /dev/null || update-desktop-database "$dir"
  fi
done
echo "removed the files listed in $manifest"
