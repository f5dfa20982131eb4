#include "src/ui/lists/PullRefreshList.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(PullRefreshList, engine::Component)

ListMotion ListMotion::ToTarget(bool horizontal, float current, float target) {
    ListMotion m;
    m.horizontal = horizontal;
    m.start = current;
    m.end = target;
    if (horizontal) m.direction = target > current ? PullDirection::Right : PullDirection::Left;
    else m.direction = target > current ? PullDirection::Top : PullDirection::Bottom;
    return m;
}

ListMotion ListMotion::ToSide(bool horizontal, float current, PullDirection side) {
    ListMotion m;
    m.horizontal = horizontal;
    m.toSide = true;
    m.start = current;
    m.direction = side;
    // A direction of the other axis counts as the far end.
    m.end = (horizontal ? side == PullDirection::Left : side == PullDirection::Bottom) ? 0.0f : 1.0f;
    return m;
}

engine::Vector2 ListMotion::VelocityFor(float s) const {
    if (horizontal) return {direction == PullDirection::Left ? s : -s, 0.0f};
    return {0.0f, direction == PullDirection::Top ? -s : s};
}

bool ListMotion::Step(float dt, float& position, engine::Vector2& velocity) {
    if (toSide ? t > 1.0f : t > 2.0f) {
        // A long last frame may skip past the glide's end: it still ends on the end position.
        position = end;
        velocity = VelocityFor(toSide ? 50.0f : speed);
        return false;
    }
    const float f = std::clamp(t, 0.0f, 1.0f);
    speed = toSide ? speed - speed * f : speed + (100.0f - speed) * f;
    position = start + (end - start) * f;
    velocity = VelocityFor(speed);
    t += dt * 4.0f;
    return true;
}

std::shared_ptr<std::function<void(int, engine::GameObject*)>> PullRefreshList::NoFill() {
    static const auto shared = std::make_shared<std::function<void(int, engine::GameObject*)>>([](int, engine::GameObject*) {});
    return shared;
}
std::shared_ptr<std::function<void(PullDirection)>> PullRefreshList::NoPull() {
    static const auto shared = std::make_shared<std::function<void(PullDirection)>>([](PullDirection) {});
    return shared;
}
std::shared_ptr<std::function<void(float)>> PullRefreshList::NoScroll() {
    static const auto shared = std::make_shared<std::function<void(float)>>([](float) {});
    return shared;
}

engine::ui::ScrollRect* PullRefreshList::Area() {
    return scrollRect ? scrollRect.Get() : GetComponent<engine::ui::ScrollRect>();
}

bool PullRefreshList::TryStart() {
    const float now = engine::Time::RealtimeSinceStartup();
    if (lastStart_ >= 0.0f && now - lastStart_ < 0.5f) return false;
    lastStart_ = now;
    return true;
}

void PullRefreshList::MoveToTarget(float end) {
    engine::ui::ScrollRect* area = Area();
    if (area == nullptr || !TryStart()) return;
    const bool horizontal = Type != 0;
    const float current = horizontal ? area->HorizontalNormalizedPosition() : area->VerticalNormalizedPosition();
    StartTask(Glide(ListMotion::ToTarget(horizontal, current, end)));
}

void PullRefreshList::MoveToSide(PullDirection direction) {
    engine::ui::ScrollRect* area = Area();
    if (area == nullptr || !TryStart()) return;
    const bool horizontal = Type != 0;
    const float current = horizontal ? area->HorizontalNormalizedPosition() : area->VerticalNormalizedPosition();
    StartTask(Glide(ListMotion::ToSide(horizontal, current, direction)));
}

engine::Task PullRefreshList::Glide(ListMotion motion) {
    // The first step sees no frame yet: t starts at 0 whatever the last frame took.
    float dt = 0.0f;
    for (;;) {
        engine::ui::ScrollRect* area = Area();
        if (area == nullptr) co_return;
        float position = 0.0f;
        engine::Vector2 velocity{0.0f};
        const bool going = motion.Step(dt, position, velocity);
        if (motion.horizontal) area->SetHorizontalNormalizedPosition(position);
        else area->SetVerticalNormalizedPosition(position);
        area->SetVelocity(velocity);
        if (!going) co_return;
        co_await engine::NextFrame();
        dt = engine::Time::DeltaTime();
    }
}

}  // namespace ui
