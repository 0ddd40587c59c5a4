#!/usr/bin/env bash
# ./scripts/run.sh taskgen|tunepack — installs what that tool needs on
# Linux (scripts/setup.sh <tool>), builds it and what it starts, and starts
# it from its program folder in the build tree. JOBS=<n> builds with n jobs
# in place of one for each core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-}
case "$tool" in
  taskgen|tunepack) ;;
  *) echo "usage: $0 taskgen|tunepack" >&2; exit 2 ;;
esac
"$root/scripts/build.sh" "$tool"
exec "$root/build/bin/$tool/$tool"
