/*
 * Adds to a paged cell list one panel that opens beneath the line of the clicked cell. Init
 * prepares the panel and records its height, TakeCell wires each cell's button once, and a click
 * toggles or moves the panel, recomputes the position of every cell and refills those in view. The
 * clicked cell is remembered by its name, from which its index is also read.
 */
#include "src/ui/lists/CellTipsScrollList.h"

#include <algorithm>

#include "engine/ui/Selectable.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(CellTipsScrollList, PagedScrollList)

using engine::GameObject;
using engine::ui::RectTransform;

void CellTipsScrollList::DeclareFields(engine::FieldList<CellTipsScrollList>& f) {
    f.Add("m_ExpandTips", &CellTipsScrollList::m_ExpandTips);
    f.Add("m_Arrow", &CellTipsScrollList::m_Arrow);
    f.Add("m_TipsSpacing", &CellTipsScrollList::m_TipsSpacing);
}

void CellTipsScrollList::Init(CellCallback fill, CellCallback click) {
    PagedScrollList::Init(std::move(fill), std::move(click));
    if (GameObject* tips = m_ExpandTips.Get()) {
        tips->SetActive(false);
        if (auto* r = dynamic_cast<RectTransform*>(&tips->GetTransform())) {
            r->SetPivot({0, 1});
            r->SetAnchors({0, 1}, {0, 1});
            r->SetAnchoredPosition({0, 0});
            r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_ContentWidth);
            // Measured after the anchors meet in one point, so the height is the panel's own and
            // not stretched from its parent.
            m_TipsHeight = r->GetRect().height;
        }
    }
    if (GameObject* arrow = m_Arrow.Get()) {
        if (auto* r = dynamic_cast<RectTransform*>(&arrow->GetTransform())) {
            r->SetPivot({0.5f, 0.5f});
            r->SetAnchors({0, 0.5f}, {0, 0.5f});
        }
    }
}

void CellTipsScrollList::ShowList(int count) {
    PagedScrollList::ShowList(count);
    m_LastClickedName.reset();
    m_RebuildAll = true;
    m_IsTipsOpen = false;
    if (GameObject* tips = m_ExpandTips.Get()) tips->SetActive(false);
}

GameObject* CellTipsScrollList::TakeCell() {
    GameObject* cell = PagedScrollList::TakeCell();
    // A cell already wired must not get a second listener: one click would then toggle the panel
    // twice and leave it as it was.
    if (cell == nullptr || m_WiredCells.count(cell) != 0) return cell;
    auto* button = cell->GetComponent<engine::ui::Button>();
    if (button == nullptr) button = cell->AddComponent<engine::ui::Button>();
    engine::Ref<GameObject> ref(cell);
    button->onClick.AddListener([this, ref] { OnClickCell(ref.Get()); }, this);
    m_WiredCells[cell] = true;
    return cell;
}

void CellTipsScrollList::OnClickCell(GameObject* cell) {
    if (cell == nullptr || m_ContentRect.Get() == nullptr) return;
    const int k = IndexOfName(cell->Name());
    if (k < 0) return;
    // A click on another cell while the panel is open only moves it. Clicking cells 2, 5 and 5
    // opens it, moves it and closes it.
    if (!m_LastClickedName || *m_LastClickedName == cell->Name() || !m_IsTipsOpen) m_IsTipsOpen = !m_IsTipsOpen;
    m_LastClickedName = cell->Name();
    const int row = std::max(1, m_Row);
    // Counts the lines down to and including the clicked one: index 7 with 3 cells per line gives
    // 7 / 3 + 1 = 3, so zero-based lines from 3 on move down.
    const int clickedLines = k / row + 1;
    if (GameObject* tips = m_ExpandTips.Get()) {
        tips->SetActive(m_IsTipsOpen);
        tips->GetTransform().SetLocalPosition(
            {0.0f, -(m_TipsSpacing + (m_Spacing + m_CellHeight) * static_cast<float>(clickedLines)), 0.0f});
    }
    const float extraHeight = m_IsTipsOpen ? m_TipsHeight + m_TipsSpacing : 0.0f;
    m_ContentRect->SetSizeDelta({m_ContentWidth, std::max(m_ContentHeight + extraHeight, ViewportHeightNow())});
    m_FirstVisible = -1;
    const Window window = ViewWindow();
    for (std::size_t i = 0; i < m_CellInfos.size(); ++i) {
        CellInfo& info = m_CellInfos[i];
        const int line = static_cast<int>(i) / row;
        // Leaves m_TipsSpacing above and below the panel. With spacing 10, cell height 100, tips
        // spacing 5 and tips height 50, a click in the first line puts the panel from 115 to 165
        // and the next line at 170.
        const float extra = m_IsTipsOpen && line >= clickedLines ? m_TipsHeight + 2.0f * m_TipsSpacing - m_Spacing : 0.0f;
        info.pos = {(m_Spacing + m_CellWidth) * static_cast<float>(static_cast<int>(i) % row),
                    -(m_Spacing * static_cast<float>(line + 1) + m_CellHeight * static_cast<float>(line) + extra), 0.0f};
        if (window.Out(info.pos.y)) {
            if (GameObject* old = info.obj.Get()) ReturnCell(old);
            info.obj.Reset();
            continue;
        }
        if (m_FirstVisible == -1) m_FirstVisible = static_cast<int>(i);
        m_LastVisible = static_cast<int>(i);
        if (!info.obj) info.obj = TakeCell();
        PlaceAndFill(info.obj.Get(), info, static_cast<int>(i));
    }
    if (GameObject* arrow = m_Arrow.Get()) {
        if (auto* r = dynamic_cast<RectTransform*>(&arrow->GetTransform())) {
            // The arrow's pivot is its middle and the cell's x its left edge, hence the half
            // width: x 220 and width 100 give 270.
            r->SetAnchoredPosition({cell->GetTransform().LocalPosition().x + m_CellWidth * 0.5f, r->AnchoredPosition().y});
        }
    }
    InvokeCellCallback(m_ClickCallback, cell);
}

}  // namespace ui
