#!/usr/bin/env bash
# Installs every Debian package that the build, the assets and the tests need.
# Idempotent: packages already present are skipped, so reruns are quick.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git clang-format
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libsdl2-dev
    libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
    libcurl4-openssl-dev libpugixml-dev libstb-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev nlohmann-json3-dev
    librsvg2-bin ffmpeg fontconfig python3 fonts-comic-neue
    xvfb xauth xdotool imagemagick
    emscripten node-acorn chromium
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "setup: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
echo "setup: all packages present"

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
