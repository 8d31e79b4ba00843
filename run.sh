#!/usr/bin/env bash
# Builds Dustvane and starts it; arguments go to the program (./run.sh --background). On a fresh Debian 12 machine it
# first installs what is missing, with the fonts that show the Chinese, Japanese and Korean language names.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
dv_install_packages fonts-noto-cjk
dv_build
exec ./build/app/dustvane "$@"
