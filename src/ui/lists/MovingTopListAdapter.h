#pragma once
// src/ui/lists/MovingTopListAdapter.h — what the song list, the challenge chain and the level list
// share: the band of the window that moves with a drag (the moving top, see ListCommon.h), the
// group fader shown and hidden together with the outer song list, and drags at the list's exact
// top passed on to that outer list.
//
// A list derives from it, declares the band's fields with DeclareMovingTopFields, and builds its
// drag handlers from BeginDragHere, DragHere, EndDragHere and SettleBand. Main thread only.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/lists/KindedListAdapter.h"
#include "src/ui/lists/ListCommon.h"

namespace ui {

class ScrollViewMultiplePrefabs;

namespace lists {

// The outer song list follows the list it is given to: shown, hidden and dragged with it
// (nothing without one).
void ShowOuterList(ScrollViewMultiplePrefabs* outer, bool shown);
void OuterBeginDrag(ScrollViewMultiplePrefabs* outer, engine::ui::PointerEventData& e);
void OuterDrag(ScrollViewMultiplePrefabs* outer, engine::ui::PointerEventData& e);
void OuterEndDrag(ScrollViewMultiplePrefabs* outer, engine::ui::PointerEventData& e);

template <typename TParams, typename THolder, typename TModel>
class MovingTopListAdapter : public KindedListAdapter<TParams, THolder, TModel> {
    using Kinded = KindedListAdapter<TParams, THolder, TModel>;

public:
    // The band's rectangle, what moves with it, and the outer song list.
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::ui::RectTransform> m_moveRts;
    engine::Ref<ScrollViewMultiplePrefabs> m_otherScrollView;
    std::vector<engine::Ref<engine::ui::RectTransform>> AdditionMoveRtsList;
    // The band grows no closer than this to the top of the screen.
    float m_moveOffsetTop = 0.0f;
    bool m_canMove = false;
    // Told each time the band moves.
    std::function<void()> DragAction;

    void SetCanMove(bool on) { m_canMove = on; }
    engine::ui::RectTransform* Rts() const { return m_rts.Get(); }
    float RestTopSpace() const { return m_restTopSpace; }
    float MoveOffset() const { return m_moveOffset; }

    void Show() {
        ShowOuterList(m_otherScrollView.Get(), true);
        this->ShowOwnFader(true);
    }
    void Hide() {
        ShowOuterList(m_otherScrollView.Get(), false);
        this->ShowOwnFader(false);
    }

    void Start() override {
        this->MakeData();
        this->Parameters.elasticMovement = true;
        Kinded::Start();
    }

protected:
    template <typename T>
    static void DeclareMovingTopFields(engine::FieldList<T>& f) {
        using Self = MovingTopListAdapter;
        f.Add("m_canMove", static_cast<bool T::*>(&Self::m_canMove));
        f.Add("m_rts", static_cast<engine::Ref<engine::ui::RectTransform> T::*>(&Self::m_rts));
        f.Add("m_moveRts", static_cast<engine::Ref<engine::ui::RectTransform> T::*>(&Self::m_moveRts));
        f.Add("m_otherScrollView", static_cast<engine::Ref<ScrollViewMultiplePrefabs> T::*>(&Self::m_otherScrollView));
        f.Add("AdditionMoveRtsList",
              static_cast<std::vector<engine::Ref<engine::ui::RectTransform>> T::*>(&Self::AdditionMoveRtsList));
    }
    template <typename T>
    static void DeclareMoveOffsetTop(engine::FieldList<T>& f) {
        f.Add("m_moveOffsetTop", static_cast<float T::*>(&MovingTopListAdapter::m_moveOffsetTop));
    }

    // The package's begin-drag, then the outer list's when the drag goes down at the top; true
    // when it went on.
    bool BeginDragHere(engine::ui::PointerEventData& e) {
        Kinded::OnBeginDrag(e);
        if (!ForwardsDown(e.delta.y, this->GetNormalizedPosition())) return false;
        OuterBeginDrag(m_otherScrollView.Get(), e);
        return true;
    }
    void DragHere(engine::ui::PointerEventData& e) {
        Kinded::OnDrag(e);
        if (ForwardsDown(e.delta.y, this->GetNormalizedPosition())) OuterDrag(m_otherScrollView.Get(), e);
    }
    void EndDragHere(engine::ui::PointerEventData& e) {
        Kinded::OnEndDrag(e);
        OuterEndDrag(m_otherScrollView.Get(), e);
    }
    // With CanMove, the band back at rest when the drag's last step would lift its top edge
    // past its anchors.
    void SettleBand(float delta) {
        if (!m_canMove) return;
        const TopBand band = Band();
        band.TryResetMove(delta);
        m_moveOffset = band.Height();
    }

    TopBand Band() {
        TopBand b;
        b.rts = m_rts.Get();
        b.moveRts = m_moveRts.Get();
        b.additions = &AdditionMoveRtsList;
        b.moveOffsetTop = m_moveOffsetTop;
        b.restTopSpace = m_restTopSpace;
        b.moveOffset = &m_moveOffset;
        b.lastDirection = &m_lastDirection;
        b.dragAction = &DragAction;
        b.changePosAction = ChangePosAction();
        b.normalized = this->GetNormalizedPosition();
        return b;
    }
    // Told when the band meets the margin or shrinks back; none unless a list has one.
    virtual const std::function<void(bool)>* ChangePosAction() const { return nullptr; }

    float m_restTopSpace = 0.0f;
    float m_moveOffset = 0.0f;
    MoveDirection m_lastDirection = MoveDirection::Null;
};

}  // namespace lists
}  // namespace ui
