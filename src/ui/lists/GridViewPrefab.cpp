/*
 * Fills a recycling grid with shop skins in rows. ShopGridModels turns table records into skin,
 * notice and filler models, which the owner puts into the adapter's data list. The adapter then
 * binds a cell holder to each model, and the group holder switches its row between cells and
 * notice by the row's first model. Holders are reused for other indices, so each update has to set
 * visibility both ways.
 */
#include "src/ui/lists/GridViewPrefab.h"

#include <string>

#include "engine/ui/Layout.h"
#include "src/data/ShopItemData.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(GridViewPrefab, engine::ui::lists::ListAdapterBase)

using engine::ui::RectTransform;
using engine::ui::lists::ListParams;

std::vector<std::shared_ptr<ShopGridModel>> ShopGridModels(const std::vector<std::shared_ptr<data::TableRecord>>& records,
                                                           int skinType) {
    // Has to agree with the grid's cellsPerGroup, because UpdateCellGroupViewsHolder looks for the
    // notice model at the start of a row. Four records give 4 skins and 2 fillers; a single record
    // gives the notice model and 2 fillers, and is not listed itself.
    constexpr std::size_t kRow = 3;
    std::vector<std::shared_ptr<ShopGridModel>> models;
    if (records.size() < 2) {
        // An empty table is read as a kind with nothing to list: its notice row.
        auto title = std::make_shared<ShopTitleModel>();
        title->SkinType = skinType;
        models.push_back(title);
    } else {
        for (const auto& record : records) {
            auto skin = std::make_shared<ShopSkinModel>();
            skin->TableItem = record;
            skin->SkinType = skinType;
            models.push_back(skin);
        }
    }
    while (models.size() % kRow != 0) models.push_back(std::make_shared<ShopEmptyModel>());
    return models;
}

void GameGridParams::InitIfNeeded(engine::ui::lists::ListAdapterBase& adapter) {
    GridParams::InitIfNeeded(adapter);
    // Comes after the base call, so a row template set here wins over what the base left in
    // cellGroupPrefab.
    if (_CellGroupPrefab) cellGroupPrefab = _CellGroupPrefab;
}

bool GameGridParams::ReadField(const std::string& key, const nlohmann::json& v, engine::FieldReader& reader,
                               std::string& error) {
    // These two keys are caught before the base sees them, because their values may name template
    // files; other keys go to the base.
    if (key == "_CellGroupPrefab") return lists::ReadItemTemplate(_CellGroupPrefab, loadedTemplates_, v, reader, error);
    if (key == "cellPrefab") return lists::ReadItemTemplate(cellPrefab, loadedTemplates_, v, reader, error);
    return GridParams::ReadField(key, v, reader, error);
}

void GameGridParams::CopyFrom(const ListParams& other, const engine::CloneMap& map) {
    GridParams::CopyFrom(other, map);
    if (const auto* o = dynamic_cast<const GameGridParams*>(&other)) {
        engine::FieldTraits<engine::Ref<RectTransform>>::Copy(_CellGroupPrefab, o->_CellGroupPrefab, map);
        loadedTemplates_ = o->loadedTemplates_;
    }
}

void ShopGridCellViewsHolder::CollectViews() {
    CellViewsHolder::CollectViews();
    RectTransform* r = root.Get();
    if (r == nullptr) return;
    button_ = r->GetGameObject().GetComponent<screens::ShopBtnItem>();
    card_ = r->GetGameObject().GetComponent<screens::CardRewardShowItem>();
    if (engine::ui::LayoutElement* e = rootLayoutElement.Get()) e->SetPreferredWidth(0.0f);
}

// Fillers have their views hidden but still receive the preferred size, so they hold their place
// in the row. The notice model carries no TableItem and so sets no data.
void ShopGridCellViewsHolder::Bind(const ShopGridModel& model) {
    RectTransform* v = views.Get();
    const bool filler = model.Is(ShopEmptyModel::Kind);
    // True when the present state is the wrong one, a visible filler or a hidden skin, so
    // SetActive runs just on a change.
    if (v != nullptr && v->GetGameObject().ActiveSelf() == filler) v->GetGameObject().SetActive(!filler);
    if (!filler && model.TableItem) {
        record_ = model.TableItem;
        if (screens::ShopBtnItem* button = button_.Get()) {
            button->SetData(std::dynamic_pointer_cast<data::ShopItemData>(record_));
        } else if (screens::CardRewardShowItem* card = card_.Get()) {
            card->SetData(record_.get());
        }
    }
    if (engine::ui::LayoutElement* e = rootLayoutElement.Get()) {
        e->SetPreferredWidth(model.computedPreferredWidth());
        e->SetPreferredHeight(model.ComputedPreferredHeight());
    }
}

// Sorts the row's present children by name. One that is neither the sub-title nor the notice
// counts as a cell, so an extra child in the row template would be shown and hidden along with the
// cells.
void ShopGridGroupViewsHolder::CollectViews() {
    RectTransform* r = root.Get();
    if (r == nullptr) return;
    const std::string tabName(lists::str::kShopRowSubTitle);
    const std::string noticeName(lists::str::kShopRowNoCloth);
    cellObjects_.reserve(4);
    for (int i = 0; i < r->ChildCount(); ++i) {
        engine::Transform* child = r->GetChild(i);
        engine::GameObject& go = child->GetGameObject();
        if (go.Name() == tabName) {
            tab_ = go.GetComponent<screens::ShopSkinTab>();
        } else if (go.Name() == noticeName) {
            noCloth_ = &go;
        } else {
            cellObjects_.emplace_back(&go);
        }
    }
}

void ShopGridGroupViewsHolder::ShowCells(bool active) {
    for (const auto& cell : cellObjects_) {
        if (engine::GameObject* go = cell.Get(); go != nullptr && go->ActiveSelf() != active) go->SetActive(active);
    }
}

void ShopGridGroupViewsHolder::ShowNoCloth() {
    if (engine::GameObject* n = noCloth_.Get()) n->SetActive(true);
}
void ShopGridGroupViewsHolder::HideNoCloth() {
    if (engine::GameObject* n = noCloth_.Get()) n->SetActive(false);
}
void ShopGridGroupViewsHolder::HideSubTitle() {
    if (screens::ShopSkinTab* tab = tab_.Get()) tab->SetActive(false);
}

void GridViewPrefab::Start() {
    // Created before the base starts, so the list is there for updates made from then on; until
    // Start has run, Data() returns null.
    data_ = std::make_unique<engine::ui::lists::ListData<ShopGridModel>>(*this, true);
    if (RectTransform* content = Parameters.content.Get()) toggleGroup_ = content->GetGameObject().GetComponent<engine::ui::ToggleGroup>();
    GridAdapter::Start();
}

void GridViewPrefab::OnDrag(engine::ui::PointerEventData& e) {
    GridAdapter::OnDrag(e);
    if (DragAction) DragAction(e);
}

// UpdateCellGroupViewsHolder casts its group to this type without a check, so the two have to
// change together.
std::unique_ptr<GridViewPrefab::GroupHolder> GridViewPrefab::CreateCellGroupViewsHolder() {
    return std::make_unique<ShopGridGroupViewsHolder>();
}

void GridViewPrefab::UpdateCellViewsHolder(ShopGridCellViewsHolder& cell) {
    if (const ShopGridModel* model = data_ ? data_->Get(cell.ItemIndex) : nullptr) cell.Bind(*model);
}

void GridViewPrefab::UpdateCellGroupViewsHolder(GroupHolder& group) {
    GridAdapter::UpdateCellGroupViewsHolder(group);
    auto& row = static_cast<ShopGridGroupViewsHolder&>(group);
    if (group.NumActiveCells > 0) {
        const int per = std::max(1, Parameters.cellsPerGroup);
        // With 3 cells per group, row 2 begins at model 6. The lower bound of 1 on the group size
        // keeps rows from all reading model 0.
        const ShopGridModel* first = data_ ? data_->Get(group.ItemIndex * per) : nullptr;
        if (first != nullptr && first->Is(ShopTitleModel::Kind)) {
            row.ShowNoCloth();
            row.ShowCells(false);
        } else {
            // Undoes what a notice may have left on this row in an earlier use.
            row.HideNoCloth();
            row.ShowCells(true);
        }
        row.HideSubTitle();
    }
    ScheduleSecondLayoutPass(false);
}

// Rows with active cells get a fixed height equal to the models' ComputedPreferredHeight, so a
// change to one needs the same change to the other. Rows without active cells are measured by the
// base.
float GridViewPrefab::MeasureGroup(GroupHolder& group) {
    if (group.NumActiveCells > 0) return 350.0f;
    return GridAdapter::MeasureGroup(group);
}

}  // namespace ui
