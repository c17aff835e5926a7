# Sourced by the other scripts before they do anything. "-h" or "--help"
# anywhere on the command line prints the script's opening comment, which
# is its usage, and ends with status 0; "refuse" ends with one line on
# standard error and status 2. Neither writes or installs anything.
# "give_up" ends with one line on standard error and status 1.

# Any command that fails ends the script with status 1, whatever status it
# gave (make's 2, ctest's 8, apt-get's 100): status 2 says only that the
# command line was refused.
trap 'echo "$(basename "$0"): failed: $BASH_COMMAND" >&2; exit 1' ERR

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

# Ends with one line on standard error and status 1: the command line was
# right, what it asks cannot be done.
give_up() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}
