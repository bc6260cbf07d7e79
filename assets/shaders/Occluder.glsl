// Writes depth and no colour, from both sides: what is drawn later does not show behind it.
#shader "Halvorn Omvira/Occluder"
#queue 1988
#include "include/Common.glsl"
#include "include/RenderState.glsl"
#property float _Cull 0
#property float _ColorWrite 0

#ifdef VERTEX
void main() { gl_Position = WorldToClip(WorldPosition()); }
#else
void main() { fragmentColor = vec4(0.0); }
#endif
