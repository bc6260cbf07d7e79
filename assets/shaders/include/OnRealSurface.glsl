// A translucent marking on a level real surface, whose depth is known only roughly. It is tested as if it lay nearer:
// by `_DepthBias`, and by as much as puts it `_HeightTolerance` higher, but by `_MaxDepthBias` at most (all metres).
#include "Common.glsl"
#include "RenderState.glsl"

#property float _Cull 0
#property float _ZWrite 0
#property float _Blend 1
#property float _DepthBias 0.006
#property float _HeightTolerance 0.015
#property float _MaxDepthBias 0.1

varying vec3 worldPosition;
varying vec4 tint;

#ifdef VERTEX

void main() {
    worldPosition = WorldPosition();
    tint = vertexColor;
    gl_Position = WorldToClip(worldPosition);
}

#else

float BiasedDepth() {
    vec3 toCamera = _CameraPosition - worldPosition;
    float range = length(toCamera);
    float bias = min(_DepthBias + _HeightTolerance * range / max(abs(toCamera.y), 0.001), _MaxDepthBias);
    vec4 clip = _WorldToClip * vec4(worldPosition + toCamera * min(bias / range, 0.5), 1.0);
    return clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
}

#endif
