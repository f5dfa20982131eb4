#pragma once
// src/ui/lists/ScrollViewLevelPrefabs.h — the level-up reward list: one row per player level,
// 1080 × 268 each, over the recycling package.
//
// A downward drag at the list's exact top goes on to the outer song list as well; with CanMove
// the end of a drag puts the screen's band back to rest when its top edge would pass below it.
// A model kind other than LevelModel is logged and its row skipped. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/lists/RecycledList.h"
#include "src/data/PlayerLevelTable.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/ui/lists/KindedListAdapter.h"
#include "src/ui/lists/ListCommon.h"
#include "src/ui/lists/MovingTopListAdapter.h"

namespace ui {

class ScrollViewMultiplePrefabs;

class LevelItemModel : public lists::KindedModel {
public:
    std::shared_ptr<data::LevelData> LevelData;

protected:
    using KindedModel::KindedModel;
};

class LevelModel : public LevelItemModel {
public:
    static constexpr lists::ModelKind Kind{"LevelModel"};
    LevelModel() : LevelItemModel(Kind) {}

protected:
    using LevelItemModel::LevelItemModel;
};

struct LevelParams : lists::TemplateParams<LevelParams> {
    engine::Ref<engine::ui::RectTransform> levelPrefab;
    static std::array<Slot, 1> Templates() {
        return {Slot{"levelPrefab", &LevelParams::levelPrefab}};
    }
};

class LevelItemViewsHolder : public engine::ui::lists::ItemViewsHolder {
public:
    virtual void UpdateViews(const LevelItemModel& /*model*/) {}
    virtual bool CanPresentModelType(const lists::ModelKind& kind) const = 0;
    virtual void UpdateSize(const engine::ui::RectTransform& viewport);
};

class LevelUpItemViewsHolder : public LevelItemViewsHolder {
public:
    void CollectViews() override;
    void UpdateViews(const LevelItemModel& model) override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &LevelModel::Kind; }
    screens::LevelUpScrollItem* LevelUpScrollItem() const { return item_.Get(); }

private:
    engine::Ref<screens::LevelUpScrollItem> item_;
};

class ScrollViewLevelPrefabs : public lists::MovingTopListAdapter<LevelParams, LevelItemViewsHolder, LevelItemModel> {
    ENGINE_COMPONENT(ScrollViewLevelPrefabs)
public:
    static void DeclareFields(engine::FieldList<ScrollViewLevelPrefabs>& f);

    void SetOtherScrollSize(float x, float y);
    // The level list has no moving top of its own.
    void Move(float) {}
    void DragContent(float) {}

    void Awake() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override { BeginDragHere(e); }
    void OnDrag(engine::ui::PointerEventData& e) override { DragHere(e); }
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    std::unique_ptr<LevelItemViewsHolder> MakeHolder(const LevelItemModel& model, int itemIndex) override;
};

}  // namespace ui
