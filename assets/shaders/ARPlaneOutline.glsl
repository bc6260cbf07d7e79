// The line around a plane or a scanned surface.
#shader "AR Plane Outline"
#queue 1991
#include "include/OnRealSurface.glsl"
#property color _BaseColor 0.25 0.75 1 0.9

#ifndef VERTEX
void main() {
    fragmentColor = _BaseColor * tint;
    gl_FragDepth = BiasedDepth();
}
#endif
