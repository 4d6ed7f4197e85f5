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

# A held key repeats, and the question it opened stays until a new press; the shell destroys a page under its own box.
expect 0 '"popup":"Delete all locations?"' 'open OpenSubPage(anywhere)\nwait 1500\nhold F4 1500\ndump' --script -
expect 0 '"label":"2.Play Tone","value":"On","selected":true' 'open CDlgCallWaiting\nhold Down 300\ndump' --script -
expect 0 '"page":null' 'open CDlgAuthority\nkey Right Down 9 F4\ndestroy\nwait 3500\ndump' --script -
expect 0 '"popup":null' 'open CDlgAuthority\nkey Right Down 9 F4\ndestroy\nwait 3500\ndump' --script -

for bad in 'fly' 'key Sideways' 'key' 'tap 800 0' 'tap 1' 'wait soon' 'post 1 2' 'open CDlgNothing' 'hold F4' 'hold Sideways 10' 'hold F4 soon' 'destroy now' 'text x' "shot $work/no/x"; do
    expect 2 'line 2:' "dump\n$bad\ndump\n" --script -
done

# A text that the focused field cannot hold whole ends the script, where the field would cut it or drop it.
long=$(printf '%033d' 7)
expect 2 'line 3: text: the focused field holds at most 32 characters, not 33.' "${open}key Down Down\ntext $long\ndump" --script -
date='open OpenSubPage(date_time_general)\nkey Right Down\n'
expect 2 'line 3: text: the focused field does not take "2o".' "${date}text 2o\ndump" --script -
expect 2 'line 3: text: the focused field holds at most 2 characters, not 10.' "${date}text 12/30/2026" --script -
expect 0 '"value":"07/30/' "${date}text 07\ndump" --script -
expect 2 'line 1: text: no text field has the focus.' 'text x' --script -

# A row whose field is disabled says so; the others say nothing of it.
expect 0 '"label":"4.Server","value":"sip.example.com","selected":false,"enabled":false}' \
    'open OpenSubPage(line_key_item_0)\ndump' --script -
expect 0 '"label":"2.Account ID","value":"Line 1","selected":false}' 'open OpenSubPage(line_key_item_0)\ndump' --script -

# Targets that name a page, and those with a number that the phone does not have.
for good in 'OpenSubPage(account_16)' 'OpenSubPage(anonymous_call_account_1)' 'OpenSubPage(line_key_item_28)' \
    'OpenSubPage(expand_key_item_6;39)' 'CDlgDssKey' 'OpenMenu(account_list.xml)'; do
    expect 0 '"window"' "open $good\ndump" --script -
done
for bad in 'account_99:the accounts are 1 to 16' 'anonymous_call_account_0:the accounts are' \
    'line_key_item_29:the line keys are 0 to 28' 'expand_key_item_7;0:the expansion modules are 1 to 6' \
    'expand_key_item_1;40:the keys of a module are 0 to 39'; do
    expect 2 "line 2: open: ${bad%%:*} is out of range: ${bad#*:}" "dump\nopen OpenSubPage(${bad%%:*})\ndump" --script -
done
for bad in 'account_x:account_N' 'expand_key_item_1:expand_key_item_M;K'; do
    expect 2 "line 2: open: expected ${bad#*:}, not ${bad%%:*}" "dump\nopen OpenSubPage(${bad%%:*})" --script -
done

# Key names in any case, the keyboard's beside the phone's, and Backspace as the phone's delete.
expect 0 '"value":"*7"' "open CDlgCallWaiting\nkey down DOWN\ntext *70\nkey backspace\ndump" --script -
expect 0 '"page":null' "open CDlgCallWaiting\nkey Esc\ndump" --script -
expect 0 '"title":"Status"' "key enter\ndump" --script -
expect 0 '"popup":"Calling *97"' "key PgUp pgdn home f8\ndump" --script -
expect 2 'the keys are 0-9 * # F1-F16 Up Down' 'key Sideways' --script -

# The idle screen's title bar, clock and line keys.
expect 0 '"title":"Reception","clock":"' 'dump' --script -
expect 0 '"linekeys":["Line 1","Line 2","Line 3","","","","Help Desk",' 'dump' --script -

# Settings: known keys, their families and their kinds.
expect 0 '"value":"Enabled"' 'open OpenSubPage(account_16)\ndump' --script - --set Account16.Active=1
expect 0 '"value":"alice"' 'open OpenSubPage(account_1)\ndump' --script - --set Account1.RegisterName=alice
expect 0 '' '' --script - --set 'Sim.FailReads=CallWaiting,Account2.' --set Sim.Account1.State= \
    --set Contacts.9.Number=+49 --set Module6.Key40.Type=2 --set Sim.ReplyDelay=0 --set Sim.Bluetooth.Adapter=0 \
    --set Sim.ReplyFailure=1
expect 0 '"value":"Off","selected":true,"enabled":false}' "${open}key OK\ndump" --script - # a field not read
expect 0 '' '' --script - --set Sim.FailReads= --set Sim.Bluetooth.Adapter=1 --set Sim.ReplyFailure=0
for bad in 'Foo.Bar=1:there is no key "Foo.Bar"' 'Account1.Active=banana:Account1.Active takes a whole number' \
    'Account17.Label=x:there is no Account17' 'Contacts.0.Name=x:there is no entry 0' \
    'Sim.Account1.State=x:Sim.Account1.State takes a whole number' \
    'Sim.ExpansionModules=7:Sim.ExpansionModules takes a number from 0 to 6, not 7' \
    'Sim.ExpansionModules=99:Sim.ExpansionModules takes a number from 0 to 6, not 99' \
    'Sim.ExpansionModules=-1:Sim.ExpansionModules takes a number from 0 to 6, not -1'; do
    expect 2 "phone-sim: --set ${bad%%:*}: ${bad#*:}" '' --script - --set "${bad%%:*}"
done
expect 0 '"label":"1.Activation","value":"Enabled"' 'open OpenSubPage(account_1)\ndump' --script - # nothing stored

expect 2 'KEY=VALUE' '' --script - --set oops
expect 2 'nonsense' '' --nonsense
expect 2 'cannot read' '' --script "$work/none"
for bad in '--nonsense' '--set oops' "--script $work/none" '--set Foo.Bar=1'; do
    expect 2 '. Try --help.' '' --script - $bad
done
DISPLAY='' WAYLAND_DISPLAY='' QT_QPA_PLATFORM='' expect 2 '--script' ''
exit $failed
