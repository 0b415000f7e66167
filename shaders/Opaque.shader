#pragma shader Vorpel/Opaque
#pragma pass

#include "Tinted.glsl"
