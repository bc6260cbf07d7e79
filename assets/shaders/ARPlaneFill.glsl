// The grid on a plane or a scanned surface. It is laid out in the world, so overlapping surfaces share their lines.
#shader "AR Plane Fill"
#queue 1990
#include "include/OnRealSurface.glsl"
#property color _BaseColor 0.6 0.88 1 0.14
#property color _LineColor 1 1 1 0.6
// Tints the fill, once a cell.
#property texture _BaseMap
// Cells a metre in x and y, then their offset.
#property vector _BaseMap_ST 4 4 0 0
// The grid's origin in x and z, then the cosine and sine of its yaw.
#property vector _GridFrame 0 0 1 0

#ifndef VERTEX

const float LineWidth = 1.3;  // pixels

vec2 InCells(vec2 point) {
    vec2 offset = point - _GridFrame.xy;
    vec2 turned = vec2(dot(offset, vec2(_GridFrame.z, -_GridFrame.w)), dot(offset, _GridFrame.wz));
    return turned * _BaseMap_ST.xy + _BaseMap_ST.zw;
}

// Lines fade where they crowd together, before they can shimmer.
float OnLine(vec2 cell) {
    vec2 cellsAPixel = fwidth(cell);
    vec2 pixelsAway = abs(fract(cell + 0.5) - 0.5) / max(cellsAPixel, 1e-6);
    vec2 cover = clamp(LineWidth - pixelsAway, 0.0, 1.0) * (1.0 - smoothstep(0.08, 0.35, cellsAPixel));
    return max(cover.x, cover.y);
}

void main() {
    vec2 cell = InCells(worldPosition.xz);
    vec4 fill = _BaseColor;
#ifdef BASE_MAP
    fill *= texture(_BaseMap, cell);
#endif
    fragmentColor = mix(fill, _LineColor, OnLine(cell)) * tint;
    gl_FragDepth = BiasedDepth();
}

#endif
