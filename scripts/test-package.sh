#!/usr/bin/env bash
# Builds the Debian package from an existing build, unpacks it into a temporary root
# (dpkg -x) and tries it from there as an installed Tarnwell: the programs start and
# find their files beside them (a demo check seeds its data folder from share/tarnwell),
# the guide and the man pages are in place, and the desktop entry and the AppStream
# data pass their validators.
#   bash scripts/test-package.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)

fail() { echo "test-package: $*" >&2; exit 1; }

cmake --build "$build" -j2 --target tarnwell tarnwell-cli tarnwell_guide tarnwell_man >/dev/null
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$build"/package/tarnwell_*.deb)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
usr="$root/usr"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libgmime-3.0 libhunspell hunspell-en-us ca-certificates; do
  [[ "$depends" == *"$p"* ]] || fail "Depends lacks $p: $depends"
done

version=$(grep -oP 'project\(Tarnwell VERSION \K[0-9.]+' CMakeLists.txt)
[ "$("$usr/bin/tarnwell-cli" --version)" = "tarnwell-cli $version" ] || fail "tarnwell-cli --version"
[ "$("$usr/bin/tarnwell" --version)" = "tarnwell $version" ] || fail "tarnwell --version"

# The demo mailbox, served by the unpacked program itself on loopback.
home="$root/demo-home"
output=$("$usr/bin/tarnwell-cli" --demo --home "$home" check) || fail "demo check failed"
[[ "$output" == *"Message Total: 40 "* ]] || fail "demo check: $output"
cmp -s "$usr/share/tarnwell/harptune.wav" "$home/harptune.wav" || fail "the data folder was not seeded"

[ -f "$usr/share/doc/tarnwell/guide/index.html" ] || fail "no guide"
for page in tarnwell tarnwell-cli; do
  man=$usr/share/man/man1/$page.1.gz
  [ -f "$man" ] || fail "no man page $page"
  warnings=$(zcat "$man" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done
grep -qx "ExecStart=/usr/bin/tarnwell-cli watch" "$usr/lib/systemd/user/tarnwell-watch.service" \
  || fail "the watch unit does not start /usr/bin/tarnwell-cli"
[ -f "$usr/share/icons/hicolor/scalable/apps/tarnwell.svg" ] || fail "no icon"
desktop-file-validate "$usr/share/applications/tarnwell.desktop"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml

echo "test-package: $(basename "$deb") installs and runs from a temporary root"
