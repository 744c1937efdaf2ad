#!/usr/bin/env bash
# Installs the Debian packages for one purpose, and everything that purpose builds on:
#
#   bash scripts/setup.sh play      building the game and its resources, and playing it in a window
#   bash scripts/setup.sh web       the same, and building the web version (Emscripten, Node.js)
#   bash scripts/setup.sh package   the same as play, and making the Debian package (CPack, dpkg-dev)
#                                   and checking its menu entry and metainfo
#   bash scripts/setup.sh test      everything: the tests, the virtual display and the tools that
#                                   drive it, the browser tests (Chromium, npm and playwright-core),
#                                   the formatter (the default)
#
# Idempotent: packages already present are skipped, so reruns are quick.
set -euo pipefail

purpose=${1:-test}

play=(
    build-essential cmake ninja-build pkg-config
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
    libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
    libcurl4-openssl-dev libpugixml-dev libstb-dev zlib1g-dev
    librsvg2-bin ffmpeg fontconfig python3 fonts-comic-neue
)
web=(emscripten node-acorn nodejs pngquant)
package=(dpkg-dev file desktop-file-utils appstream)
test=(
    git clang-format
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev nlohmann-json3-dev
    xvfb xauth xdotool x11-utils imagemagick
    chromium
)

case "$purpose" in
    play) packages=("${play[@]}") ;;
    web) packages=("${play[@]}" "${web[@]}") ;;
    package) packages=("${play[@]}" "${package[@]}") ;;
    test) packages=("${play[@]}" "${web[@]}" "${package[@]}" "${test[@]}") ;;
    *)
        echo "usage: bash scripts/setup.sh [play|web|package|test]" >&2
        exit 2
        ;;
esac
# npm installs playwright-core. Some Node.js builds bring their own npm, which Debian's would clash
# with; Debian's comes in only where there is none.
if [ "$purpose" = test ] && ! command -v npm >/dev/null 2>&1; then
    packages+=(npm)
fi

# One query for all of them: a start that finds everything present stays quick.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | sed -n 's/ [a-z]* ok installed$//p' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qx "$p" <<<"$installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "setup: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
echo "setup: the packages to $purpose are present"
[ "$purpose" = test ] || exit 0

# The browser tests drive the system's Chromium through playwright-core, which downloads no browser.
web_tests="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
wanted=$(sed -n 's/.*"playwright-core": "\(.*\)".*/\1/p' "$web_tests/package.json")
have=""
if [ -f "$web_tests/node_modules/playwright-core/package.json" ]; then
    have=$(sed -n 's/^  "version": "\(.*\)".*/\1/p' "$web_tests/node_modules/playwright-core/package.json")
fi
if [ "$have" != "$wanted" ]; then
    echo "setup: installing playwright-core $wanted for the browser tests"
    (cd "$web_tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
