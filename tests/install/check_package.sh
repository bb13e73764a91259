#!/usr/bin/env bash
# Checks a Debian package of Dornavo!: check_package.sh DORNAVO.deb
# lintian finds no error, the package holds the installed tree, the help
# server setting is a configuration file, and dornavo-calc extracted from it
# runs and gives the right result.
set -euo pipefail
deb=$(realpath "$1")
app_id=org.dornavo.Dornavo

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

echo "== contents"
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' | sort >"$work/contents"
cat "$work/contents"
expected=(
    /usr/bin/dornavo
    /usr/bin/dornavo-calc
    /usr/share/applications/$app_id.desktop
    /usr/share/metainfo/$app_id.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/$app_id.svg
    /usr/share/man/man1/dornavo.1.gz
    /usr/share/man/man1/dornavo-calc.1.gz
    /usr/share/bash-completion/completions/dornavo-calc
    /usr/share/doc/dornavo/copyright
    /usr/share/doc/dornavo/changelog.Debian.gz
    /etc/dornavo/help-host
)
for size in 48 64 128 256; do
    expected+=(/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png)
done
for page in 01 02 03 04 05 06 07; do
    for language in FR SP EN; do
        expected+=(/usr/share/dornavo/help/Brisquel_Stat_Sondage${page}_${language}.mht)
    done
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents" || fail "the package does not hold $path"
done
echo "all ${#expected[@]} expected files present"

echo "== control"
dpkg-deb -e "$deb" "$work/control"
cat "$work/control/control"
grep -qx /etc/dornavo/help-host "$work/control/conffiles" || fail "/etc/dornavo/help-host is not a conffile"
grep -q '^Depends:.*libqt6' "$work/control/control" || fail "no Qt library among the computed dependencies"
version=$(sed -n 's/^Version: //p' "$work/control/control")
echo "version $version"

echo "== dornavo-calc from the extracted package"
dpkg-deb -x "$deb" "$work/root"
expected_line='result1=2.000000 ± 0.490000 : [1.510000 - 2.490000]'
got=$(cd / && "$work/root/usr/bin/dornavo-calc" intervals 1 measureType=0 value=2 stdDev=5 populationSize=133 |
    grep '^result1=')
[ "$got" = "$expected_line" ] || fail "dornavo-calc gives '$got', expected '$expected_line'"
echo "$got"
size=$("$work/root/usr/bin/dornavo-calc" proportion 1 proportion1=0.3 precision1=0.05 | sed -n 's/^sampleSize1=//p')
echo "proportion 0.3 +- 0.05: sampleSize1=$size"
[ -n "$size" ] || fail "no sample size from the proportion page"
echo "package checked"
