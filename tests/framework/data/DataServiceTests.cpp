/*
 * Checks the stores that keep tables, settings, nodes and pooled objects, then the services that
 * bring entities and scenes to life from assets. Each test adds the services it needs to the
 * engine set up by its fixture. Entities and scenes are answered through callbacks, so their test
 * steps the engine until the answers have come.
 */
#include "engine/base/Error.h"
#include "engine/scene/Scene.h"
#include "framework/data/DataServices.h"
#include "framework/data/WorldServices.h"
#include "framework/resource/ResourceService.h"
#include "support/EngineTest.h"

namespace Framework
{
namespace
{

using DataServices = Testing::EngineTest;

TEST_F(DataServices, StoresKeepWhatTheyHadWhenGivenBadText)
{
    const auto tables = Add<DataTableService>();
    // The "#" line and the blank line give no rows, and the tab after 7 leaves an empty second
    // cell.
    tables->ReadDataTable("Hero", "#id\tname\r\n1\tAsh\r\n\r\n7\t\r\n");
    // The id 1 comes twice, so the whole text is refused and the earlier table stays.
    EXPECT_THROW(tables->ReadDataTable("Hero", "1\ta\n1\tb"), Engine::FormatError);
    EXPECT_EQ(*tables->GetDataTable("Hero"), (DataTableService::Table{{1, {"1", "Ash"}}, {7, {"7", ""}}}));

    const auto config = Add<ConfigService>();
    config->ReadConfig("speed\t1.5");
    EXPECT_THROW(config->ReadConfig("speed\t2\nbroken"), Engine::FormatError);
    EXPECT_EQ(config->GetFloat("speed"), 1.5f);
}

TEST_F(DataServices, NodesGoWithTheirParentAndPooledObjectsExpire)
{
    const auto nodes = Add<DataNodeService>();
    nodes->SetData("bag.gold", 5);
    nodes->SetData("bags", 2);
    nodes->RemoveNode("bag");
    // "bags" survives the removal of "bag", but an int asked for as a float is not converted.
    EXPECT_FALSE(nodes->GetData<int>("bag.gold") || nodes->GetData<float>("bags"));
    EXPECT_EQ(nodes->GetData<int>("bags"), 2);

    const auto pool = Add<ObjectPoolService>();
    pool->Put("buffer", 1, 9);
    pool->Put("buffer", 2, 1);
    // After 2 seconds the object kept for 1 has expired, and the one kept for 9 remains.
    StepSeconds(2);
    EXPECT_EQ(std::any_cast<int>(pool->Take("buffer")), 1);
    EXPECT_FALSE(pool->Take("buffer").has_value());
}

TEST_F(DataServices, EntitiesAndScenesComeAndGoWithTheirAssets)
{
    const auto resources = Add<ResourceService>();
    const auto entities = Add<EntityService>();
    const auto scenes = Add<SceneService>();
    project.Write("Orc.template", R"({"name": "Orc"})");
    project.Write("Cave.scene", R"({"objects": [{"name": "Floor"}, {"name": "Roof"}]})");

    int answers = 0;
    entities->ShowEntity(1, "Orc.template", [](auto) { ADD_FAILURE() << "It was hidden before it arrived."; });
    entities->HideEntity(1);
    entities->ShowEntity(1, "Orc.template", [&](auto orc) { answers += orc ? 1 : 0; });
    entities->ShowEntity(2, "Elf.template", [&](auto elf) { answers += elf ? 0 : 1; });
    scenes->LoadScene("Cave.scene", [&](bool loaded) { answers += loaded ? 1 : 0; });
    // The first load of this scene is still under way, which is enough to refuse a second.
    EXPECT_THROW(scenes->LoadScene("Cave.scene"), Engine::Error);
    ASSERT_TRUE(StepUntil([&] { return answers == 3; }));
    EXPECT_EQ(entities->GetEntity(1), Engine::Scene::Find("Orc"));
    EXPECT_TRUE(scenes->IsSceneLoaded("Cave.scene") && Engine::Scene::Find("Roof"));

    entities->HideEntity(1);
    scenes->UnloadScene("Cave.scene");
    Step();
    EXPECT_FALSE(Engine::Scene::Find("Orc") || Engine::Scene::Find("Roof"));
    EXPECT_EQ(resources->ReferenceCount("Orc.template") + resources->ReferenceCount("Cave.scene"), 0);
}

} // namespace
} // namespace Framework
