/*
 * Shows a challenge page as one recycled list made of a top block, song cards and a bottom block.
 * MakeHolder picks the holder class and prefab from the model's kind, and each holder sets its own
 * height while taking the viewport's width. Drags go to the shared list handling first and then
 * move the band above the list.
 */
#include "src/ui/lists/ScrollViewMultipleChallengePrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/Screen.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ScrollViewMultipleChallengePrefabs, engine::ui::lists::ListAdapterBase)

using engine::ui::RectTransform;
using engine::ui::lists::ListParams;




void ChallengeListViewsHolder::SetRootSize(float width, float height) {
    if (RectTransform* r = root.Get()) r->SetSizeDelta({width, height});
}

void ChallengeTopViewsHolder::UpdateSize(const RectTransform& viewport) { SetRootSize(viewport.GetRect().width, 440.0f); }
void ChallengeBottomViewsHolder::UpdateSize(const RectTransform& viewport) { SetRootSize(viewport.GetRect().width, 1580.0f); }
void ChallengeSongViewsHolder::UpdateSize(const RectTransform& viewport) { SetRootSize(viewport.GetRect().width, 1376.0f); }

void ChallengeSongViewsHolder::CollectViews() {
    if (RectTransform* r = root.Get()) card_ = r->GetGameObject().GetComponent<screens::ChallengeSongCard>();
}

// Both checks are needed: the holder accepts the base model type, and card_ is empty if the
// prefab's root carries no ChallengeSongCard.
void ChallengeSongViewsHolder::UpdateViews(const ChallengeItemModel& model) {
    const auto* song = dynamic_cast<const ChallengeSongModel*>(&model);
    screens::ChallengeSongCard* card = card_.Get();
    if (song == nullptr || card == nullptr) return;
    card->SetData(song->SongDataChallenge.get());
}

void ScrollViewMultipleChallengePrefabs::DeclareFields(engine::FieldList<ScrollViewMultipleChallengePrefabs>& f) {
    DeclareListFields(f);
    DeclareMoveOffsetTop(f);
    DeclareMovingTopFields(f);
}

void ScrollViewMultipleChallengePrefabs::Awake() {
    const float w = static_cast<float>(engine::Screen::Width());
    // Tall screens get an offset of 180: 1080 × 2400 has a ratio of about 2.22 and qualifies,
    // while 1080 × 1920 with 1.78 keeps the configured value. The width test avoids dividing by
    // zero.
    if (w > 0.0f && static_cast<float>(engine::Screen::Height()) / w >= 2.0f) m_moveOffsetTop = 180.0f;
    m_restTopSpace = lists::RestTopSpace(m_rts.Get(), m_moveRts.Get());
    FindFader();
    KindedListAdapter::Awake();
}

void ScrollViewMultipleChallengePrefabs::Move(float value) { Band().Move(value); }

// Dragging moves the band only while m_canMove is set; Move has no such condition.
void ScrollViewMultipleChallengePrefabs::DragContent(float delta) {
    if (m_canMove) Band().DragContent(delta);
}

void ScrollViewMultipleChallengePrefabs::OnBeginDrag(engine::ui::PointerEventData& e) { BeginDragHere(e); }

void ScrollViewMultipleChallengePrefabs::OnDrag(engine::ui::PointerEventData& e) {
    DragHere(e);
    DragContent(e.delta.y);
}

void ScrollViewMultipleChallengePrefabs::OnEndDrag(engine::ui::PointerEventData& e) {
    EndDragHere(e);
    // The listener is optional and runs before SettleBand, so it sees the band where the drag left
    // it.
    if (EndDragAction) EndDragAction();
    SettleBand(e.delta.y);
}

std::unique_ptr<ChallengeListViewsHolder> ScrollViewMultipleChallengePrefabs::MakeHolder(const ChallengeItemModel& model,
                                                                                        int itemIndex) {
    if (model.Is(ChallengeSongModel::Kind)) return Build<ChallengeSongViewsHolder>(Parameters.songCardPrefab.Get(), itemIndex);
    if (model.Is(ChallengeBottomModel::Kind)) return Build<ChallengeBottomViewsHolder>(Parameters.bottomPrefab.Get(), itemIndex);
    if (model.Is(ChallengeTopModel::Kind)) return Build<ChallengeTopViewsHolder>(Parameters.topPrefab.Get(), itemIndex);
    // Reached only for a kind that matched none of the three; the throw takes the place of a
    // return value.
    lists::ThrowNoHolderFor(model.CachedType());
}

}  // namespace ui
