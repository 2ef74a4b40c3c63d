#!/usr/bin/env bash
# Builds the .deb from the build folder, unpacks it into a scratch root and checks what a
# computer would get: the control fields, the exact file list, the menu entries and the metadata.
# package_test.sh BUILD_DIR VERSION "PROGRAMS" "MENU_ENTRIES"
set -euo pipefail
build_dir=$1 version=$2
read -r -a programs <<<"$3"
read -r -a menu_entries <<<"$4"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The package as a maintainer named the Debian way makes it, whatever contact the build folder
# was given: this name and address are the test's own.
maintainer="Package Test <package-test@example.org>"
DEBFULLNAME="Package Test" DEBEMAIL=package-test@example.org \
  cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" -D CPACK_PACKAGE_CONTACT= \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb="$scratch/out/elektronen-urok_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls -l "$scratch/out"; echo "FAIL: no $deb"; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = elektronen-urok ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is $(field Maintainer)"
for needed in fonts-liberation libqt6widgets6 libstdc++6; do
  field Depends | grep -qw "$needed" || fail "Depends lacks $needed: $(field Depends)"
done
for recommended in qt6-translations-l10n g++ bubblewrap; do
  field Recommends | grep -qwF "$recommended" || fail "Recommends lacks $recommended"
done

root="$scratch/root"
dpkg -x "$deb" "$root"

expected=(
  usr/share/elektronen-urok/sample-settings.txt
  usr/share/elektronen-urok/ZEB1.DFG
  usr/share/icons/hicolor/scalable/apps/elektronen-urok.svg
  usr/share/icons/hicolor/48x48/apps/elektronen-urok.png
  usr/share/icons/hicolor/128x128/apps/elektronen-urok.png
  usr/share/icons/hicolor/256x256/apps/elektronen-urok.png
  usr/share/metainfo/elektronen-urok.metainfo.xml
  usr/share/mime/packages/elektronen-urok.xml
  usr/share/doc/elektronen-urok/changelog.gz
  usr/share/doc/elektronen-urok/copyright
  usr/share/doc/elektronen-urok/LICENSE
  usr/share/doc/elektronen-urok/LICENSE.content
)
for program in "${programs[@]}"; do
  expected+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz"
             "usr/share/man/bg/man1/$program.1.gz")
done
for entry in "${menu_entries[@]}"; do
  expected+=("usr/share/applications/$entry.desktop")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) \
  || fail "the file list differs (< expected, > in the package)"

for program in "${programs[@]}"; do
  binary="$root/usr/bin/$program"
  file --brief "$binary" | grep -q 'ELF.*executable.*, stripped' \
    || fail "$program is not a stripped executable: $(file --brief "$binary")"
  "$binary" --version | grep -qx "$program $version" || fail "$program --version"
  page=$(zcat "$root/usr/share/man/bg/man1/$program.1.gz")
  for section in ИМЕ ОБЗОР ОПИСАНИЕ ФАЙЛОВЕ '"ВИЖТЕ СЪЩО"'; do
    grep -qxF ".SH $section" <<<"$page" || fail "the man page of $program has no $section section"
  done
  ! grep -q 'Употреба:' <<<"$page" || fail "the man page of $program repeats its usage lines"
done

for entry in "${menu_entries[@]}"; do
  desktop="$root/usr/share/applications/$entry.desktop"
  desktop-file-validate "$desktop" || fail "desktop-file-validate $entry.desktop"
  # Started from the menu, the lesson runs in the folder it is started in: no Path= here.
  ! grep -q '^Path=' "$desktop" || fail "$entry.desktop fixes a folder with Path="
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "no icon $icon for $entry"
done

[ "$(stat -c %s "$root/usr/share/elektronen-urok/ZEB1.DFG")" = 600 ] || fail "ZEB1.DFG is not 600 bytes"

# A file manager finds the type of ZEB1.DFG (in any case of letters) and the settings window that
# opens it.
mime="$scratch/mime"
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/elektronen-urok.xml" "$mime/packages/"
update-mime-database "$mime" || fail "update-mime-database"
type=$(sed -n 's/^\([0-9]*\):\([^:]*\):\*\.dfg$/\2/p' "$mime/globs2")
[ -n "$type" ] || fail "no type for *.dfg: $(cat "$mime/globs2")"
grep -qx "MimeType=$type;" "$root/usr/share/applications/elektronen-urok-nastroyka.desktop" \
  || fail "the settings window does not open $type"

# The changelog is signed by the same maintainer.
zcat "$root/usr/share/doc/elektronen-urok/changelog.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)" = "$maintainer" ] \
  || fail "the changelog is signed by $(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)"

# Lintian, the distribution's own package check, finds no error.
lintian --fail-on error "$deb" || fail "lintian finds errors"

# The component keeps the desktop file's name: the project has no domain of its own to build
# a reverse-DNS name from.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
  "$root/usr/share/metainfo/elektronen-urok.metainfo.xml" || fail "appstreamcli validate"

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) with $(basename "$deb")"
  exit 1
fi
echo "$(basename "$deb"): $(find "$root" ! -type d | wc -l) files, all in place"
