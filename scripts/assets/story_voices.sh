#!/bin/sh
# Makes the robot's voice in the story. Needs espeak-ng and sox. The results are committed; run this only to change them.
set -eu
cd "$(dirname "$0")/../../scenes/story"
mkdir -p voices
say() { espeak-ng -v en-gb -s 185 -p 80 --stdout "$2" | sox -R - -C 0 "voices/$1.ogg" gain -4 rate 16k; }

say seed "I am Pip, and I found a seed. But it does nothing. Is it broken?"
say root "A root grows down and a shoot grows up! What does it eat now?"
say watch "Come closer and watch. Three months will pass in a moment!"
