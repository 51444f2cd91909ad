// For HoleMgr. The image must have no sprite, so that uv runs from 0 to 1 across it.
uniform sampler2D _HoleTex1, _HoleTex2, _HoleTex3, _HoleTex4;
uniform vec4 _HoleRect1, _HoleRect2, _HoleRect3, _HoleRect4;
uniform vec4 _HoleUv1, _HoleUv2, _HoleUv3, _HoleUv4;

// How much of the cover one hole leaves at this pixel.
float LeftBy(sampler2D shape, vec4 rect, vec4 shapeUv)
{
    if (any(lessThan(uv, rect.xy)) || any(greaterThanEqual(uv, rect.zw)))
        return 1.0;
    return 1.0 - textureLod(shape, mix(shapeUv.xy, shapeUv.zw, (uv - rect.xy) / (rect.zw - rect.xy)), 0.0).a;
}

vec4 Shade()
{
    float cover = LeftBy(_HoleTex1, _HoleRect1, _HoleUv1) * LeftBy(_HoleTex2, _HoleRect2, _HoleUv2) *
                  LeftBy(_HoleTex3, _HoleRect3, _HoleUv3) * LeftBy(_HoleTex4, _HoleRect4, _HoleUv4);
    return vec4(color.rgb, color.a * cover);
}
