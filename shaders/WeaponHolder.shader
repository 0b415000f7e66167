// The aiming line in front of a unit.

#pragma shader Battle/WeaponHolder
#pragma queue transparent
#pragma pass blend=alpha cull=off depth-write=off
#pragma color _MainColor 1 1 1 1

#define PLAIN_COLOR _MainColor
#include "Plain.glsl"
