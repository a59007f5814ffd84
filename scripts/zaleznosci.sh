# Installs the Debian packages the build needs, when any is missing.
# Sourced by the other scripts.

ZELVORA_PAKIETY=(
  g++ cmake ninja-build pkg-config locales
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-dev
  clang libclang-rt-14-dev
)

zainstaluj_zaleznosci() {
  local brak=()
  local p
  for p in "${ZELVORA_PAKIETY[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brak+=("$p")
  done
  [ ${#brak[@]} -eq 0 ] && return 0
  echo "Installing: ${brak[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${brak[@]}"
}
