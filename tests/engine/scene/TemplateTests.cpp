/*
 * Checks how objects are built from JSON templates, cloned, linked to packaged files and placed
 * under one another. Linker is a component with a field of several kinds, so one template can
 * exercise references, lists, enumerations, numbers and assets. The same field names serve as JSON
 * keys and as parts of the paths in error messages. The later tests leave Linker aside and compute
 * rectangles and poses by hand.
 */
#include "engine/base/Error.h"
#include "engine/io/Fields.h"
#include "engine/io/PackagedAssets.h"
#include "engine/render/Png.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

enum class Side
{
    Left,
    Right
};

// The names must follow the order of the enumerators, separated by spaces. The parameter only
// selects the overload. The same words are accepted in JSON and listed in the error for a wrong
// one.
constexpr std::string_view EnumNames(Side)
{
    return "Left Right";
}

// References appear both directly and inside a list of structures, so that cloning and error paths
// are tested at depth, as in "slots[0].target".
struct Linker : SceneComponent
{
    struct Slot
    {
        Ref<SceneComponent> target;
        void DeclareFields(Fields& fields) { fields.Add("target", target); }
    };

    void DeclareFields(Fields& fields) override
    {
        fields.Add("object", object).Add("slots", slots).Add("side", side).Add("count", count).Add("text", text);
    }

    Ref<SceneObject> object;
    std::vector<Slot> slots;
    Side side = Side::Left;
    // Sixteen bits wide, which makes 40000 a value that JSON can hold but the field cannot.
    std::int16_t count = 0;
    std::shared_ptr<TextAsset> text;
};
ENGINE_REGISTER_TYPE(Linker);

using Templates = Testing::EngineTest;

TEST_F(Templates, ACloneRefersIntoItselfAndKeepsOutsideReferences)
{
    project.Write("note.txt", "hello");
    const auto first =
        Make(R"({"name": "root", "layer": 5, "components": [{"type": "Linker", "enabled": false, "object": "a/b",
        "side": "Right", "text": {"asset": "note.txt"}, "slots": [{"target": "a#Linker"}, {}]}],
        "children": [{"name": "a", "rect": {}, "components": [{"type": "Linker"}], "children": [{"name": "b"}]}]})");
    const auto outsider = Add<Linker>();
    // The second slot was left empty in the template and now points outside the tree, which no
    // path in the template could express.
    first->GetComponent<Linker>()->slots[1].target = outsider;

    const auto second = first->Clone();
    const auto linker = second->GetComponent<Linker>();
    // References into the original tree must lead to the matching objects of the copy, while the
    // outsider stays the same object.
    EXPECT_EQ(linker->object, second->Find("a/b"));
    EXPECT_EQ(linker->slots[0].target.As<Linker>(), second->Find("a")->GetComponent<Linker>());
    EXPECT_EQ(linker->slots[1].target.As<Linker>(), outsider);
    EXPECT_EQ(linker->side, Side::Right);
    EXPECT_EQ(linker->text->Text(), "hello");
    // Only the root states a layer; "b", two levels below, has taken it over.
    EXPECT_EQ(linker->object->layer, 5);
    EXPECT_FALSE(linker->Enabled());
}

TEST_F(Templates, AMistakeIsReportedWithItsFileAndField)
{
    // Puts the given members into a Linker on a child, so the reported path has to include
    // "children[0].components[0]".
    const auto with = [](const std::string& members)
    { return R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Linker", )" + members + "}]}]}"; };
    // Each document is paired with the start of its message, after the file name. The 100,000
    // nested brackets must be refused by a depth limit, since plain recursion would exhaust the
    // stack. The misspelt "cuont" shows that unknown fields are errors and are not skipped.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": )", "parse error at line 1"},
        {"[]", "expected an object"},
        {"{}", "\"name\" is missing"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "nested too deeply"},
        {R"({"name": "a", "position": [1, 2]})", "position: expected 3 numbers"},
        {R"({"name": "a", "rect": {"size": [1, 1e99]}})", "rect.size[1]: the number is too large"},
        {R"({"name": "a", "components": [{"type": "Nope"}]})", "components[0].type: 'Nope' is no kind of component"},
        {with(R"("cuont": 1)"), "children[0].components[0].cuont: there is no such field"},
        {with(R"("count": 40000)"), "children[0].components[0].count: expected a whole number from -32768 to 32767"},
        {with(R"("side": "Up")"), "children[0].components[0].side: expected one of: Left Right"},
        {with(R"("slots": [{"target": "c"}])"), "children[0].components[0].slots[0].target: 'c' is not there"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Make(each.first); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("Test.template: " + each.second)));
    // The mistakes in children turn up with the parent already read, but no half-built object may
    // stay in the scene.
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(Templates, ALinkThatFailsOrLeadsInACircleLeavesItsFieldEmpty)
{
    // A file that is absent, the template itself, and a path that climbs out of the packaged
    // folder.
    for (const std::string target : {"Missing.txt", "Loop.template", "../Manifest.json"})
    {
        project.Write("Packaged/Loop.template",
                      R"({"name": "a", "components": [{"type": "Linker", "text": {"packaged": ")" + target + "\"}}]}");
        EXPECT_FALSE(
            PackagedAssets::Load<ObjectTemplate>("Loop.template")->Instantiate()->GetComponent<Linker>()->text);
    }
    // One message for each of the three targets. The object was created all the same, only without
    // its text.
    EXPECT_EQ(log.Count("Loop.template: components[0].text"), 3);
}

TEST_F(Templates, APrefetchedPictureLoadsAsItWouldHaveWithoutAndSoDoesItsError)
{
    Texture picture(3, 2);
    picture.SetPixel(2, 1, Color(1, 0, 0, 1));
    const Bytes png = EncodePng(picture);
    project.Write("Packaged/Pictures/Dot.png", AsText(png));
    project.Write("Packaged/Pictures/Broken.png", "not a picture");
    // Not a usable template, since "x" and the rest are no fields. The prefetch only looks for
    // "packaged" links, at whatever depth, here within a list and within nested objects.
    project.Write("Packaged/Screen.template", R"({"name": "a", "x": [{"packaged": "Pictures/Dot.png"}],
        "y": {"z": {"packaged": "Pictures/Broken.png"}}, "w": {"packaged": "Missing.png"}})");
    project.Write("Packaged/Unreadable.template", "{");

    // Neither a document that does not read nor one that is missing is the prefetch's to report.
    for (const char* document : {"Unreadable.template", "Missing.template", "Screen.template"})
        EXPECT_NO_THROW(PackagedAssets::Prefetch(document));
    // The files were read by then.
    project.Write("Packaged/Pictures/Dot.png", "changed");
    const auto dot = PackagedAssets::Load<Texture>("Pictures/Dot.png");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->name, "Pictures/Dot.png");
    EXPECT_EQ(dot->GetPixel(2, 1), Color(1, 0, 0, 1));
    // While "dot" holds the picture, a further load returns the same one.
    EXPECT_EQ(PackagedAssets::Load("Pictures/Dot.png"), dot);

    std::string prefetched;
    // The message is kept for comparison with that of the second load. If nothing were thrown it
    // would stay empty and fail the check that follows.
    try
    {
        PackagedAssets::Load("Pictures/Broken.png");
    }
    catch (const FormatError& error)
    {
        prefetched = error.what();
    }
    EXPECT_THAT(prefetched, testing::StartsWith("Pictures/Broken.png: not a sound PNG picture"));
    EXPECT_THAT([] { PackagedAssets::Load("Pictures/Broken.png"); }, testing::ThrowsMessage<FormatError>(prefetched));
}

TEST_F(Templates, RectanglesFollowTheirParentAndTheirTransform)
{
    const auto parent =
        Make(R"({"name": "p", "position": [0, 0, 3], "scale": [2, 2, 0], "rect": {"size": [200, 100], "pivot": [0, 0]},
        "children": [{"name": "c", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 0], "size": [-20, 10], "position": [0, 5]}}]})");
    const Ref<UiRect> child = parent->Find("c")->GetRect();
    // The anchors span 100 to 200 of the parent's width, so the child is 100 - 20 = 80 wide around
    // 150 and starts at 110. The parent's scale of 2 makes that 220.
    EXPECT_EQ(child->WorldCorners()[0], Vector3(220, 0, 3));
    parent->GetRect()->SetSizeDelta({400, 100});
    // With a parent 400 wide the anchors span 200 to 400: the child is 180 wide around 300, ends
    // at 390, and so at 780 in the world.
    EXPECT_EQ(child->WorldCorners()[2], Vector3(780, 20, 3));

    // The parent's z scale is 0, so its transform has no inverse, but x and y must still come out:
    // 620 / 2 - 300 = 10 and 50 / 2 = 25.
    child->GetTransform().SetPosition({620, 50, 9});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(10, 25));
}

TEST_F(Templates, ReparentingKeepsTheLocalOrTheWorldPose)
{
    const auto parent = Make(R"({"name": "p", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                                 "children": [{"name": "first"}]})");
    const auto child = Make(R"({"name": "c", "position": [0, 0, 1]})");
    child->SetParent(parent);
    // The local pose is kept: (0, 0, 1) doubled and turned by 90 degrees about y is (2, 0, 0),
    // added to the parent's 10.
    EXPECT_LT(glm::distance(child->GetTransform().Position(), Vector3(12, 0, 0)), 1e-5f);
    // A negative index is taken as the first place.
    child->SetSiblingIndex(-4);
    EXPECT_EQ(parent->Child(0), child);
    EXPECT_EQ(Scene::Find("p/c"), child);
    // The parent would become its own descendant.
    EXPECT_THROW(parent->SetParent(child), Error);

    child->SetParent(nullptr, true);
    // This time the world pose is kept. A point one unit ahead lands 2 further along x, which
    // shows that turn and scale were kept along with the position.
    EXPECT_LT(glm::distance(child->GetTransform().TransformPoint({0, 0, 1}), Vector3(14, 0, 0)), 1e-5f);
}

} // namespace
} // namespace Engine
