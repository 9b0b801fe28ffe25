#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a temporary prefix and checks what a desktop takes from it: the
# desktop entry and the AppStream metainfo pass their validators and agree with each
# other, the icon is there as SVG and as transparent PNGs of the sizes their folders
# name, and each program has a manual page that names it and lists its options.
#
# Usage: [CMAKE=path-to-cmake] check-install.sh BUILD-DIR VERSION
# Needs: desktop-file-validate, appstreamcli, ImageMagick (scripts/install-deps.sh test).
# Prints one "ok - ..." line per check and ends with "not ok - ..." at the first failure.

set -euo pipefail

if [[ $# -ne 2 || ! -d $1 ]]; then
    echo "usage: $0 BUILD-DIR VERSION" >&2
    exit 2
fi
BUILD=$1
VERSION=$2

fail() {
    echo "not ok - $*"
    exit 1
}
ok() { echo "ok - $*"; }

for tool in desktop-file-validate appstreamcli identify convert; do
    command -v "$tool" > /dev/null ||
        fail "$tool is missing: run scripts/install-deps.sh test (or make test)"
done

PREFIX=$(mktemp -d "${TMPDIR:-/tmp}/ploverly-install.XXXXXX")
trap 'rm -rf "$PREFIX"' EXIT

log=$("${CMAKE:-cmake}" --install "$BUILD" --prefix "$PREFIX" 2>&1) || fail "cmake --install failed: $log"
ok "installed into a temporary prefix"

SHARE=$PREFIX/share

# --- Programs ------------------------------------------------------------------------
for program in ploverly ploverly-book; do
    [[ -x $PREFIX/bin/$program ]] || fail "bin/$program is not installed"
done
ok "both programs are installed"

# --- Desktop entry -------------------------------------------------------------------
desktop=$SHARE/applications/ploverly.desktop
[[ -f $desktop ]] || fail "share/applications/ploverly.desktop is not installed"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate has remarks: $report"
ok "the desktop entry passes desktop-file-validate"

entry_value() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
exec_program=$(entry_value Exec | cut -d ' ' -f 1)
[[ -x $PREFIX/bin/$exec_program ]] || fail "the entry starts '$exec_program', which is not installed"
icon=$(entry_value Icon)
[[ -n $icon ]] || fail "the desktop entry names no icon"

# --- AppStream metainfo --------------------------------------------------------------
metainfos=("$SHARE"/metainfo/*.metainfo.xml)
[[ ${#metainfos[@]} -eq 1 && -f ${metainfos[0]} ]] ||
    fail "expected one metainfo file in share/metainfo, found: ${metainfos[*]}"
metainfo=${metainfos[0]}
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
ok "the metainfo passes appstreamcli validate --no-net"

component_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo" | head -n 1)
[[ $(basename "$metainfo") == "$component_id.metainfo.xml" ]] ||
    fail "the metainfo file is not named after its id $component_id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ -f $SHARE/applications/$launchable ]] ||
    fail "the metainfo launches '$launchable', which is not installed"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)
[[ $newest == "$VERSION" ]] ||
    fail "the metainfo's newest release is '$newest', the project's version $VERSION"
while read -r binary; do
    [[ -x $PREFIX/bin/$binary ]] || fail "the metainfo provides '$binary', which is not installed"
done < <(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
ok "the metainfo names the installed desktop entry, programs and version $VERSION"

# --- Icon ----------------------------------------------------------------------------
hicolor=$SHARE/icons/hicolor
svg=$hicolor/scalable/apps/$icon.svg
[[ -f $svg ]] || fail "no scalable icon $svg"
grep -q '<svg[^>]* viewBox="0 0 \([0-9]*\) \1"' "$svg" || fail "$svg is not a square SVG picture"
ok "the icon '$icon' is there as a square SVG"

# Desktops ask the theme for these sizes; a larger one comes from the SVG.
for size in 16 22 24 32 48 64 128 256; do
    [[ -f $hicolor/${size}x${size}/apps/$icon.png ]] || fail "no ${size}x${size} icon"
done
count=0
for png in "$hicolor"/*/apps/*.png; do
    name=${png#"$hicolor"/}
    folder=${name%%/*}
    [[ $(basename "$png") == "$icon.png" ]] || fail "$name is not the desktop entry's icon"
    read -r format width height alpha < <(identify -format '%m %w %h %A\n' "$png")
    [[ $format == PNG ]] || fail "$name is $format, not PNG"
    [[ ${width}x$height == "$folder" ]] || fail "$name is ${width}x$height"
    [[ $alpha != False && $alpha != Undefined ]] || fail "$name has no alpha channel"
    corner=$(convert "$png" -format '%[fx:p{0,0}.a]' info:)
    [[ $corner == 0 ]] || fail "$name: its corner is not transparent (alpha $corner)"
    count=$((count + 1))
done
ok "$count PNG icons, each of its folder's size with a transparent ground"

# --- Manual pages --------------------------------------------------------------------
for program in ploverly ploverly-book; do
    page=$SHARE/man/man1/$program.1
    [[ -f $page ]] || fail "no manual page $page"
    upper=$(tr '[:lower:]' '[:upper:]' <<< "$program")
    grep -q "^\.TH \"\?$upper\"\? \"\?1\"\?" "$page" || fail "$program.1 has no title line for $upper(1)"
    name_line=$(sed -n '/^\.SH NAME/{n;p;q}' "$page")
    [[ $name_line == "$program \\- "* ]] ||
        fail "$program.1 names '$name_line' in its NAME section"
    # Every long option of --help is on the page (roff writes each '-' as '\-').
    options=$("$PREFIX/bin/$program" --help 2> /dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u)
    [[ -n $options ]] || fail "$program --help lists no options"
    for option in $options; do
        grep -qF -- "${option//-/\\-}" "$page" || fail "$program.1 does not mention $option"
    done
    ok "the manual page of $program names it and lists its $(wc -w <<< "$options") options"
done

echo "# all install checks passed"
