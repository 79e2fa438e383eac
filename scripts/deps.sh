#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need (run as root).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  librecad librecad-data ghostscript fonts-noto-cjk fonts-ipafont-gothic fonts-ipafont-mincho
  python3 python3-ezdxf hp2xx socat
  xvfb xauth x11-utils xdotool imagemagick python3-xlib poppler-utils openbox
  tesseract-ocr tesseract-ocr-jpn
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
