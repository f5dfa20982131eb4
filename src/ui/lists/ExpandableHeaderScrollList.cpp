/*
 * Lays out group headers whose child cells appear while their group is open, holding cells just
 * for children in view. Init stores the callbacks, measures the header template and pools it, so
 * it has to run before ShowList, which parses the counts, takes a header per group and hands over
 * to LayoutGroups. A click finds its group or child through the object's name, which holds the
 * index. Scrolling works from the positions the last layout stored in each CellInfo.
 */
#include "src/ui/lists/ExpandableHeaderScrollList.h"

#include <charconv>
#include <cmath>

#include "engine/ui/Selectable.h"
#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ExpandableHeaderScrollList, PagedScrollList)

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

void ExpandableHeaderScrollList::DeclareFields(engine::FieldList<ExpandableHeaderScrollList>& f) {
    f.Add("m_ExpandButton", &ExpandableHeaderScrollList::m_ExpandButton);
    f.Add("m_BackgroundMargin", &ExpandableHeaderScrollList::m_BackgroundMargin);
    f.Add("m_IsExpand", &ExpandableHeaderScrollList::m_IsExpand);
}

void ExpandableHeaderScrollList::Init(GroupCallback fill) { Init(std::move(fill), nullptr); }

void ExpandableHeaderScrollList::Init(GroupCallback fill, GroupCallback click, ButtonCallback button) {
    m_ButtonClickCallback = std::move(button);
    Init(std::move(fill), std::move(click));
}

void ExpandableHeaderScrollList::Init(GroupCallback fill, GroupCallback click) {
    PagedScrollList::Init(nullptr, nullptr);
    m_GroupFillCallback = std::move(fill);
    m_GroupClickCallback = std::move(click);
    RectTransform* content = m_ContentRect.Get();
    if (!m_ExpandButton && content != nullptr) {
        if (engine::Transform* t = content->Find(std::string(lists::str::kExpandButtonName))) m_ExpandButton = &t->GetGameObject();
    }
    GameObject* header = m_ExpandButton.Get();
    auto* r = header != nullptr ? dynamic_cast<RectTransform*>(&header->GetTransform()) : nullptr;
    if (r == nullptr) return;
    m_ButtonPosX = r->AnchoredPosition().x;
    m_ButtonPosY = r->AnchoredPosition().y;
    // The template itself becomes the first pooled header, hidden until TakeButton hands it out.
    // Its anchored position is read before this, because LayoutGroups later moves this same
    // object.
    ReturnButton(header);
    m_ButtonWidth = r->GetRect().width;
    m_ButtonHeight = r->GetRect().height;
    if (engine::Transform* bg = r->Find(std::string(lists::str::kExpandBackgroundName))) {
        if (auto* b = dynamic_cast<RectTransform*>(bg)) m_BackgroundSize = b->SizeDelta();
    }
}

// Takes the header returned last, skipping pool entries whose reference has gone null, and clones
// the template once the pool is empty. Null means there is no template or cloning failed.
GameObject* ExpandableHeaderScrollList::TakeButton() {
    GameObject* header = nullptr;
    while (header == nullptr && !m_ButtonPool.empty()) {
        header = m_ButtonPool.back().Get();
        m_ButtonPool.pop_back();
    }
    RectTransform* content = m_ContentRect.Get();
    if (header == nullptr) {
        if (!m_ExpandButton) return nullptr;
        header = engine::Instantiate(*m_ExpandButton, content, false);
        if (header == nullptr) return nullptr;
    }
    if (header->GetTransform().Parent() != content) header->GetTransform().SetParent(content, false);
    header->GetTransform().SetLocalScale(Vector3(1.0f));
    header->SetActive(true);
    return header;
}

void ExpandableHeaderScrollList::ReturnButton(GameObject* button) {
    if (button == nullptr) return;
    m_ButtonPool.emplace_back(button);
    button->SetActive(false);
}

// Gives headers and child cells back to their pools but leaves isExpand alone, so ShowList can
// keep open groups open. It must run before the group vectors are reassigned, or the references
// needed to return the objects would be lost.
void ExpandableHeaderScrollList::ClearAll() {
    for (ExpandInfo& group : m_ExpandInfos) {
        ReturnButton(group.button.Get());
        group.button.Reset();
        for (CellInfo& child : group.cellInfos) {
            ReturnCell(child.obj.Get());
            child.obj.Reset();
        }
    }
}

// Adds one click listener per object, since pooled objects pass through here on each reuse and
// would otherwise fire several times per click. The action must therefore not capture an index: it
// captures the object and reads the index from its name at click time.
void ExpandableHeaderScrollList::WireButton(GameObject* object, std::function<void()> action) {
    if (object == nullptr || m_WiredButtons.count(object) != 0) return;
    auto* button = object->GetComponent<engine::ui::Button>();
    if (button == nullptr) button = object->AddComponent<engine::ui::Button>();
    button->onClick.AddListener(std::move(action), this);
    m_WiredButtons.insert(object);
}

// Lines that the children fill at m_Row per line, rounded up: 5 children at 2 per line take 3, and
// 0 take none. An m_Row below 1 counts as 1, which avoids a division by zero.
float ExpandableHeaderScrollList::Lines(int children) const {
    return static_cast<float>(std::ceil(static_cast<double>(children) / static_cast<double>(std::max(1, m_Row))));
}

// Here "before" is the number of children in open groups ahead of header k. With m_Row 1, spacing
// 10, header height 40 and cell height 50, header 1 behind an open group of two sits at y = -(10 *
// 2 + 40 * 1 + 60 * 2) = -180.
Vector2 ExpandableHeaderScrollList::HeaderPosition(int k, int before) const {
    const float s = m_Spacing;
    const float fk = static_cast<float>(k);
    if (IsVertical()) return {m_ButtonPosX, -(s * (fk + 1) + m_ButtonHeight * fk + (s + m_CellHeight) * Lines(before))};
    return {s * (fk + 1) + m_ButtonWidth * fk + (s + m_CellWidth) * Lines(before), m_ButtonPosY};
}

Vector3 ExpandableHeaderScrollList::ChildPosition(int k, int j, int before) const {
    const int row = std::max(1, m_Row);
    const float s = m_Spacing;
    const float line = static_cast<float>(j / row), place = static_cast<float>(j % row);
    const float groups = static_cast<float>(k + 1);
    if (IsVertical()) {
        return {(s + m_CellWidth) * place,
                -(s * (line + 1) + m_CellHeight * line + (m_ButtonHeight + s) * groups + (s + m_CellHeight) * Lines(before)), 0.0f};
    }
    return {s * (line + 1) + m_CellWidth * line + (m_ButtonWidth + s) * groups + (s + m_CellWidth) * Lines(before),
            -(s + m_CellHeight) * place, 0.0f};
}

// Brings one child in line with its stored pos, which has to be set before the call: out of view
// it gives up its cell, in view it takes one if it has none, then places, names and fills it. If
// TakeCell yields nothing, the child stays empty and a later layout or scroll tries again.
void ExpandableHeaderScrollList::ShowChild(ExpandInfo& group, int k, int j) {
    CellInfo& child = group.cellInfos[static_cast<std::size_t>(j)];
    const float along = IsVertical() ? child.pos.y : child.pos.x;
    if (IsOutOfView(along)) {
        if (child.obj) ReturnCell(child.obj.Get());
        child.obj.Reset();
        return;
    }
    if (!child.obj) child.obj = TakeCell();
    GameObject* cell = child.obj.Get();
    if (cell == nullptr) return;
    if (auto* r = dynamic_cast<RectTransform*>(&cell->GetTransform())) r->SetAnchoredPosition({child.pos.x, child.pos.y});
    cell->SetName(std::to_string(k) + std::string(lists::str::kChildSeparator) + std::to_string(j));
    engine::Ref<GameObject> ref(cell);
    WireButton(cell, [this, ref] { OnClickCell(ref.Get()); });
    if (m_GroupFillCallback) m_GroupFillCallback(group.button.Get(), cell, k + 1, j + 1);
}

void ExpandableHeaderScrollList::ReportHeader(int k) {
    if (m_GroupFillCallback) m_GroupFillCallback(m_ExpandInfos[static_cast<std::size_t>(k)].button.Get(), nullptr, k + 1, 0);
}

void ExpandableHeaderScrollList::LayoutGroups() {
    // Children of the open groups passed so far; closed groups add nothing, so the headers behind
    // them close up.
    int before = 0;
    for (int k = 0; k < static_cast<int>(m_ExpandInfos.size()); ++k) {
        ExpandInfo& group = m_ExpandInfos[static_cast<std::size_t>(k)];
        if (GameObject* header = group.button.Get()) {
            if (auto* r = dynamic_cast<RectTransform*>(&header->GetTransform())) r->SetAnchoredPosition(HeaderPosition(k, before));
        }
        for (int j = 0; j < group.cellCount; ++j) {
            CellInfo& child = group.cellInfos[static_cast<std::size_t>(j)];
            if (group.isExpand) {
                child.pos = ChildPosition(k, j, before);
                ShowChild(group, k, j);
            } else if (child.obj) {
                ReturnCell(child.obj.Get());
                child.obj.Reset();
            }
        }
        ReportHeader(k);
        if (group.isExpand) before += group.cellCount;
    }
}

// Reads all counts before changing anything, so a bad text leaves the present list standing.
// "3|5|2" gives {3, 5, 2}; an empty part, a space or a trailing letter fails the text, while 0 is
// valid and makes a header without children.
void ExpandableHeaderScrollList::ShowList(const std::string& text) {
    std::vector<int> counts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        int n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (error != std::errc() || end != part.data() + part.size() || n < 0) {
            core::GameLog::Error(std::string(lists::str::kBadGroupLayout) + text);
            return;
        }
        counts.push_back(n);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (m_IsInited) ClearAll();
    const bool first = !m_IsInited;
    // With an unchanged number of groups each keeps its open or closed state; another number
    // starts them all at m_IsExpand.
    if (first || counts.size() != m_ExpandInfos.size()) {
        m_ExpandInfos.assign(counts.size(), ExpandInfo{});
        for (ExpandInfo& group : m_ExpandInfos) group.isExpand = m_IsExpand;
    }
    const float cellAlong = IsVertical() ? m_CellHeight : m_CellWidth;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        ExpandInfo& group = m_ExpandInfos[k];
        GameObject* header = TakeButton();
        group.button = header;
        if (header != nullptr) {
            header->SetName(std::to_string(k));
            // Tested before WireButton records the header, so the move to the first sibling place
            // happens once, when the header is new.
            if (m_WiredButtons.count(header) == 0) header->GetTransform().SetAsFirstSibling();
            engine::Ref<GameObject> ref(header);
            WireButton(header, [this, ref] { HeaderClicked(ref.Get()); });
        }
        group.cellCount = counts[k];
        group.cellInfos.assign(static_cast<std::size_t>(counts[k]), CellInfo{});
        // Length the group adds when open: 5 children at m_Row 2, with cell 50 and spacing 10,
        // give 60 * 3 = 180.
        group.size = (cellAlong + m_Spacing) * Lines(counts[k]);
    }
    LayoutGroups();
    if (first) {
        if (RectTransform* content = m_ContentRect.Get()) {
            int all = 0;
            for (int c : counts) all += c;
            const float groups = static_cast<float>(counts.size());
            Vector2 size = content->SizeDelta();
            const float headerAlong = IsVertical() ? m_ButtonHeight : m_ButtonWidth;
            const float length = (m_Spacing + headerAlong) * groups + (m_IsExpand ? (m_Spacing + cellAlong) * Lines(all) : 0.0f);
            (IsVertical() ? size.y : size.x) = length;
            content->SetSizeDelta(size);
        }
    }
    m_IsInited = true;
}

void ExpandableHeaderScrollList::HeaderClicked(GameObject* header) {
    if (header == nullptr) return;
    const int k = lists::EntryIndexOfName(header->Name(), static_cast<int>(m_ExpandInfos.size()));
    if (k < 0) return;
    OnClickExpand(k + 1);
    if (m_ButtonClickCallback) m_ButtonClickCallback(k + 1, m_ExpandInfos[static_cast<std::size_t>(k)].isExpand, header);
}

// Takes an index counted from 1. isExpand flips first, because the content length, LayoutGroups
// and ResizeBackground all read it.
void ExpandableHeaderScrollList::OnClickExpand(int index) {
    if (!lists::CheckEntryIndex(index, static_cast<int>(m_ExpandInfos.size()))) return;
    ExpandInfo& group = m_ExpandInfos[static_cast<std::size_t>(index - 1)];
    group.isExpand = !group.isExpand;
    if (RectTransform* content = m_ContentRect.Get()) {
        Vector2 size = content->SizeDelta();
        (IsVertical() ? size.y : size.x) += group.isExpand ? group.size : -group.size;
        content->SetSizeDelta(size);
    }
    LayoutGroups();
    ResizeBackground(group);
    // LayoutGroups has already reported this header, but before its background was resized; the
    // fill callback therefore runs twice for it per toggle.
    ReportHeader(index - 1);
}

// Starts from the closed size kept by Init instead of the present one, so repeated toggles do not
// add up. In a vertical list, closed height 40, group size 180 and margin 5 give 225, and an empty
// group, whose size is 0, keeps the closed size.
void ExpandableHeaderScrollList::ResizeBackground(ExpandInfo& group) {
    GameObject* header = group.button.Get();
    engine::Transform* bg = header != nullptr ? header->GetTransform().Find(std::string(lists::str::kExpandBackgroundName)) : nullptr;
    auto* r = dynamic_cast<RectTransform*>(bg);
    if (r == nullptr) return;
    if (!group.isExpand) {
        r->SetSizeDelta(m_BackgroundSize);
    } else if (IsVertical()) {
        r->SetSizeDelta(group.size > 3.0f ? Vector2(m_BackgroundSize.x, m_BackgroundSize.y + group.size + m_BackgroundMargin)
                                          : m_BackgroundSize);
    } else {
        r->SetSizeDelta({m_BackgroundSize.x + group.size + m_BackgroundMargin, m_BackgroundSize.y});
    }
}

// Reads both indices back from the name that ShowChild gave the cell: group 2, child 4 reaches the
// callback as 3 and 5.
void ExpandableHeaderScrollList::OnClickCell(GameObject* cell) {
    if (cell == nullptr) return;
    const std::string& name = cell->Name();
    const std::size_t dash = name.find(lists::str::kChildSeparator);
    if (dash == std::string::npos) {
        core::GameLog::Error(std::string(lists::str::kBadCellName) + name);
        return;
    }
    const int k = lists::EntryIndexOfName(name.substr(0, dash), static_cast<int>(m_ExpandInfos.size()));
    if (k < 0) return;
    const ExpandInfo& group = m_ExpandInfos[static_cast<std::size_t>(k)];
    const int j = lists::EntryIndexOfName(name.substr(dash + 1), group.cellCount);
    if (j < 0) return;
    if (m_GroupClickCallback) m_GroupClickCallback(group.button.Get(), cell, k + 1, j + 1);
}

// Deals with children that cross the edge of the view; those that stay inside keep their cell and
// are not filled again. Closed groups are skipped, as LayoutGroups has already taken back their
// cells.
void ExpandableHeaderScrollList::OnScrollChanged(Vector2) {
    for (int k = 0; k < static_cast<int>(m_ExpandInfos.size()); ++k) {
        ExpandInfo& group = m_ExpandInfos[static_cast<std::size_t>(k)];
        if (!group.isExpand) continue;
        for (int j = 0; j < group.cellCount; ++j) {
            CellInfo& child = group.cellInfos[static_cast<std::size_t>(j)];
            const bool out = IsOutOfView(IsVertical() ? child.pos.y : child.pos.x);
            if (out && child.obj) {
                ReturnCell(child.obj.Get());
                child.obj.Reset();
            } else if (!out && !child.obj) {
                ShowChild(group, k, j);
            }
        }
    }
}

}  // namespace ui
