// name: Custom_Shader/GuideMask
// Dims the screen with the image's colour, except for a hole. Positions are in the coordinates of the canvas.

uniform float _MaskType;      // 0: a circle, 1: a rectangle.
uniform vec4 _Origin;         // Centre, radius and the width of the soft edge, or two opposite corners.
uniform float _Translucency;  // How much shows through outside the hole.

float outsideCircle(vec2 point) {
    return smoothstep(_Origin.z - max(_Origin.w, 1.0), _Origin.z, distance(point, _Origin.xy));
}

float outsideRectangle(vec2 point) {
    bool inside = all(greaterThan(point, min(_Origin.xy, _Origin.zw))) &&
                  all(lessThan(point, max(_Origin.xy, _Origin.zw)));
    return inside ? 0.0 : 1.0;
}

void main() {
    float outside = _MaskType < 0.5 ? outsideCircle(v_canvasPosition) : outsideRectangle(v_canvasPosition);
    fragColor = texture(_MainTex, v_uv0) * v_color;
    fragColor.a *= outside * (1.0 - _Translucency);
}
