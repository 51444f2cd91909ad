#pragma once

#include "framework/core/ProcedureService.h"

namespace Zulmar
{

/// The base of every start-up procedure.
class ProcedureBase : public Framework::Procedure
{
public:
    /// A constant of each procedure, for the hot-update module; the shell itself does not read it.
    virtual bool UseNativeDialog() const = 0;
};

} // namespace Zulmar
