// Sets the depth behind its shape to the far plane, and leaves the colours alone.
#shader "Halvorn Omvira/Depth Clear"
#queue 1989
#include "include/Common.glsl"
#property float _Cull 0
#property float _ZTest 8
#property float _ColorWrite 0

#ifdef VERTEX
void main() { gl_Position = WorldToClip(WorldPosition()); }
#else
void main() {
    gl_FragDepth = 1.0;
    fragmentColor = vec4(0.0);
}
#endif
