// A flat range about its object. The including file colours it by the share of `_Distance` at which a pixel lies.

#pragma queue transparent
#pragma pass blend=alpha cull=off depth-write=off
#pragma float _Distance 10

varying vec2 fromCenter;

vec4 RangeColor(float reach);

#ifdef VERTEX
void main() {
    fromCenter = inPosition.xz;
    gl_Position = ToClip(inPosition);
}
#else
void main() {
    outColor = RangeColor(min(length(fromCenter) / max(abs(_Distance), 1e-5), 1.0));
}
#endif
