// Transparent, and only where a mask has marked the stencil buffer with `_Ref`.

#pragma shader Vorpel/Masked
#pragma queue transparent
#pragma pass blend=alpha cull=off depth-write=off stencil-test=equal stencil=_Ref
#pragma float _Ref 1

#include "Tinted.glsl"
