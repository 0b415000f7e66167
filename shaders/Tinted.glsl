// A texture times the material's colour times the vertex colour, without light.
// Before including it, a shader may define COVERAGE, a factor of the alpha, and CUT_BELOW_ALPHA.

#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma texture _AlphaTex
#pragma keywords _ALPHASPLIT

varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
void main() {
    uv = Tiled(inUV0.xy, _MainTex_ST);
    tint = inColor * _Color;
    gl_Position = ToClip(inPosition);
}
#else
void main() {
    outColor = texture(_MainTex, uv);
#ifdef _ALPHASPLIT
    outColor.a = texture(_AlphaTex, uv).r;
#endif
    outColor *= tint;
#ifdef COVERAGE
    outColor.a *= COVERAGE;
#endif
#ifdef CUT_BELOW_ALPHA
    if (outColor.a < CUT_BELOW_ALPHA) discard;
#endif
}
#endif
