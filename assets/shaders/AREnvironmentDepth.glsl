// Replaces the depth of the whole view: by the environment's where the image has one, and by the far plane elsewhere.
#shader "AR Environment Depth"
#queue 1001
#fullscreen
#include "include/SensorImage.glsl"
#include "include/EnvironmentSlack.glsl"
#property float _ColorWrite 0

#ifndef VERTEX

// 1 / depth, which is linear across a flat surface, and whether the pixel has one. Red and green are millimetres.
vec2 Nearness(ivec2 pixel, ivec2 size) {
    vec2 bytes = texelFetch(_BaseMap, clamp(pixel, ivec2(0), size - 1), 0).rg;
    float meters = dot(bytes, vec2(0.255, 65.28));
    return meters > 0.0 ? vec2(1.0 / meters, 1.0) : vec2(0.0);
}

float EnvironmentDepth() {
    ivec2 size = textureSize(_BaseMap, 0);
    vec2 position = uv * vec2(size) - 0.5;
    ivec2 first = ivec2(floor(position));
    vec2 share = fract(position);
    vec2 blend = mix(mix(Nearness(first, size), Nearness(first + ivec2(1, 0), size), share.x),
                     mix(Nearness(first + ivec2(0, 1), size), Nearness(first + ivec2(1, 1), size), share.x), share.y);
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
