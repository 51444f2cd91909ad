#pragma once

#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace Testing
{

/// A screen of 100 by 100 pixels, under a camera whose world units are those pixels. "Quarters.png" is red at the
/// bottom left, lime at the bottom right, blue at the top left and transparent at the top right.
class RenderTest : public EngineTest
{
protected:
    RenderTest()
    {
        SetScreenSize(100, 100);
        camera = Make(R"({"name": "Camera", "position": [50, 50, -100],
                          "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 50}]})")
                     ->GetComponent<Engine::Camera>();

        const Engine::Color quarters[2][2] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, Engine::Colors::Clear}};
        Engine::Texture picture(20, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.SetPixel(x, y, quarters[y / 10][x / 10]);
        project.Write("Quarters.png", Engine::AsText(Engine::EncodePng(picture)));
    }

    /// An object with one component, of which `members` is the JSON without braces.
    Engine::Ref<Engine::SceneObject> Place(std::string_view members, Engine::Vector3 position = {50, 50, 0},
                                           float scale = 1)
    {
        const auto object = Make(Engine::Format(R"({{"name": "Thing", "components": [{{{0}}}]}})", members));
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(Engine::Vector3(scale));
        return object;
    }

    Engine::Ref<Engine::Camera> camera;
};

} // namespace Testing
