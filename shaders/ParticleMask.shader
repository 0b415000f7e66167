// Marks the stencil buffer for "Vorpel/Masked", just before the transparent things of its sorting order.

#pragma shader UI/ParticleMask
#pragma queue 2999
#pragma pass cull=off depth-test=always depth-write=off color-write=off stencil-write=on stencil=_Ref
#pragma float _Ref 1

#define PLAIN_COLOR vec4(0.0)
#include "Plain.glsl"
