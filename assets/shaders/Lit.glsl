// A matt surface under the scene's lights. Daylight changes slowly over a surface, so it is worked out per vertex.
#shader "Lit"
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/RenderState.glsl"
#include "include/Surface.glsl"

#property color _EmissionColor 0 0 0 1

varying vec3 worldNormal;
varying vec3 frontDaylight;
varying vec3 backDaylight;
flat varying vec3 emission;

#ifdef VERTEX

void main() {
    PlaceSurface();
    worldNormal = WorldNormal();
    frontDaylight = Daylight(worldNormal);
    backDaylight = Daylight(-worldNormal);
    emission = ToLinear(_EmissionColor.rgb);
}

#else

void main() {
    vec4 color = SurfaceColor();
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 light = (gl_FrontFacing ? frontDaylight : backDaylight) + Lamplight(worldPosition, normal);
    vec3 lit = ToLinear(color.rgb) * light + emission;
    fragmentColor = vec4(ToSrgb(Fogged(lit, worldPosition)), color.a);
}

#endif
