#pragma once

#include "engine/base/Curve.h"
#include "engine/io/DataAsset.h"

namespace Zulmar
{

/// One tunable curve, stored by itself.
class CurveObject : public Engine::DataAsset
{
public:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Curve curve = Engine::Curve::Linear(0, 1, 1, 1);
};

} // namespace Zulmar
