// The faces and edges of scanned obstacles and walls. Lengths are metres.
#shader "Halvorn Omvira/Obstacle"
#queue 1992
#include "include/Common.glsl"
#include "include/RenderState.glsl"
#property float _ZWrite 0
#property float _Blend 1
#property color _BaseColor 1 0.8 0 0.18
// Fades out from the world height `_FloorHeight` to nothing `_FadeHeight` above it; 0 for no fade.
#property float _FadeHeight 0
#property float _FloorHeight 0
// It is tested as if it lay this much nearer, so that the real thing which it stands for does not hide it.
#property float _DepthBias 0.08
// Nearer to the camera than this it thins out, so that a box beside the user does not fill the view.
#property float _NearFade 1.2

varying float fade;
varying float ahead;

#ifdef VERTEX

void main() {
    vec3 point = WorldPosition();
    fade = _FadeHeight > 0.0 ? (point.y - _FloorHeight) / _FadeHeight : 0.0;
    vec3 toCamera = _CameraPosition - point;
    gl_Position = WorldToClip(point + toCamera * min(_DepthBias / max(length(toCamera), 0.001), 0.5));
    ahead = gl_Position.w;
}

#else

void main() {
    float left = clamp(1.0 - fade, 0.0, 1.0);
    fragmentColor = vec4(_BaseColor.rgb, _BaseColor.a * left * left * smoothstep(0.0, max(_NearFade, 0.001), ahead));
}

#endif
