// A quad that covers the view and looks up an image of the phone's camera, whose first row is its top.
#include "Common.glsl"

#property texture _BaseMap
#property vector _ViewportToU 1 0 0 0
#property vector _ViewportToV 0 1 0 0
#property float _Cull 0
#property float _ZTest 8

varying vec2 uv;

#ifdef VERTEX
void main() {
    vec3 viewport = vec3(vertexUv, 1.0);
    uv = vec2(dot(_ViewportToU.xyz, viewport), dot(_ViewportToV.xyz, viewport));
    gl_Position = vec4(vertexUv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
