#!/usr/bin/env bash
# Saves with the real simulator, given as the argument, on a phone whose /config is full, and then read-only. Each
# save must show the failure note and leave the stored settings as they were. Needs root, for the mounts.
set -u
sim=$1
[ "$(id -u)" -eq 0 ] || { echo "needs root to mount a full file system"; exit 77; }
work=$(mktemp -d)
config=$work/root/config
cleanup() {
    umount "$config" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failed=0

save='open CDlgCallWaiting\nkey Down Down\ntext 42\nkey Down\ntext 43\nkey F4\ndump\n'
printf 'open CDlgCallWaiting\nkey Down Down\ntext 7\nkey Down\ntext 8\nkey F4\n' | "$sim" --root "$work/root" --script - >/dev/null 2>&1
before=$(cat "$config/settings.ini")

# save_fails WHAT: the save shows the note, and the settings are unchanged.
save_fails() {
    local output
    output=$(printf "$save" | "$sim" --root "$work/root" --script - 2>/dev/null | tail -n 1)
    if [[ $output != *'"popup":"Save Config Failed, Please Retry!"'* ]]; then
        printf 'FAILED: on a %s /config the save showed %s\n' "$1" "$output"
        failed=1
    fi
    if [ "$(cat "$config/settings.ini")" != "$before" ]; then
        printf 'FAILED: on a %s /config the settings changed\n' "$1"
        failed=1
    fi
}

cp -a "$config" "$work/saved"
mount -t tmpfs -o size=1m tmpfs "$config" || { echo "cannot mount a file system here"; exit 77; }
cp -a "$work/saved/." "$config/"
dd if=/dev/zero of="$config/filler" bs=4k >/dev/null 2>&1
save_fails full

rm "$config/filler"
mount -o remount,ro "$config"
save_fails read-only
exit $failed
