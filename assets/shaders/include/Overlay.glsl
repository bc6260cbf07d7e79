// A quad of the UI. It may be cut smaller than _Rect, so all is worked out from the pixel's place on the screen.
#include "Common.glsl"
#property vector _Rect 0 0 1 1
#property color _BaseColor 1 1 1 1
#property float _Opacity 1
#property float _Blend 1

varying vec2 pixel;

#ifdef VERTEX

void main() {
    pixel = WorldPosition().xy;
    gl_Position = WorldToClip(WorldPosition());
}

#endif
