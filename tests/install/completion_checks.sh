#!/usr/bin/env bash
# The installed bash completion of dornavo-calc, driven as bash drives it:
# completion_checks.sh STAGE. The installed program answers the completion's
# questions (pages, groups, fields).
set -uo pipefail
stage=$1
status=0

source /usr/share/bash-completion/bash_completion
source "$stage/share/bash-completion/completions/dornavo-calc"
PATH=$stage/bin:$PATH
# Outside a real completion compopt refuses to run: note what it was asked.
compopt() { compopt_args="$*"; }

# complete LINE: the candidates for the last word of LINE ("" after a space).
complete_line() {
    local line=$1
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    compopt_args=
    _dornavo_calc dornavo-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# expect LINE WORD...: every WORD is offered.
expect() {
    local line=$1
    shift
    local offered
    offered=$(complete_line "$line")
    for word in "$@"; do
        if ! grep -qxF -- "$word" <<<"$offered"; then
            echo "FAIL: '$line' does not offer '$word'; it offers: $(tr '\n' ' ' <<<"$offered")" >&2
            status=1
        fi
    done
    echo "'$line' -> $(tr '\n' ' ' <<<"$offered")"
}

# expect_only LINE WORD...: exactly these words.
expect_only() {
    local line=$1
    shift
    local offered wanted
    offered=$(complete_line "$line")
    wanted=$(printf '%s\n' "$@" | sort)
    if [ "$offered" != "$wanted" ]; then
        echo "FAIL: '$line' offers $(tr '\n' ' ' <<<"$offered"), expected $*" >&2
        status=1
    fi
    echo "'$line' -> $(tr '\n' ' ' <<<"$offered")"
}

expect 'dornavo-calc ' proportion mean case-control cohort incidence chi-square intervals 1 7
expect_only 'dornavo-calc pro' proportion
expect_only 'dornavo-calc c' case-control cohort chi-square
expect_only 'dornavo-calc proportion ' 1 2 3 4
expect_only 'dornavo-calc 7 ' 1 2
expect_only 'dornavo-calc --json chi-square ' 1
expect 'dornavo-calc proportion 1 ' proportion1= precision1=
expect_only 'dornavo-calc intervals 1 measureType=0 std' stdDev= stdDev1= stdDev2=
expect 'dornavo-calc chi-square 1 co' 'counts[1][1]=' 'counts[6][6]='
# A field name is completed up to its "=", with no space after it.
complete_line 'dornavo-calc proportion 1 precision' >/dev/null
if [ "$compopt_args" != '-o nospace' ]; then
    echo "FAIL: a field name is followed by a space" >&2
    status=1
fi
expect_only 'dornavo-calc proportion 1 precision1=' 
expect_only 'dornavo-calc proportion --fields ' 
expect_only 'dornavo-calc --j' --json
expect_only 'dornavo-calc proportion 1 --lang ' fr es en
expect_only 'dornavo-calc proportion 1 --lang=e' es en
# The report formats: pdf in a build that writes PDF files only.
if dornavo-calc --help | grep -q 'writes no PDF'; then
    expect_only 'dornavo-calc proportion 1 --report ' text markdown html
else
    expect_only 'dornavo-calc proportion 1 --report ' text markdown html pdf
fi
expect_only 'dornavo-calc proportion 1 --report=m' markdown
# The format is no page or group: the settings come next.
expect 'dornavo-calc proportion --report html 1 ' proportion1= precision1=
expect_only 'dornavo-calc nosuchpage 1 ' 
expect_only 'dornavo-calc proportion 1 --solve power' power2 power4
expect_only 'dornavo-calc proportion 1 --vary precision' precision1= precision3=
expect_only 'dornavo-calc proportion 1 --deff ' 
expect 'dornavo-calc proportion 1 --non' --nonresponse
exit $status
