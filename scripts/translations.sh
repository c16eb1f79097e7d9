#!/usr/bin/env bash
# The program's translations (translations/*.ts, Qt Linguist sources) against its source texts.
#   scripts/translations.sh update   gathers every source text into the .ts files: new texts
#                                    arrive unfinished, texts gone are dropped
#   scripts/translations.sh check    the same into a copy, then fails if a text of any language
#                                    is missing, unfinished, or its access key or "%1" lost
# The code marks its texts with Tr(context, text) and, in tables translated where shown,
# TR_NOOP(context, text) (src/platform/translate.h); the Qt view uses QCoreApplication::translate.
# LUPDATE names the lupdate program when it is not on the path nor in Qt's folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate=$(command -v lupdate 2>/dev/null || true)
  [ -z "$lupdate" ] && [ -x /usr/lib/qt6/bin/lupdate ] && lupdate=/usr/lib/qt6/bin/lupdate
fi
if [ -z "$lupdate" ]; then
  echo "translations.sh: lupdate not found (Debian: qt6-l10n-tools)" >&2
  exit 1
fi

run_lupdate() {  # ts-files...
  local sources
  # The surface and its picture readers show no text (their reasons go to the log).
  sources=$(cd "$root" && find src -path src/surface -prune -o \( -name '*.cpp' -o -name '*.h' \) \
    -print | LC_ALL=C sort)
  (cd "$root" && "$lupdate" -silent -no-obsolete -locations none \
    -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TR_NOOP $sources -ts "$@")
}

case "$mode" in
  update)
    run_lupdate "$root"/translations/*.ts
    ;;
  check)
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    cp "$root"/translations/*.ts "$tmp/"
    run_lupdate "$tmp"/*.ts
    python3 "$root/scripts/check_translations.py" "$tmp"/*.ts
    ;;
  *)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
