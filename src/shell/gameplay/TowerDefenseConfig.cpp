#include "shell/gameplay/TowerDefenseConfig.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(TowerDefenseConfig);

void TowerDefenseBuildPoint::DeclareFields(Fields& fields)
{
    fields.Add("pos", pos).Add("type", type);
}

void TowerDefenseConfig::DeclareFields(Fields& fields)
{
    fields.Add("Paths", Paths).Add("BuildPoints", BuildPoints).Add("Height", Height);
}

} // namespace Zulmar
