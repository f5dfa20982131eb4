/*
 * Turns a pixel rectangle into anchor fractions of the screen, so that a child panel covers it.
 * Awake stores the panel and FitTo does no lookup itself, so it must run after Awake.
 */
#include "src/assets/SetCanvasBounds.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/assets/AssetStrings.h"

namespace assets {

ENGINE_DEFINE_COMPONENT(SetCanvasBounds, engine::Component)

void SetCanvasBounds::Awake() {
    engine::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform* child = transform.GetChild(i);
        // The first direct child with this name ends the search, even if the cast then yields
        // null.
        if (child != nullptr && child->GetGameObject().Name() == str::kCanvasPanelName) {
            panel = dynamic_cast<engine::ui::RectTransform*>(child);
            return;
        }
    }
}

engine::ui::RectTransform* SetCanvasBounds::Panel() const { return panel.Get(); }

void SetCanvasBounds::FitTo(const engine::Rect& area) {
    engine::ui::RectTransform* rect = panel.Get();
    if (rect == nullptr) {
        engine::Log::Error(engine::Format(str::kErrNoCanvasPanel, GetGameObject().Name()));
        return;
    }
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // With zero offsets the edges lie on the anchors: on a 1000x500 screen, area (100, 50, 800,
    // 400) gives (0.1, 0.1) to (0.9, 0.9).
    rect->SetAnchors({area.x / width, area.y / height}, {(area.x + area.width) / width, (area.y + area.height) / height});
    bounds = area;
}

}  // namespace assets
