// A level sheet of water or smoke, seen from both sides. It draws after texts, so that it tints those that it covers.
#shader "Halvorn Omvira/Fill"
#queue 3001
#include "include/Common.glsl"
#property color _BaseColor 0.2 0.55 0.85 0.55
#property float _Smoke 0
#property float _Cull 0
#property float _ZWrite 0
#property float _Blend 1

varying vec3 worldPosition;

#ifdef VERTEX

void main() {
    worldPosition = WorldPosition();
    gl_Position = WorldToClip(worldPosition);
}

#else

const vec3 SkyGlint = vec3(0.9, 0.97, 1.0);
const float SmokeSheetShare = 0.5;  // of the colour's alpha, since sheets lie over each other

// Like a sine with a period of 1, and cheaper in software.
vec3 Wave(vec3 turns) {
    vec3 x = fract(turns) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

// Three trains of waves that bend each other, in −1…1.
float Swell(vec2 point, float seconds) {
    vec3 turns = mat2x3(1.0, -0.62, 0.21, 0.35, 0.9, -1.37) * point + vec3(0.21, 0.17, 0.26) * seconds;
    return dot(Wave(turns + 0.22 * Wave(turns.yzx * 0.43)), vec3(1.0 / 3.0));
}

vec4 Water(float swell) {
    vec3 toCamera = _CameraPosition - worldPosition;
    float steepness = abs(toCamera.y) * inversesqrt(dot(toCamera, toCamera));
    float grazing = (1.0 - steepness) * (1.0 - steepness);
    // A net of bright lines. Far ones fade before they can shimmer.
    float near = min(steepness * 2.5, 1.0);
    float line = max(1.0 - abs(swell) * 4.0, 0.0);
    float glint = 0.2 * grazing * grazing + 0.3 * line * line * near * near;
    vec3 body = _BaseColor.rgb * (1.0 + 0.12 * swell * near);
    return vec4(mix(body, SkyGlint, glint), mix(_BaseColor.a, 1.0, 0.35 * grazing * _BaseColor.a));
}

vec4 Smoke(float swell) {
    return vec4(_BaseColor.rgb * (1.0 + 0.08 * swell), _BaseColor.a * SmokeSheetShare * (0.8 + 0.6 * swell));
}

void main() {
    // Smoke drifts in wide, slow billows, which differ from sheet to sheet.
    vec2 point = mix(worldPosition.xz * 2.6, worldPosition.xz * 0.55 + worldPosition.y * 1.7, _Smoke);
    float swell = Swell(point, _Time * mix(1.0, 0.3, _Smoke));
    fragmentColor = mix(Water(swell), Smoke(swell), _Smoke);
}

#endif
