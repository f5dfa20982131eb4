#include "src/ui/lists/ScrollViewLevelPrefabs.h"

#include "engine/core/GameObject.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ScrollViewLevelPrefabs, engine::ui::lists::ListAdapterBase)

using engine::ui::RectTransform;
using engine::ui::lists::ListParams;




void LevelItemViewsHolder::UpdateSize(const RectTransform&) {
    if (RectTransform* r = root.Get()) r->SetSizeDelta({1080.0f, 268.0f});
}

void LevelUpItemViewsHolder::CollectViews() {
    if (RectTransform* r = root.Get()) item_ = r->GetGameObject().GetComponent<screens::LevelUpScrollItem>();
}

void LevelUpItemViewsHolder::UpdateViews(const LevelItemModel& model) {
    if (screens::LevelUpScrollItem* item = item_.Get()) item->SetData(model.LevelData.get());
}

void ScrollViewLevelPrefabs::DeclareFields(engine::FieldList<ScrollViewLevelPrefabs>& f) {
    DeclareListFields(f);
    f.Add("m_canMove", &ScrollViewLevelPrefabs::m_canMove);
    f.Add("m_rts", &ScrollViewLevelPrefabs::m_rts);
    f.Add("m_moveRts", &ScrollViewLevelPrefabs::m_moveRts);
    f.Add("m_otherScrollView", &ScrollViewLevelPrefabs::m_otherScrollView);
    f.Add("AdditionMoveRtsList", &ScrollViewLevelPrefabs::AdditionMoveRtsList);
}

void ScrollViewLevelPrefabs::Awake() {
    FindFader();
    KindedListAdapter::Awake();
}

void ScrollViewLevelPrefabs::Start() {
    MakeData();
    Parameters.elasticMovement = true;
    KindedListAdapter::Start();
}

void ScrollViewLevelPrefabs::Show() {
    if (ScrollViewMultiplePrefabs* other = m_otherScrollView.Get()) other->Show();
    ShowOwnFader(true);
}

void ScrollViewLevelPrefabs::Hide() {
    if (ScrollViewMultiplePrefabs* other = m_otherScrollView.Get()) other->Hide();
    ShowOwnFader(false);
}

void ScrollViewLevelPrefabs::SetOtherScrollSize(float x, float y) {
    if (RectTransform* r = m_rts.Get()) r->SetSizeDelta({x, y});
}

void ScrollViewLevelPrefabs::OnBeginDrag(engine::ui::PointerEventData& e) {
    KindedListAdapter::OnBeginDrag(e);
    if (!lists::ForwardsDown(e.delta.y, GetNormalizedPosition())) return;
    if (ScrollViewMultiplePrefabs* other = m_otherScrollView.Get()) other->OnBeginDrag(e);
}

void ScrollViewLevelPrefabs::OnDrag(engine::ui::PointerEventData& e) {
    KindedListAdapter::OnDrag(e);
    if (!lists::ForwardsDown(e.delta.y, GetNormalizedPosition())) return;
    if (ScrollViewMultiplePrefabs* other = m_otherScrollView.Get()) other->OnDrag(e);
}

void ScrollViewLevelPrefabs::OnEndDrag(engine::ui::PointerEventData& e) {
    KindedListAdapter::OnEndDrag(e);
    if (ScrollViewMultiplePrefabs* other = m_otherScrollView.Get()) other->OnEndDrag(e);
    if (!m_canMove) return;
    float unused = 0.0f;
    lists::TopBand band;
    band.rts = m_rts.Get();
    band.moveRts = m_moveRts.Get();
    band.additions = &AdditionMoveRtsList;
    band.moveOffset = &unused;
    band.dragAction = &DragAction;
    band.TryResetMove(e.delta.y);
}

std::unique_ptr<LevelItemViewsHolder> ScrollViewLevelPrefabs::MakeHolder(const LevelItemModel& model, int itemIndex) {
    if (!model.Is(LevelModel::Kind)) lists::ThrowNoHolderFor(model.CachedType());
    return Build<LevelUpItemViewsHolder>(Parameters.levelPrefab.Get(), itemIndex);
}

}  // namespace ui
