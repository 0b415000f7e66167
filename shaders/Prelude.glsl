// What every shader starts with.

precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
uniform vec4 _CameraPosition; // Without perspective: the direction towards the camera, and a w of 0
uniform vec4 _TargetSize; // width, height, 1 / width, 1 / height
uniform float _Time;      // seconds since the scene was loaded

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inUV0;
layout(location = 5) in vec4 inUV1;
layout(location = 6) in vec4 inUV2;
layout(location = 7) in vec4 inUV3;
#else
#define varying in

out vec4 outColor;
#endif

vec3 ToWorld(vec3 position) {
    return (_ObjectToWorld * vec4(position, 1.0)).xyz;
}

vec4 ToClip(vec3 position) {
    return _WorldToClip * vec4(ToWorld(position), 1.0);
}

vec2 Tiled(vec2 uv, vec4 scaleAndOffset) {
    return uv * scaleAndOffset.xy + scaleAndOffset.zw;
}
