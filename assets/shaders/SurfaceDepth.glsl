// Replaces the noisy environment depth of a level surface by the flat depth of its mesh, in three draws:
//   Mark    (`_Direction` 1)   tests the mesh pulled up: marks where no real thing stands in front of it;
//   Unmark  (`_Direction` -1)  tests it pushed down: unmarks where the camera sees past it, as beyond a table's edge;
//   Write   (`_Direction` 0)   writes its depth where the mark is left, and takes the mark away.
// It is moved along the line of sight, and in depth only, so all three cover the same pixels. Lengths are metres.
#shader "Halvorn Omvira/Surface Depth"
#queue 1952
#include "include/EnvironmentSlack.glsl"
#include "include/RenderState.glsl"
#property float _Cull 0
#property float _ColorWrite 0
#property float _StencilBit 1
#property float _Direction 0
// The height that noise may give a flat surface: `_NoiseBase`, and `_NoiseK` times the square of its distance.
#property float _NoiseBase 0.02
#property float _NoiseK 0.01
// The least and the greatest height by which it is pulled, and the longest way along the line of sight.
#property float _MinPull 0.03
#property float _MaxPullHeight 0.1
#property float _MaxPull 0.25
// How much lower it is drawn, so that it does not eat into what lies on it.
#property float _PushBack 0

varying vec3 toCamera;
varying float ahead;

#ifdef VERTEX

void main() {
    vec3 point = WorldPosition();
    toCamera = _CameraPosition - point;
    gl_Position = WorldToClip(point);
    ahead = gl_Position.w;
}

#else

void main() {
    float rangeSquared = dot(toCamera, toCamera);
    float pullHeight = clamp(_NoiseBase + _NoiseK * rangeSquared, _MinPull, _MaxPullHeight);
    float longest = _MaxPull * inversesqrt(rangeSquared);
    float nearer = clamp((_Direction * pullHeight - _PushBack) / max(abs(toCamera.y), 0.001), -longest, longest);
    float meters = ahead * max(1.0 - nearer, 0.01);

    // The two tests are against the environment depth, so they take on its slack.
    gl_FragDepth = BufferDepth(mix(meters, WithSlack(meters), abs(_Direction)));
    fragmentColor = vec4(0.0);
}

#endif
