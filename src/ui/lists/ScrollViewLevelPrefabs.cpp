/*
 * Shows level rows by building a LevelUpItemViewsHolder from levelPrefab for each LevelModel and
 * passing the model's level data to the LevelUpScrollItem on that row.
 */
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

// The component is looked up here once and reused by each UpdateViews; if the root is missing,
// item_ stays empty and updates do nothing.
void LevelUpItemViewsHolder::CollectViews() {
    if (RectTransform* r = root.Get()) item_ = r->GetGameObject().GetComponent<screens::LevelUpScrollItem>();
}

void LevelUpItemViewsHolder::UpdateViews(const LevelItemModel& model) {
    if (screens::LevelUpScrollItem* item = item_.Get()) item->SetData(model.LevelData.get());
}

void ScrollViewLevelPrefabs::DeclareFields(engine::FieldList<ScrollViewLevelPrefabs>& f) {
    DeclareListFields(f);
    DeclareMovingTopFields(f);
}

void ScrollViewLevelPrefabs::Awake() {
    FindFader();
    KindedListAdapter::Awake();
}

void ScrollViewLevelPrefabs::SetOtherScrollSize(float x, float y) {
    if (RectTransform* r = m_rts.Get()) r->SetSizeDelta({x, y});
}

// The shared drag handling finishes first, then the band is settled with the last vertical
// movement.
void ScrollViewLevelPrefabs::OnEndDrag(engine::ui::PointerEventData& e) {
    EndDragHere(e);
    SettleBand(e.delta.y);
}

std::unique_ptr<LevelItemViewsHolder> ScrollViewLevelPrefabs::MakeHolder(const LevelItemModel& model, int itemIndex) {
    // Kinds are checked before building, so any model other than a LevelModel throws and no holder
    // is created for it.
    if (!model.Is(LevelModel::Kind)) lists::ThrowNoHolderFor(model.CachedType());
    return Build<LevelUpItemViewsHolder>(Parameters.levelPrefab.Get(), itemIndex);
}

}  // namespace ui
