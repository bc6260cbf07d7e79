#!/bin/sh
# Plays tours and makes docs/pictures/ of their pictures: readme_pictures.sh [PROGRAM]. Needs ImageMagick.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:-$root/build/release/omvira}")
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
cd "$work"

play() { "$program" "$1" --headless --tour "$root/scenes/$1/$2.tour" ${3:+--ar classroom --size "$3"}; }

# row FILE WIDTH PICTURE...: the pictures side by side
row() {
    file=$1 width=$2
    shift 2
    convert "$@" -resize "$width" -splice 8x0 +append -chop 8x0 -strip -quality 85 "$root/docs/pictures/$file"
}

for scene in sandbox design clean-air clear-sea heat-scout light-hunter quiet-city water-watch; do play $scene desktop; done
play story ar 1280x720
play sandbox ar-scan 720x1280
play portal ar 720x1280
play fill ar 720x1280
lesson=$root/tests/fixtures/lessons/own-poster
"$program" "$lesson" --headless --tour "$lesson/desktop.tour"
"$program" "$lesson" --headless --tour "$lesson/ar-own-room.tour" --ar room.json

row story.jpg 1280 story-ar-sunflower.png
row phone.jpg 420 ar-scan.png ar-portal-outside.png ar-fill-rising.png
row desktop.jpg 636 desktop-full.png design-green-blind.png
row games-1.jpg 530 clean-air-won.png clear-sea-half.png heat-scout-fire.png
row games-2.jpg 530 light-hunter-half.png quiet-city-found.png water-watch-rain.png
row poster.jpg 480 desktop.png ar-own-room-aside.png
