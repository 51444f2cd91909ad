#pragma once

#include "engine/scene/SceneComponent.h"

namespace Framework
{

/// Lets the game decide what a group's depth does to the picture. The UIService adds one to each group's object.
class FormGroupHelperBase : public Engine::SceneComponent
{
public:
    virtual void SetDepth(int depth) = 0;
};

} // namespace Framework
