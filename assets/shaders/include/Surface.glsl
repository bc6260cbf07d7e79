// A surface's own colour: its base colour times its vertex colours times its texture.
#include "Common.glsl"

#property color _BaseColor 1 1 1 1
#property texture _BaseMap
#property vector _BaseMap_ST 1 1 0 0

varying vec3 worldPosition;
varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX

void PlaceSurface() {
    worldPosition = WorldPosition();
    uv = vertexUv * _BaseMap_ST.xy + _BaseMap_ST.zw;
    tint = vertexColor * _BaseColor;
    gl_Position = WorldToClip(worldPosition);
}

#else

vec4 SurfaceColor() {
#ifdef BASE_MAP
    return texture(_BaseMap, uv) * tint;
#else
    return tint;
#endif
}

#endif
