#pragma shader Vorpel/BakedUnit

// A unit whose vertices are moved by baked animation. `_AnimTex` has a column for each vertex and a row for each
// frame; a texel says where the vertex's offset lies within the clip's range.
#pragma texture _AnimTex black
#pragma float _Fps 30

// Set for each unit by AnimationB2M.
#pragma vector _AnimOffsetStart 0 0 0 0
#pragma vector _AnimOffsetRange 0 0 0 0
#pragma float _FrameStart 0
#pragma float _FrameLength 1
#pragma float _TimeOffset 0

#include "Unit.glsl"

#ifdef VERTEX
vec3 ShareAt(float frame) {
    int row = int(_FrameStart) + int(frame) % max(int(_FrameLength), 1);
    return texelFetch(_AnimTex, clamp(ivec2(gl_VertexID, row), ivec2(0), textureSize(_AnimTex, 0) - 1), 0).rgb;
}

void main() {
    float frame = max(_Time - _TimeOffset, 0.0) * _Fps;
    vec3 share = mix(ShareAt(frame), ShareAt(frame + 1.0), fract(frame));
    EmitUnitVertex(inPosition + _AnimOffsetStart.xyz + share * _AnimOffsetRange.xyz, inNormal);
}
#endif
