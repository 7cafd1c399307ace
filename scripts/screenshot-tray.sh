#!/usr/bin/env bash
# Photographs system-tray mode under Xvfb with a real tray (trayer, an XEmbed system
# tray): the tray icon, its menu opened by a right click, and the window that an
# automatic pass raises when it finds marked mail. The mailbox is the loopback
# dovecot of scripts/screenshot-main-window.sh; the pass comes after the shortest
# countdown, two minutes.
#
#   scripts/screenshot-tray.sh [OUTPUT_DIR]
#
# OUTPUT_DIR defaults to BUILD/screenshots; it gets tray-icon.png, tray-menu.png and
# tray-pass-window.png. BUILD_DIR names the build folder (default: build).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$build/screenshots}

if [ "${1:-}" = "--inside-xvfb" ]; then
  build=$2 home=$3 out=$4
  trayer --edge top --align right --widthtype request --height 24 --SetDockType true &
  tray=$!
  "$build/bin/tarnwell" --home "$home" &
  app=$!
  trap 'kill "$app" "$tray" 2>/dev/null || true' EXIT
  # Started hidden: only the splash shows, then the icon in the tray.
  sleep 6
  import -window root "$out/tray-icon.png"
  # The icon is the tray's only one, at the right end of the top edge.
  width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
  xdotool mousemove $((width - 12)) 12 click 3
  sleep 1.5
  import -window root "$out/tray-menu.png"
  xdotool key Escape
  # Two ticks of a minute each bring the pass.
  timeout 170 xdotool search --sync --onlyvisible --name '^Tarnwell - MailBox' >/dev/null
  sleep 1.5
  import -window root "$out/tray-pass-window.png"
  exit 0
fi

for tool in xvfb-run import xdotool trayer; do
  command -v "$tool" >/dev/null 2>&1 || { echo "screenshot: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
# NO_BUILD=1 uses the programs as they are built.
[ -n "${NO_BUILD:-}" ] || cmake --build "$build" --target tarnwell tarnwell-cli tarnwell_screenshot_fixture

work=$(mktemp -d)
fixture_pid=
cleanup() {
  [ -n "$fixture_pid" ] && kill "$fixture_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/stdin"
"$build/bin/tarnwell_screenshot_fixture" "$work/home" <"$work/stdin" >"$work/fixture.out" &
fixture_pid=$!
exec 3>"$work/stdin"
for _ in $(seq 1 300); do
  grep -q '^ready$' "$work/fixture.out" 2>/dev/null && break
  kill -0 "$fixture_pid" 2>/dev/null || { echo "screenshot: the mail server did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '^ready$' "$work/fixture.out" || { echo "screenshot: the mail server did not get ready" >&2; exit 1; }
TARNWELL_CA_FILE=$(sed -n 's/^CA //p' "$work/fixture.out")
export TARNWELL_CA_FILE

# System-tray mode, automatic checking every two minutes, no sound file.
for setting in General/SysTray=1 General/Automatic=1 General/Minutes=2 General/Alarm=0; do
  "$build/bin/tarnwell-cli" --home "$work/home" settings set "${setting%%=*}" "${setting#*=}" >/dev/null
done

mkdir -p "$out"
xvfb-run -a -s "-screen 0 800x600x24" "$0" --inside-xvfb "$build" "$work/home" "$out"
exec 3>&-
echo "screenshot: $out/tray-icon.png $out/tray-menu.png $out/tray-pass-window.png"
