#!/bin/bash
# Installs the Debian packages the game, its tools and its tests need; quick when all are present.
set -e
PKGS="build-essential cmake pkg-config libsfml-dev libx11-dev libgtest-dev libbenchmark-dev clang libclang-rt-14-dev \
xvfb xauth xdotool libgl1-mesa-dri fonts-dejavu-core fonts-yanone-kaffeesatz imagemagick zlib1g-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq $missing
fi
