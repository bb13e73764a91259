#!/usr/bin/env bash
# Records the whole output of a table of dornavo-calc command lines, so that a
# test can hold the program to them byte for byte.
#
#   tests/cli/record_outputs.sh PROGRAM > tests/cli/recorded_outputs.txt
#
# Each case is a block:
#   === TITLE
#   arg TEXT            (one line per argument)
#   status N
#   out BYTES           followed by exactly BYTES bytes of standard output, then "\n"
#   err BYTES           followed by exactly BYTES bytes of standard error, then "\n"
# Run it only to record a deliberate change of output, and read the diff.
set -euo pipefail
program="$1"
export LC_ALL=C

record() {
  local title="$1"
  shift
  local out err status=0
  out="$(mktemp)"
  err="$(mktemp)"
  "$program" "$@" >"$out" 2>"$err" || status=$?
  printf '=== %s\n' "$title"
  local arg
  for arg in "$@"; do printf 'arg %s\n' "$arg"; done
  printf 'status %d\n' "$status"
  printf 'out %d\n' "$(wc -c <"$out")"
  cat "$out"
  printf '\nerr %d\n' "$(wc -c <"$err")"
  cat "$err"
  printf '\n'
  rm -f "$out" "$err"
}

# Field lists of every page, plain and JSON.
for page in 1 2 3 4 5 6 7; do
  record "fields $page" "$page" --fields
  record "fields $page json" "$page" --fields --json
done

# Proportion page.
record "proportion 1 defaults" 1 1
record "proportion 1 by name json" proportion 1 --json
record "proportion 1 population" 1 1 populationSize=100000 proportion1=0.3 precision1=0.05
record "proportion 1 small population" 1 1 populationSize=1
record "proportion 1 stopped" 1 1 precision1=0.51
record "proportion 1 stopped es" 1 1 precision1=0.51 --lang es
record "proportion 1 stopped en json" 1 1 precision1=0.51 --lang en --json
record "proportion 1 parse message" 1 1 proportion1=abc precision1=0.05
record "proportion 3 ratio list" 1 3 ratioList3=2
record "proportion 3 fixed size" 1 3 sizeMode3=1 fixedSize3=1000
record "proportion 3 notice" 1 3 sizeMode3=1 fixedSize3=100
record "proportion 4 arcsine one-sided" 1 4 method4=2 testType4=0
record "proportion 4 equal" 1 4 firstProportion4=0.3 secondProportion4=0.3

# Mean page.
record "mean 1" 2 1 stdDev1=2 precision1=0.5 populationSize=500
record "mean 2" mean 2 estimatedMean2=1.5
record "mean 2 equal means" 2 2
record "mean 3" 2 3 --json
record "mean 4 one-sided" 2 4 testType4=0 minDifference4=0.5

# Case-control and cohort pages, group 1.
record "case-control 1" 3 1 exposureAmongControls1=0.3
record "case-control 1 fixed cases" 3 1 exposureAmongControls1=0.3 sizeMode1=1 fixedCases1=50
record "case-control 1 missing" 3 1
record "cohort 1" 4 1 positiveAmongUnexposed1=0.1 relativePrecision1=20 --json
record "cohort 1 ratio" cohort 1 positiveAmongUnexposed1=0.1 ratioList1=3

# Incidence page.
record "incidence 1" 5 1
record "incidence 1 stopped" 5 1 relativePrecision1=2
record "incidence 3" 5 3 testType3=0
record "incidence 4" 5 4 duration4=2 --json

# Chi-square page.
record "chi-square defaults" 6 1
record "chi-square Fisher" chi-square 1 'counts[1][1]=3' 'counts[1][2]=1' 'counts[2][1]=1' 'counts[2][2]=3' --json
record "chi-square 3x3" chi-square 1 useSet3=1 useClass3=1 'counts[1][1]=12' 'counts[1][2]=5' 'counts[1][3]=7' 'counts[2][1]=3' 'counts[2][2]=9' 'counts[2][3]=4' 'counts[3][1]=6' 'counts[3][2]=6' 'counts[3][3]=1' --json

# Confidence-interval page, means.
record "intervals mean" 7 1 measureType=0 value=2 stdDev=5 populationSize=133
record "intervals two means" 7 2 measureType=0 value1=10 value2=12 stdDev1=3 stdDev2=4 sampleSize1=100 sampleSize2=100 --json
record "intervals mean risk list" 7 1 measureType=0 value=10 stdDev=2 errorRiskList=0.01
record "intervals exact proportion" intervals 1 value=0 sampleSize=10 'proportionMethod1=Exacte (Clopper-Pearson)' --json
record "intervals Newcombe" intervals 2 value1=0.8 sampleSize1=70 value2=0.6 sampleSize2=80 'proportionMethod2=Newcombe (score hybride)'
record "intervals Student" intervals 1 measureType=0 value=3.44 stdDev=1.53394915169963 sampleSize=5 'meanMethod1=Student (t, n - 1 ddl)'

# Usage errors.
record "usage none"
record "usage unknown page" 8 1
record "usage unknown group" 7 3
record "usage unknown field" 7 1 stddev=1
record "usage disabled" 7 1 stdDev=2
record "usage digits only" 1 1 populationSize=1e5
record "usage result field" 1 1 sampleSize1=5
record "usage radio index" 7 1 measureType=2
record "usage list item" 7 1 errorRiskList=0.1
record "usage malformed" 7 1 value
record "usage lang" 7 1 --lang de
record "usage unknown option" 7 1 --verbose
record "usage fields with group" 7 1 --fields

# The exact check: off, JSON, a scenario's columns, refusals.
record "exact off" 1 2 --exact off
record "exact short json" 1 2 testedProportion2=0.01 estimatedProportion2=0.03 errorRisk2=0.01 testType2=0 power2=0.8 --json
record "exact case-control ratio" 3 2 exposureAmongControls2=0.3 ratioList2=2
record "exact scenario" 1 2 --vary estimatedProportion2=0.05,0.3 --exact on
record "exact scenario json" 2 2 --vary estimatedMean2=2,3 --exact on --json
record "usage exact value" 1 2 --exact maybe
record "usage exact with solve" 1 2 --exact on --solve power2 --target sampleSize2=150
record "usage exact too many points" 1 2 --vary estimatedProportion2=0.001:0.9:0.0005 --exact on
