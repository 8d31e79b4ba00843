#!/usr/bin/env bash
# Builds Dustvane and starts it; arguments go to the program (./run.sh --background). On a fresh Debian 12 machine it
# first installs what is missing, with the fonts that show the Chinese, Japanese and Korean language names and
# xdg-utils, whose xdg-open opens the folders, logs and web pages the program hands to the desktop. Only the program
# is built; ./test.sh builds the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
dv_install_packages fonts-noto-cjk xdg-utils
dv_configure
dv_build dustvane
exec ./build/app/dustvane "$@"
