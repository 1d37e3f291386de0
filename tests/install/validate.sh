#!/usr/bin/env bash
# Runs a desktop file validator, or skips when it is not installed: validate.sh PACKAGE TOOL ARGS...
set -uo pipefail
package=$1 tool=$2
shift 2
if ! command -v "$tool" > /dev/null; then
  echo "skipped: $tool is not installed (Debian package $package; scripts/deps.sh installs it)"
  exit 77
fi
exec "$tool" "$@"
