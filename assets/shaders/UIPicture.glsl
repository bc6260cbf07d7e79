// A text, an image or a plain rectangle of the UI.
#shader "UI Picture"
#include "include/Overlay.glsl"
#property texture _BaseMap

#ifndef VERTEX

void main() {
    fragmentColor = vec4(_BaseColor.rgb, _BaseColor.a * _Opacity);
#ifdef BASE_MAP
    vec2 fromTopLeft = (pixel - _Rect.xy) / (_Rect.zw - _Rect.xy);
    fragmentColor *= texture(_BaseMap, vec2(fromTopLeft.x, 1.0 - fromTopLeft.y));
#endif
}

#endif
