#!/bin/sh
# dornavo started with no display: one sentence in the user's language that
# names the command-line program, and status 1 (not Qt's abort).
# Usage: without_display.sh PATH_TO_DORNAVO
program=$1
config=$(mktemp -d) || exit 1
trap 'rm -rf "$config"' EXIT
check() {
    locale=$1 expected=$2
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$locale" XDG_CONFIG_HOME="$config" \
          "$program" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 1 ]; then
        echo "$locale: status $status instead of 1: $out"
        exit 1
    fi
    case "$out" in
        *"$expected"*dornavo-calc*) ;;
        *) echo "$locale: unexpected message: $out"; exit 1 ;;
    esac
    if [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ]; then
        echo "$locale: more than one line: $out"
        exit 1
    fi
}
check en_US.UTF-8 "no display was found"
check es_ES.UTF-8 "no se ha encontrado ninguna pantalla"
check fr_FR.UTF-8 "aucun écran n'a été trouvé"
echo ok
