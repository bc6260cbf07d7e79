// Rings that spread from the middle of a quad and fade towards its edge.
#shader "Ripples"
#queue 3000
#include "include/Surface.glsl"

#property float _Cull 0
#property float _ZWrite 0
#property float _Blend 1
#property float _RingsPerSecond 1.5

const float Rings = 4.0;  // between the middle and the edge

#ifdef VERTEX

void main() { PlaceSurface(); }

#else

void main() {
    float radius = 2.0 * distance(uv, vec2(0.5));
    float offRing = abs(fract(radius * Rings - _Time * _RingsPerSecond) - 0.5);
    float ring = 1.0 - smoothstep(0.06, 0.12, offRing);
    float fade = smoothstep(0.2, 0.35, radius) * (1.0 - smoothstep(0.55, 1.0, radius));
    fragmentColor = vec4(tint.rgb, tint.a * ring * fade);
}

#endif
