# Sourced first by each tool: with -h or --help it prints the comment at the tool's head, its usage, and ends it.
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    exit
fi
