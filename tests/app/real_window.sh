#!/usr/bin/env bash
# Runs the program in a window of an X server of its own. A click from outside must place a red box, a key must
# delete it, and both must show on the screen. Usage: real_window.sh PROGRAM
set -euo pipefail

width=480 height=360
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

cat >"$folder/scene.json" <<'JSON'
{ "templates": { "Box": { "primitive": "cube", "scale": 0.4, "color": "#FF0000", "unlit": true } },
  "environment": { "background": "#0000FF" },
  "config": { "placeables": [ { "prefab": "Box" } ], "showPlanesOnStart": false, "useDeviceCamera": false } }
JSON

# The server keeps its screen in a file, which ends with the pixels: blue, green, red and a spare byte each.
shows() {
    local from_end=$((((height / 2 + 20) * width - width / 2) * 4))
    [[ $(tail -c "$from_end" "$folder/Xvfb_screen0" | od -An -N3 -tx1) == " $1" ]]
}
shows_background() { shows "ff 00 00"; }
shows_box() { shows "00 00 ff"; }

# await WHAT CHECK [ACTION...]: a busy machine may take a click for a long press, so the action is repeated.
await() {
    for _ in {1..60}; do
        "${@:3}"
        for _ in {1..10}; do
            "$2" && return
            sleep 0.1
        done
    done
    echo "Gave up waiting for $1." >&2
    exit 1
}

has_display() { [[ -s $folder/display ]]; }
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -fbdir "$folder" -nolisten tcp 3>"$folder/display" &
await "the X server" has_display
DISPLAY=:$(<"$folder/display")
export DISPLAY

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$1" "$folder/scene.json" --size "${width}x${height}" --out "$folder" &
program=$!
await "the window" shows_background
xdotool search --name Omvira windowfocus

click=(xdotool mousemove $((width / 2)) $((height / 2)) click 1)
await "a click to place the box" shows_box "${click[@]}"
await "a key to delete the box" shows_background "${click[@]}" key Delete

kill -TERM "$program"
wait "$program"
