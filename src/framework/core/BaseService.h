#pragma once

#include "framework/core/Service.h"

namespace Framework
{

class JsonHelper;

/// What holds for the framework as a whole.
class BaseService final : public Service
{
public:
    /// Whether resources are the loose files of a project, and packaged texts are not encrypted.
    bool EditorResourceMode() const;

    /// The helper that the scene names. Throws when it names none, or one that is not registered.
    const JsonHelper& Json();

    void DeclareFields(Engine::Fields& fields) override;

private:
    std::string m_jsonHelperName;
    std::shared_ptr<JsonHelper> m_jsonHelper;
};

} // namespace Framework
