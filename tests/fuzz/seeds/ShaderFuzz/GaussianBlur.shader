// Pass 0 blurs along `_offsets`, given in texels. Pass 1 goes from the sharp `_OrgTex` to the blurred picture by `fade`.

#pragma shader Custom/GaussianBlur
#pragma pass cull=off depth-test=always depth-write=off
#pragma pass cull=off depth-test=always depth-write=off
#pragma texture _MainTex
#pragma texture _OrgTex
#pragma vector _offsets
#pragma float fade 1

varying vec2 uv;

#ifdef VERTEX
void main() {
    uv = inUV0.xy;
    gl_Position = ToClip(inPosition);
}
#elif PASS == 0
void main() {
    const float weights[4] = float[](20.0, 15.0, 6.0, 1.0); // Half of a binomial row that sums to 64.
    vec2 stride = _offsets.xy * _MainTex_TexelSize.xy;
    vec4 sum = texture(_MainTex, uv) * weights[0];
    for (int i = 1; i < 4; ++i) {
        sum += (texture(_MainTex, uv + stride * float(i)) + texture(_MainTex, uv - stride * float(i))) * weights[i];
    }
    outColor = sum / 64.0;
}
#else
void main() {
    outColor = mix(texture(_OrgTex, uv), texture(_MainTex, uv), clamp(fade, 0.0, 1.0));
}
#endif
