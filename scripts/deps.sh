#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing, and
# fetches the icon set the build turns into pictures.
# Usage: scripts/deps.sh [build|test|bench|fuzz]...
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libimgui-dev nlohmann-json3-dev libssl-dev
          libcli11-dev libfmt-dev fonts-dejavu-core fonts-noto-cjk openssl librsvg2-bin)
for kind in "$@"; do
  case "$kind" in
    build) ;;
    test) packages+=(libgtest-dev libgmock-dev xvfb xauth time python3 clang-format-14) ;;
    bench) packages+=(libbenchmark-dev time python3) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    *) echo "usage: $0 [build|test|bench|fuzz]..." >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
install() {
  echo "Installing: $*"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@"
}
[ ${#missing[@]} -eq 0 ] || install "${missing[@]}"

# The icon set (CC BY 3.0), one JSON file of SVG bodies, pinned with the
# registry's published integrity. Only its data is read: nothing in it is run.
# Without it the game draws its own pictures, so a failed fetch only warns.
icons_version=1.2.4
icons_integrity=sha512-/HDDZxowXgDJcOEwPspUCq5RuDdl25OyZKdtxqqiPJQNTrWIym7r4StLzIVs77DyNzOWWhH5wDqwYR3WHeDfkg==
icons_dir="$(cd "$(dirname "$0")/.." && pwd)/.cache/icons/game-icons-$icons_version"
# Called after ||, where set -e does not hold: every step checks itself.
fetch_icons() (
  command -v npm >/dev/null 2>&1 || install npm || exit 1
  mkdir -p "$(dirname "$icons_dir")" || exit 1
  work=$(mktemp -d "$icons_dir.XXXXXX") || exit 1
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack --ignore-scripts --silent "@iconify-json/game-icons@$icons_version" >/dev/null) || exit 1
  tarball="$work/iconify-json-game-icons-$icons_version.tgz"
  if [ "sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)" != "$icons_integrity" ]; then
    echo "deps: the icon set's tarball does not match its pinned integrity" >&2
    exit 1
  fi
  tar -xzf "$tarball" -C "$work" package/icons.json package/info.json || exit 1
  # Renamed whole, so an interrupted fetch never leaves a partial set behind.
  rm -rf "$icons_dir" && mv "$work/package" "$icons_dir"
)
if [ ! -f "$icons_dir/icons.json" ]; then
  fetch_icons || echo "deps: the icon set could not be fetched; the game draws its own pictures" >&2
fi
