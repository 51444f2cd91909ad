#pragma once

#include "engine/ui/TrackControl.h"

namespace Engine
{

/// A handle whose length shows how much of something is in view.
class Scrollbar : public TrackControl
{
public:
    /// The handle's share of the track, from 0 to 1.
    float Size() const { return m_size; }
    void SetSize(float size);

    void DeclareFields(Fields& fields) override;

protected:
    float HandleLength() const override { return Clamp01(m_size); }

private:
    float m_size = 0.2f;
};

} // namespace Engine
