// Distance-field text. The texture's alpha is 0.5 on a glyph's outline, and 0 and 1 an eighth of an em to either side.

#pragma shader UI/TGUIGraphic_Font
#pragma texture _MainTex
#pragma color _Color 1 1 1 1

#include "UIEffects.glsl"

const float fieldPerEm = 4.0;

varying vec2 uv;
varying vec4 tint;
flat varying float edge;
flat varying float fieldPerTexel;

#ifdef VERTEX
void main() {
    bool isOutline = inNormal.x > 0.5;
    float outlineWidth = inNormal.y * 10.0;
    float fontSize = max(inNormal.z * 100.0, 1.0);
    float texelsPerEm = max(inUV0.z, 1.0);

    uv = inUV0.xy;
    tint = (isOutline ? vec4(inTangent.rgb, inTangent.a * inColor.a) : inColor) * _Color;
    edge = 0.5 - max(outlineWidth, 0.0) / fontSize * fieldPerEm;
    fieldPerTexel = fieldPerEm / texelsPerEm;
    EmitUIVertex();
}
#else
void main() {
    // The edge is one pixel soft at any size. The field's own slope would not tell: it is flat along a thin stroke.
    vec2 texel = uv * _MainTex_TexelSize.zw;
    float texelsPerPixel = 0.5 * (length(dFdx(texel)) + length(dFdy(texel)));
    float softness = clamp(texelsPerPixel * fieldPerTexel, 1e-4, 1.0);

    // An outline stops where the field does, or it would fill the glyph's whole quad.
    float start = max(edge - 0.5 * softness, 0.0);
    float coverage = clamp((texture(_MainTex, uv).a - start) / softness, 0.0, 1.0);
    outColor = WithUIEffects(vec4(tint.rgb, tint.a * coverage));
}
#endif
