/*
 * Keeps a long scrolling list on screen with a small pool of reused views. A fill turns the
 * owner's lengths into position tables, sizes the content from them and builds the pool; after
 * that, physics steps compare the scroll offset with the tables and hand views to other items.
 * Item i goes to pool slot i % pool, and a view's name records its item, which Recycle and
 * UpdateVisible read back. Scroll events separately work out how far an end is overpulled and arm
 * a release flag, which OnDrop reports and clears. Glides run as coroutines that write position
 * and velocity to the scroll area frame by frame.
 */
#include "src/ui/lists/PullRefreshList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(PullRefreshList, engine::Component)

ListMotion ListMotion::ToTarget(bool horizontal, float current, float target) {
    // The direction only sets the sign of the velocity; the position follows start and end. A
    // larger vertical position lies nearer the top, so 0.2 to 0.8 glides towards Top, while the
    // same move in a horizontal list goes Right. An equal target counts as Bottom or Left.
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
    // The content moves against the direction of travel: going Right pushes it to negative x and
    // going Top to negative y, so those two take the minus sign.
    if (horizontal) return {direction == PullDirection::Left ? s : -s, 0.0f};
    return {0.0f, direction == PullDirection::Top ? -s : s};
}

bool ListMotion::Step(float dt, float& position, engine::Vector2& velocity) {
    // t grows by 4 per second, so a side glide ends after about 0.25 s. A target glide runs on to
    // t = 2, about 0.5 s, and holds the end position during its second half because f stays
    // clamped at 1.
    if (toSide ? t > 1.0f : t > 2.0f) {
        // A long last frame may skip past the glide's end: it still ends on the end position.
        position = end;
        // The velocity is left non-zero at the end, although a side glide's own speed has decayed
        // by then: it leaves with magnitude 50, a target glide with the speed it has reached.
        velocity = VelocityFor(toSide ? 50.0f : speed);
        return false;
    }
    const float f = std::clamp(t, 0.0f, 1.0f);
    // The speed feeds back into itself, so the curve depends on the frame time. At 0.05 s per
    // frame a side glide goes 50, 40, 24, 9.6 and so on down to 0 at f = 1; a target glide climbs
    // from 50 to 100.
    speed = toSide ? speed - speed * f : speed + (100.0f - speed) * f;
    position = start + (end - start) * f;
    velocity = VelocityFor(speed);
    t += dt * 4.0f;
    return true;
}

// Show and UpdateVisible call through OnFill without a null test, as the other raise sites do for
// OnPull and OnScroll. The pointers therefore have to hold a callable function from construction
// on, which these three functions provide.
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

// Once Initialize has stored the scroll area, that one wins, so later changes to scrollRect have
// no effect while it lives. Before that the field is tried first, then the component on the same
// object.
engine::ui::ScrollRect* PullRefreshList::Area() const {
    if (m_scroll) return m_scroll.Get();
    return scrollRect ? scrollRect.Get() : GetComponent<engine::ui::ScrollRect>();
}

bool PullRefreshList::TryStart() {
    const float now = engine::Time::RealtimeSinceStartup();
    // A negative lastStart_ means no glide has started yet, so the first call passes even right
    // after launch. A refused call leaves the time alone: starts at 0 s and 0.6 s both pass, and a
    // refused one at 0.3 s does not push the second back.
    if (lastStart_ >= 0.0f && now - lastStart_ < 0.5f) return false;
    lastStart_ = now;
    return true;
}

void PullRefreshList::MoveToTarget(float end) {
    engine::ui::ScrollRect* area = Area();
    // The area is tested before TryStart, so a call without a scroll area does not use up the
    // half-second window.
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

// The motion is taken by value because the coroutine outlives the call that started it and keeps
// its progress in this copy between frames.
engine::Task PullRefreshList::Glide(ListMotion motion) {
    // The first step sees no frame yet: t starts at 0 whatever the last frame took.
    float dt = 0.0f;
    for (;;) {
        // Looked up again on each pass, since the scroll area may be gone after the wait for the
        // next frame; the glide then just stops.
        engine::ui::ScrollRect* area = Area();
        if (area == nullptr) co_return;
        float position = 0.0f;
        engine::Vector2 velocity{0.0f};
        const bool going = motion.Step(dt, position, velocity);
        if (motion.horizontal) area->SetHorizontalNormalizedPosition(position);
        else area->SetVerticalNormalizedPosition(position);
        // The velocity matters beyond the movement itself: StepHorizontal leaves the views where
        // they are while the area's x velocity is 0.
        area->SetVelocity(velocity);
        if (!going) co_return;
        co_await engine::NextFrame();
        dt = engine::Time::DeltaTime();
    }
}



using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// The callbacks, the label references and the layout state are not declared here: the owner sets
// the callbacks in code, MakeLabels creates the labels and the fills compute the state.
void PullRefreshList::DeclareFields(engine::FieldList<PullRefreshList>& f) {
    f.Add("extendCount", &PullRefreshList::extendCount);
    f.Add("Prefab", &PullRefreshList::Prefab);
    f.Add("TopPadding", &PullRefreshList::TopPadding);
    f.Add("BottomPadding", &PullRefreshList::BottomPadding);
    f.Add("LeftPadding", &PullRefreshList::LeftPadding);
    f.Add("RightPadding", &PullRefreshList::RightPadding);
    f.Add("ItemSpacing", &PullRefreshList::ItemSpacing);
    f.Add("TopPullLabel", &PullRefreshList::TopPullLabel);
    f.Add("TopReleaseLabel", &PullRefreshList::TopReleaseLabel);
    f.Add("BottomPullLabel", &PullRefreshList::BottomPullLabel);
    f.Add("BottomReleaseLabel", &PullRefreshList::BottomReleaseLabel);
    f.Add("LeftPullLabel", &PullRefreshList::LeftPullLabel);
    f.Add("LeftReleaseLabel", &PullRefreshList::LeftReleaseLabel);
    f.Add("RightPullLabel", &PullRefreshList::RightPullLabel);
    f.Add("RightReleaseLabel", &PullRefreshList::RightReleaseLabel);
    f.Add("IsPullTop", &PullRefreshList::IsPullTop);
    f.Add("IsPullBottom", &PullRefreshList::IsPullBottom);
    f.Add("IsPullLeft", &PullRefreshList::IsPullLeft);
    f.Add("IsPullRight", &PullRefreshList::IsPullRight);
    f.Add("PullValue", &PullRefreshList::PullValue);
    f.Add("LabelOffset", &PullRefreshList::LabelOffset);
    f.Add("Type", &PullRefreshList::Type);
    f.Add("scrollRect", &PullRefreshList::scrollRect);
}

// All four ends start with the same pair of texts. Detection reads these members on each scroll
// event, so a text changed later appears at the next event that shows its label.
PullRefreshList::PullRefreshList()
    : TopPullLabel(lists::str::kPullLabel),
      TopReleaseLabel(lists::str::kReleaseLabel),
      BottomPullLabel(lists::str::kPullLabel),
      BottomReleaseLabel(lists::str::kReleaseLabel),
      LeftPullLabel(lists::str::kPullLabel),
      LeftReleaseLabel(lists::str::kReleaseLabel),
      RightPullLabel(lists::str::kPullLabel),
      RightReleaseLabel(lists::str::kReleaseLabel) {}

// ---- set-up -----------------------------------------------------------------------------------

void PullRefreshList::Awake() { Initialize(); }

// Runs from both Awake and InitData, whichever comes first; the flag keeps the listener and the
// labels from being added twice. Without a scroll area it returns before setting the flag, so a
// later InitData tries again.
void PullRefreshList::Initialize() {
    if (m_initialized) return;
    // This is the list's own rectangle, not the scroll area's viewport. ViewportLength measures
    // it, so the pool size and the far-end arithmetic rest on the two having the same length.
    m_viewRect = dynamic_cast<RectTransform*>(&GetTransform());
    engine::ui::ScrollRect* area = Area();
    if (area == nullptr) return;
    m_scroll = area;
    scrollToken_ = area->onValueChanged.AddListener([this](Vector2) { OnScrolled(); }, this);
    // The content has to be picked before MakeLabels runs, because the labels become children of
    // the same viewport and would take index 0 if it were empty.
    if (RectTransform* viewport = area->Viewport(); viewport != nullptr && viewport->ChildCount() > 0) {
        m_content = dynamic_cast<RectTransform*>(viewport->GetChild(0));
    }
    m_lengths.clear();
    m_positions.clear();
    MakeLabels();
    m_initialized = true;
}

void PullRefreshList::OnDestroy() {
    // The scroll area may already have been destroyed, in which case there is no listener left to
    // remove.
    if (engine::ui::ScrollRect* area = m_scroll.Get()) area->onValueChanged.RemoveListener(scrollToken_);
}

engine::ui::Text* PullRefreshList::MakeLabel(std::string_view name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                             Vector2 size, const std::string& text) {
    // Relies on Initialize having stored m_scroll first; otherwise the label would get no parent.
    RectTransform* viewport = m_scroll ? m_scroll->Viewport() : nullptr;
    GameObject* go = GameObject::Create(std::string(name), viewport, RectTransform::StaticType());
    auto& r = static_cast<RectTransform&>(go->GetTransform());
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({0.0f, 0.0f});
    r.SetLocalScale(engine::Vector3(1.0f));
    auto* label = go->AddComponent<engine::ui::Text>();
    label->SetFontSize(24);
    label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label->SetText(text);
    go->SetActive(false);
    return label;
}

void PullRefreshList::MakeLabels() {
    // Each label stretches along its own edge, hence the 0 in that size component. With
    // LabelOffset 85, a top or bottom label is 85 high and a left or right one 170 wide. Only the
    // current axis gets labels; the other two references stay empty, which ShowLabel tolerates.
    const float o = LabelOffset;
    if (!Horizontal()) {
        TopLabel = MakeLabel(lists::str::kTopLabelName, {0, 1}, {1, 1}, {0.5f, 1}, {0, o}, TopPullLabel);
        BottomLabel = MakeLabel(lists::str::kBottomLabelName, {0, 0}, {1, 0}, {0.5f, 0}, {0, o}, BottomPullLabel);
    } else {
        LeftLabel = MakeLabel(lists::str::kLeftLabelName, {0, 0}, {0, 1}, {0, 0.5f}, {2 * o, 0}, LeftPullLabel);
        RightLabel = MakeLabel(lists::str::kRightLabelName, {1, 0}, {1, 1}, {1, 0.5f}, {2 * o, 0}, RightPullLabel);
    }
}

// ---- layout tables and pool ---------------------------------------------------------------------

int PullRefreshList::ItemLength(int index) const {
    return index >= 0 && index < static_cast<int>(m_lengths.size()) ? m_lengths[static_cast<std::size_t>(index)] : 0;
}

float PullRefreshList::ItemPosition(int index) const {
    return index >= 0 && index < static_cast<int>(m_positions.size()) ? m_positions[static_cast<std::size_t>(index)] : 0.0f;
}

// Rebuilds lengths, positions and total together, asking the owner's callback once per item, so
// the owner's data must already match the count. With padding 10 at both ends, spacing 2 and
// heights 50, 30, 40, the positions are -10, -62, -94 and the total is 144. A missing callback
// gives zero lengths, and a negative count gives empty tables.
void PullRefreshList::CalcTables(int count) {
    const bool horizontal = Horizontal();
    const HeightItem& length = horizontal ? OnWidth : OnHeight;
    const std::size_t n = static_cast<std::size_t>(std::max(0, count));
    m_lengths.resize(n);
    m_positions.resize(n);
    long long sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int l = length ? length(static_cast<int>(k)) : 0;
        m_lengths[k] = l;
        // Worked out from the integer sum rather than from the previous float position, so
        // rounding does not build up along a long list.
        const double before = static_cast<double>(sum) + static_cast<double>(k) * ItemSpacing;
        // Vertical positions are negative because views hang from the content's top edge and y
        // grows upwards. Code that compares them with an offset therefore takes the absolute value
        // first.
        m_positions[k] = horizontal ? static_cast<float>(LeftPadding + before) : -static_cast<float>(TopPadding + before);
        sum += l;
    }
    const int pads = horizontal ? LeftPadding + RightPadding : TopPadding + BottomPadding;
    m_total = static_cast<float>(static_cast<double>(sum) + pads + (n > 0 ? static_cast<double>(n - 1) * ItemSpacing : 0.0));
}

void PullRefreshList::TryCalcSizesPositions() {
    // Uses the stored count and resizes the content only; the views keep their places and sizes
    // until a relay or a fill.
    CalcTables(m_count);
    SetContentLength();
}

float PullRefreshList::ViewportLength() const {
    const RectTransform* r = m_viewRect.Get();
    if (r == nullptr) return 0.0f;
    return Horizontal() ? r->GetRect().width : r->GetRect().height;
}

void PullRefreshList::BuildPool() {
    // An existing pool is kept even when the mean length changes later; RefreshViews is the way to
    // get one sized to the current tables.
    if (!m_views.empty() || m_lengths.empty()) return;
    long long sum = 0;
    for (int l : m_lengths) sum += l;
    const long long mean = sum / static_cast<long long>(m_lengths.size());
    // Without a positive mean the pool has no size: it waits for a fill that gives one.
    if (mean <= 0) return;
    RectTransform* content = m_content.Get();
    const RectTransform* prefab = Prefab.Get();
    if (content == nullptr || prefab == nullptr) return;
    const double ratio = static_cast<double>(ViewportLength()) / static_cast<double>(mean);
    // nearbyint rounds halves to even in the default rounding mode: a 250 high list with a mean of
    // 100 gives 2.5, so 2 + 4 = 6 views. The extra views cover the items just outside the visible
    // range.
    const int count = static_cast<int>(std::nearbyint(ratio)) + (Horizontal() ? extendCount : 4);
    for (int i = 0; i < count; ++i) {
        GameObject* made = engine::Instantiate(prefab->GetGameObject(), content, false);
        if (made == nullptr) continue;
        auto* r = dynamic_cast<RectTransform*>(&made->GetTransform());
        if (r == nullptr) continue;
        if (Horizontal()) {
            r->SetAnchors({0, 0}, {0, 1});
            r->SetPivot({0, 0.5f});
        } else {
            r->SetAnchors({0, 1}, {1, 1});
            r->SetPivot({0.5f, 1});
        }
        r->SetLocalScale(engine::Vector3(1.0f));
        r->SetLocalPosition(engine::Vector3(0.0f));
        r->SetSizeDelta({0, 0});
        r->SetAnchoredPosition({0, 0});
        // The two vectors grow together, and only for a usable instance, so the same index refers
        // to one view in both.
        m_viewRects.emplace_back(r);
        m_views.emplace_back(made);
    }
}

// Replaces the pool using the tables as they stand. The new views show no item until a fill or a
// relay reaches them, and a list that has no pool yet is left alone.
void PullRefreshList::RefreshViews() {
    if (m_views.empty()) return;
    for (const auto& v : m_views) {
        if (GameObject* go = v.Get()) engine::Destroy(go);
    }
    m_views.clear();
    m_viewRects.clear();
    BuildPool();
}

// ---- placing views ------------------------------------------------------------------------------

void PullRefreshList::SetContentLength() {
    RectTransform* content = m_content.Get();
    if (content == nullptr) return;
    Vector2 size = content->SizeDelta();
    if (Horizontal()) size.x = m_total;
    else size.y = m_total;
    content->SetSizeDelta(size);
}

float PullRefreshList::ScrollOffset() const {
    const RectTransform* content = m_content.Get();
    if (content == nullptr) return 0.0f;
    // Flips the sign for a horizontal list, whose content moves to negative x, so that on both
    // axes the offset grows from 0 towards the far end. CurrentPosition returns the raw coordinate
    // instead.
    return Horizontal() ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

float PullRefreshList::CurrentPosition() const {
    const RectTransform* content = m_content.Get();
    if (content == nullptr) return 0.0f;
    return Horizontal() ? content->AnchoredPosition().x : content->AnchoredPosition().y;
}

void PullRefreshList::SetScrollOffset(float offset) {
    RectTransform* content = m_content.Get();
    if (content == nullptr) return;
    Vector2 p = content->AnchoredPosition();
    if (Horizontal()) p.x = -offset;
    else p.y = offset;
    content->SetAnchoredPosition(p);
}

// Binds one view to an item. The slot is not range-checked, so callers derive it from the pool
// size. The view is active and already named when OnFill runs, and the name must survive the
// handler because UpdateVisible parses it.
void PullRefreshList::Show(int poolPosition, int item) {
    GameObject* view = m_views[static_cast<std::size_t>(poolPosition)].Get();
    RectTransform* r = m_viewRects[static_cast<std::size_t>(poolPosition)].Get();
    if (view == nullptr || r == nullptr) return;
    if (!view->ActiveSelf()) view->SetActive(true);
    view->SetName(std::to_string(item));
    (*OnFill)(item, view);
    // Read after OnFill, so what the handler does across the axis is kept, while position and
    // length along the axis are overwritten from the tables.
    Vector2 pos = r->AnchoredPosition();
    Vector2 size = r->SizeDelta();
    if (Horizontal()) {
        pos.x = ItemPosition(item);
        size.x = static_cast<float>(ItemLength(item));
    } else {
        pos.y = ItemPosition(item);
        size.y = static_cast<float>(ItemLength(item));
    }
    r->SetAnchoredPosition(pos);
    r->SetSizeDelta(size);
}

// Starts over at the first item. The order matters: the pool is sized from the new tables, and the
// content length uses their total. Slot p takes item p, which agrees with the item % pool rule,
// and slots at or beyond the count are hidden.
void PullRefreshList::Fill(int count) {
    CalcTables(count);
    BuildPool();
    m_firstIndex = 0;
    m_count = count;
    SetContentLength();
    SetScrollOffset(0.0f);
    for (int p = 0; p < ViewCount(); ++p) {
        GameObject* view = m_views[static_cast<std::size_t>(p)].Get();
        if (view == nullptr) continue;
        const bool active = p < count;
        if (view->ActiveSelf() != active) view->SetActive(active);
        // Placed across the axis at 0 on a fill.
        if (RectTransform* r = m_viewRects[static_cast<std::size_t>(p)].Get()) {
            Vector2 pos = r->AnchoredPosition();
            (Horizontal() ? pos.y : pos.x) = 0.0f;
            r->SetAnchoredPosition(pos);
        }
        if (active) Show(p, p);
    }
}

// Shows up to one pool's worth of consecutive items, each in slot item % pool. With 6 views,
// starting at item 4, items 4 to 9 land in slots 4, 5, 0, 1, 2, 3, so none collide. A negative
// start uses up steps without showing anything, and views not reached near the end keep their old
// item.
void PullRefreshList::RelayFrom(int item) {
    const int pool = ViewCount();
    if (pool == 0) return;
    for (int step = 0; step < pool && item < m_count; ++step, ++item) {
        if (item < 0) continue;
        Show(item % pool, item);
    }
}

int PullRefreshList::ItemAtOffset(float offset) const {
    for (int k = 1; k < m_count && k < static_cast<int>(m_positions.size()); ++k) {
        // Returns the item before the first one whose end reaches the offset, which leaves one
        // item of margin. With positions -10, -62, -94 and heights 50, 30, 40, offset 100 is
        // inside item 2 and gives 1. Anything up to 92 gives 0, as does a list of fewer than two
        // items.
        if (offset <= std::fabs(ItemPosition(k)) + static_cast<float>(ItemLength(k))) return k - 1;
    }
    return 0;
}

// ---- the owner's operations ----------------------------------------------------------------------

void PullRefreshList::InitData(int count) {
    Initialize();
    Fill(count);
}

void PullRefreshList::ApplyDataTo(int count, int newCount, PullDirection direction) {
    m_count = count;
    // Without a pool (never filled with lengths) there are no views to keep in place.
    if (ViewCount() >= count || ViewCount() == 0) {
        Fill(count);
        return;
    }
    CalcTables(count);
    SetContentLength();
    // A direction belonging to the other axis is treated as an append at the far end.
    const bool inserted = direction == (Horizontal() ? PullDirection::Left : PullDirection::Top);
    const int n = std::clamp(newCount, 0, count);
    double offset = 0.0;
    if (inserted) {
        // Skips exactly the space taken by the new items, so the old first item appears where it
        // was at offset 0. Two new items of 50 and 30 with spacing 2 give 84; the old first item
        // then sits at 94, still 10 below the top edge.
        for (int k = 0; k < n; ++k) offset += ItemLength(k) + ItemSpacing;
        m_firstIndex = n;
    } else {
        double tail = 0.0;
        for (int k = count - n; k < count; ++k) tail += ItemLength(k) + ItemSpacing;
        // The total without the tail is the content length before the append, so this puts the old
        // end at the viewport's far edge with the new items just beyond it. A total of 1000, a
        // tail of 104 and a viewport of 600 give 296.
        offset = m_total - tail - ViewportLength();
    }
    SetScrollOffset(static_cast<float>(offset));
    int i = static_cast<double>(offset) - ItemSpacing > std::fabs(ItemPosition(m_firstIndex)) + ItemLength(m_firstIndex)
                ? m_firstIndex + 1
                : m_firstIndex - 1;
    if (i < 0) {
        m_firstIndex = 0;
        i = 1;
    }
    RelayFrom(i);
}

// The owner has to remove the item from its own data first, because the lengths are read again
// here for the reduced count. The count and tables shrink even if no view currently shows the
// index.
void PullRefreshList::Recycle(int index) {
    m_count = std::max(0, m_count - 1);
    CalcTables(m_count);
    const std::string name = std::to_string(index);
    const auto found = std::find_if(m_views.begin(), m_views.end(), [&](const engine::Ref<GameObject>& v) {
        return v.Get() != nullptr && v->Name() == name;
    });
    if (found == m_views.end()) return;
    SetContentLength();
    const int pool = ViewCount();
    int i = index;
    // Items from the removed index on move up by one. Once i reaches the count it stops advancing,
    // so the remaining steps stay on one slot and hide it. Removing item 7 of 10 with 6 views
    // refills slots 1 and 2 with items 7 and 8 and hides slot 3.
    for (int step = 0; step < pool; ++step) {
        const int p = i % pool;
        GameObject* view = m_views[static_cast<std::size_t>(p)].Get();
        if (view == nullptr) continue;
        view->SetName(std::to_string(i));
        if (i < m_count) {
            Show(p, i);
            ++i;
        } else if (view->ActiveSelf()) {
            view->SetActive(false);
        }
    }
}

// Hides the views but keeps them for the next fill. A zero count also stops FixedUpdate from
// moving views.
void PullRefreshList::RecycleAll() {
    m_count = 0;
    for (const auto& v : m_views) {
        if (GameObject* go = v.Get(); go != nullptr && go->ActiveSelf()) go->SetActive(false);
    }
}

// Raises OnFill again for the items already on the views, for data that changed without changing
// lengths; nothing is moved or resized.
void PullRefreshList::UpdateVisible() {
    for (int p = 0; p < ViewCount(); ++p) {
        GameObject* view = m_views[static_cast<std::size_t>(p)].Get();
        if (view == nullptr) continue;
        if (p >= m_count) {
            if (view->ActiveSelf()) view->SetActive(false);
            continue;
        }
        int item = -1;
        const std::string& name = view->Name();
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), item);
        // The whole name must be a number within the count: "12a" is rejected because parsing
        // stops before the end. A rejected view is logged and left as it is.
        if (error != std::errc() || end != name.data() + name.size() || item < 0 || item >= m_count) {
            core::GameLog::Error(std::string(lists::str::kBadViewName) + name);
            continue;
        }
        if (!view->ActiveSelf()) view->SetActive(true);
        (*OnFill)(item, view);
    }
}

void PullRefreshList::UpdatePos(float offset) {
    SetScrollOffset(offset);
    RelayFrom(ItemAtOffset(offset));
}

void PullRefreshList::UpdateVerticalForce() { RelayFrom(ItemAtOffset(ScrollOffset())); }

void PullRefreshList::UpdateAllView(int position) { RelayFrom(position); }

int PullRefreshList::CalcCurrentPostion(float) const { return ItemAtOffset(ScrollOffset()); }

// ---- scrolling ----------------------------------------------------------------------------------

void PullRefreshList::FixedUpdate() {
    // The steps read the front of the pool directly, so an empty pool must be turned away here.
    if (!m_initialized || m_count == 0 || m_views.empty()) return;
    if (Horizontal()) StepHorizontal();
    else StepVertical();
}

void PullRefreshList::StepVertical() {
    const float offset = ScrollOffset();
    const float d = offset - static_cast<float>(ItemSpacing);
    const RectTransform* first = m_viewRects.front().Get();
    // Slot 0 also serves items pool, 2 × pool and so on. If it lies more than 10 below the top
    // padding when the list is back at its start, it still shows a later item, for instance after
    // a fast scroll, and a full refill puts things right. With padding 10 the limit is y below
    // -20.
    if (d <= 0.0f && first != nullptr && first->AnchoredPosition().y < -static_cast<float>(TopPadding) - 10.0f) {
        Fill(m_count);
        return;
    }
    if (d < 0.0f) return;
    const int p = ItemAtOffset(offset);
    // Relaying raises OnFill for a whole pool of views, so it happens only when the first item
    // changes.
    if (p == m_firstIndex) return;
    m_firstIndex = p;
    RelayFrom(p);
}

void PullRefreshList::StepHorizontal() {
    const float a = ScrollOffset() - static_cast<float>(ItemSpacing);
    const RectTransform* first = m_viewRects.front().Get();
    if (a <= 0.0f && first != nullptr && first->AnchoredPosition().x > static_cast<float>(LeftPadding) + 10.0f) {
        Fill(m_count);
        return;
    }
    if (a < 0.0f) return;
    // The step is one item either way, never further: past the end of the first item it goes
    // forward, otherwise back.
    const int c = a > std::fabs(ItemPosition(m_firstIndex)) + static_cast<float>(ItemLength(m_firstIndex)) ? m_firstIndex + 1
                                                                                                        : m_firstIndex - 1;
    const engine::ui::ScrollRect* area = m_scroll.Get();
    if (c < 0 || area == nullptr || area->Velocity().x == 0.0f) return;
    const int pool = ViewCount();
    if (c > m_firstIndex) {
        // Going forward, the view that leaves the front, slot (c - 1) % pool, takes the item after
        // the current last one. With 6 views and c = 3 that is item 8 in slot 2, which matches 8 %
        // 6. Near the end of the list no view moves, but the first index still advances.
        const int e = c + pool - 1;
        if (e < m_count) Show((c - 1) % pool, e);
    } else {
        Show(c % pool, c);
    }
    m_firstIndex = c;
}

// ---- pulls --------------------------------------------------------------------------------------

void PullRefreshList::ShowLabel(engine::ui::Text* label, bool shown, const std::string& text) {
    if (label == nullptr) return;
    GameObject& go = label->GetGameObject();
    // Scroll events come often, so text and active state are written only when they differ. A
    // hidden label keeps its old text until it is shown again.
    if (shown && label->GetText() != text) label->SetText(text);
    if (go.ActiveSelf() != shown) go.SetActive(shown);
}

void PullRefreshList::OnScrolled() {
    const engine::ui::ScrollRect* area = m_scroll.Get();
    if (area == nullptr) return;
    // The order differs by axis: a horizontal list raises OnScroll before detection, so detection
    // sees whatever the handler did to the content; a vertical list detects first.
    if (Horizontal()) {
        (*OnScroll)(area->HorizontalNormalizedPosition());
        DetectHorizontal();
    } else {
        DetectVertical();
        (*OnScroll)(area->VerticalNormalizedPosition());
    }
}

void PullRefreshList::DetectVertical() {
    // Cleared before the early return, so a list without views or content cannot keep a release
    // armed from an earlier event.
    m_releaseTop = m_releaseBottom = false;
    const RectTransform* content = m_content.Get();
    if (m_views.empty() || content == nullptr) return;
    const float norm = m_scroll->VerticalNormalizedPosition();
    const float a = content->AnchoredPosition().y;
    const float hidden = m_total - ViewportLength();
    float b = a;
    if (norm == 0.0f && hidden > 0.0f) {
        // Resting at the bottom of a longer content is no pull: only the overshoot counts, and the
        // bottom is the last position inside the range.
        m_edgeOffset = a;
        b = a - hidden;
    } else if (norm != 0.0f && norm != 1.0f) {
        // Below 0 the content is past the bottom, and the pull is the distance from the last
        // offset recorded in range. Elsewhere off the exact ends that offset is refreshed and the
        // bottom pull is 0.
        if (norm < 0.0f) {
            b = a - m_edgeOffset;
        } else {
            m_edgeOffset = a;
            b = 0.0f;
        }
    }
    // At the top, the offset itself is the pull, as a negative number. With LabelOffset 85 and
    // PullValue 1.5, an offset of -100 shows the pull text and -130 passes the 127.5 limit and
    // arms the release. A disabled end gets neither label nor release.
    const bool top = a < -LabelOffset && IsPullTop;
    m_releaseTop = top && a < -(LabelOffset * PullValue);
    ShowLabel(TopLabel.Get(), top, m_releaseTop ? TopReleaseLabel : TopPullLabel);
    const bool bottom = b > LabelOffset && IsPullBottom;
    m_releaseBottom = bottom && b > LabelOffset * PullValue;
    ShowLabel(BottomLabel.Get(), bottom, m_releaseBottom ? BottomReleaseLabel : BottomPullLabel);
}

void PullRefreshList::DetectHorizontal() {
    m_releaseLeft = m_releaseRight = false;
    const RectTransform* content = m_content.Get();
    if (m_views.empty() || content == nullptr) return;
    const float norm = m_scroll->HorizontalNormalizedPosition();
    const float a = content->AnchoredPosition().x;
    const float hidden = m_total - ViewportLength();
    float b = a;
    // The mirror of the vertical case: the right end is position 1 and the content's x is negative
    // there. With 400 hidden, resting at x = -400 gives b = 0, and a right pull makes b negative.
    if (norm == 1.0f && hidden > 0.0f) {
        m_edgeOffset = a;
        b = a + hidden;
    } else if (norm != 0.0f && norm != 1.0f) {
        if (norm > 1.0f) {
            b = a - m_edgeOffset;
        } else {
            m_edgeOffset = a;
            b = 0.0f;
        }
    }
    const bool left = a > LabelOffset && IsPullLeft;
    m_releaseLeft = left && a > LabelOffset * PullValue;
    ShowLabel(LeftLabel.Get(), left, m_releaseLeft ? LeftReleaseLabel : LeftPullLabel);
    const bool right = b < -LabelOffset && IsPullRight;
    m_releaseRight = right && b < -(LabelOffset * PullValue);
    ShowLabel(RightLabel.Get(), right, m_releaseRight ? RightReleaseLabel : RightPullLabel);
}

// Only a release armed by the latest scroll event is reported. The flags are cleared after the
// handler returns, so another drop reports nothing until a new scroll event arms an end again,
// whatever the handler did to the list.
void PullRefreshList::OnDrop(engine::ui::PointerEventData&) {
    if (Horizontal()) {
        if (m_releaseLeft) (*OnPull)(PullDirection::Left);
        else if (m_releaseRight) (*OnPull)(PullDirection::Right);
        m_releaseLeft = m_releaseRight = false;
    } else {
        if (m_releaseTop) (*OnPull)(PullDirection::Top);
        else if (m_releaseBottom) (*OnPull)(PullDirection::Bottom);
        m_releaseTop = m_releaseBottom = false;
    }
}

}  // namespace ui
