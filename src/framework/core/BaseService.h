#pragma once

#include "framework/core/Service.h"

namespace Framework
{

/// What holds for the framework as a whole.
class BaseService final : public Service
{
public:
    /// Whether resources are the loose files of a project, and packaged texts are not encrypted.
    bool EditorResourceMode() const;
};

} // namespace Framework
