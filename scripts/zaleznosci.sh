# Installs the Debian packages a script needs, when any is missing.
# Sourced by the other scripts: `zainstaluj_zaleznosci uruchomienie` for what
# building and running the program needs, `zainstaluj_zaleznosci uruchomienie
# testy` for the test suite as well.

# Building and running the program. The condensed sans-serif of the extra
# DejaVu faces stands in for the data window's narrow font where it is missing.
ZELVORA_PAKIETY_URUCHOMIENIE=(
  g++ cmake ninja-build pkg-config
  libxml2-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-dejavu-extra
)

# The tests, the benchmark, the sanitizer and fuzzing builds, the formatting
# check, the locale the number texts are checked against, and the PDF readers
# the report's tests read it back with.
ZELVORA_PAKIETY_TESTY=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  locales poppler-utils
)

zainstaluj_zaleznosci() {
  local pakiety=()
  local zestaw
  for zestaw in "$@"; do
    case "$zestaw" in
      uruchomienie) pakiety+=("${ZELVORA_PAKIETY_URUCHOMIENIE[@]}") ;;
      testy) pakiety+=("${ZELVORA_PAKIETY_TESTY[@]}") ;;
      *) echo "zaleznosci.sh: unknown package set '$zestaw'" >&2; return 1 ;;
    esac
  done
  local brak=()
  local p
  for p in "${pakiety[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brak+=("$p")
  done
  [ ${#brak[@]} -eq 0 ] && return 0
  echo "Installing: ${brak[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${brak[@]}"
}
