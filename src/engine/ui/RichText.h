#pragma once

#include "engine/ui/Text.h"

namespace Engine
{

/// The label for marked-up texts. Unlike a plain Text, whose tags can be switched off, it always reads them.
class RichText : public Text
{
public:
    void MarkVerticesDirty() override;
};

} // namespace Engine
