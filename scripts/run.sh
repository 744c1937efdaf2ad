#!/usr/bin/env bash
# Sets up, builds and starts the game in a desktop window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C build quillon quillon_assets
exec ./build/hosts/quillon "$@"
