#pragma once
// src/ui/lists/PullRefreshList.h — the pull-to-refresh list: any number of items of varying length
// shown by a small fixed pool of views, with labels and release reports at its pulled ends.
//
//     list->OnHeight = [&](int i) { return heights[i]; };     // before the first fill
//     *list->OnFill = [&](int i, engine::GameObject* view) { ... };
//     *list->OnPull = [&](ui::PullDirection side) { ... add items ...; list->ApplyDataTo(n, added, side); };
//     list->InitData(count);
//
// The list sits on a scroll rectangle's object and takes the first child of its viewport as its
// content. Views are instances of `Prefab`, named by the item index they show; the pool holds
// round(viewport ÷ mean item length) + 4 views (+ extendCount for a horizontal list) and is made
// by the first fill whose mean length is positive: until then relays, scroll steps and pull
// detection do nothing. A vertical list relays its views whenever the item at the top changes; a
// horizontal one moves at most one view per physics step while it has velocity.
//
// Pulls: past an end by more than LabelOffset the end's label shows its pull text; past
// LabelOffset × PullValue its release text, and the drop (the pointer's release over the list)
// reports that side through OnPull. A list resting at its far end arms nothing.
//
// Glides (MoveToTarget, MoveToSide) drive the scroll area's normalised position and velocity for a
// quarter to half a second; at most one starts per 500 ms of real time. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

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

// An item's length along the list's axis.
using HeightItem = std::function<int(int)>;

class PullRefreshList : public engine::Component, public engine::ui::IDropHandler {
    ENGINE_COMPONENT(PullRefreshList)
public:
    static void DeclareFields(engine::FieldList<PullRefreshList>& f);

    int extendCount = 4;
    HeightItem OnHeight;
    HeightItem OnWidth;
    // Raised before anyone subscribes, so they start as shared handlers that do nothing.
    std::shared_ptr<std::function<void(int, engine::GameObject*)>> OnFill = NoFill();
    std::shared_ptr<std::function<void(PullDirection)>> OnPull = NoPull();
    std::shared_ptr<std::function<void(float)>> OnScroll = NoScroll();
    engine::Ref<engine::ui::RectTransform> Prefab;
    int TopPadding = 10, BottomPadding = 10, LeftPadding = 10, RightPadding = 10;
    int ItemSpacing = 2;
    std::string TopPullLabel, TopReleaseLabel, BottomPullLabel, BottomReleaseLabel;
    std::string LeftPullLabel, LeftReleaseLabel, RightPullLabel, RightReleaseLabel;
    bool IsPullTop = true, IsPullBottom = true, IsPullLeft = true, IsPullRight = true;
    float PullValue = 1.5f;
    float LabelOffset = 85.0f;
    engine::Ref<engine::ui::Text> TopLabel, BottomLabel, LeftLabel, RightLabel;
    // 0: a vertical list; otherwise horizontal.
    int Type = 0;
    // The list's scroll area; the object's own when unset.
    engine::Ref<engine::ui::ScrollRect> scrollRect;

    PullRefreshList();

    void InitData(int count);
    void ApplyDataTo(int count, int newCount, PullDirection direction);
    void Recycle(int index);
    void RecycleAll();
    void RefreshViews();
    void UpdateVisible();
    void UpdatePos(float offset);
    void UpdateVerticalForce();
    void UpdateAllView(int position);
    int CalcCurrentPostion(float topPosition) const;
    void TryCalcSizesPositions();
    // Glide to the normalised position `end`, or to one end of the list; nothing within 500 ms of
    // real time of the last start.
    void MoveToTarget(float end);
    void MoveToSide(PullDirection direction);

    float CurrentPosition() const;
    int Count() const { return m_count; }
    void SetCount(int count) { m_count = count; }
    int PreviousPosition() const { return m_firstIndex; }
    int ViewCount() const { return static_cast<int>(m_views.size()); }
    const std::vector<engine::Ref<engine::GameObject>>& Views() const { return m_views; }
    // The layout tables: an item's length and position along the axis (0 outside them).
    int ItemLength(int index) const;
    float ItemPosition(int index) const;
    float ContentLength() const { return m_total; }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnDrop(engine::ui::PointerEventData& e) override;

private:
    static std::shared_ptr<std::function<void(int, engine::GameObject*)>> NoFill();
    static std::shared_ptr<std::function<void(PullDirection)>> NoPull();
    static std::shared_ptr<std::function<void(float)>> NoScroll();
    bool TryStart();
    engine::ui::ScrollRect* Area() const;
    engine::Task Glide(ListMotion motion);

    bool Horizontal() const { return Type != 0; }
    void Initialize();
    void MakeLabels();
    engine::ui::Text* MakeLabel(std::string_view name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                engine::Vector2 pivot, engine::Vector2 size, const std::string& text);
    void CalcTables(int count);
    void BuildPool();
    void Fill(int count);
    void Show(int poolPosition, int item);
    void RelayFrom(int item);
    void SetContentLength();
    void SetScrollOffset(float offset);
    float ScrollOffset() const;
    float ViewportLength() const;
    int ItemAtOffset(float offset) const;
    void OnScrolled();
    void DetectVertical();
    void DetectHorizontal();
    void StepVertical();
    void StepHorizontal();
    static void ShowLabel(engine::ui::Text* label, bool shown, const std::string& text);

    engine::Ref<engine::ui::ScrollRect> m_scroll;
    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<engine::ui::RectTransform> m_viewRect;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_viewRects;
    std::vector<engine::Ref<engine::GameObject>> m_views;
    bool m_releaseTop = false, m_releaseBottom = false, m_releaseLeft = false, m_releaseRight = false;
    int m_firstIndex = -1;
    int m_count = 0;
    std::vector<int> m_lengths;       // the heights (vertical) or widths (horizontal)
    std::vector<float> m_positions;
    float m_total = 0.0f;
    float lastStart_ = -1.0f;  // the real time of the last glide start, -1 before any
    float m_edgeOffset = 0.0f;
    bool m_initialized = false;
    int scrollToken_ = 0;
};

}  // namespace ui
