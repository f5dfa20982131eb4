#pragma once
// src/screens/prepare/internal/PrepareUtil.h — small helpers the preparation's components share.
// Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "src/app/LoadingWnd.h"

namespace screens::internal {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

inline bool LoadingShown() { return app::LoadingWnd::Exist() && app::LoadingWnd::IsVisible(); }

// Moves the rectangle right at `speed` anchored units a second while its x is below 0, then puts
// it at exactly 0; the first step runs at once.
inline engine::Task SlideToZero(engine::Ref<engine::ui::RectTransform> rect, float speed) {
    while (engine::ui::RectTransform* r = rect.Get()) {
        engine::Vector2 at = r->AnchoredPosition();
        if (at.x < 0.0f) at.x += speed * engine::Time::DeltaTime();
        if (at.x >= 0.0f) {
            at.x = 0.0f;
            r->SetAnchoredPosition(at);
            co_return;
        }
        r->SetAnchoredPosition(at);
        co_await engine::NextFrame();
    }
}

}  // namespace screens::internal
