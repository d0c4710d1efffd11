#!/usr/bin/env bash
# Builds the program and starts it. The work files live in the data directory: the "PATH"
# setting in ~/.config/Sorvanta/Sorvanta.conf when there is one, otherwise
# ~/.local/share/Sorvanta, which is prepared on the first start and used as working directory.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
source tools/ensure_packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)"

data="${XDG_DATA_HOME:-$HOME/.local/share}/Sorvanta"
settings="${XDG_CONFIG_HOME:-$HOME/.config}/Sorvanta/Sorvanta.conf"
if [ -f "$settings" ] && grep -q '^PATH=' "$settings"; then
  data="$(sed -n 's/^PATH=//p' "$settings" | head -n 1)"
fi
# A damaged work file is reported here and again by the program, which starts all the same so
# that the user can open or save another plan.
"$root/build/release/src/cli/sorvanta-cli" init "$data" || true
cd "$data"
exec "$root/build/release/src/ui/sorvanta" "$@"
