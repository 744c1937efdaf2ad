#!/usr/bin/env bash
# Builds a Debian package of the desktop game (CPack) and prints where it is:
#
#   bash scripts/package.sh       then: sudo apt install ./build-package/quillon_*.deb
#
# A build folder of its own, in Release, without tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCH=OFF \
    >/dev/null
ninja -C build-package
(cd build-package && cpack -G DEB >/dev/null)
ls -1 "$(pwd)"/build-package/quillon_*.deb
