#include "Common.glsl"

#property float _Fog 1

uniform vec3 _FogColor;
uniform float _FogDensity;

// On a linear colour.
vec3 Fogged(vec3 linear, vec3 point) {
#ifdef FOG
    return mix(_FogColor, linear, exp(-_FogDensity * distance(point, _CameraPosition)));
#else
    return linear;
#endif
}

// On an sRGB colour, which stays exactly as it is in clear air.
vec3 FoggedSrgb(vec3 srgb, vec3 point) {
#ifdef FOG
    return ToSrgb(Fogged(ToLinear(srgb), point));
#else
    return srgb;
#endif
}
