#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Quiet when all is there.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libxml2-dev libxml2-utils libxslt1-dev zlib1g-dev libssl-dev libbenchmark-dev
          xvfb xauth poppler-utils fonts-dejavu-core fonts-liberation2 qt6-translations-l10n openssl python3 chromium
          desktop-file-utils xdotool imagemagick tango-icon-theme libreoffice-writer-nogui)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
