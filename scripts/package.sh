#!/usr/bin/env bash
# Builds the Debian package of Dornavo! with CPack and checks it:
#   bash scripts/package.sh [CMAKE OPTIONS...]
# leaves build-deb/dornavo_<version>-<revision>_<arch>.deb. The build is
# configured for an installation in /usr, with Debian's hardening flags, and
# without the test suite (scripts/test.sh runs that). Set DORNAVO_PACKAGE_DIR
# for another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

dir=${DORNAVO_PACKAGE_DIR:-build-deb}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

rm -f "$dir"/dornavo_*.deb
cmake -S . -B "$dir" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DDORNAVO_BUILD_GUI=ON \
    -DDORNAVO_BUILD_TESTS=OFF \
    -DDORNAVO_SANITIZE=OFF \
    -DDORNAVO_DEBIAN_PACKAGE=ON \
    -DDORNAVO_HELP_FROM_BUILD_TREE=OFF \
    "$@"
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && cpack -G DEB)

deb=$(ls "$dir"/dornavo_*.deb)
bash tests/install/check_package.sh "$deb"
echo "Package: $deb"
echo "Install it with: sudo apt install ./$deb"
