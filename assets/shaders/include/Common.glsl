// What the renderer gives to every shader.

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToView;
uniform mat4 _Projection;
uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;
uniform vec2 _ScreenSize;
uniform float _Time;
uniform sampler2D _CameraPicture;

// Polynomials in place of the powers, which are slow in software. Within 0…1 they are good to a fifth of a
// level of 255.
vec3 ToLinear(vec3 srgb) {
    vec3 curve = (((-0.109729 * srgb + 0.511761) * srgb + 0.569730) * srgb + 0.026481) * srgb + 0.001142;
    return mix(srgb * (1.0 / 12.92), curve, greaterThan(srgb, vec3(0.04045)));
}

vec3 ToSrgb(vec3 linear) {
    vec3 root = sqrt(sqrt(min(linear, 1.0)));
    vec3 curve = ((-0.129588 * root + 0.937310) * root + 0.265710) * root - 0.073690;
    return mix(linear * 12.92, curve, greaterThan(linear, vec3(0.0031308)));
}

#ifdef VERTEX

#define varying out

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;

// Draws of one mesh by different shaders must meet the same depths.
invariant gl_Position;

#ifdef INSTANCED
layout(location = 4) in mat4 instanceMatrix;
mat4 ObjectToWorld() { return _ObjectToWorld * instanceMatrix; }
#else
mat4 ObjectToWorld() { return _ObjectToWorld; }
#endif

vec3 WorldPosition() { return (ObjectToWorld() * vec4(vertexPosition, 1.0)).xyz; }

vec4 WorldToClip(vec3 point) { return _WorldToClip * vec4(point, 1.0); }

// The cofactors keep a normal upright on a shape that is scaled unevenly, or even flat.
vec3 WorldNormal() {
    mat3 m = mat3(ObjectToWorld());
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * vertexNormal) * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

#else

#define varying in

out vec4 fragmentColor;

#endif
