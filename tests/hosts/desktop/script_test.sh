#!/usr/bin/env bash
# script_test.sh QIVO: what the command line and a script tell their user.
set -uo pipefail
qivo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
failures=0

# expect STATUS PATTERN SCRIPT OPTION...
expect() {
    local status=$1 pattern=$2 script=$3 output
    shift 3
    output=$(printf '%b' "$script" | "$qivo" "$@" 2>&1)
    if [[ $? != "$status" ]] || ! grep -qE -- "$pattern" <<<"$output"; then
        printf 'qivo %s: wanted status %s and /%s/, got:\n%s\n' "$*" "$status" "$pattern" "$output"
        failures=1
    fi
}

expect 2 'unknown option --sise' '' --sise 1x1
expect 2 '--size wants WxH' '' --size 800
expect 2 '--server wants HOST:PORT' '' --server 127.0.0.1:99999
expect 1 'cannot read the script' '' --script "$work/absent"
expect 1 '^-:3: tap 1: wrong arguments' '# a comment\n\ntap 1\nback\n' --script -
expect 1 '^-:1: tap 900 10: the point is outside the screen' 'tap 900 10' --script -
expect 1 '^-:1: wait-text 没有这句话: gave up' 'wait-text 没有这句话' --script -
expect 0 '^java backKeyPressed$' "back\r\nshot $work/new/a.png\n" --script - --size 640x360 --home "$work/home"
[[ -s $work/new/a.png && -s $work/home/brworld.opk ]] || { echo "no picture or no pack" && failures=1; }

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
XDG_RUNTIME_DIR=$work expect 1 'there is no display' ''
exit $failures
