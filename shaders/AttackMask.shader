// Darkens the ground. It comes just before the ranges that are drawn on top of it.

#pragma shader Battle/AttackMask
#pragma queue 2990
#pragma pass blend=alpha cull=off depth-write=off
#pragma color _MaskColor 0 0 0 1

#define PLAIN_COLOR _MaskColor
#include "Plain.glsl"
