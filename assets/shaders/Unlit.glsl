// Shows its colours as they are, whatever the light.
#shader "Unlit"
#include "include/Fog.glsl"
#include "include/RenderState.glsl"
#include "include/Surface.glsl"

#ifdef VERTEX

void main() { PlaceSurface(); }

#else

void main() {
    vec4 color = SurfaceColor();
    fragmentColor = vec4(FoggedSrgb(color.rgb, worldPosition), color.a);
}

#endif
