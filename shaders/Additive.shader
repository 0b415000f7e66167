// Light that adds to what lies behind it: sparks, glows.

#pragma shader Vorpel/Additive
#pragma queue transparent
#pragma pass blend=additive cull=off depth-write=off

#include "Tinted.glsl"
