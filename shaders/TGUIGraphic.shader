// The framework's images, and text of a dynamic font.

#pragma shader UI/TGUIGraphic
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma texture _AlphaTex
#pragma keywords _ALPHASPLIT

#include "UIEffects.glsl"

varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
void main() {
    uv = Tiled(inUV0.xy, _MainTex_ST);
    tint = inColor * _Color;
    EmitUIVertex();
}
#else
void main() {
    vec4 texel = texture(_MainTex, uv);
#ifdef _ALPHASPLIT
    texel.a = texture(_AlphaTex, uv).r;
#endif
    outColor = WithUIEffects(texel * tint);
}
#endif
