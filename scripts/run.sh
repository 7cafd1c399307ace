#!/usr/bin/env bash
# Installs what is needed, builds Tarnwell and starts the desktop program; its arguments
# go to the program (--demo: the demo mailbox, --home DIR: another data folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so clones and worktrees share the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# A build folder of its own: the tests' Debug build (build/) and its CI flags stay apart,
# so switching between the two rebuilds nothing.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNWELL_WERROR=OFF -DTARNWELL_SANITIZE=OFF >/dev/null
cmake --build build-run -j2 --target tarnwell tarnwell-cli
exec build-run/bin/tarnwell "$@"
