#pragma once
// src/ui/lists/LoopSpinnerView.h — the preparation window's strip of skin buttons over the
// recycling package (looping and sizes are the strip's template settings): binds each button to
// its skin and tells the window when a drag ends. Main thread only.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/lists/RecycledList.h"
#include "src/data/ConfigTable.h"
#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/ui/lists/ListCommon.h"

namespace ui {

// A pointer target that draws nothing.
class EmptyForRaycast : public engine::ui::Graphic {
    ENGINE_COMPONENT(EmptyForRaycast)
protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

class PrepareSkinModel : public lists::KindedModel {
public:
    static constexpr lists::ModelKind Kind{"PrepareSkinModel"};
    PrepareSkinModel() : KindedModel(Kind) {}
    std::shared_ptr<data::TableRecord> TableItem;

protected:
    using KindedModel::KindedModel;
};

struct PrepareShopParams : lists::TemplateParams<PrepareShopParams> {
    engine::Ref<engine::ui::RectTransform> shopSkinItemPrefab;
    static std::array<Slot, 1> Templates() {
        return {Slot{"shopSkinItemPrefab", &PrepareShopParams::shopSkinItemPrefab}};
    }
};

class PrepareSkinViewsHolder : public engine::ui::lists::ItemViewsHolder {
public:
    void CollectViews() override;
    data::TableRecord* Record() const { return record_.get(); }
    screens::IPrepareBtnItem* Item() const { return item_.Get(); }
    void Bind(const PrepareSkinModel& model);

private:
    std::shared_ptr<data::TableRecord> record_;
    engine::Ref<screens::IPrepareBtnItem> item_;
};

class LoopSpinnerView : public engine::ui::lists::ListAdapter<PrepareShopParams, PrepareSkinViewsHolder> {
    ENGINE_COMPONENT(LoopSpinnerView)
public:
    static void DeclareFields(engine::FieldList<LoopSpinnerView>& f);

    engine::Ref<ui::EmptyForRaycast> EmptyForRaycast;
    std::function<void()> EndDragAction;
    engine::ui::lists::ListData<PrepareSkinModel>* Data() const { return data_.get(); }

    void Start() override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    std::unique_ptr<PrepareSkinViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(PrepareSkinViewsHolder& holder) override;

private:
    std::unique_ptr<engine::ui::lists::ListData<PrepareSkinModel>> data_;
};

}  // namespace ui
