#pragma once

#include "engine/ui/Graphic.h"

namespace Engine
{

/// A whole texture stretched over the rectangle.
class RawImage : public Graphic
{
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> MainTexture() const override { return m_texture; }

    void DeclareFields(Fields& fields) override;

private:
    std::shared_ptr<Texture> m_texture;
};

} // namespace Engine
