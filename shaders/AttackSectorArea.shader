// A unit's attack sector: the gradient texture runs from the unit, on its left, to the rim.

#pragma shader Battle/AttackSectorArea
#pragma texture _AreaGradient

#include "Range.glsl"

vec4 RangeColor(float reach) {
    return texture(_AreaGradient, vec2(reach, 0.5));
}
