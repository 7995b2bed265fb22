#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing.
# Usage: scripts/deps.sh [build|test|bench|fuzz]...
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libimgui-dev nlohmann-json3-dev libssl-dev
          libcli11-dev libfmt-dev fonts-dejavu-core fonts-noto-cjk openssl)
for kind in "$@"; do
  case "$kind" in
    build) ;;
    test) packages+=(libgtest-dev libgmock-dev xvfb xauth time python3) ;;
    bench) packages+=(libbenchmark-dev time python3) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    *) echo "usage: $0 [build|test|bench|fuzz]..." >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
