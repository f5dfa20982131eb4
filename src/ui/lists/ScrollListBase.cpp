/*
 * Keeps a scrolling row or column of entries on screen with few live objects. ShowList gives each
 * entry a CellInfo with a fixed position and size, and an entry holds a cell only while it is in
 * view. Scroll changes go through OnScrollChanged to RefreshVisibleCells, which swaps cells
 * between entries and the per-template pools. Init has to come before ShowList, because ShowList
 * returns early until SetUp has found the content. A cell's name ties it to its entry, so clicks
 * and refills read the index back from that name.
 */
#include "src/ui/lists/ScrollListBase.h"

#include <algorithm>

#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ScrollListBase, engine::Component)

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

void ScrollListBase::DeclareFields(engine::FieldList<ScrollListBase>& f) {
    f.Add("m_PointingFirstArrow", &ScrollListBase::m_PointingFirstArrow);
    f.Add("m_PointingEndArrow", &ScrollListBase::m_PointingEndArrow);
    f.Add("m_SelectFlag", &ScrollListBase::m_SelectFlag);
    f.Add("selectFlagOffset", &ScrollListBase::selectFlagOffset);
    f.Add("m_Direction", &ScrollListBase::m_Direction);
    f.Add("m_Spacing", &ScrollListBase::m_Spacing);
    f.Add("m_CellTemplates", &ScrollListBase::m_CellTemplates);
}

void ScrollListBase::OnBeginDrag(engine::ui::PointerEventData& e) {
    if (onBeginDragEvent) onBeginDragEvent(e);
}
void ScrollListBase::OnDrag(engine::ui::PointerEventData& e) {
    if (onDragEvent) onDragEvent(e);
}
void ScrollListBase::OnEndDrag(engine::ui::PointerEventData& e) {
    if (onEndDragEvent) onEndDragEvent(e);
}
// These four do nothing at this level; they are virtual so that a derived list can react.
// OnScrollChanged below does carry behaviour, so an override that drops the base call also stops
// cells from being recycled on scroll.
void ScrollListBase::OnClickExpand(int) {}
void ScrollListBase::ShowList(const std::string&) {}
void ScrollListBase::OnClickCell(GameObject*) {}
void ScrollListBase::SetToPageIndex(int) {}
void ScrollListBase::OnScrollChanged(Vector2) { RefreshVisibleCells(); }

void ScrollListBase::Init(CellCallback fill) { Init(std::move(fill), nullptr); }

// An empty `button` leaves the stored one in place. Both this and the one-argument form end in the
// two-argument Init, so overriding that one covers all three.
void ScrollListBase::Init(CellCallback fill, CellCallback click, ButtonCallback button) {
    if (button) m_ButtonClickCallback = std::move(button);
    Init(std::move(fill), std::move(click));
}

void ScrollListBase::Init(CellCallback fill, CellCallback click) {
    lists::InitCallbacks(m_FillCallback, m_ClickCallback, std::move(fill), std::move(click), m_IsSetUp,
                         [this] { SetUp(); });
}

void ScrollListBase::SetUp() {
    engine::ui::ScrollRect* area = nullptr;
    RectTransform* content = lists::ScrollContent(*this, area);
    if (content == nullptr) return;
    m_Content = &content->GetGameObject();
    // With no templates configured, the content's first child becomes template 0.
    if (m_CellTemplates.empty() && content->ChildCount() > 0) m_CellTemplates.emplace_back(&content->GetChild(0)->GetGameObject());
    m_TemplateSizes.clear();
    // One copy per template is made to measure it. The copy goes straight into that template's
    // pool, so the first TakeCell for it reuses the copy instead of instantiating again.
    for (std::size_t k = 0; k < m_CellTemplates.size(); ++k) {
        GameObject* prefab = m_CellTemplates[k].Get();
        GameObject* copy = prefab != nullptr ? engine::Instantiate(*prefab, content, false) : nullptr;
        Vector2 size{0.0f};
        if (copy != nullptr) {
            ReturnCell(copy, static_cast<int>(k));
            if (auto* r = dynamic_cast<RectTransform*>(&copy->GetTransform())) {
                lists::FixAnchors(*r, IsVertical());
                r->SetAnchoredPosition({0, 0});
                size = {r->GetRect().width, r->GetRect().height};
            }
        }
        // Pushed even when the template is null, with size 0, so that m_TemplateSizes keeps the
        // same indices as m_CellTemplates.
        m_TemplateSizes.push_back(size);
    }
    // The viewport is this object's own rect. It has to be set before UpdateSize, which does
    // nothing without it.
    m_Viewport = dynamic_cast<RectTransform*>(&GetTransform());
    UpdateSize();
    m_ContentRect = content;
    m_ContentHeight = content->GetRect().height;
    m_ContentWidth = content->GetRect().width;
    lists::FixAnchors(*content, IsVertical());
    // The arrow callback is passed only if at least one arrow is assigned; otherwise the listener
    // gets an empty function.
    m_ScrollRect = area;
    lists::ListenToScroll(*area, this, [this](Vector2 p) { OnScrollChanged(p); },
                          m_PointingFirstArrow || m_PointingEndArrow ? std::function<void()>([this] { RefreshArrows(); }) : nullptr);
}

// Stores a snapshot of the viewport size. Layout and visibility tests don't use it: they read the
// rect live through ViewportHeightNow and ViewportWidthNow.
void ScrollListBase::UpdateSize() {
    if (const RectTransform* v = m_Viewport.Get()) {
        m_ViewportHeight = v->GetRect().height;
        m_ViewportWidth = v->GetRect().width;
    }
}

// Cells and pools stay as they are. Each later fill or click tests its callback first, so it
// simply calls nothing.
void ScrollListBase::DisposeAll() {
    m_FillCallback = nullptr;
    m_ClickCallback = nullptr;
}

void ScrollListBase::OnDestroy() { DisposeAll(); }

float ScrollListBase::AxisSize(int k) const {
    if (k < 0 || k >= static_cast<int>(m_TemplateSizes.size())) return 0.0f;
    const Vector2 s = m_TemplateSizes[static_cast<std::size_t>(k)];
    return IsVertical() ? s.y : s.x;
}

// Each entry adds its size plus one m_Spacing, the last one included. With sizes 100 and 50,
// spacing 10 and templates {0, 1, 0}, index 2 gives 110 + 60 = 170 and index 3 gives 280. An index
// beyond the vector is capped at its length, a negative one gives 0, and an unknown template
// counts as size 0.
float ScrollListBase::GetSize(int index, const std::vector<int>& templates, ListDirection direction) const {
    float sum = 0.0f;
    const int n = std::min(index, static_cast<int>(templates.size()));
    for (int i = 0; i < n; ++i) {
        const int k = templates[static_cast<std::size_t>(i)];
        const Vector2 s = k >= 0 && k < static_cast<int>(m_TemplateSizes.size()) ? m_TemplateSizes[static_cast<std::size_t>(k)] : Vector2(0.0f);
        sum += (direction == ListDirection::Vertical ? s.y : s.x) + m_Spacing;
    }
    return sum;
}

bool ScrollListBase::IsOutOfView(const CellInfo& info) const {
    const RectTransform* content = m_ContentRect.Get();
    if (content == nullptr) return true;
    const Vector2 c = content->AnchoredPosition();
    if (IsVertical()) {
        // Entry positions run downward as negative y, and scrolling raises the content's y. An
        // entry at -300 with height 100 has p = 50 when the content is at 350, so it is still
        // partly visible; it goes out once the content passes 400. The other test drops entries
        // whose top lies below the viewport.
        const float p = c.y + info.pos.y;
        return p > info.size.y || p < -ViewportHeightNow();
    }
    // Horizontal lists keep a margin of 2 on each side.
    const float p = c.x + info.pos.x;
    return p < -2.0f - info.size.x || p > ViewportWidthNow() + 2.0f;
}

void ScrollListBase::PlaceAndFill(GameObject* cell, const CellInfo& info, int index) {
    if (cell == nullptr) return;
    if (auto* r = dynamic_cast<RectTransform*>(&cell->GetTransform())) r->SetAnchoredPosition({info.pos.x, info.pos.y});
    // The name must be set before the fill callback runs, as InvokeCellCallback later finds the
    // entry by it. Entry 4 is named "4" and reported to the callback as 5.
    cell->SetName(std::to_string(index));
    ScrollCell::SetActive(cell, true);
    if (m_FillCallback) m_FillCallback(cell, index + 1);
}

void ScrollListBase::ShowList(int count, std::vector<int>* templates) {
    RectTransform* content = m_ContentRect.Get();
    if (content == nullptr) return;
    const int n = std::max(0, count);
    std::vector<int> none;
    std::vector<int>& kinds = templates != nullptr ? *templates : none;
    m_FirstVisible = m_LastVisible = -1;
    // Only pads, never shortens: {0, 1} with a count of 4 becomes {0, 1, 0, 0} in the caller's own
    // vector.
    if (static_cast<int>(kinds.size()) < n) kinds.resize(static_cast<std::size_t>(n), 0);
    const float length = GetSize(n, kinds, m_Direction);
    // m_ShownCount must still hold the previous count here and for `keep` below, so it is updated
    // only at the end.
    lists::SizeContent(*content, IsVertical(), length, {ViewportWidthNow(), ViewportHeightNow()}, n != m_ShownCount,
                       m_ContentWidth, m_ContentHeight);
    int keep = 0;
    if (m_IsInited) {
        keep = std::min(n, m_ShownCount);
        // Cells of entries past the kept range go back to the pools before the layout loop, so the
        // loop can take them again. Going from 50 entries to 30 keeps 0 to 29 and releases the
        // cells of 30 to 49.
        for (int i = keep; i < static_cast<int>(m_CellInfos.size()); ++i) {
            const CellInfo& old = m_CellInfos[static_cast<std::size_t>(i)];
            if (old.obj) ReturnCell(old.obj.Get(), old.templateIndex);
        }
    }
    std::vector<CellInfo> infos(static_cast<std::size_t>(n));
    // Offsets are summed as the entries go (GetSize's sum, once).
    float offset = keep > 0 ? GetSize(keep, kinds, m_Direction) : 0.0f;
    for (int i = 0; i < n; ++i) {
        CellInfo info;
        if (i < keep) {
            // A kept entry carries over its stored position, size, template and cell; only the
            // entries after `keep` are laid out anew.
            info = m_CellInfos[static_cast<std::size_t>(i)];
        } else {
            const int k = kinds[static_cast<std::size_t>(i)];
            info.templateIndex = k;
            info.size = k >= 0 && k < static_cast<int>(m_TemplateSizes.size()) ? m_TemplateSizes[static_cast<std::size_t>(k)] : Vector2(0.0f);
            info.pos = IsVertical() ? Vector3(0.0f, -offset, 0.0f) : Vector3(offset, 0.0f, 0.0f);
            offset += AxisSize(k) + m_Spacing;
        }
        if (IsOutOfView(info)) {
            if (info.obj) ReturnCell(info.obj.Get(), info.templateIndex);
            info.obj.Reset();
        } else {
            if (m_FirstVisible == -1) m_FirstVisible = i;
            m_LastVisible = i;
            if (!info.obj) info.obj = TakeCell(info.templateIndex);
            PlaceAndFill(info.obj.Get(), info, i);
        }
        infos[static_cast<std::size_t>(i)] = std::move(info);
    }
    // Fill callbacks made in the loop above still see the former m_CellInfos; the new set takes
    // effect here.
    m_CellInfos = std::move(infos);
    m_HasCellInfos = true;
    m_IsInited = true;
    m_ShownCount = n;
    RefreshArrows();
}

// Entries are visited in ascending order. When scrolling toward the end, the leaving cells come
// first and can be reused in the same pass by entering entries of the same template. When
// scrolling toward the start, entering entries come first and draw on what the pool already holds,
// or on a new instance.
void ScrollListBase::RefreshVisibleCells() {
    for (std::size_t i = 0; i < m_CellInfos.size(); ++i) {
        CellInfo& info = m_CellInfos[i];
        const bool out = IsOutOfView(info);
        if (out && info.obj) {
            ReturnCell(info.obj.Get(), info.templateIndex);
            info.obj.Reset();
        } else if (!out && !info.obj) {
            info.obj = TakeCell(info.templateIndex);
            PlaceAndFill(info.obj.Get(), info, static_cast<int>(i));
        }
    }
}

void ScrollListBase::RefreshArrows() {
    const engine::ui::ScrollRect* area = m_ScrollRect.Get();
    if (area == nullptr) return;
    const double pos = IsVertical() ? area->VerticalNormalizedPosition() : area->HorizontalNormalizedPosition();
    // Positive when the content is longer than the viewport: 1200 against 800 gives 400.
    const float overflow = IsVertical() ? m_ContentHeight - ViewportHeightNow() : m_ContentWidth - ViewportWidthNow();
    lists::RefreshArrows(m_PointingFirstArrow.Get(), m_PointingEndArrow.Get(), overflow, pos);
}

GameObject* ScrollListBase::TakeCell(int k) {
    GameObject* cell = nullptr;
    auto& pool = m_CellPools[k];
    // A pooled reference may have gone null since it was returned, so empty ones are dropped until
    // a live cell turns up or the pool runs out.
    while (cell == nullptr && !pool.empty()) {
        cell = pool.back().Get();
        pool.pop_back();
    }
    RectTransform* content = m_ContentRect.Get();
    if (cell == nullptr) {
        GameObject* prefab = k >= 0 && k < static_cast<int>(m_CellTemplates.size()) ? m_CellTemplates[static_cast<std::size_t>(k)].Get() : nullptr;
        if (prefab == nullptr) {
            core::GameLog::Error(std::string(lists::str::kNoCellTemplate) + std::to_string(k));
            return nullptr;
        }
        cell = engine::Instantiate(*prefab, content, false);
        if (cell == nullptr) return nullptr;
    }
    auto* target = cell->GetComponent<lists::CellClickTarget>();
    if (target == nullptr) target = cell->AddComponent<lists::CellClickTarget>();
    // Replaced on every take, so the relay always points to this list and this cell. It stores no
    // index, because the cell may serve another entry later.
    target->onClick = [relay = CellClickRelay{this, cell}] { relay.OnCellClicked(); };
    if (cell->GetTransform().Parent() != content) cell->GetTransform().SetParent(content, true);
    const Vector3 p = cell->GetTransform().LocalPosition();
    cell->GetTransform().SetLocalPosition({p.x, p.y, 0.0f});
    cell->GetTransform().SetLocalScale(Vector3(1.0f));
    ScrollCell::SetActive(cell, true);
    return cell;
}

// Cells must go back under the template they came from, or TakeCell would hand out the wrong kind.
void ScrollListBase::ReturnCell(GameObject* cell, int k) {
    if (cell == nullptr) return;
    m_CellPools[k].emplace_back(cell);
    ScrollCell::SetActive(cell, false);
}

int ScrollListBase::PoolSize(int k) const {
    const auto it = m_CellPools.find(k);
    return it != m_CellPools.end() ? static_cast<int>(it->second.size()) : 0;
}

void ScrollListBase::CellClickRelay::OnCellClicked() const {
    GameObject* c = cell.Get();
    if (list == nullptr || c == nullptr) return;
    // The flag moves before the click callback runs, so the callback finds the selection already
    // updated.
    list->SetSelectFlag(c);
    list->InvokeCellCallback(list->m_ClickCallback, c);
}

// Returns false when the name gives no valid entry index, and true for a valid one even if the
// callback is empty.
bool ScrollListBase::InvokeCellCallback(const CellCallback& callback, GameObject* cell) {
    if (cell == nullptr) return false;
    const int k = lists::EntryIndexOfName(cell->Name(), static_cast<int>(m_CellInfos.size()));
    if (k < 0) return false;
    if (callback) callback(cell, k + 1);
    return true;
}

// Refills the visible cells in place, without changing positions, sizes or the entry count.
void ScrollListBase::UpdateList() {
    if (!m_IsInited) return;
    for (const CellInfo& info : m_CellInfos) {
        if (info.obj && !IsOutOfView(info)) InvokeCellCallback(m_FillCallback, info.obj.Get());
    }
}

void ScrollListBase::UpdateCell(int index) {
    if (!m_IsInited || !lists::CheckEntryIndex(index, static_cast<int>(m_CellInfos.size()))) return;
    // `index` counts from 1, so 1 addresses m_CellInfos[0].
    const CellInfo& info = m_CellInfos[static_cast<std::size_t>(index - 1)];
    if (info.obj && !IsOutOfView(info)) InvokeCellCallback(m_FillCallback, info.obj.Get());
}

void ScrollListBase::SetSelectFlag(GameObject* cell) { lists::MoveSelectFlag(m_SelectFlag.Get(), cell, selectFlagOffset); }

void ScrollListBase::SetSelectFlag(int index) {
    if (!m_IsInited || !lists::CheckEntryIndex(index, static_cast<int>(m_CellInfos.size()))) return;
    // An entry out of view has no cell, in which case null is passed on.
    SetSelectFlag(m_CellInfos[static_cast<std::size_t>(index - 1)].obj.Get());
}

// Back to the start at once; the cells there come with the next scroll change.
void ScrollListBase::StopScroll() {
    if (RectTransform* content = m_ContentRect.Get()) content->SetAnchoredPosition({0, 0});
}

}  // namespace ui
