#!/usr/bin/env bash
# Installs the Debian packages the build and the content tools need, only when one is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build ccache pkg-config clang clang-format libclang-rt-dev
  nlohmann-json3-dev libssl-dev libglm-dev librecast-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
