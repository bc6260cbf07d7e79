// A box of the UI with round corners and a border. Sides run left, top, right, bottom; corners clockwise from top left.
#shader "UI Box"
#include "include/Overlay.glsl"
#property vector _Radii 0 0 0 0
#property vector _BorderWidths 0 0 0 0
#property color _BorderColor 0 0 0 0

#ifndef VERTEX

// How much of a pixel lies in a box, from its distances to the four sides.
float Coverage(vec4 inside, vec4 radii) {
    radii = max(radii, 0.5);
    vec4 across = max(radii - inside.xzzx, 0.0);
    vec4 down = max(radii - inside.yyww, 0.0);
    vec4 outside = sqrt(across * across + down * down) - radii;
    return clamp(0.5 - max(max(outside.x, outside.y), max(outside.z, outside.w)), 0.0, 1.0);
}

void main() {
    vec4 inside = vec4(pixel - _Rect.xy, _Rect.zw - pixel);
    float outer = Coverage(inside, _Radii);
    float inner = Coverage(inside - _BorderWidths, _Radii - max(_BorderWidths.xzzx, _BorderWidths.yyww));

    float border = _BorderColor.a * clamp(1.0 - inner / max(outer, 0.001), 0.0, 1.0);
    float fill = _BaseColor.a * (1.0 - border);
    vec3 color = (_BorderColor.rgb * border + _BaseColor.rgb * fill) / max(border + fill, 0.001);
    fragmentColor = vec4(color, (border + fill) * outer * _Opacity);
}

#endif
