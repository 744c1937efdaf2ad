#!/usr/bin/env bash
# Builds the web version of the game and serves it on localhost.
#
#   bash scripts/web.sh           set up, build into build-web/, serve build-web/site on
#                                 http://localhost:8080/ (PORT=N picks another port)
#   bash scripts/web.sh --build   set up and build only (the test command uses this)
#
# QUILLON_RESOURCE_DIR=DIR reuses an already built resource folder instead of making one;
# QUILLON_WERROR=ON makes warnings errors, as in CI; QUILLON_WEB_TEST_HOOKS=ON builds for the
# browser tests (a debug address may then point analytics hits at the tests' server).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_only=0
[ "${1:-}" = "--build" ] && build_only=1

bash scripts/setup.sh web

dir="$root/build-web"
# Built for size: the page downloads the code before it can draw its first frame. Optimised as
# one whole at the link (-flto), and without exceptions: the game throws none and catches none.
size_flags="-Oz -flto -DNDEBUG"
options=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$size_flags -fno-exceptions"
         "-DCMAKE_C_FLAGS_RELEASE=$size_flags" "-DCMAKE_EXE_LINKER_FLAGS_RELEASE=-Oz -flto"
         "-DQUILLON_WERROR=${QUILLON_WERROR:-OFF}" "-DQUILLON_WEB_TEST_HOOKS=${QUILLON_WEB_TEST_HOOKS:-OFF}")
if [ -n "${QUILLON_RESOURCE_DIR:-}" ]; then
    options+=(-DQUILLON_BUILD_ASSETS=OFF "-DQUILLON_RESOURCE_DIR=$QUILLON_RESOURCE_DIR")
else
    options+=(-DQUILLON_BUILD_ASSETS=ON "-DQUILLON_RESOURCE_DIR=$dir/Resources")
fi
echo "== web build ($dir)"
emcmake cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
ninja -C "$dir"
[ "$build_only" = 1 ] && exit 0

port=${PORT:-8080}
echo "web: the game is at http://localhost:$port/ (http://localhost:$port/?debug adds the platform controls); Ctrl-C stops"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir/site"
