// Replaces the depth of the whole view: by the environment's where the image has one, and by the far plane elsewhere.
#shader "AR Environment Depth"
#queue 1001
#fullscreen
#include "include/SensorImage.glsl"
#include "include/EnvironmentSlack.glsl"
#property float _ColorWrite 0

#ifndef VERTEX

// 1 / depth, which is linear across a flat surface, and whether the pixel has one. The two bytes are millimetres.
vec2 Nearness(vec2 bytes) {
    float meters = dot(bytes, vec2(0.255, 65.28));
    return meters > 0.0 ? vec2(1.0 / meters, 1.0) : vec2(0.0);
}

// A texel holds its own pixel and the next one of the row.
vec2 NearnessInRow(ivec2 pixel, float nextShare) {
    vec4 pair = texelFetch(_BaseMap, pixel, 0);
    return mix(Nearness(pair.rg), Nearness(pair.ba), nextShare);
}

float EnvironmentDepth() {
    ivec2 last = textureSize(_BaseMap, 0) - 1;
    vec2 position = clamp(uv * vec2(last + 1) - 0.5, vec2(0.0), vec2(last));
    ivec2 first = ivec2(position);
    ivec2 below = min(first + ivec2(0, 1), last);
    vec2 share = fract(position);
    vec2 blend = mix(NearnessInRow(first, share.x), NearnessInRow(below, share.x), share.y);
    return blend.y < 0.25 ? 1.0 : BufferDepth(WithSlack(blend.y / blend.x));
}

void main() {
#ifdef BASE_MAP
    gl_FragDepth = EnvironmentDepth();
#else
    gl_FragDepth = 1.0;
#endif
    fragmentColor = vec4(0.0);
}

#endif
