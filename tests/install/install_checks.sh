#!/usr/bin/env bash
# Checks of the installed tree: install_checks.sh CHECK STAGE BUILD [ARGS...]
# STAGE is where "cmake --install BUILD --prefix STAGE" put the files; the
# "install" check makes it. Each check prints what it finds and fails with a
# message naming the fault.
set -euo pipefail

check=$1
stage=$2
build=$3
shift 3
app_id=org.dornavo.Dornavo

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_file() {
    [ -f "$stage/$1" ] || fail "$1 is not installed"
}

case $check in
install)
    rm -rf "$stage"
    cmake --install "$build" --prefix "$stage" >/dev/null
    (cd "$stage" && find . -type f | sort)
    ;;

layout)
    gui=$1
    expect_file bin/dornavo-calc
    expect_file share/man/man1/dornavo-calc.1.gz
    expect_file share/bash-completion/completions/dornavo-calc
    if [ "$gui" = ON ]; then
        expect_file bin/dornavo
        expect_file lib/dornavo/dornavo-report-pdf.so
        expect_file share/man/man1/dornavo.1.gz
        expect_file share/applications/$app_id.desktop
        expect_file share/metainfo/$app_id.metainfo.xml
        expect_file share/icons/hicolor/scalable/apps/$app_id.svg
        for size in 48 64 128 256; do
            png=share/icons/hicolor/${size}x${size}/apps/$app_id.png
            expect_file "$png"
            file "$stage/$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size-pixel PNG"
        done
        expect_file etc/dornavo/help-host
        # The configuration file as installed names no host: the build's
        # default stays in force until the administrator writes one.
        if grep -v '^[[:space:]]*\(#\|$\)' "$stage/etc/dornavo/help-host"; then
            fail "etc/dornavo/help-host sets a host"
        fi
        for page in 01 02 03 04 05 06 07; do
            for language in FR SP EN; do
                expect_file share/dornavo/help/Brisquel_Stat_Sondage${page}_${language}.mht
            done
        done
    fi
    echo "layout complete"
    ;;

desktop)
    file=$stage/share/applications/$app_id.desktop
    desktop-file-validate "$file" | tee "$stage/../desktop-file-validate.log"
    if grep -E ': (error|warning):' "$stage/../desktop-file-validate.log"; then
        fail "desktop-file-validate reports problems"
    fi
    # What the entry names must be installed.
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file")
    [ -x "$stage/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$file")
    expect_file share/icons/hicolor/scalable/apps/$icon.svg
    for key in Name GenericName Comment; do
        for language in '' '[fr]' '[es]'; do
            cut -d= -f1 "$file" | grep -qxF "$key$language" || fail "no $key$language"
        done
    done
    grep -qx 'Categories=Science;MedicalSoftware;Education;' "$file" || fail "categories"
    ;;

appstream)
    file=$stage/share/metainfo/$app_id.metainfo.xml
    appstreamcli validate --no-net --explain "$file"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$file" || fail "launchable"
    for binary in dornavo dornavo-calc; do
        grep -q "<binary>$binary</binary>" "$file" || fail "provides no $binary"
        [ -x "$stage/bin/$binary" ] || fail "provided $binary is not installed"
    done
    ;;

man)
    for page in "$@"; do
        file=$stage/share/man/man1/$page.1.gz
        [ -f "$file" ] || fail "$page.1.gz is not installed"
        text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$file" 2>"$stage/../man-$page.err")
        if [ -s "$stage/../man-$page.err" ]; then
            cat "$stage/../man-$page.err" >&2
            fail "man reports warnings for $page.1"
        fi
        for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' EXAMPLES; do
            grep -q "^$section" <<<"$text" || fail "$page.1 has no $section section"
        done
        echo "$page.1: $(wc -l <<<"$text") lines, no warning"
    done
    # Every option dornavo-calc's usage names is documented.
    text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$stage/share/man/man1/dornavo-calc.1.gz" 2>/dev/null)
    options=$("$stage/bin/dornavo-calc" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
    [ -n "$options" ] || fail "no option found in dornavo-calc --help"
    for option in $options; do
        grep -q -- "$option" <<<"$text" || fail "dornavo-calc.1 does not document $option"
    done
    echo "documented: " $options
    ;;

calc)
    # The installed program, alone: no run path, no library and no file of
    # the build folder, same result as the build's.
    program=$stage/bin/dornavo-calc
    if readelf -d "$program" | grep -E 'R(UN)?PATH'; then
        fail "the installed dornavo-calc keeps a run path"
    fi
    expected='result1=2.000000 ± 0.490000 : [1.510000 - 2.490000]'
    args=(intervals 1 measureType=0 value=2 stdDev=5 populationSize=133)
    got=$(cd / && env -i PATH=/usr/bin:/bin "$program" "${args[@]}" | grep '^result1=')
    [ "$got" = "$expected" ] || fail "installed dornavo-calc gives '$got', expected '$expected'"
    echo "$got"
    # strace where tracing is allowed (some containers forbid it), else the
    # loader's own account of the libraries it loads.
    if command -v strace >/dev/null && strace -qq -o /dev/null true 2>/dev/null; then
        trace=$stage/../dornavo-calc.strace
        # LeakSanitizer cannot run under ptrace; the run above checked leaks.
        (cd / && ASAN_OPTIONS=detect_leaks=0 strace -f -qq -s 4096 -e trace=%file -o "$trace" "$program" "${args[@]}" >/dev/null)
        # The installed tree itself lies in the build folder: leave it out.
        if grep -F "$build" "$trace" | grep -vF "\"$stage/"; then
            fail "the installed dornavo-calc looks into the build folder $build"
        fi
        echo "files opened: $(grep -c 'open' "$trace"), none in $build"
    else
        if LD_DEBUG=libs "$program" "${args[@]}" 2>&1 >/dev/null | grep -F "$build" | grep -vF "$stage/"; then
            fail "the installed dornavo-calc loads a library from the build folder"
        fi
        echo "no library loaded from $build"
    fi
    status=0
    "$program" intervals 9 >/dev/null 2>&1 || status=$?
    [ "$status" = 2 ] || fail "an unknown group ends with status $status, not 2"
    ;;

help)
    # A program in the installed bin/ finds the installed documents first,
    # and reads the help-host file next to it, comments skipped.
    probe=$1
    cp "$probe" "$stage/bin/dornavo-help-probe"
    printf '# the help server\n\nhelp.installed.example:8088\n' >"$stage/share/dornavo/help-host"
    out=$(env -u DORNAVO_HELP_HOST QT_QPA_PLATFORM=offscreen "$stage/bin/dornavo-help-probe")
    rm -f "$stage/bin/dornavo-help-probe" "$stage/share/dornavo/help-host"
    echo "$out"
    grep -qx 'host=help.installed.example:8088' <<<"$out" || fail "the help-host next to the program is not read"
    for language in FR SP EN; do
        grep -qx "Brisquel_Stat_Sondage01_$language.mht=$stage/share/dornavo/help" <<<"$out" ||
            fail "the $language document is not found in the installed tree"
    done
    ;;

completion)
    bash "$(dirname "$0")/completion_checks.sh" "$stage"
    ;;

*)
    fail "unknown check $check"
    ;;
esac
