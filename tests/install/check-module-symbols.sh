#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The trainer loads its Progress window from a module that takes part of its code from the
# program (the program exports it). A symbol the module needs that neither the program nor
# the module's own libraries define would only show on the first "Progress…", as a failed
# load; this finds it at build time.
#
# Usage: check-module-symbols.sh PROGRAM MODULE
set -euo pipefail

if [[ $# -ne 2 || ! -x $1 || ! -f $2 ]]; then
    echo "usage: $0 PROGRAM MODULE" >&2
    exit 2
fi
program=$1
module=$2

defined=$(mktemp)
trap 'rm -f "$defined"' EXIT
{
    nm -D --defined-only "$program"
    ldd "$module" | awk '$2 == "=>" && $3 ~ /^\// {print $3}' | xargs -r nm -D --defined-only
} | awk '{sub(/@.*/, "", $3); print $3}' | sort -u > "$defined"

# Strong undefined symbols only: a weak one may stay unresolved.
missing=$(nm -D --undefined-only "$module" | awk '$1 == "U" {sub(/@.*/, "", $2); print $2}' |
    sort -u | comm -23 - "$defined")
if [[ -n $missing ]]; then
    echo "not ok - $(basename "$module") needs symbols that nothing loaded with it defines:"
    c++filt <<< "$missing" | sed 's/^/    /'
    exit 1
fi
echo "ok - every symbol $(basename "$module") needs is defined by $(basename "$program") or its libraries"
