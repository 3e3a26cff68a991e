// name: Custom_Shader/TextOutlineEx
//
// For TextOutline, which enlarges each glyph's quad and passes the glyph's own corners in the texture as v_uv1
// and v_uv2. The outline is the glyph's coverage, spread over a disc.

uniform vec4 _OutlineColor;
uniform int _OutlineWidth;

const float kMaxRings = 4.0;
const float kMaxSamplesPerRing = 24.0;
const float kTurn = 6.2831853;

// What lies beyond the corners belongs to other glyphs. A glyph's outermost texels are clear.
float Coverage(vec2 uv, vec2 texel) {
    return textureLod(_MainTex, clamp(uv, v_uv1 + texel / 2.0, v_uv2 - texel / 2.0), 0.0).a;
}

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));

    // A glyph has one texel for each pixel of the canvas, or fewer when it is huge and has been stretched.
    float texelsPerUnit = min(length(dFdx(v_uv0) / texel), 1.0) / length(dFdx(v_canvasPosition));
    float radius = float(_OutlineWidth) * texelsPerUnit;

    // No corners: the effect is disabled or has not started.
    if (v_uv1 == v_uv2) {
        fragColor = textureLod(_MainTex, v_uv0, 0.0) * v_color;
        return;
    }

    float glyph = Coverage(v_uv0, texel);
    float outline = 0.0;
    float rings = min(ceil(radius / 2.0), kMaxRings);
    for (float ring = 1.0; ring <= rings; ++ring) {
        float reach = radius * ring / rings;
        float samples = min(8.0 * ceil(reach / 1.5), kMaxSamplesPerRing);
        for (float i = 0.0; i < samples; ++i) {
            float angle = kTurn * i / samples;
            outline = max(outline, Coverage(v_uv0 + vec2(cos(angle), sin(angle)) * reach * texel, texel));
        }
    }

    // The glyph over its outline; both fade with the text.
    outline *= _OutlineColor.a * (1.0 - glyph);
    float alpha = glyph + outline;
    fragColor = vec4((v_color.rgb * glyph + _OutlineColor.rgb * outline) / max(alpha, 1e-4), alpha * v_color.a);
}
