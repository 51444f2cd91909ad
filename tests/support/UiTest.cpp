/*
 * Sets up a scene for pointer tests and offers helpers to fill and query it. Objects without a
 * given parent land on the canvas, and HitAt asks the current event router what lies under a
 * point.
 */
#include "support/UiTest.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiEventRouter.h"

using namespace Engine;

namespace Testing
{

UiTest::UiTest()
{
    Add<UiEventRouter>("Router");
    canvas = Make(R"({"name": "Canvas", "layer": 5, "rect": {},
                      "components": [{"type": "Canvas"}, {"type": "UiRaycaster"}]})");
    Step();
}

Ref<SceneObject> UiTest::Place(std::string name, const Rect& area, Ref<SceneObject> parent) const
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent ? parent : canvas);
    const Ref<UiRect> rect = object->AddComponent<UiRect>();
    // With both anchors in the parent's bottom left corner, the offsets are plain positions: from
    // (10, 20) to (110, 70) gives 100 by 50 units, whatever the parent's size.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetOffsets(area.Min(), area.Max());
    return object;
}

Ref<SceneObject> UiTest::Panel(std::string name, const Rect& area, Ref<SceneObject> parent) const
{
    const Ref<SceneObject> object = Place(std::move(name), area, parent);
    object->AddComponent<Image>();
    return object;
}

std::string UiTest::HitAt(Vector2 screenPoint)
{
    // The hits come with the topmost first, so the front one is the answer.
    const std::vector<RaycastHit> hits = UiEventRouter::Current()->RaycastAll(screenPoint);
    return hits.empty() ? "" : hits.front().object->name;
}

} // namespace Testing
