#pragma once
// src/ui/lists/CellTipsScrollList.h — a vertical paged list in which a click on a cell opens a tips
// panel under that cell's line (the lines below move down, an arrow points at the cell); a second
// click on the same cell closes it. Every showing closes the panel and lays all cells out anew.
// Main thread only.

#include <map>
#include <optional>
#include <string>

#include "src/ui/lists/PagedScrollList.h"

namespace ui {

class CellTipsScrollList : public PagedScrollList {
    ENGINE_COMPONENT(CellTipsScrollList)
public:
    static void DeclareFields(engine::FieldList<CellTipsScrollList>& f);

    engine::Ref<engine::GameObject> m_ExpandTips;
    engine::Ref<engine::GameObject> m_Arrow;
    float m_TipsSpacing = 0.0f;

    using PagedScrollList::Init;
    using PagedScrollList::ShowList;
    void Init(CellCallback fill, CellCallback click) override;
    void ShowList(int count) override;
    engine::GameObject* TakeCell() override;
    void OnClickCell(engine::GameObject* cell) override;

    bool IsTipsOpen() const { return m_IsTipsOpen; }
    float TipsHeight() const { return m_TipsHeight; }

private:
    float m_TipsHeight = 0.0f;
    bool m_IsTipsOpen = false;
    std::optional<std::string> m_LastClickedName;
    std::map<const engine::GameObject*, bool> m_WiredCells;
};

}  // namespace ui
