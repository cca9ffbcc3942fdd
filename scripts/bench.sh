#!/usr/bin/env bash
# Installs what is missing, builds a release and runs the benchmark: start-up, saving a record
# and the export on generated directories of 10, 100 and 999 records, each against a reference
# measured in the same run. Optional argument: the number of interleaved runs (default 7).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-release.sh" tarven_bench
QT_QPA_PLATFORM=offscreen "$root/build/release/bench/tarven_bench" "${1:-7}"
