// The surface of a unit or a building: lit from one side or by a lightmap, with hit flash, rim light and dissolve.
// The including file's vertex stage calls `EmitUnitVertex`.

#pragma pass
#pragma lod 200 300
#pragma keywords LIGHTMAP_ON
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma vector _ToLight -0.3 0.8 -0.5
#pragma float _Ambient 0.55
#pragma float _Gloss 0
#pragma texture _Lightmap
#pragma color _FlashColor 1 1 1 1
#pragma float _FlashIntensity 0
#pragma color _FresnelColor 1 1 1 1
#pragma float _FresnelThreshold 0
#pragma color _DissolveColor 1 0.5 0.1 1
#pragma float _DissolveThreshold 1

varying vec2 uv;
varying vec2 lightmapUV;
varying vec3 worldNormal;
varying vec3 toEye;
varying vec3 objectPosition;
varying vec4 tint;

#ifdef VERTEX
// Both in the object's space.
void EmitUnitVertex(vec3 position, vec3 normal) {
    uv = Tiled(inUV0.xy, _MainTex_ST);
    lightmapUV = Tiled(inUV1.xy, _Lightmap_ST);
    worldNormal = mat3(_ObjectToWorld) * normal;
    toEye = _CameraPosition.xyz - ToWorld(position) * _CameraPosition.w;
    objectPosition = inPosition;
    tint = inColor * _Color;
    gl_Position = ToClip(position);
}
#else
// From 0 to 1, in blobs that stay on the surface as it moves.
float Noise(vec3 at) {
    vec3 waves = sin(at * 11.0 + 2.0 * sin(at.yzx * 7.0 + at.zxy * 13.0));
    return abs(2.0 * fract(0.25 * (waves.x + waves.y + waves.z)) - 1.0);
}

vec3 Light(vec3 normal, vec3 eye) {
#ifdef LIGHTMAP_ON
    return texture(_Lightmap, lightmapUV).rgb;
#else
    vec3 toLight = normalize(_ToLight.xyz);
    float light = mix(max(dot(normal, toLight), 0.0), 1.0, _Ambient);
#if LOD >= 300
    light += _Gloss * pow(max(dot(normal, normalize(toLight + eye)), 0.0), 24.0);
#endif
    return vec3(light);
#endif
}

void main() {
    vec3 normal = normalize(worldNormal);
    vec3 eye = normalize(toEye);
    vec4 surface = texture(_MainTex, uv) * tint;
    vec3 color = surface.rgb * Light(normal, eye);

    float rim = 1.0 - abs(dot(normal, eye));
    color += _FresnelColor.rgb * rim * rim * _FresnelThreshold;
    color = mix(color, _FlashColor.rgb, clamp(_FlashIntensity, 0.0, 1.0));

    // The threshold is the share of the surface that is left; it glows where it is about to go.
    if (_DissolveThreshold < 1.0) {
        const float glowWidth = 0.06;
        float margin = _DissolveThreshold - Noise(objectPosition);
        if (margin <= 0.0) discard;
        color = mix(_DissolveColor.rgb, color, smoothstep(0.0, glowWidth, margin));
    }
    outColor = vec4(color, 1.0);
}
#endif
