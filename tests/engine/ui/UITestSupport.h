#pragma once
// A small fixture for interface tests: an engine with the UI systems, an overlay canvas that
// takes input, an event system, and helpers to make elements and feed pointers.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace engine::ui::test {

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        UI::Install(engine);
        UI::SetScreenSize({1000, 2000});
        canvasObject = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    static RectTransform& RectOf(GameObject* go) { return static_cast<RectTransform&>(go->GetTransform()); }

    // An element under `parent` (the canvas when null) with fixed anchors at the centre.
    RectTransform& Make(const std::string& name, Vector2 size, Vector2 position = {0, 0}, RectTransform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent != nullptr ? parent : &RectOf(canvasObject), RectTransform::StaticType());
        RectTransform& rt = RectOf(go);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    void Frame() { engine.Step(1.0f / 60); }

    // A press at `from`, a move per point of `path` (one frame each), a release at the last point.
    void Gesture(Vector2 from, std::initializer_list<Vector2> path, int pointer = 0) {
        events->FeedPointer(pointer, from, true);
        Frame();
        Vector2 last = from;
        for (Vector2 p : path) {
            events->FeedPointer(pointer, p, true);
            Frame();
            last = p;
        }
        events->FeedPointer(pointer, last, false);
        Frame();
    }

    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace engine::ui::test
