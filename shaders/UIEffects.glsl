// What a material controller asks of every UI shader: grey, the self mask, and clipping by pixel masks.
// The vertex stage calls EmitUIVertex, and the fragment stage passes its colour through WithUIEffects.

#pragma queue transparent
#pragma pass blend=alpha cull=off depth-write=off
#pragma keywords _GRAY _GRAY2 _SELF_MASK _MASK _MASK_FADE _USE_3DMASK

#pragma texture _SelfMask
#pragma texture _ClipTex
#pragma matrix _clipMatrix
#pragma vector _InnerRect
#pragma vector _WorldRect
#pragma vector _Fade
#pragma vector _FadePower

varying vec2 selfMaskUV;
varying vec3 worldPoint;

#ifdef VERTEX
void EmitUIVertex() {
    selfMaskUV = inUV1.xy;
    worldPoint = ToWorld(inPosition);
    gl_Position = ToClip(inPosition);
}
#else
float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float Inside(vec2 point, vec4 rect) {
    vec2 isInside = step(rect.xy, point) * step(point, rect.xy + rect.zw);
    return isInside.x * isInside.y;
}

// Slides a point along the line of sight until it lies in the mask's plane.
vec3 SeenOnMask(vec3 point) {
    mat4 rows = transpose(_WorldToClip);
    vec4 clip = _WorldToClip * vec4(point, 1.0);
    vec3 sight = cross(rows[0].xyz * clip.w - rows[3].xyz * clip.x, rows[1].xyz * clip.w - rows[3].xyz * clip.y);
    float height = (_clipMatrix * vec4(point, 1.0)).z;
    float descent = (_clipMatrix * vec4(sight, 0.0)).z;
    return descent != 0.0 ? point - sight * (height / descent) : point;
}

// The edges are top, bottom, left and right.
float EdgeFade(vec2 maskUV) {
    const float tiny = 1e-6;
    vec4 fromEdge = vec4(1.0 - maskUV.y, maskUV.y, maskUV.x, 1.0 - maskUV.x);
    vec4 power = mix(vec4(1.0), _FadePower, greaterThan(_FadePower, vec4(0.0)));
    vec4 shown = pow(clamp(fromEdge / max(_Fade, tiny), tiny, 1.0), power);
    return shown.x * shown.y * shown.z * shown.w;
}

float MaskCoverage() {
    vec3 point = worldPoint;
#ifdef _USE_3DMASK
    point = SeenOnMask(point);
#endif
    vec2 local = (_clipMatrix * vec4(point, 1.0)).xy;
    vec2 maskUV = (local - _InnerRect.xy) / max(_InnerRect.zw, 1e-6);
    float coverage = texture(_ClipTex, maskUV).a * Inside(local, _InnerRect) * Inside(point.xy, _WorldRect);
#ifdef _MASK_FADE
    coverage *= EdgeFade(maskUV);
#endif
    return coverage;
}

vec4 WithUIEffects(vec4 color) {
#if defined(_GRAY2)
    // Flatter than the first grey, like a shape that has not been found yet.
    color.rgb = vec3(0.2 + 0.5 * Luminance(color.rgb));
#elif defined(_GRAY)
    color.rgb = vec3(Luminance(color.rgb));
#endif
#ifdef _SELF_MASK
    color.a *= texture(_SelfMask, selfMaskUV).a;
#endif
#if defined(_MASK) || defined(_MASK_FADE) || defined(_USE_3DMASK)
    color.a *= MaskCoverage();
#endif
    return color;
}
#endif
