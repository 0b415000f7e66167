// A tower's range: a faint disc that grows solid towards its rim.

#pragma shader Battle/AttackSectorTower
#pragma color _Color 1 0.35 0.25 0.8

#include "Range.glsl"

vec4 RangeColor(float reach) {
    const float faintest = 0.2;
    return vec4(_Color.rgb, _Color.a * mix(faintest, 1.0, smoothstep(0.7, 1.0, reach)));
}
