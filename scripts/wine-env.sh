# shellcheck shell=bash
# Exports the environment of scripts/wine.env into this shell.
while IFS= read -r line; do
    case "$line" in
    '' | '#'*) continue ;;
    esac
    export "${line%%=*}=${line#*=}"
done <"$(dirname -- "${BASH_SOURCE[0]}")/wine.env"
unset LANGUAGE
