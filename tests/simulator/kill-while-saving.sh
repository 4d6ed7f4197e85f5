#!/usr/bin/env bash
# Kills the real simulator, given as the argument, at random moments while it saves, again and again. Each time the
# settings file must hold the old or the new value, whole, and nothing may have been taken for damaged.
set -u
sim=$1
kills=${KILLS:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
settings=$root/config/settings.ini

# Saves the codes from the given number on, one higher each time.
saves_from() {
    for value in $(seq "$1" $(($1 + 400))); do
        printf 'open CDlgCallWaiting\nkey Down Down\ntext %s\nkey Down\ntext %s\nkey F4\n' "$value" "$value"
    done >"$work/saves.txt"
}

# The first save, whole, so that every kill has an old value to keep.
printf 'open CDlgCallWaiting\nkey Down Down\ntext 1\nkey Down\ntext 1\nkey F4\n' |
    "$sim" --root "$root" --script - >/dev/null 2>&1 || { echo "FAILED: the simulator does not start"; exit 1; }
previous=1
for run in $(seq 1 "$kills"); do
    saves_from $((previous + 1))
    "$sim" --root "$root" --script "$work/saves.txt" >/dev/null 2>"$work/log" &
    sleep "0.$(printf '%03d' $((RANDOM % 600 + 50)))"
    kill -KILL $! 2>/dev/null
    wait $! 2>/dev/null

    value=$(sed -n 's/^CallWaiting\.OnCode=//p' "$settings")
    off=$(sed -n 's/^CallWaiting\.OffCode=//p' "$settings")
    if ! [[ $value =~ ^[0-9]+$ ]] || [ "$value" != "$off" ] || [ "$value" -lt "$previous" ] ||
        [ -n "$(tail -c1 "$settings")" ]; then
        printf 'FAILED: run %d left "%s" after "%s"\n' "$run" "$value" "$previous"
        exit 1
    fi
    if ls "$root"/config | grep -q damaged || grep -q damaged "$work/log"; then
        printf 'FAILED: run %d left a file taken for damaged\n' "$run"
        exit 1
    fi
    previous=$value
done
echo "$kills kills, the last at value $previous: settings always whole"

# The ring-tone page silences key clicks while it is shown. A kill there must leave the keypress sound as it was saved.
ring_root=$work/ring
for run in $(seq 1 5); do
    printf 'open CDlgRingtone\ndump\nwait 60000\n' |
        "$sim" --root "$ring_root" --set Sound.KeypressSound=1 --script - >"$work/ring.out" 2>/dev/null &
    for _ in $(seq 1 300); do
        [ -s "$work/ring.out" ] && break
        sleep 0.1
    done
    sleep "0.$(printf '%03d' $((RANDOM % 300)))"
    kill -KILL $! 2>/dev/null
    wait $! 2>/dev/null
    if ! grep -q '"page":"CDlgRingtone"' "$work/ring.out"; then
        echo "FAILED: the ring-tone page did not open"
        exit 1
    fi
    if [ "$(sed -n 's/^Sound\.KeypressSound=//p' "$ring_root/config/settings.ini")" != 1 ]; then
        printf 'FAILED: kill %d on the ring-tone page left the keypress sound off\n' "$run"
        exit 1
    fi
done
echo "5 kills on the ring-tone page: the keypress sound stayed on"

# The keypad lock stores its switch and its type in one save. Each save below turns both on or both off, so a kill
# must never leave one without the other.
lock_root=$work/lock
lock_settings=$lock_root/config/settings.ini
lock_value() {
    local value
    value=$(sed -n "s/^KeyGuard\.$1=//p" "$lock_settings" 2>/dev/null)
    echo "${value:-0}"
}
for run in $(seq 1 30); do
    if [ "$(lock_value Enabled)" = 1 ]; then first=Left; else first=Right; fi
    for save in $(seq 1 200); do
        printf 'open CDlgKeyGuardLock\nkey Right Down %s F4\n' "$first"
        if [ "$first" = Left ]; then first=Right; else first=Left; fi
    done >"$work/lock.txt"
    "$sim" --root "$lock_root" --script "$work/lock.txt" >/dev/null 2>&1 &
    sleep "0.$(printf '%03d' $((RANDOM % 600 + 50)))"
    kill -KILL $! 2>/dev/null
    wait $! 2>/dev/null
    if [ "$(lock_value Enabled)" != "$(lock_value Type)" ]; then
        printf 'FAILED: kill %d left the keypad lock %s with type %s\n' "$run" "$(lock_value Enabled)" "$(lock_value Type)"
        exit 1
    fi
done
echo "30 kills on the keypad lock: its switch and type always went together"
