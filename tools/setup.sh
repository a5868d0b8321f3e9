# Sourced by the run and test scripts: installs the Debian packages the build needs when
# they are missing (apt-get as root, else through sudo).
ZELKO_PACKAGES="build-essential cmake pkg-config libncurses-dev libgtest-dev tmux clang-format"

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
