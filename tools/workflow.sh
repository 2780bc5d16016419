# The steps that ./play and ./check share. Source this file; it sets $root to the project's folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${QIVO_JOBS:-$(nproc)}

say() { printf '==> %s\n' "$*" >&2; }

fail() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

# install_packages [LIST]: the Debian packages of tools/packages.txt, or of another list in tools/.
install_packages() {
    local list=${1:-packages.txt} wanted missing as_root=()
    mapfile -t wanted < <(grep -vE '^(#|$)' "$root/tools/$list" | sort)

    if ! command -v apt-get >/dev/null; then
        say "This system has no apt. It needs its own equivalents of these Debian packages: ${wanted[*]}"
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null ||
        fail "could not install the packages"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    local targets=()
    (($# == 0)) || targets=(--target "$@")
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    (cd "$root" && cmake --build --preset "$preset" -j "$jobs" "${targets[@]}") >&2 || fail "the $preset build failed"
}
