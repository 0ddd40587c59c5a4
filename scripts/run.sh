#!/usr/bin/env bash
# ./scripts/run.sh taskgen|tunepack — builds and starts one tool from its
# program folder in the build tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-}
case "$tool" in
  taskgen|tunepack) ;;
  *) echo "usage: $0 taskgen|tunepack" >&2; exit 2 ;;
esac
"$root/scripts/build.sh"
exec "$root/build/bin/$tool/$tool"
