#!/usr/bin/env bash
# Installs what is needed, builds and checks.
#   bash scripts/test.sh             the normal build (build/) and every test
#   bash scripts/test.sh --sanitize  the same with address and undefined-behaviour
#                                    sanitizers (build-asan/)
#   bash scripts/test.sh --release   a Release build of the programs (build-release/),
#                                    warnings as errors, no tests
#   bash scripts/test.sh --fuzz      the libFuzzer targets built with clang (build-fuzz/)
# With CI=true warnings are errors. The sanitized and Release builds add the strict
# warnings (shadowing, narrowing conversions, C casts).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=test
build=build
options=(-DCMAKE_BUILD_TYPE=Debug)
ci=false
[ "${CI:-}" = "true" ] && ci=true
strict=false
for arg in "$@"; do
  case "$arg" in
    --sanitize) build=build-asan; strict=true; options=(-DCMAKE_BUILD_TYPE=Debug -DTARNWELL_SANITIZE=ON) ;;
    --release) mode=build; build=build-release; strict=true
      options=(-DCMAKE_BUILD_TYPE=Release -DTARNWELL_WERROR=ON -DTARNWELL_TESTS=OFF -DTARNWELL_BENCH=OFF) ;;
    --fuzz) mode=fuzz; build=build-fuzz; strict=false
      options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
               -DTARNWELL_FUZZ=ON -DTARNWELL_TESTS=OFF -DTARNWELL_BENCH=OFF) ;;
    *) echo "usage: bash scripts/test.sh [--sanitize | --release | --fuzz]" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh

werror=OFF
$ci && werror=ON

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so clones and worktrees share the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
cmake -S . -B "$build" -G Ninja -DTARNWELL_WERROR="$werror" \
  -DTARNWELL_STRICT_WARNINGS="$([ "$strict" = true ] && echo ON || echo OFF)" "${options[@]}" >/dev/null

case "$mode" in
  build) cmake --build "$build" -j2 ;;
  fuzz) cmake --build "$build" -j2 --target tarnwell_fuzzers ;;
  test)
    cmake --build "$build" -j2
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=0
    (cd "$build" && ctest --output-on-failure -j2 --timeout 300)
    # The Debian package of the plain build, tried from a temporary root.
    if [ "$build" = build ]; then bash scripts/test-package.sh "$build"; fi ;;
esac
