#pragma once

#include "engine/io/Asset.h"
#include "engine/io/Reflected.h"

namespace Engine
{

/// Tuning values kept in a ".data" file: {"type": CLASS, FIELD: VALUE, ...}. A derived class declares its fields
/// and registers itself.
class DataAsset : public Asset, public Reflected
{
};

} // namespace Engine
