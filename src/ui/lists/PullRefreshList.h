#pragma once
// src/ui/lists/PullRefreshList.h — the pull-to-refresh list (first version: its callbacks, its
// axis and the two glides of its scroll area).
//
//     list->MoveToTarget(0.5f);                 // glide to the middle
//     list->MoveToSide(ui::PullDirection::Top); // glide to the top end
//
// A glide drives the scroll area's normalised position on the list's axis and its velocity once
// a frame for a quarter to half a second, then leaves the scroll area's inertia to carry on. At
// most one glide starts per 500 ms of real time; a running glide is never stopped. Main thread.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ui {

enum class PullDirection : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// One glide's state; Step advances it by one frame of `dt` seconds.
struct ListMotion {
    bool horizontal = false;
    bool toSide = false;  // a move to an end (else to a target)
    float start = 0.0f;
    float end = 0.0f;
    PullDirection direction = PullDirection::Bottom;
    float speed = 50.0f;
    float t = 0.0f;

    static ListMotion ToTarget(bool horizontal, float current, float target);
    static ListMotion ToSide(bool horizontal, float current, PullDirection side);
    // The velocity of magnitude `s` for the glide's direction on the list's axis.
    engine::Vector2 VelocityFor(float s) const;
    // Sets `position` and `velocity` for this frame; false once the glide has ended (the end step
    // has set them too).
    bool Step(float dt, float& position, engine::Vector2& velocity);
};

class PullRefreshList : public engine::Component {
    ENGINE_COMPONENT(PullRefreshList)
public:
    static void DeclareFields(engine::FieldList<PullRefreshList>& f) {
        f.Add("Type", &PullRefreshList::Type);
        f.Add("scrollRect", &PullRefreshList::scrollRect);
    }

    // 0: a vertical list; otherwise horizontal.
    int Type = 0;
    // The list's scroll area; the object's own when unset.
    engine::Ref<engine::ui::ScrollRect> scrollRect;

    // Raised before anyone subscribes, so they start as shared handlers that do nothing.
    std::shared_ptr<std::function<void(int, engine::GameObject*)>> OnFill = NoFill();
    std::shared_ptr<std::function<void(PullDirection)>> OnPull = NoPull();
    std::shared_ptr<std::function<void(float)>> OnScroll = NoScroll();

    // Glide to the normalised position `end`, or to one end of the list; nothing within 500 ms of
    // real time of the last start.
    void MoveToTarget(float end);
    void MoveToSide(PullDirection direction);

private:
    static std::shared_ptr<std::function<void(int, engine::GameObject*)>> NoFill();
    static std::shared_ptr<std::function<void(PullDirection)>> NoPull();
    static std::shared_ptr<std::function<void(float)>> NoScroll();
    bool TryStart();
    engine::ui::ScrollRect* Area();
    engine::Task Glide(ListMotion motion);

    float lastStart_ = -1.0f;
};

}  // namespace ui
