#!/usr/bin/env bash
# Keeps the message catalogue translations/tarnwell_en.ts current with the texts the
# program shows through tr() and QCoreApplication::translate().
#   bash scripts/update-translations.sh          rewrite the catalogue from the sources
#   bash scripts/update-translations.sh --check  change nothing; fail when a user-visible
#                                                text of the windows is outside tr(), when
#                                                lupdate has anything to report, or when
#                                                the catalogue is not current
# LUPDATE names the lupdate program (default: Qt 6's, or lupdate on PATH).
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: bash scripts/update-translations.sh [--check]" >&2; exit 2 ;;
esac

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
  if [ -x /usr/lib/qt6/bin/lupdate ]; then lupdate=/usr/lib/qt6/bin/lupdate; else lupdate=$(command -v lupdate || true); fi
fi
if [ -z "$lupdate" ]; then
  echo "update-translations: lupdate is missing (Debian package qt6-l10n-tools)" >&2
  exit 1
fi

catalogue=translations/tarnwell_en.ts
# Plural forms are the catalogue's only translations; line numbers are left out so
# that moving code does not change it.
run_lupdate() {
  "$lupdate" -no-obsolete -locations none -extensions cpp,h -source-language en -target-language en \
    src -ts "$1" 2>&1
}

if ! $check; then
  run_lupdate "$catalogue"
  exit 0
fi

status=0
python3 scripts/check-bare-texts.py || status=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/current.ts"
report=$(run_lupdate "$work/current.ts")
# lupdate names every problem it meets in a line of its own; the rest is its summary.
problems=$(printf '%s\n' "$report" | grep -v -E '^(Scanning directory|Updating|    Found|    Kept|    Removed|    Same-text)' || true)
if [ -n "$problems" ]; then
  printf 'lupdate reports:\n%s\n' "$problems" >&2
  status=1
fi
if ! diff -u "$catalogue" "$work/current.ts" >&2; then
  echo "translations/tarnwell_en.ts is not current: run bash scripts/update-translations.sh and commit it" >&2
  status=1
fi
exit $status
