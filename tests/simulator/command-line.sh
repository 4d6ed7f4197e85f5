#!/usr/bin/env bash
# Runs the real simulator, given as the argument: its options, its script commands and its exit codes.
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect EXIT_CODE TEXT SCRIPT [OPTION...]: the output, with standard error, must hold the text.
expect() {
    local code=$1 text=$2 script=$3 output
    shift 3
    output=$(printf '%b' "$script" | "$sim" --root "$work/root" "$@" 2>&1)
    if [ $? -ne "$code" ] || [[ $output != *"$text"* ]]; then
        printf 'FAILED: %s with "%s"\n%s\n' "$*" "$script" "$output"
        failed=1
    fi
}

open='open CDlgCallWaiting\n'
expect 0 '"value":"*70"' "${open}dump" --script - --set 'CallWaiting.OffCode=*70'
expect 0 '"page":null' "${open}key Down Down\ntext ä 1\ntap 580 435\ndump" --script -
expect 0 '"value":"ä 1"' 'open OpenSubPage(call_waiting)\ndump\n' --script -
expect 0 '"popup":"Retrieve Failed"' 'post 2561 0 0\npost 0xA01 0 0\ndump\n' --script - # ends inside two boxes
expect 0 '"popup":null' 'post 2561 0 0\nwait 2000\ndump\n' --script -
expect 0 'Keys:' '' --help
expect 0 '' "shot $work/shot.png" --script -
[ -s "$work/shot.png" ] || failed=1

for bad in 'fly' 'key Sideways' 'key' 'tap 800 0' 'tap 1' 'wait soon' 'post 1 2' 'open CDlgNothing' 'text x' "shot $work/no/x"; do
    expect 2 'line 2:' "dump\n$bad\ndump\n" --script -
done
expect 2 'KEY=VALUE' '' --script - --set oops
expect 2 'nonsense' '' --nonsense
expect 2 'cannot read' '' --script "$work/none"
DISPLAY='' WAYLAND_DISPLAY='' QT_QPA_PLATFORM='' expect 2 '--script' ''
exit $failed
