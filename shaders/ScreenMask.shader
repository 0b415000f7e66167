// An image with a round hole. The hole's centre, its radius `width` and its soft edge `blur` are in screen pixels.

#pragma shader Unlit/ScreenMask
#pragma queue transparent
#pragma pass blend=alpha cull=off depth-write=off
#pragma float posX
#pragma float posY
#pragma float width
#pragma float blur 3

// The edge lies within the hole, so a radius of 0 covers everything.
#define COVERAGE smoothstep(-max(blur, 0.01), 0.0, distance(gl_FragCoord.xy, vec2(posX, posY)) - width)
#include "Tinted.glsl"
