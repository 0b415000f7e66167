// Sprites, particles, and whatever else is seen through and from both sides.

#pragma shader Vorpel/Transparent
#pragma queue transparent
#pragma pass blend=alpha cull=off depth-write=off

#include "Tinted.glsl"
