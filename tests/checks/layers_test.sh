#!/usr/bin/env bash
# The layers check passes on the tree and fails on each kind of breach, shown on a copy of src/:
# an include the table does not allow, Qt in core, and a cycle that the table itself allows.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_copy() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/scripts/checks"
    cp -r "$repo/src" "$work/tree/src"
    cp "$repo/scripts/checks/layers" "$work/tree/scripts/checks/layers"
}

expect() { # expected-status expected-text description
    local output status=0
    output=$("$work/tree/scripts/checks/layers" "$work/tree" 2>&1) || status=$?
    if [[ "$status" != "$1" ]] || ! grep -q -F -- "$2" <<<"$output"; then
        echo "FAIL: $3 (status $status, wanted $1 with '$2'):" >&2
        echo "$output" >&2
        exit 1
    fi
    echo "ok: $3"
}

fresh_copy
expect 0 "" "the tree as it is"

fresh_copy
echo '#include "core/scripts/volume.h"' >>"$work/tree/src/core/gamefiles/change.cpp"
expect 1 "core/gamefiles may not include core/scripts/volume.h" "an edge the table lacks"

fresh_copy
echo '#include "gui/common/key_box.h"' >>"$work/tree/src/core/platform/text_file.cpp"
expect 1 "core/platform may not include gui/common/key_box.h" "core reaching the windows"

fresh_copy
echo '#include <QString>' >>"$work/tree/src/core/keys/key_names.cpp"
expect 1 "Core code includes a Qt header" "Qt in core"

fresh_copy
sed -i 's|^allowed_edges="$|allowed_edges="\ncore/platform    core/gamefiles|' "$work/tree/scripts/checks/layers"
echo '#include "core/gamefiles/change.h"' >>"$work/tree/src/core/platform/prompts.cpp"
expect 1 "include each other in a cycle" "a cycle the table allows"
