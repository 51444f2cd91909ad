#pragma once

#include <string>

namespace Testing
{

/// `name` inside the checkout.
std::string SourcePath(const std::string& name);

/// `name` inside the build folder: "bin/zulmar", "sample/project".
std::string BuildPath(const std::string& name);

} // namespace Testing
