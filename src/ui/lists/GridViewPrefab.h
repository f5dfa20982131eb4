#pragma once
// src/ui/lists/GridViewPrefab.h — the shop's skin grid: the skins of one kind, three to a row,
// over the recycling grid; fillers complete the last row, and a kind with fewer than two skins
// shows one notice row instead.
//
//     grid->Data()->ResetItems(ui::ShopGridModels(table.TableData(), kind));   // on every tab
//
// Rows measure 350 and every cell asks for 356 × 350; a row recycled for another index shows or
// hides its notice and cells anew for its first model. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/lists/RecycledGrid.h"
#include "src/data/ConfigTable.h"
#include "src/screens/shop/ShopItems.h"
#include "src/ui/lists/ListCommon.h"

namespace ui {

class ShopGridModel : public lists::KindedModel {
public:
    std::shared_ptr<data::TableRecord> TableItem;
    int SkinType = 0;
    virtual float ComputedPreferredHeight() const { return 350.0f; }
    virtual float computedPreferredWidth() const { return 356.0f; }

protected:
    using KindedModel::KindedModel;
};

class ShopSkinModel : public ShopGridModel {
public:
    static constexpr lists::ModelKind Kind{"ShopSkinModel"};
    ShopSkinModel() : ShopGridModel(Kind) {}
};
class ShopTitleModel : public ShopGridModel {
public:
    static constexpr lists::ModelKind Kind{"ShopTitleModel"};
    ShopTitleModel() : ShopGridModel(Kind) {}
};
class ShopEmptyModel : public ShopGridModel {
public:
    static constexpr lists::ModelKind Kind{"ShopEmptyModel"};
    ShopEmptyModel() : ShopGridModel(Kind) {}
};

// The shop window's filling rule for the open kind's records, rows of three: two or more records
// give one skin cell each and fillers up to a whole row; fewer give the kind's notice row.
std::vector<std::shared_ptr<ShopGridModel>> ShopGridModels(const std::vector<std::shared_ptr<data::TableRecord>>& records,
                                                           int skinType);
template <typename R>
std::vector<std::shared_ptr<ShopGridModel>> ShopGridModels(const std::vector<std::shared_ptr<R>>& records, int skinType) {
    return ShopGridModels(std::vector<std::shared_ptr<data::TableRecord>>(records.begin(), records.end()), skinType);
}

struct GameGridParams : engine::ui::lists::GridParams {
    // The row template (with its sub-title tab and notice children); the cells go under it. It and
    // the cell template may name template files (lists::ReadItemTemplate).
    engine::Ref<engine::ui::RectTransform> _CellGroupPrefab;

    void InitIfNeeded(engine::ui::lists::ListAdapterBase& adapter) override;
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::FieldReader& reader,
                   std::string& error) override;
    void CopyFrom(const engine::ui::lists::ListParams& other, const engine::CloneMap& map) override;

private:
    lists::LoadedTemplates loadedTemplates_;
};

class ShopGridCellViewsHolder : public engine::ui::lists::CellViewsHolder {
public:
    void CollectViews() override;
    data::TableRecord* Record() const { return record_.get(); }
    screens::ShopBtnItem* ShopBtnItem() const { return button_.Get(); }
    screens::CardRewardShowItem* CardItem() const { return card_.Get(); }
    // Binds the model (a filler hides the views) and sizes the cell by it.
    void Bind(const ShopGridModel& model);

private:
    std::shared_ptr<data::TableRecord> record_;
    engine::Ref<screens::ShopBtnItem> button_;
    engine::Ref<screens::CardRewardShowItem> card_;
};

class ShopGridGroupViewsHolder : public engine::ui::lists::CellGroupViewsHolder<ShopGridCellViewsHolder> {
public:
    void CollectViews() override;
    void ShowCells(bool active);
    void ShowNoCloth();
    void HideNoCloth();
    void HideSubTitle();
    engine::GameObject* NoCloth() const { return noCloth_.Get(); }
    screens::ShopSkinTab* SubTitle() const { return tab_.Get(); }

private:
    engine::Ref<screens::ShopSkinTab> tab_;
    engine::Ref<engine::GameObject> noCloth_;
    std::vector<engine::Ref<engine::GameObject>> cellObjects_;
};

class GridViewPrefab : public engine::ui::lists::GridAdapter<GameGridParams, ShopGridCellViewsHolder> {
    ENGINE_COMPONENT(GridViewPrefab)
public:
    static void DeclareFields(engine::FieldList<GridViewPrefab>& f) { DeclareListFields(f); }

    engine::ui::lists::ListData<ShopGridModel>* Data() const { return data_.get(); }
    engine::ui::ToggleGroup* ToggleGroup() const { return toggleGroup_.Get(); }
    std::function<void(engine::ui::PointerEventData&)> DragAction;

    void Start() override;
    void OnDrag(engine::ui::PointerEventData& e) override;

protected:
    std::unique_ptr<GroupHolder> CreateCellGroupViewsHolder() override;
    void UpdateCellViewsHolder(ShopGridCellViewsHolder& cell) override;
    void UpdateCellGroupViewsHolder(GroupHolder& group) override;
    float MeasureGroup(GroupHolder& group) override;

private:
    std::unique_ptr<engine::ui::lists::ListData<ShopGridModel>> data_;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup_;
};

}  // namespace ui
