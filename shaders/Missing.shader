// Stands in for a shader that is missing or does not compile.

#pragma shader Vorpel/Missing
#pragma pass cull=off depth-write=off

#define PLAIN_COLOR vec4(1.0, 0.0, 1.0, 1.0)
#include "Plain.glsl"
