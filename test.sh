#!/usr/bin/env bash
# Builds Dustvane and runs every test through ctest. On a fresh Debian 12 machine it first installs what is missing.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
dv_install_packages
# Warnings are errors here and in CI, not in a user's build.
dv_configure -DDUSTVANE_WERROR=ON
dv_build
cd build
ctest --output-on-failure --no-tests=error -j "$(nproc)" --test-load "$(nproc)"
