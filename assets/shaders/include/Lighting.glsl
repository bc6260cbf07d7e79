#include "Common.glsl"

const int MaxSuns = 4;
const float GroundShare = 0.55;  // of the ambient light, on what faces down
const float SkyShare = 1.15;     // on what faces up

uniform vec3 _Ambient;
uniform vec3 _SunDirections[MaxSuns];  // towards the light
uniform vec3 _SunColors[MaxSuns];

#ifdef LAMPS
uniform vec4 _LampPositions[LAMPS];  // w: 1 / range²
uniform vec4 _LampCones[LAMPS];      // a spot's strength is dot(xyz, direction to the lamp) + w
uniform vec3 _LampColors[LAMPS];
#endif

// The linear light from the sky, the ground and the directional lights.
vec3 Daylight(vec3 normal) {
    vec3 light = _Ambient * mix(GroundShare, SkyShare, normal.y * 0.5 + 0.5);
    for (int i = 0; i < MaxSuns; ++i) light += _SunColors[i] * max(dot(normal, _SunDirections[i]), 0.0);
    return light;
}

// The linear light from point and spot lights. Each fades softly to nothing at its range.
vec3 Lamplight(vec3 point, vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef LAMPS
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = _LampPositions[i].xyz - point;
        float squared = max(dot(toLamp, toLamp), 1e-8);
        vec3 direction = toLamp * inversesqrt(squared);
        float reach = max(1.0 - squared * _LampPositions[i].w, 0.0);
        float cone = clamp(dot(_LampCones[i].xyz, direction) + _LampCones[i].w, 0.0, 1.0);
        light += _LampColors[i] * (reach * reach * cone * max(dot(normal, direction), 0.0));
    }
#endif
    return light;
}
