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
touch "$work/a-file"
for failing in 'jump 1|no such command' 'wait -1|time cannot run backwards' 'drag 1 1 2|wrong arguments' \
    'drag 900 1 2 2|the point is outside' 'drag 1 1 2 2 -1|time cannot run backwards' 'open x|wrong arguments' \
    'open 99999|the window 99999 did not open' "shot $work/a-file/a.png|cannot write" 'type abc|gave up waiting for a field' \
    'press noSuchSelector|gave up waiting for an enabled button' 'tap-text 没有|gave up' 'texts 1|wrong arguments' \
    'clock 24:00|a time of day is HH:MM' 'clock 8|a time of day is HH:MM' 'walk 1|wrong arguments' \
    'walk 100 100|there is no player to walk'; do
    expect 1 "^-:1: ${failing%%|*}: ${failing#*|}" "${failing%%|*}" --script -
done
# The login button is enabled a moment after the fields are filled in: press waits for it.
login='tap-text 请输入账号\ntype xiake\ntap-text 请输入密码\ntype secret\\n\npress loginPressed\nwait-text 选择服务器\n'
expect 0 '^java loginAcountJniRilku 2_xiake_\*\*\*$' "$login" --script -
expect 0 '^进入游戏$' 'wait-text 选择服务器\ntexts\n' --script - --platform 7
expect 0 'draw calls' 'wait 1\nstats\n' --script -
expect 0 '^java backKeyPressed$' "back\r\nshot $work/new/a.png\n" --script - --size 640x360 --home "$work/home"
[[ -s $work/new/a.png && -s $work/home/brworld.opk ]] || { echo "no picture or no pack" && failures=1; }

# Without a display, with or without a runtime folder, the one line that says so.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
for runtime in "XDG_RUNTIME_DIR=$work" "XDG_RUNTIME_DIR=" "-u XDG_RUNTIME_DIR"; do
    # shellcheck disable=SC2086 # The setting is two words for env.
    output=$(env $runtime "$qivo" 2>&1)
    if [[ $? != 1 || $output != *"there is no display"* || $output == *$'\n'* ]]; then
        printf 'qivo with %s and no display: wanted the one line that says so, got:\n%s\n' "$runtime" "$output"
        failures=1
    fi
done
exit $failures
