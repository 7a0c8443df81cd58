#!/usr/bin/env bash
# make install's checks and copy, with game folders whose names a shell would misread.
# usage: install_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf -- "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL - $*"
    failures=$((failures + 1))
}

# make check-game-dir GAME_DIR=FOLDER [VAR=value...]: its status, and what it said in $said.
check_game_dir() {
    # As a user would run it, not as part of the make that may be running the tests.
    said="$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
        make --no-print-directory -s -C "$source_dir" check-game-dir GAME_DIR="$@" 2>&1)"
}

# Every name holds what a shell would run, expand or choke on.
names=(
    'with spaces'
    'single'"'"'quote'
    'double"quote'
    'back`touch injected`quote'
    'dollar$HOME and $(touch injected)'
    'Jeux vidéo ü 音'
)
for name in "${names[@]}"; do
    game="$scratch/$name"
    mkdir -p -- "$game/sound" "$game/sound1"
    if ! check_game_dir "$game"; then
        fail "a game folder named '$name' was refused: $said"
    fi
    empty="$scratch/empty $name"
    mkdir -p -- "$empty"
    if check_game_dir "$empty"; then
        fail "a folder without sound sets, named '$name', was taken"
    elif [[ "$said" != *"\"$empty\" has neither a \"sound\" nor a \"sound1\" folder"* ]]; then
        fail "the refusal of '$name' does not name the folder and what it lacks: $said"
    elif [ "$(printf '%s\n' "$said" | grep -Evc '^make(\[[0-9]+\])?: \*\*\*')" -ne 1 ]; then
        fail "the refusal of '$name' is more than one line: $said"
    fi
    if ! check_game_dir "$empty" FORCE=1; then
        fail "FORCE=1 did not take '$name': $said"
    fi
    # The copy itself, into the same folder, while a copy that is already there runs.
    cp /bin/sleep "$game/program"
    "$game/program" 30 &
    running=$!
    printf 'the new program\n' > "$scratch/program"
    if ! "$source_dir/scripts/place-program" "$scratch/program" "$game" 2> "$scratch/error"; then
        fail "the program could not be placed into '$name' over a running copy: $(cat "$scratch/error")"
    elif [ "$(cat -- "$game/program")" != "the new program" ]; then
        fail "the copy in '$name' is not the new program"
    elif [ "$(find "$game" -maxdepth 1 -type f | wc -l)" -ne 1 ]; then
        fail "placing the program left more than the program in '$name'"
    fi
    kill "$running"
    wait "$running" 2>/dev/null
done

if check_game_dir "$scratch/no such folder"; then
    fail "a folder that does not exist was taken"
fi
if check_game_dir ""; then
    fail "an empty GAME_DIR was taken"
fi
if [ -n "$(find "$scratch" "$source_dir" -maxdepth 1 -name injected)" ]; then
    fail "a command in a folder name was run"
fi

if [ "$failures" -eq 0 ]; then
    echo "ok - make install's checks and copy, for ${#names[@]} awkward folder names"
fi
exit $((failures > 0))
