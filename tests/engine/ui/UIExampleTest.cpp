// The interface module in one example: a canvas, a button with a label, a frame of layout and a
// click fed through the event system.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace engine::ui {
namespace {

TEST(UIExample, ButtonOnACanvasIsDrawnAndClicked) {
    Engine engine;
    UI::Install(engine);
    UI::SetScreenSize({1080, 1920});

    // A full-screen overlay canvas that takes pointer input, and an event system.
    GameObject* root = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    // A 300 x 100 button in the middle of the screen with a label.
    GameObject* buttonObject = GameObject::Create("Play", &root->GetTransform(), RectTransform::StaticType());
    auto& buttonRect = static_cast<RectTransform&>(buttonObject->GetTransform());
    buttonRect.SetSizeDelta({300, 100});
    buttonObject->AddComponent<Image>()->SetColor(Color::Blue());
    auto* button = buttonObject->AddComponent<Button>();
    GameObject* labelObject = GameObject::Create("Label", &buttonRect, RectTransform::StaticType());
    auto& labelRect = static_cast<RectTransform&>(labelObject->GetTransform());
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({0, 0});
    auto* label = labelObject->AddComponent<Text>();
    label->SetText("Play");
    label->SetFontSize(40);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);

    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The Layout slot of each frame builds the canvas's draw list.
    engine.Step(1.0f / 60);
    const DrawList& list = root->GetComponent<Canvas>()->GetDrawList();
    ASSERT_FALSE(list.commands.empty());
    // Overlay canvases draw in screen pixels: the button spans 390..690 x 910..1010.
    EXPECT_FLOAT_EQ(list.vertices[0].position.x, 390.0f);
    EXPECT_FLOAT_EQ(list.vertices[0].position.y, 910.0f);
    // Four vertices per character of the label follow the button's quad.
    EXPECT_EQ(list.vertices.size(), 4u + 4u * 4u);

    // Press and release over the button: one click.
    events->FeedPointer(0, {540, 960}, true);
    events->FeedPointer(0, {540, 960}, false);
    engine.Step(1.0f / 60);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
