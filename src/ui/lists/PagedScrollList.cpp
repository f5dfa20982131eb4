/*
 * Shows a long list with few live cells by keeping a position for each entry and lending pooled
 * cells to the entries in view. Init stores the callbacks and, the first time, has SetUp measure
 * one cell; ShowList then sizes the content, computes the records and fills the cells in view.
 * Scrolling comes back through OnScrollChanged to RefreshVisibleCells, which only swaps cells that
 * cross an edge. A cell's name carries its entry index, and clicks and refills read it back from
 * there.
 */
#include "src/ui/lists/PagedScrollList.h"

#include <charconv>
#include <cmath>

#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(PagedScrollList, engine::Component)
namespace lists {
ENGINE_DEFINE_COMPONENT(CellClickTarget, engine::Component)
}

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

void ScrollCell::SetActive(GameObject* object, bool isActive) {
    if (object != nullptr) object->SetActive(isActive);
}

namespace lists {

void FixAnchors(RectTransform& rect, bool vertical) {
    auto same = [](Vector2 a, Vector2 b) {
        const Vector2 d = a - b;
        // Squared distance, so anchors within 0.00001 of each other count as equal despite float
        // rounding.
        return d.x * d.x + d.y * d.y < 1e-10f;
    };
    const Vector2 mn = rect.AnchorMin(), mx = rect.AnchorMax();
    if (vertical) {
        if ((same(mn, {0, 1}) && same(mx, {0, 1})) || (same(mn, {0, 1}) && same(mx, {1, 1}))) return;
        rect.SetAnchors({0, 1}, {1, 1});
    } else {
        if ((same(mn, {0, 1}) && same(mx, {0, 1})) || (same(mn, {0, 0}) && same(mx, {0, 1}))) return;
        rect.SetAnchors({0, 0}, {0, 1});
    }
}

void RefreshArrows(GameObject* first, GameObject* end, float overflow, double position) {
    if (overflow < 10.0f) {
        ScrollCell::SetActive(first, false);
        ScrollCell::SetActive(end, false);
    } else if (position >= 0.9) {
        ScrollCell::SetActive(first, false);
        ScrollCell::SetActive(end, true);
    } else {
        ScrollCell::SetActive(first, true);
        ScrollCell::SetActive(end, position > 0.1);
    }
}

void MoveSelectFlag(GameObject* flag, GameObject* cell, Vector2 offset) {
    if (cell == nullptr || flag == nullptr) return;
    flag->SetActive(true);
    // As a child of the cell the marker scrolls with it and is hidden when the cell is
    // deactivated.
    flag->GetTransform().SetParent(&cell->GetTransform(), true);
    if (auto* r = dynamic_cast<RectTransform*>(&flag->GetTransform())) r->SetAnchoredPosition(offset);
}

int EntryIndexOfName(const std::string& name, int count) {
    int k = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), k);
    // The whole name must be a number in range: with a count of 20, "12" gives 12, while "12a",
    // "", "-1" and "20" are refused.
    if (error != std::errc() || end != name.data() + name.size() || k < 0 || k >= count) {
        core::GameLog::Error(std::string(str::kBadCellName) + name);
        return -1;
    }
    return k;
}

void SizeContent(RectTransform& content, bool vertical, float length, Vector2 viewport, bool toStart, float& width,
                 float& height) {
    if (vertical) {
        height = length;
        width = content.SizeDelta().x;
        // Only the rectangle is raised to the viewport's size; `height` keeps the bare length,
        // from which RefreshArrows later works out the overflow.
        content.SetSizeDelta({width, std::max(length, viewport.y)});
        if (toStart) content.SetAnchoredPosition({content.AnchoredPosition().x, 0.0f});
    } else {
        width = length;
        height = content.SizeDelta().y;
        content.SetSizeDelta({std::max(length, viewport.x), height});
        if (toStart) content.SetAnchoredPosition({0.0f, content.AnchoredPosition().y});
    }
}

engine::ui::RectTransform* ScrollContent(engine::Component& list, engine::ui::ScrollRect*& area) {
    area = list.GetComponent<engine::ui::ScrollRect>();
    engine::ui::RectTransform* content = area != nullptr ? area->Content() : nullptr;
    if (content == nullptr) core::GameLog::Error(std::string(lists::str::kPagedNoScroll) + list.GetGameObject().Name());
    return content;
}

void ListenToScroll(engine::ui::ScrollRect& area, const void* owner, std::function<void(Vector2)> changed,
                    std::function<void()> arrows) {
    // Clears the listeners of other owners too, so anything else that listens to this area has to
    // be added after the list's set-up.
    area.onValueChanged.RemoveAllListeners();
    area.onValueChanged.AddListener(std::move(changed), owner);
    if (!arrows) return;
    area.onValueChanged.AddListener([arrows](Vector2) { arrows(); }, owner);
    // Run at once so that the arrows are right before the first scroll event.
    arrows();
}

bool CheckEntryIndex(int indexFromOne, int count) {
    if (indexFromOne >= 1 && indexFromOne <= count) return true;
    core::GameLog::Error(std::string(str::kCellIndexOutOfRange) + std::to_string(indexFromOne));
    return false;
}

}  // namespace lists

void PagedScrollList::DeclareFields(engine::FieldList<PagedScrollList>& f) {
    f.Add("m_PointingFirstArrow", &PagedScrollList::m_PointingFirstArrow);
    f.Add("m_PointingEndArrow", &PagedScrollList::m_PointingEndArrow);
    f.Add("m_SelectFlag", &PagedScrollList::m_SelectFlag);
    f.Add("needAutoSetSelectFlag", &PagedScrollList::needAutoSetSelectFlag);
    f.Add("selectFlagOffset", &PagedScrollList::selectFlagOffset);
    f.Add("m_Direction", &PagedScrollList::m_Direction);
    f.Add("m_Row", &PagedScrollList::m_Row);
    f.Add("m_Spacing", &PagedScrollList::m_Spacing);
    f.Add("m_CellTemplate", &PagedScrollList::m_CellTemplate);
    f.Add("m_CellSizeRate", &PagedScrollList::m_CellSizeRate);
}

// ---- hooks ----------------------------------------------------------------------------------------

void PagedScrollList::OnBeginDrag(engine::ui::PointerEventData&) {}
void PagedScrollList::OnEndDrag(engine::ui::PointerEventData&) {}
void PagedScrollList::OnDrag(engine::ui::PointerEventData&) {}
void PagedScrollList::ShowList(const std::string&) {}
void PagedScrollList::OnClickExpand(int) {}
void PagedScrollList::SetToPageIndex(int) {}
void PagedScrollList::OnClickCell(GameObject*) {}
void PagedScrollList::OnScrollChanged(Vector2) { RefreshVisibleCells(); }

// ---- set-up ---------------------------------------------------------------------------------------

void PagedScrollList::Init(CellCallback fill) { Init(std::move(fill), nullptr); }

void PagedScrollList::Init(CellCallback fill, CellCallback click, ButtonCallback button) {
    // An empty button callback leaves the earlier one in place, unlike fill and click, which are
    // replaced even by empty ones.
    if (button) m_ButtonClickCallback = std::move(button);
    Init(std::move(fill), std::move(click));
}

void PagedScrollList::Init(CellCallback fill, CellCallback click) {
    lists::InitCallbacks(m_FillCallback, m_ClickCallback, std::move(fill), std::move(click), m_IsSetUp,
                         [this] { SetUp(); });
}

void PagedScrollList::SetUp() {
    engine::ui::ScrollRect* area = nullptr;
    RectTransform* content = lists::ScrollContent(*this, area);
    m_ScrollRect = area;
    // m_ContentRect stays null on this way out, and ShowList returns early on that.
    if (content == nullptr) return;
    m_Content = &content->GetGameObject();
    if (!m_CellTemplate && content->ChildCount() > 0) m_CellTemplate = &content->GetChild(0)->GetGameObject();
    GameObject* prefab = m_CellTemplate.Get();
    if (prefab != nullptr) {
        auto* templateRect = dynamic_cast<RectTransform*>(&prefab->GetTransform());
        if (IsVertical() && templateRect != nullptr) {
            const float w = content->GetRect().width;
            // The template itself is resized before it is cloned, so later clones get the size
            // too. A content width of 600 and a rate of (0.5, 0.25) give 300 by 150.
            templateRect->SetSizeDelta({w * m_CellSizeRate.x, w * m_CellSizeRate.y});
        }
        GameObject* first = engine::Instantiate(*prefab, content, false);
        if (first != nullptr) {
            // The clone made for measuring goes into the pool and becomes the first cell TakeCell
            // hands out.
            ReturnCell(first);
            if (auto* r = dynamic_cast<RectTransform*>(&first->GetTransform())) {
                r->SetPivot({0, 1});
                // Pivot and anchors come before the measuring, since a stretched rectangle's size
                // depends on its anchors.
                lists::FixAnchors(*r, IsVertical());
                r->SetAnchoredPosition({0, 0});
                m_CellHeight = r->GetRect().height;
                m_CellWidth = r->GetRect().width;
            }
        }
    }
    m_Viewport = dynamic_cast<RectTransform*>(&GetTransform());
    UpdateSize();
    m_ContentRect = content;
    m_ContentHeight = content->GetRect().height;
    m_ContentWidth = content->GetRect().width;
    content->SetPivot({0, 1});
    lists::FixAnchors(*content, IsVertical());
    // Comes last because the arrows may be refreshed right here, from the content size and
    // viewport stored above. The arrow listener is added only when at least one arrow is assigned.
    lists::ListenToScroll(*area, this, [this](Vector2 p) { OnScrollValueChanged(p); },
                          m_PointingFirstArrow || m_PointingEndArrow ? std::function<void()>([this] { RefreshArrows(); }) : nullptr);
}

void PagedScrollList::UpdateSize() {
    // Refreshes the stored sizes only; the view window, the content sizing and the arrows read the
    // viewport's present size through the ...Now methods.
    if (const RectTransform* v = m_Viewport.Get()) {
        m_ViewportHeight = v->GetRect().height;
        m_ViewportWidth = v->GetRect().width;
    }
}

void PagedScrollList::DisposeAll() {
    // Frees what the callbacks captured. A later click or refill is harmless, as both callbacks
    // are tested before they are called.
    m_FillCallback = nullptr;
    m_ClickCallback = nullptr;
}

void PagedScrollList::OnDestroy() { DisposeAll(); }

// ---- layout -----------------------------------------------------------------------------------------

Vector3 PagedScrollList::CellPosition(int i) const {
    const int row = std::max(1, m_Row);
    const float line = static_cast<float>(i / row);
    const float place = static_cast<float>(i % row);
    if (IsVertical()) return {(m_CellWidth + m_Spacing) * place, -(m_CellHeight + m_Spacing) * line, 0.0f};
    return {(m_CellWidth + m_Spacing) * line, -(m_CellHeight + m_Spacing) * place, 0.0f};
}

float PagedScrollList::ViewportHeightNow() const { return m_Viewport ? m_Viewport->GetRect().height : 0.0f; }
float PagedScrollList::ViewportWidthNow() const { return m_Viewport ? m_Viewport->GetRect().width : 0.0f; }

PagedScrollList::Window PagedScrollList::ViewWindow() const {
    const RectTransform* content = m_ContentRect.Get();
    // Without a content every cell is out of view.
    if (content == nullptr) return {0.0f, 1.0f, -1.0f};
    const Vector2 c = content->AnchoredPosition();
    // Offset plus coordinate is the cell's leading edge as seen from the viewport's start. With
    // cells 50 high and the content moved up by 200, a cell at -120 gives 80, above 50, so it has
    // left at the top; one at -180 gives 20 and still shows. Horizontally the signs turn round, so
    // the cell's size becomes the lower bound.
    if (IsVertical()) return {c.y, -ViewportHeightNow(), m_CellHeight};
    return {c.x, -m_CellWidth, ViewportWidthNow()};
}

void PagedScrollList::PlaceAndFill(GameObject* cell, const CellInfo& info, int index) {
    if (cell == nullptr) return;
    if (auto* r = dynamic_cast<RectTransform*>(&cell->GetTransform())) r->SetAnchoredPosition({info.pos.x, info.pos.y});
    // Named before the fill, so that a callback can already rely on the name. Entry 4 is named "4"
    // and reported as 5.
    cell->SetName(std::to_string(index));
    if (!cell->ActiveSelf()) cell->SetActive(true);
    if (m_FillCallback) m_FillCallback(cell, index + 1);
}

void PagedScrollList::ShowList(int count) {
    RectTransform* content = m_ContentRect.Get();
    if (content == nullptr) return;
    const int n = std::max(0, count);
    m_FirstVisible = m_LastVisible = -1;
    // A part-filled line counts as whole: 7 entries at 3 a line make 3 lines, and with cells 50
    // high and spacing 10 a vertical content is 180 long, spacing after the last line included.
    const double lines = std::ceil(static_cast<double>(n) / static_cast<double>(std::max(1, m_Row)));
    const float length = static_cast<float>((m_Spacing + (IsVertical() ? m_CellHeight : m_CellWidth)) * lines) + ContentExtra(n);
    // The scroll returns to the start only when the count changes; showing the same count again
    // keeps the place. This has to precede ViewWindow, which reads the content's offset.
    lists::SizeContent(*content, IsVertical(), length, {ViewportWidthNow(), ViewportHeightNow()}, n != m_ShownCount,
                       m_ContentWidth, m_ContentHeight);
    int keep = 0;
    if (m_IsInited) {
        const int old = static_cast<int>(m_CellInfos.size());
        // Records below `keep` retain their positions and cells. Going from 5 entries to 3 returns
        // the cells of 3 and 4; m_RebuildAll returns them all and has every position computed
        // anew, as a changed spacing or row count needs.
        keep = m_RebuildAll ? 0 : std::min(n, old);
        for (int i = keep; i < old; ++i) {
            if (GameObject* cell = m_CellInfos[static_cast<std::size_t>(i)].obj.Get()) ReturnCell(cell);
        }
    }
    std::vector<CellInfo> infos(static_cast<std::size_t>(n));
    const Window window = ViewWindow();
    for (int i = 0; i < n; ++i) {
        CellInfo info = i < keep ? m_CellInfos[static_cast<std::size_t>(i)] : CellInfo{CellPosition(i), {}};
        const float along = IsVertical() ? info.pos.y : info.pos.x;
        if (window.Out(along)) {
            if (GameObject* cell = info.obj.Get()) ReturnCell(cell);
            info.obj.Reset();
        } else {
            if (m_FirstVisible == -1) m_FirstVisible = i;
            m_LastVisible = i;
            if (!info.obj) info.obj = TakeCell();
            // Kept cells are filled again as well, so a repeated ShowList also refreshes their
            // contents.
            PlaceAndFill(info.obj.Get(), info, i);
        }
        infos[static_cast<std::size_t>(i)] = std::move(info);
    }
    // Swapped in only now because the loop reads the old records. A fill callback run from that
    // loop therefore still meets the previous records, and on the first ShowList UpdateCell and
    // SetSelectFlag by index do nothing.
    m_CellInfos = std::move(infos);
    m_HasCellInfos = true;
    m_IsInited = true;
    m_ShownCount = n;
    RefreshArrows();
}

void PagedScrollList::RefreshVisibleCells() {
    const Window window = ViewWindow();
    const bool vertical = IsVertical();
    // Entries that stay in view are not filled again. Ascending order means that scrolling forward
    // frees the leading cells before new ones are taken, while scrolling back takes first and may
    // need an extra clone.
    for (std::size_t i = 0; i < m_CellInfos.size(); ++i) {
        CellInfo& info = m_CellInfos[i];
        const bool out = window.Out(vertical ? info.pos.y : info.pos.x);
        if (out && info.obj) {
            ReturnCell(info.obj.Get());
            info.obj.Reset();
        } else if (!out && !info.obj) {
            info.obj = TakeCell();
            PlaceAndFill(info.obj.Get(), info, static_cast<int>(i));
        }
    }
}

void PagedScrollList::RefreshArrows() {
    const engine::ui::ScrollRect* area = m_ScrollRect.Get();
    if (area == nullptr) return;
    const double pos = IsVertical() ? area->VerticalNormalizedPosition() : area->HorizontalNormalizedPosition();
    // Content 180 long in a viewport of 500 gives -320, which hides both arrows.
    const float overflow = IsVertical() ? m_ContentHeight - ViewportHeightNow() : m_ContentWidth - ViewportWidthNow();
    lists::RefreshArrows(m_PointingFirstArrow.Get(), m_PointingEndArrow.Get(), overflow, pos);
}

// ---- cells ------------------------------------------------------------------------------------------

GameObject* PagedScrollList::TakeCell() {
    GameObject* cell = nullptr;
    // Skips pooled references whose object no longer exists.
    while (cell == nullptr && !m_CellPool.empty()) {
        cell = m_CellPool.back().Get();
        m_CellPool.pop_back();
    }
    RectTransform* content = m_ContentRect.Get();
    if (cell == nullptr) {
        if (m_CellTemplate.Get() == nullptr) return nullptr;
        cell = engine::Instantiate(*m_CellTemplate, content, false);
        if (cell == nullptr) return nullptr;
    }
    auto* target = cell->GetComponent<lists::CellClickTarget>();
    if (target == nullptr) target = cell->AddComponent<lists::CellClickTarget>();
    // Set anew each time, so a reused cell has one relay and a single click is reported once.
    target->onClick = [relay = CellClickRelay{this, cell}] { relay.OnCellClicked(); };
    if (cell->GetTransform().Parent() != content) cell->GetTransform().SetParent(content, false);
    const Vector3 p = cell->GetTransform().LocalPosition();
    // Only depth and scale are reset here; PlaceAndFill sets the place in the plane.
    cell->GetTransform().SetLocalPosition({p.x, p.y, 0.0f});
    cell->GetTransform().SetLocalScale(Vector3(1.0f));
    if (!cell->ActiveSelf()) cell->SetActive(true);
    return cell;
}

void PagedScrollList::ReturnCell(GameObject* cell) {
    if (cell == nullptr) return;
    // The pool does not check for duplicates: the caller must drop its own reference, or the same
    // cell could be lent to two entries.
    m_CellPool.emplace_back(cell);
    cell->SetActive(false);
}

void PagedScrollList::CellClickRelay::OnCellClicked() const {
    GameObject* c = cell.Get();
    if (list == nullptr || c == nullptr) return;
    // The marker moves before the click callback runs, so the callback finds it on the clicked
    // cell. The index is read from the name at click time, which keeps it right after the cell has
    // been reused.
    if (list->needAutoSetSelectFlag) list->SetSelectFlag(c);
    list->InvokeCellCallback(list->m_ClickCallback, c);
}

int PagedScrollList::IndexOfName(const std::string& name) const {
    return lists::EntryIndexOfName(name, static_cast<int>(m_CellInfos.size()));
}

bool PagedScrollList::InvokeCellCallback(const CellCallback& callback, GameObject* cell) {
    if (cell == nullptr) return false;
    const int k = IndexOfName(cell->Name());
    if (k < 0) return false;
    if (callback) callback(cell, k + 1);
    // True means the name was valid, even if there was no callback to call.
    return true;
}

bool PagedScrollList::CheckIndex(int indexFromOne) const {
    return lists::CheckEntryIndex(indexFromOne, static_cast<int>(m_CellInfos.size()));
}

void PagedScrollList::UpdateList() {
    if (!m_IsInited) return;
    for (const CellInfo& info : m_CellInfos) {
        GameObject* cell = info.obj.Get();
        // Refills cells in view without moving them or resizing the content; a changed number of
        // entries needs ShowList.
        if (cell != nullptr && !IsOutOfView(IsVertical() ? info.pos.y : info.pos.x)) InvokeCellCallback(m_FillCallback, cell);
    }
}

void PagedScrollList::UpdateCell(int index) {
    if (!m_IsInited || !CheckIndex(index)) return;
    const CellInfo& info = m_CellInfos[static_cast<std::size_t>(index - 1)];
    GameObject* cell = info.obj.Get();
    // An entry out of view is passed over, since it is filled anyway when it scrolls back in.
    if (cell != nullptr && !IsOutOfView(IsVertical() ? info.pos.y : info.pos.x)) InvokeCellCallback(m_FillCallback, cell);
}

void PagedScrollList::SetSelectFlag(GameObject* cell) { lists::MoveSelectFlag(m_SelectFlag.Get(), cell, selectFlagOffset); }

void PagedScrollList::SetSelectFlag(int index) {
    if (!m_IsInited || !CheckIndex(index)) return;
    // An entry without a live cell gives null here, and the marker stays where it was.
    SetSelectFlag(m_CellInfos[static_cast<std::size_t>(index - 1)].obj.Get());
}

}  // namespace ui
