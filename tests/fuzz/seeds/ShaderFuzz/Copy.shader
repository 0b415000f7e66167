// What `Graphics::Blit` draws with when it is given no material.

#pragma shader Vorpel/Copy
#pragma pass cull=off depth-test=always depth-write=off

#include "Tinted.glsl"
