#pragma shader Vorpel/Unit

#include "Unit.glsl"

#ifdef VERTEX
void main() {
    EmitUnitVertex(inPosition, inNormal);
}
#endif
