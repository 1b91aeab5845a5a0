#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")/.."

paquetes=(
  make cmake g++ clang libclang-rt-14-dev clang-format pkg-config git ca-certificates
  emscripten nodejs
  nlohmann-json3-dev libstb-dev libgtest-dev libbenchmark-dev zlib1g-dev
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver
  xvfb xauth dbus-daemon python3 chromium chromium-headless-shell qpdf poppler-utils zbar-tools
  fonts-urw-base35 locales
  librsvg2-bin dpkg-dev desktop-file-utils appstream
  # pdfLaTeX and the packages the CV's LaTeX export uses, for its compile test.
  texlive-latex-base texlive-latex-recommended texlive-latex-extra
)

sudo_si_hace_falta() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo_si_hace_falta apt-get update -q
  sudo_si_hace_falta env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi

command -v npm >/dev/null || sudo_si_hace_falta env DEBIAN_FRONTEND=noninteractive apt-get install -y -q npm
# The core's tests rerun under es-EC, whose decimal comma must not leak into numbers.
locale -a 2>/dev/null | grep -qi '^es_EC.utf-\?8$' || sudo_si_hace_falta localedef -i es_EC -f UTF-8 es_EC.UTF-8

(cd frontend && npm ci --no-audit --no-fund)
