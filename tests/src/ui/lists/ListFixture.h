#pragma once
// A headless world with a canvas for the game's lists: templates made in code, stepped frames.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/src/core/TestWorld.h"

namespace ui::testing {

class ListFixture {
public:
    ListFixture() {
        engine::ui::UI::SetScreenSize({1080, 1920});
        canvasObject = engine::GameObject::Create("Canvas", nullptr, engine::ui::RectTransform::StaticType());
        canvasObject->AddComponent<engine::ui::Canvas>();
    }

    static engine::ui::RectTransform& RectOf(engine::GameObject* go) {
        return static_cast<engine::ui::RectTransform&>(go->GetTransform());
    }
    engine::ui::RectTransform& Canvas() { return RectOf(canvasObject); }

    // An element under `parent` (the canvas when null), anchored at the centre.
    engine::ui::RectTransform& Make(const std::string& name, engine::Vector2 size,
                                    engine::ui::RectTransform* parent = nullptr, bool active = true) {
        engine::GameObject* go =
            engine::GameObject::Create(name, parent != nullptr ? parent : &Canvas(), engine::ui::RectTransform::StaticType());
        if (!active) go->SetActive(false);
        engine::ui::RectTransform& r = RectOf(go);
        r.SetSizeDelta(size);
        return r;
    }
    // An inactive template with an image.
    engine::ui::RectTransform& Template(const std::string& name, engine::Vector2 size) {
        engine::ui::RectTransform& r = Make(name, size, nullptr, false);
        r.GetGameObject().AddComponent<engine::ui::Image>();
        return r;
    }

    void Step(int frames = 1) { world.Step(frames); }

    core::testing::TestWorld world;
    engine::GameObject* canvasObject = nullptr;
};

}  // namespace ui::testing
