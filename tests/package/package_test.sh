#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package_test.sh CASE DEB VERSION SOURCE_DIR ARTIFACT_DIR SKIN_BMP
#
# One check of the Debian package DEB, which must carry VERSION (the
# project's version), named by CASE:
#   lintian   lintian finds no error and no warning that is not overridden
#             (overrides give their reason in packaging/lintian-overrides),
#             and none of its hardening- notes that is not overridden;
#   hardening the packaged executable carries the protections that the
#             build gives it (cmake/hardening.cmake), as readelf shows them;
#   contents  the control fields and the files that the package installs,
#             and the md5sums of it and of its -dbgsym package;
#   licence   the copyright file, machine-readable, gives the program's
#             licence with the text of LICENSE, and the metadata names the
#             same licence;
#   writes    what the package says the program writes (its description, the
#             metadata and the manual pages, in each language): its crash
#             reports, named as the program names them, and where;
#   unpacked  the package unpacked into a temporary root, and its program
#             started from there on a private X server: 1000 typed into the
#             CFP franc field converts (tests/e2e's convert test, whose
#             screenshot stays in ARTIFACT_DIR).
set -euo pipefail

source "$(dirname "$0")/../lib/cases.sh"

# The cases, one a line: case:NAME runs the case NAME (tests/lib/cases.sh).
case:lintian()   { test_lintian; }
case:hardening() { test_hardening; }
case:contents()  { test_contents; }
case:licence()   { test_licence; }
case:writes()    { test_writes; }
case:unpacked()  { test_unpacked; }

fail() { echo "FAIL: $*" >&2; exit 1; }

test_lintian() {
  local status=0
  lintian --fail-on error,warning --display-info --show-overrides "$DEB" >"$ARTIFACTS/lintian.txt" 2>&1 ||
    status=$?
  cat "$ARTIFACTS/lintian.txt"
  ((status == 0)) || fail "lintian found errors or warnings that are not overridden (exit $status)"
  # Only notes (I:), so --fail-on lets them through: each names a protection
  # that the executable lacks. Overridden ones are listed as O:.
  if grep -E '^[EWI]: [^ ]+ hardening-' "$ARTIFACTS/lintian.txt"; then
    fail "lintian finds protections missing from the executable"
  fi
}

# The protections, one a line: the name, then what readelf (-hlW -dW
# --dyn-syms) prints when the executable has it.
protections() {
  cat <<'EOF'
PIE:ELF-type                ^ *Type: +DYN \(
PIE:dynamic-flag            \(FLAGS_1\) +Flags:.* PIE
RELRO:GNU_RELRO             ^ *GNU_RELRO +0x
RELRO:BIND_NOW              \(BIND_NOW\)|\(FLAGS\) +.*BIND_NOW|\(FLAGS_1\) +Flags:.* NOW
stack-protector             UND __stack_chk_fail(@|$)
fortified-calls             UND __[a-z0-9_]+_chk(@|$)
non-executable-stack        ^ *GNU_STACK( +0x[0-9a-f]+){5} +RW +0x
EOF
}

test_hardening() {
  local root exe name pattern missing=()
  root=$(mktemp -d)
  dpkg-deb -x "$DEB" "$root"
  exe=$root/usr/bin/Plinvor
  { readelf -hlW "$exe" && readelf -dW "$exe" && readelf --dyn-syms -W "$exe"; } >"$ARTIFACTS/readelf.txt"
  rm -rf "$root"
  while read -r name pattern; do
    if grep -E -- "$pattern" "$ARTIFACTS/readelf.txt" | sed "s/^ */$name: /" | grep .; then
      continue
    fi
    missing+=("$name")
  done < <(protections)
  ((${#missing[@]} == 0)) || fail "the packaged executable lacks ${missing[*]} (readelf's output in $ARTIFACTS/readelf.txt)"
}

test_contents() {
  local field want got files icon size debug_id
  # Control fields: the project's version, and dependencies that dpkg-shlibdeps
  # read off the executable (Qt Widgets and the C library among them).
  for want in "Package=plinvor" "Version=$VERSION" "Section=utils" "Recommends=qt6-wayland, elfutils, qt6-translations-l10n"; do
    field=${want%%=*}
    got=$(dpkg-deb -f "$DEB" "$field")
    [[ $got == "${want#*=}" ]] || fail "$field is «$got», expected «${want#*=}»"
  done
  got=$(dpkg-deb -f "$DEB" Depends)
  echo "Depends: $got"
  for want in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libdw1 libfontconfig1 libxcb-shape0 libstdc++6; do
    # Package names compared as they are ("libstdc++6" is no pattern).
    tr ',' '\n' <<<"$got" | sed 's/^ *//; s/ .*//' | grep -qxF "$want" || fail "Depends «$got» lacks $want"
  done
  [[ -z $(dpkg-deb -f "$DEB" Homepage) ]] || fail "a Homepage field, and the project has no web page"

  files=$(dpkg-deb -c "$DEB" | awk '{print $6}')
  want=(./usr/bin/Plinvor ./usr/share/applications/plinvor.desktop
        ./usr/share/metainfo/example.plinvor.Plinvor.metainfo.xml
        ./usr/share/man/man1/Plinvor.1.gz ./usr/share/man/fr/man1/Plinvor.1.gz
        ./usr/share/plinvor/plinvor-1000.png
        ./usr/share/doc/plinvor/copyright ./usr/share/doc/plinvor/changelog.gz
        ./usr/share/lintian/overrides/plinvor)
  # One icon in the theme for each size drawn in assets/.
  for icon in "$SRC"/assets/plinvor.png "$SRC"/assets/plinvor-*.png; do
    size=$(identify -format '%wx%h' "$icon")
    want+=("./usr/share/icons/hicolor/$size/apps/plinvor.png")
  done
  for f in "${want[@]}"; do
    grep -qxF "$f" <<<"$files" || fail "the package does not install $f"
  done

  # The version reaches the metadata and the manual pages; each page reads,
  # the French one in French.
  # Not local: the trap runs after the function has returned.
  unpacked=$(mktemp -d)
  trap 'rm -rf "$unpacked"' EXIT
  local root=$unpacked
  dpkg-deb -x "$DEB" "$root"
  grep -q "<release version=\"$VERSION\"" "$root"/usr/share/metainfo/*.xml ||
    fail "the metadata's release is not $VERSION"
  local page heading text
  while read -r page heading; do
    zcat "$root/usr/share/man/$page" | head -n 3 | grep -q "\"Plinvor $VERSION\"" ||
      fail "the manual page $page does not carry version $VERSION"
    text=$ARTIFACTS/$(tr / _ <<<"$page").txt
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/$page" >"$text" 2>&1
    grep -q QT_QPA_PLATFORM "$text" || fail "the manual page $page says nothing of QT_QPA_PLATFORM"
    grep -qx "$heading" "$text" || fail "the manual page $page has no heading «$heading»"
  done <<'PAGES'
man1/Plinvor.1.gz ENVIRONMENT
fr/man1/Plinvor.1.gz ENVIRONNEMENT
PAGES

  # The executable is stripped; its debugging information is in the dbgsym
  # package beside it, under its build id.
  file "$root/usr/bin/Plinvor" | grep -q ', stripped' || fail "the packaged executable is not stripped"
  debug_id=$(readelf -n "$root/usr/bin/Plinvor" | sed -n 's/^ *Build ID: *//p')
  [[ -n $debug_id ]] || fail "the packaged executable has no build id"
  local ddeb=${DEB%/*}/plinvor-dbgsym_${VERSION}_${DEB##*_}
  ddeb=${ddeb%.deb}.ddeb
  [[ -f $ddeb ]] || fail "no debugging package $ddeb"
  dpkg-deb -c "$ddeb" | grep -q "/usr/lib/debug/.build-id/${debug_id:0:2}/${debug_id:2}.debug" ||
    fail "$ddeb holds no debugging information for build id $debug_id"
  check_md5sums "$DEB" "$root"
  local debug_root
  debug_root=$(mktemp -d)
  dpkg-deb -x "$ddeb" "$debug_root"
  check_md5sums "$ddeb" "$debug_root" || { rm -rf "$debug_root"; exit 1; }
  rm -rf "$debug_root"
}

# check_md5sums PACKAGE ROOT: PACKAGE's md5sums, which dpkg --verify reads,
# gives each of its regular files (unpacked in ROOT) by its path relative to
# the root, with its sum.
check_md5sums() {
  local sums files
  sums=$(dpkg-deb -I "$1" md5sums)
  files=$(cd "$2" && find . -type f | sed 's:^\./::' | sort)
  [[ $(sed 's/^[0-9a-f]*  //' <<<"$sums" | sort) == "$files" ]] ||
    fail "the md5sums of $1 does not list its files: «$sums», not «$files»"
  (cd "$2" && md5sum --quiet -c) <<<"$sums" || fail "the md5sums of $1 gives other sums than its files'"
}

test_licence() {
  local root copyright licence text want project_licence
  root=$(mktemp -d)
  dpkg-deb -x "$DEB" "$root"
  copyright=$(<"$root/usr/share/doc/plinvor/copyright")
  project_licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$root"/usr/share/metainfo/*.xml)
  rm -rf "$root"

  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$copyright" ||
    fail "the copyright file is not in the machine-readable format"
  # The licence of the paragraph "Files: *", then the text of the stand-alone
  # paragraph of that licence, its continuation lines unindented and "."
  # lines blank again.
  licence=$(awk -v RS= '$1 == "Files:" && $2 == "*"' <<<"$copyright" | sed -n 's/^License: //p')
  [[ $licence == MIT ]] || fail "the program's files are under «$licence», not MIT"
  text=$(awk -v RS= -v head="License: $licence" 'index($0, head "\n") == 1' <<<"$copyright" |
    tail -n +2 | sed 's/^ //; s/^\.$//')
  want=$(sed -n '/^Permission/,$p' "$SRC/LICENSE")
  [[ -n $text && $text == "$want" ]] ||
    fail "the copyright file's $licence text differs from LICENSE: $(diff <(echo "$want") <(echo "$text"))"
  [[ $project_licence == "$licence" ]] ||
    fail "the metadata's project_license is «$project_licence», the copyright file's «$licence»"
}

# The program keeps no settings but writes crash reports: the package's
# description and the metadata, in each of its languages, say where, and
# each manual page's DESCRIPTION says that it writes them. Each page's FILES
# names the report file as the program names it
# (crash-20240601T123456Z-4242-1.txt), with placeholders in the page's
# language that the page explains.
test_writes() {
  local root description page placeholders text name word
  root=$(mktemp -d)
  dpkg-deb -x "$DEB" "$root"
  description=$(dpkg-deb -f "$DEB" Description)
  grep -qF '~/.local/state/plinvor' <<<"$description" ||
    { rm -rf "$root"; fail "the package's description does not say where crash reports go: $description"; }
  if ! python3 - "$root"/usr/share/metainfo/*.xml >"$ARTIFACTS/metainfo.txt" 2>&1 <<'PY'; then
import sys, xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
description = ET.parse(sys.argv[1]).getroot().find("description")
texts = {}
for element in description.iter():
    if element.text and element.text.strip():
        texts.setdefault(element.get(LANG, "en"), []).append(" ".join(element.text.split()))
missing = [lang for lang, parts in texts.items() if not any("~/.local/state/plinvor" in p for p in parts)]
print(texts)
sys.exit(f"the metadata's description in {missing} does not say where crash reports go" if missing else 0)
PY
    rm -rf "$root"
    fail "$(tail -n 1 "$ARTIFACTS/metainfo.txt")"
  fi
  while read -r page name placeholders; do
    text=$ARTIFACTS/$(tr / _ <<<"$page").txt
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/$page" >"$text" 2>&1
    section "$text" 'DESCRIPTION' | tr '\n' ' ' | grep -q 'crash reports\|rapports de plantage' ||
      { rm -rf "$root"; fail "the DESCRIPTION of $page does not say that crash reports are written"; }
    section "$text" '(FILES|FICHIERS)' | grep -qF "\$XDG_STATE_HOME/plinvor/$name" ||
      { rm -rf "$root"; fail "the FILES of $page do not name the report file $name"; }
    for word in $placeholders; do
      (($(section "$text" '(FILES|FICHIERS)' | grep -c "$word") >= 2)) ||
        { rm -rf "$root"; fail "$page names the report file $name but does not say what $word is"; }
    done
  done <<'PAGES'
man1/Plinvor.1.gz crash-TIME-PID-N.txt TIME PID
fr/man1/Plinvor.1.gz crash-HORODATAGE-PID-N.txt HORODATAGE PID
PAGES
  rm -rf "$root"
}
# section TEXT HEADING: the lines of a rendered manual page's section whose
# heading matches HEADING (an extended regular expression).
section() { awk -v h="^$2\$" '/^[A-Z]/ { inside = ($0 ~ h) } inside' "$1"; }

test_unpacked() {
  local root status=0
  root=$(mktemp -d)
  dpkg-deb -x "$DEB" "$root"
  # Nothing of the build tree is needed: no run path, every library found.
  if readelf -d "$root/usr/bin/Plinvor" | grep -qE 'RPATH|RUNPATH'; then
    rm -rf "$root"; fail "the packaged executable has a run path"
  fi
  if ldd "$root/usr/bin/Plinvor" | grep -q 'not found'; then
    rm -rf "$root"; fail "libraries of the packaged executable are missing: $(ldd "$root/usr/bin/Plinvor" | grep 'not found')"
  fi
  bash "$SRC/tests/e2e/e2e.sh" convert.en_US "$root/usr/bin/Plinvor" "$SKIN_BMP" "$ARTIFACTS" || status=$?
  rm -rf "$root"
  ((status == 0)) || fail "the unpacked program did not convert (screenshots in $ARTIFACTS)"
  echo "screenshot of the unpacked program: $ARTIFACTS/fields.png"
}

list_cases_if_asked "$@"
CASE=$1 DEB=$2 VERSION=$3 SRC=$4 ARTIFACTS=$5 SKIN_BMP=$6
[[ -f $DEB ]] || fail "no package $DEB (package.build makes it)"
mkdir -p "$ARTIFACTS"
run_case "$CASE"
echo "PASS: $CASE"
