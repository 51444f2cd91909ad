#pragma once

#include "framework/forms/FormGroupHelperBase.h"

namespace Zulmar
{

/// The game's UI groups leave the sorting orders alone: the hot-update module re-bases each form itself.
class FormGroupHelper final : public Framework::FormGroupHelperBase
{
public:
    void SetDepth(int /*depth*/) override {}
};

} // namespace Zulmar
