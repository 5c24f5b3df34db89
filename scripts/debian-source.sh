# Sourced by the scripts that build from Debian's own source packages: `debian_source PACKAGE`
# fetches the source package into the current folder, after adding deb-src entries beside apt's
# deb entries when apt has none (as root, or through sudo).
debian_source() { # PACKAGE
    if [ -z "$(apt-cache showsrc "$1" 2>/dev/null)" ]; then
        echo "adding deb-src entries beside apt's deb entries" >&2
        add_source_entries
        as_root apt-get update -qq
    fi
    apt-get source --download-only "$1" >/dev/null
}

# Writes a deb-src entry for each of apt's deb entries in ETC (default /etc/apt), in the form it
# has there: a machine set up by Debian's installer keeps one-line entries (sources.list), a cloud
# image or a container of Debian 12 and any Debian 13 deb822 ones (sources.list.d/*.sources).
add_source_entries() { # [ETC]
    local etc=${1:-/etc/apt} oneline deb822 file
    local list=$etc/sources.list.d
    # Either file may be missing.
    oneline=$({ cat "$etc/sources.list" "$list"/*.list 2>/dev/null || true; } | sed -n 's/^deb\([[:space:]]\)/deb-src\1/p')
    deb822=$(for file in "$list"/*.sources; do
                 if [ -f "$file" ] && [ "$file" != "$list/debian-src.sources" ]; then
                     sed 's/^Types: deb$/Types: deb-src/' "$file"
                     echo
                 fi
             done)
    [ -z "$oneline" ] || echo "$oneline" | as_root tee "$list/debian-src.list" >/dev/null
    [ -z "$deb822" ] || echo "$deb822" | as_root tee "$list/debian-src.sources" >/dev/null
}

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
