# Sourced by the other scripts before they do anything. "-h" or "--help"
# anywhere on the command line prints the script's opening comment, which
# is its usage, and ends with status 0; "refuse" ends with one line on
# standard error and status 2. Neither writes or installs anything.

usage_of() {
    # The comment block under the "#!" line, without its "# ".
    sed -n '2,${/^#/!q;s/^# \{0,1\}//p}' "$1"
}

answer_help() {
    local arg
    for arg in "$@"; do
        case $arg in
        -h | --help)
            usage_of "$0"
            exit 0
            ;;
        esac
    done
}

refuse() {
    echo "$(basename "$0"): $* (see $(basename "$0") --help)" >&2
    exit 2
}
