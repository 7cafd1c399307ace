#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tarnwell need.
# Idempotent: does nothing when all are present (as any user), runs apt-get update
# once otherwise (as root).
#   bash scripts/install-deps.sh          install what is missing
#   bash scripts/install-deps.sh --check  only say what is missing (exit 1 if anything)
# Every name must be a real package, not a virtual one: a virtual name never shows
# as installed, so the script would call apt on every run.
set -euo pipefail

check_only=false
case "${1:-}" in
  "") ;;
  --check) check_only=true ;;
  *) echo "usage: bash scripts/install-deps.sh [--check]" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  ca-certificates
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev
  qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-l10n-tools qt6-tools-dev
  libhunspell-dev hunspell-en-us libgmime-3.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  dovecot-pop3d mailutils-pop3d dnsmasq openssl python3
  qtkeychain-qt6-dev gnome-keyring libsecret-tools dbus-daemon
  xdg-utils
  dpkg-dev desktop-file-utils appstream groff-base
  xvfb xauth imagemagick fonts-dejavu-core fonts-wqy-microhei poppler-utils
  xdotool trayer
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if $check_only; then
  echo "install-deps: missing: ${missing[*]}" >&2
  exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: these packages are missing and root is needed to install them: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
# The packaged servers' services are not wanted: the tests start their own.
for svc in dovecot dnsmasq mailutils-pop3d; do
  if command -v systemctl >/dev/null 2>&1; then systemctl disable --now "$svc" >/dev/null 2>&1 || true; fi
  service "$svc" stop >/dev/null 2>&1 || true
done
