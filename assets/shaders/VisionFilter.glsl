// Draws the whole view once more, as an impaired eye sees it. It comes last, so labels and water are filtered too.
#shader "Halvorn Omvira/Vision Filter"
#queue 4000
#fullscreen
#include "include/Common.glsl"

// A matrix on linear colour.
#property vector _Row0 1 0 0 0
#property vector _Row1 0 1 0 0
#property vector _Row2 0 0 1 0
// Two radii, as shares of the view's shorter side; 0 is off.
#property float _Blur 0
#property float _Tunnel 0
// The veil's share of the picture.
#property float _Haze 0

#property float _Cull 0
#property float _ZTest 8
#property float _ZWrite 0

#ifdef VERTEX

void main() { gl_Position = vec4(vertexUv * 2.0 - 1.0, 0.0, 1.0); }

#else

const int BlurTaps = 16;
const mat2 GoldenTurn = mat2(-0.737369, 0.675490, -0.675490, -0.737369);
const float TunnelFade = 1.7;             // all is dark at this many clear radii
const vec3 Veil = vec3(0.9, 0.87, 0.76);  // a clouded lens yellows

// The matrices subtract bright channels from one another, which would magnify the small error of `ToLinear`.
vec3 ToLinearExactly(vec3 srgb) {
    return mix(srgb / 12.92, pow((srgb + 0.055) / 1.055, vec3(2.4)), greaterThan(srgb, vec3(0.04045)));
}

// The mean over a disc, whose taps lie like the seeds of a sunflower. For software GL's sake the taps are unfiltered,
// and a sharp picture shortens the loop, since both sides of an `if` would run.
vec3 Blurred(float radiusPixels) {
    int taps = radiusPixels > 0.0 ? BlurTaps : 1;
    vec2 spoke = vec2(radiusPixels, 0.0);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        vec2 pixel = gl_FragCoord.xy + spoke * sqrt((float(i) + 0.5) / float(BlurTaps));
        sum += texelFetch(_CameraPicture, ivec2(clamp(pixel, vec2(0.0), _ScreenSize - 1.0)), 0).rgb;
        spoke = GoldenTurn * spoke;
    }
    return sum / float(taps);
}

float TunnelLight(float radiusPixels) {
    if (radiusPixels <= 0.0) return 1.0;
    return 1.0 - smoothstep(radiusPixels, radiusPixels * TunnelFade, distance(gl_FragCoord.xy, _ScreenSize * 0.5));
}

void main() {
    float shortSide = min(_ScreenSize.x, _ScreenSize.y);
    vec3 linear = ToLinearExactly(Blurred(_Blur * shortSide));
    vec3 seen = ToSrgb(max(linear * mat3(_Row0.xyz, _Row1.xyz, _Row2.xyz), 0.0));
    fragmentColor = vec4(mix(seen, Veil, _Haze) * TunnelLight(_Tunnel * shortSide), 1.0);
}

#endif
