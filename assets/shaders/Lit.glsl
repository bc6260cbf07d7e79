// A matt surface under the scene's lights.
#shader "Lit"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/RenderState.glsl"
#include "include/Surface.glsl"

#property color _EmissionColor 0 0 0 1

varying vec3 worldNormal;
flat varying vec3 emission;

#ifdef VERTEX

void main() {
    PlaceSurface();
    worldNormal = WorldNormal();
    emission = ToLinear(_EmissionColor.rgb);
}

#else

void main() {
    vec4 color = SurfaceColor();
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 lit = ToLinear(color.rgb) * (Daylight(normal) + Lamplight(worldPosition, normal)) + emission;
    fragmentColor = vec4(ToSrgb(Fogged(lit, worldPosition)), color.a);
}

#endif
