// For CircleGuidanceController: clear within _Slider of _Center, both in the canvas's own space.
uniform vec4 _Center;
uniform float _Slider;
uniform vec4 _CanvasInWorld; // Its origin, then its scale.

vec4 Shade()
{
    vec2 point = (worldPosition.xy - _CanvasInWorld.xy) / max(_CanvasInWorld.zw, 1e-6);
    float cover = clamp(distance(point, _Center.xy) - _Slider + 0.5, 0.0, 1.0);
    return texture(mainTexture, uv) * vec4(color.rgb, color.a * cover);
}
