/*
 * Loads assets straight from files in the test project and follows how long they live. Loading
 * answers through callbacks in a later engine step, so the fixture's helper steps until either an
 * asset or a failure status has come. A small data asset with links to other assets shows how the
 * service handles dependencies, including missing and circular ones.
 */
#include "engine/io/DataAsset.h"
#include "engine/io/Fields.h"
#include "framework/resource/ResourceService.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace Engine;
using namespace Framework;
using testing::HasSubstr;

class LinkingData final : public DataAsset
{
public:
    void DeclareFields(Fields& fields) override { fields.Add("links", links); }

    // These pointers own what they link to, so a linked asset lives at least as long as this one.
    std::vector<std::shared_ptr<Asset>> links;
};
ENGINE_REGISTER_TYPE(LinkingData);

class LooseAssets : public Testing::EngineTest
{
protected:
    struct Answer
    {
        std::shared_ptr<Asset> asset;
        std::optional<LoadAssetStatus> status;
        std::string error;
    };

    Answer Load(const std::string& name)
    {
        Answer answer;
        resources->LoadAsset(name,
                             {[&](auto&, auto& asset, float, auto&) { answer.asset = asset; },
                              [&](auto&, auto status, auto& error, auto&) { answer = {nullptr, status, error}; }});
        // The callbacks write into the local answer, which must still be empty here: the service
        // may not answer before LoadAsset returns.
        EXPECT_FALSE(answer.asset || answer.status) << "answered inside the call";
        EXPECT_TRUE(StepUntil([&] { return answer.asset || answer.status; }));
        return answer;
    }

    std::vector<std::shared_ptr<Asset>> LoadLinks(const std::string& name)
    {
        return dynamic_cast<LinkingData&>(*Load(name).asset).links;
    }

    void WriteLinks(const std::string& name, std::initializer_list<std::string> targets)
    {
        std::string links;
        // The first target opens the list and later ones are set off by a comma, as in {"asset":
        // "a"}, {"asset": "b"}.
        for (const std::string& target : targets)
            links += (links.empty() ? R"({"asset": ")" : R"(, {"asset": ")") + target + "\"}";
        project.Write(name, R"({"type": "LinkingData", "links": [)" + links + "]}");
    }

    Ref<ResourceService> resources = Add<ResourceService>();
};

TEST_F(LooseAssets, LoadsShareOneAssetUntilTheLastIsGivenBack)
{
    project.Write("Assets/a.txt", "first");
    WriteLinks("Assets/b.data", {"Assets/a.txt"});
    // Held weakly, so that the test itself does not keep the asset alive and can see when it goes.
    const std::weak_ptr<Asset> text = Load("Assets/a.txt").asset;
    project.Write("Assets/a.txt", "second");
    // The file has changed, but the asset is still loaded, so the same object is shared and the
    // count goes to 2.
    EXPECT_EQ(Load("Assets/a.txt").asset, text.lock());
    EXPECT_EQ(resources->ReferenceCount("Assets/a.txt"), 2);
    const std::weak_ptr<Asset> document = Load("Assets/b.data").asset;

    // Given back once more than the test loaded it. The document's link must keep the text alive
    // all the same.
    for (int i = 0; i < 3; ++i)
        resources->UnloadAsset(text.lock());
    EXPECT_EQ(dynamic_cast<LinkingData&>(*document.lock()).links.at(0), text.lock());
    resources->UnloadAsset(document.lock());

    EXPECT_TRUE(StepUntil([&] { return text.expired() && document.expired(); }));
    // With both assets gone, the file is read anew and its changed text shows.
    EXPECT_EQ(dynamic_cast<TextAsset&>(*Load("Assets/a.txt").asset).Text(), "second");
}

TEST_F(LooseAssets, FailuresNameTheirCauseAndAreNotRemembered)
{
    project.Write("Assets/broken.data", "{");
    EXPECT_EQ(Load("Assets/late.txt").status, LoadAssetStatus::NotExist);
    // A path that climbs out with ".." is answered like a file that is not there.
    EXPECT_EQ(Load("Assets/../Manifest.json").status, LoadAssetStatus::NotExist);
    const Answer broken = Load("Assets/broken.data");
    EXPECT_EQ(broken.status, LoadAssetStatus::AssetError);
    EXPECT_THAT(broken.error, HasSubstr("Assets/broken.data"));

    // The same name failed above and loads now that the file exists. An empty text is still an
    // asset.
    project.Write("Assets/late.txt", "");
    EXPECT_TRUE(Load("Assets/late.txt").asset);
}

TEST_F(LooseAssets, MissingAndCircularLinksStayEmpty)
{
    WriteLinks("a.data", {"b.data", "missing.txt", "a.data"});
    WriteLinks("b.data", {"a.data"});

    const auto links = LoadLinks("a.data");

    // Only b.data is linked. The missing file and the link of a.data to itself are null, and so is
    // the link from b.data back to a.data, which closes the circle.
    ASSERT_THAT(links, testing::ElementsAre(testing::NotNull(), nullptr, nullptr));
    EXPECT_THAT(dynamic_cast<LinkingData&>(*links[0]).links, testing::ElementsAre(nullptr));
}

TEST_F(LooseAssets, NobodyIsCalledAfterAShutdownInsideACallback)
{
    project.Write("a.txt", "a");
    std::vector<int> calls;
    const auto onLoaded = [&](auto&, auto&, float, const std::any& userData)
    {
        calls.push_back(std::any_cast<int>(userData));
        ServiceRegistry::Shutdown(ShutdownType::None);
    };
    resources->LoadAsset("a.txt", {onLoaded}, 1);
    resources->LoadAsset("a.txt", {onLoaded}, 2);

    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    // Further steps give the second request its chance to answer, which the shutdown in the first
    // callback must have taken away.
    Step(3);
    EXPECT_THAT(calls, testing::ElementsAre(1));
}

} // namespace
