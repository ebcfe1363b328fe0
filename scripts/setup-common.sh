# Sourced by the set-up scripts: installs the Debian packages named in the
# given lists that are not installed yet.
install_packages() {
    local want missing=()
    want=$(grep -hv '^\s*#' "$@" | tr -s ' \n' '\n' | grep -v '^$' | sort -u)
    for p in $want; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
