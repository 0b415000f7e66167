// Draws nothing, but marks the stencil buffer with `_Ref` wherever its texture is solid. What is drawn after it with
// "Vorpel/Masked" and the same `_Ref` shows only there.

#pragma shader Unlit/ClipNationalMask
#pragma queue 2999
#pragma pass cull=off depth-test=always depth-write=off color-write=off stencil-write=on stencil=_Ref
#pragma float _Ref 100

#define CUT_BELOW_ALPHA 0.5
#include "Tinted.glsl"
