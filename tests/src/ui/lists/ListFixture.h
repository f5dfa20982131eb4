#pragma once
// A headless world with a canvas for the game's lists: templates made in code, stepped frames.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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

    // What the scrolling lists stand on: a viewport, its content pinned to the top left and
    // stretched across the list, an inactive cell template under the content, and a scroll rect
    // that moves the content along the list only.
    struct ScrollParts {
        engine::ui::RectTransform& view;
        engine::ui::RectTransform& content;
        engine::ui::RectTransform& cell;
        engine::ui::ScrollRect& area;
    };
    ScrollParts MakeScroll(const std::string& name, engine::Vector2 viewport, bool vertical, engine::Vector2 cellSize) {
        engine::ui::RectTransform& view = Make(name, viewport);
        engine::ui::RectTransform& content = Make("Content", {0, 0}, &view);
        content.SetAnchors({0, vertical ? 1.0f : 0.0f}, {vertical ? 1.0f : 0.0f, 1});
        content.SetPivot({0, 1});
        engine::ui::RectTransform& cell = Make("Cell", cellSize, &content, false);
        cell.SetAnchors({0, 1}, {0, 1});
        cell.SetPivot({0, 1});
        auto* area = view.GetGameObject().AddComponent<engine::ui::ScrollRect>();
        area->SetContent(&content);
        if (vertical) area->SetHorizontal(false);
        else area->SetVertical(false);
        return {view, content, cell, *area};
    }

    void Step(int frames = 1) { world.Step(frames); }

    core::testing::TestWorld world;
    engine::GameObject* canvasObject = nullptr;
};

}  // namespace ui::testing
