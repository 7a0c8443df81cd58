# shellcheck shell=bash
# duration SECONDS: "42 s", "3 min 5 s", "5 min".
duration() {
    if [ "$1" -lt 60 ]; then
        printf '%d s' "$1"
    elif [ $(($1 % 60)) -eq 0 ]; then
        printf '%d min' $(($1 / 60))
    else
        printf '%d min %d s' $(($1 / 60)) $(($1 % 60))
    fi
}
