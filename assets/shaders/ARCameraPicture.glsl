// The picture of a recording.
#shader "AR Camera Picture"
#queue 1000
#fullscreen
#include "include/SensorImage.glsl"
#property float _ZWrite 0

#ifndef VERTEX
void main() { fragmentColor = vec4(texture(_BaseMap, uv).rgb, 1.0); }
#endif
