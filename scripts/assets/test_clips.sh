#!/bin/sh
# Makes the small clips that the tests play. Needs ffmpeg. The results are committed; run this only to change them.
set -eu
cd "$(dirname "$0")/../../tests/fixtures/media"
encode() { ffmpeg -v error -y "$@"; }
h264="-pix_fmt yuv420p -crf 10 -fflags +bitexact"

# 2 s at 10 frames a second, with a tone. Frame n is grey of level 20 + 10 n.
encode -f lavfi -i "color=s=64x48:r=10:d=2,format=gbrp,geq=r=20+10*N:g=20+10*N:b=20+10*N" \
    -f lavfi -i "sine=440:r=22050:d=2" -b:a 16k $h264 counter.mp4

# Red and green above blue and white, around a black square a quarter as high as the picture.
quadrants="color=white:s=256x144:r=10:d=1,drawbox=0:0:128:72:red:fill,drawbox=128:0:128:72:lime:fill"
quadrants="$quadrants,drawbox=0:72:128:72:blue:fill,drawbox=110:54:36:36:black:fill"
encode -f lavfi -i "$quadrants" $h264 quadrants.mp4
encode -f lavfi -i "$quadrants,scale=1280:720:flags=neighbor" $h264 wide.mp4

# The same picture as a phone stores it: on its side, with a note to turn it clockwise.
encode -f lavfi -i "$quadrants,transpose=cclock" $h264 turned.mp4
encode -i turned.mp4 -c copy -metadata:s:v rotate=270 -fflags +bitexact sideways.mp4
rm turned.mp4
