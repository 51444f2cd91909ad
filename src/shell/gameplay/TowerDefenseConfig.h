#pragma once

#include "engine/io/DataAsset.h"
#include "shell/gameplay/TowerDefensePath.h"

namespace Zulmar
{

struct TowerDefenseBuildPoint
{
    void DeclareFields(Engine::Fields& fields);

    Engine::Vector3 pos; ///< In the world.
    int type = 0;
};

/// A tower-defence map, as it is stored at AssetUtility::GetMapAsset. The battle logic gives the numbers their meaning.
class TowerDefenseConfig : public Engine::DataAsset
{
public:
    void DeclareFields(Engine::Fields& fields) override;

    std::vector<TowerDefensePath> Paths;
    std::vector<TowerDefenseBuildPoint> BuildPoints;
    float Height = 0;
};

} // namespace Zulmar
