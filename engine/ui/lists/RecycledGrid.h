#pragma once
// engine/ui/lists/RecycledGrid.h — the recycling grid: a recycling list whose items are groups
// (rows of a vertical grid, columns of a horizontal one) of cells.
//
// A game grid derives GridAdapter<TParams, TCell> (TParams from GridParams, TCell from
// CellViewsHolder) and answers UpdateCellViewsHolder; it may also replace the group holder
// (CreateCellGroupViewsHolder), react to new cells (OnCellViewsHolderCreated), extend the group
// update (UpdateCellGroupViewsHolder, calling the base) and measure groups (MeasureGroup). The
// data list counts cells: ResetItems takes the cell count and shows ceil(cells / cellsPerGroup)
// groups; the last group's cells past the count are inactive. Groups are built from
// cellGroupPrefab (or a plain object) with a layout group that lines the cells up, and
// cellsPerGroup cells from cellPrefab under each; groups are recycled like list items, so a grid
// of any length keeps the group count at what the viewport needs.
//
// Main thread only.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/lists/RecycledList.h"

namespace engine::ui::lists {

struct GridParams : ListParams {
    // Cells per group (per row of a vertical grid).
    int cellsPerGroup = 3;
    Ref<RectTransform> cellPrefab;
    // The group template; a plain object when unset.
    Ref<RectTransform> cellGroupPrefab;
    // Space between the cells of a group.
    float cellSpacing = 0.0f;

    bool ReadField(const std::string& key, const nlohmann::json& value, FieldReader& reader, std::string& error) override;
    void CopyFrom(const ListParams& other, const CloneMap& map) override;
};

class CellViewsHolder : public ItemViewsHolder {
public:
    // The child named "Views" (or the root itself): what a cell hides when it shows nothing.
    Ref<RectTransform> views;
    // The root's layout element (added when missing, preferring the root's size): the group's
    // layout sizes cells by it.
    Ref<LayoutElement> rootLayoutElement;
    void CollectViews() override;
};

template <typename TCell>
class CellGroupViewsHolder : public ItemViewsHolder {
public:
    // The group's cells in order (cellsPerGroup of them).
    std::vector<std::unique_ptr<TCell>> cells;
    // Cells showing an item; the rest are inactive.
    int NumActiveCells = 0;
    TCell* Cell(int i) const { return i >= 0 && i < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(i)].get() : nullptr; }
    int CellCount() const { return static_cast<int>(cells.size()); }
};

namespace detail {
// Makes the group's root object and lines its cells up with a layout group (module use).
RectTransform* MakeGroupRoot(const GridParams& params, RectTransform* content);
}  // namespace detail

template <typename TParams, typename TCell>
class GridAdapter : public ListAdapter<TParams, CellGroupViewsHolder<TCell>> {
    static_assert(std::is_base_of_v<GridParams, TParams>, "grid parameters derive from GridParams");
    static_assert(std::is_base_of_v<CellViewsHolder, TCell>, "cell holders derive from CellViewsHolder");
    using Base = ListAdapter<TParams, CellGroupViewsHolder<TCell>>;

public:
    using GroupHolder = CellGroupViewsHolder<TCell>;

    int CellsCount() const { return cellsCount_; }
    // Takes the cell count; shows that many cells in groups.
    void ResetItems(int cellCount, bool contentPanEndEdgeStationary = false, bool keepVelocity = false) override {
        cellsCount_ = std::max(0, cellCount);
        const int per = std::max(1, this->Parameters.cellsPerGroup);
        Base::ResetItems((cellsCount_ + per - 1) / per, contentPanEndEdgeStationary, keepVelocity);
    }
    // The holder of a cell in view, or null.
    TCell* GetCellViewsHolderIfVisible(int cellIndex) const {
        const int per = std::max(1, this->Parameters.cellsPerGroup);
        GroupHolder* g = this->GetItemViewsHolderIfVisible(cellIndex / per);
        return g != nullptr ? g->Cell(cellIndex % per) : nullptr;
    }

protected:
    virtual std::unique_ptr<GroupHolder> CreateCellGroupViewsHolder() { return std::make_unique<GroupHolder>(); }
    virtual std::unique_ptr<TCell> CreateCellViewsHolder() { return std::make_unique<TCell>(); }
    virtual void OnCellViewsHolderCreated(TCell& /*cell*/, GroupHolder& /*group*/) {}
    virtual void UpdateCellViewsHolder(TCell& cell) = 0;
    // Sets the active cells, their item indices, and updates each active one.
    virtual void UpdateCellGroupViewsHolder(GroupHolder& group) {
        const int per = std::max(1, this->Parameters.cellsPerGroup);
        const int first = group.ItemIndex * per;
        group.NumActiveCells = std::clamp(cellsCount_ - first, 0, per);
        for (int i = 0; i < group.CellCount(); ++i) {
            TCell& cell = *group.cells[static_cast<std::size_t>(i)];
            const bool active = i < group.NumActiveCells;
            cell.ItemIndex = active ? first + i : -1;
            if (RectTransform* r = cell.root.Get(); r != nullptr && r->GetGameObject().ActiveSelf() != active) {
                r->GetGameObject().SetActive(active);
            }
            if (active) UpdateCellViewsHolder(cell);
        }
    }
    // A group's length along the scroll axis in the second layout pass; default: as it is.
    virtual float MeasureGroup(GroupHolder& group) { return Base::MeasureItem(group); }

private:
    std::unique_ptr<GroupHolder> CreateViewsHolder(int itemIndex) final {
        std::unique_ptr<GroupHolder> group = CreateCellGroupViewsHolder();
        group->ItemIndex = itemIndex;
        group->root = detail::MakeGroupRoot(this->Parameters, this->Content());
        RectTransform* root = group->root.Get();
        for (int i = 0; i < std::max(1, this->Parameters.cellsPerGroup); ++i) {
            std::unique_ptr<TCell> cell = CreateCellViewsHolder();
            cell->Init(this->Parameters.cellPrefab.Get(), root, -1, true, false);
            group->cells.push_back(std::move(cell));
        }
        group->CollectViews();
        for (auto& cell : group->cells) {
            cell->CollectViews();
            OnCellViewsHolderCreated(*cell, *group);
        }
        return group;
    }
    void UpdateViewsHolder(GroupHolder& group) final { UpdateCellGroupViewsHolder(group); }
    float MeasureItem(GroupHolder& group) final { return MeasureGroup(group); }

    int cellsCount_ = 0;
};

}  // namespace engine::ui::lists
