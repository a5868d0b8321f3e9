# Sourced by the run and test scripts: installs the Debian packages the build needs when
# they are missing (apt-get as root, else through sudo).
# One list for the run script, the test script and CI. Libraries: ncursesw, toml++ (zelko.toml),
# libharu (PDF) with the DejaVu font it embeds, CLI11 and nlohmann-json (the zelko command),
# cpp-httplib and libqrencode (zelko serve). Tools: GoogleTest, tmux (real-terminal tests),
# poppler-utils (reading PDFs in tests), chromium, chromium-driver and python3-selenium (the
# dashboard's browser test), clang with its sanitizer runtime (fuzzing), clang-format,
# clang-tidy, cppcheck, groff and man-db (man pages), dpkg-dev and file (the package), time (the
# benchmarks' memory figures), wrk and nginx-light (the dashboard's benchmark, against nginx
# serving the same bytes).
ZELKO_PACKAGES="build-essential cmake pkg-config libncurses-dev ncurses-base ncurses-term \
  libtomlplusplus-dev libhpdf-dev fonts-dejavu-core libcli11-dev nlohmann-json3-dev \
  libcpp-httplib-dev libqrencode-dev libgtest-dev tmux poppler-utils chromium chromium-driver \
  python3-selenium clang libclang-rt-14-dev clang-format clang-tidy cppcheck groff-base man-db \
  dpkg-dev file time wrk nginx-light"

zelko_missing_packages() {
  local missing=""
  for package in $ZELKO_PACKAGES; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing="$missing $package"
  done
  echo "$missing"
}

zelko_install_packages() {
  local missing
  missing=$(zelko_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing:$missing"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}
