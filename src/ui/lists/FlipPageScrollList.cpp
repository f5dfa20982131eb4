/*
 * Turns a scrolled list into pages by gliding to fixed stops on the scroll area's normalized axis,
 * 0 to 1. ShowList lets the base build the cells and then computes the stops. OnEndDrag and
 * SetToPageIndex choose a stop and store it as m_TargetPosition, and Update moves towards it each
 * frame unless a drag is under way. The navigation icons follow m_PageIndex.
 */
#include "src/ui/lists/FlipPageScrollList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(FlipPageScrollList, PagedScrollList)

using engine::GameObject;
using engine::ui::RectTransform;

void FlipPageScrollList::DeclareFields(engine::FieldList<FlipPageScrollList>& f) {
    f.Add("m_OnePageCount", &FlipPageScrollList::m_OnePageCount);
    f.Add("m_SlideSpeed", &FlipPageScrollList::m_SlideSpeed);
    f.Add("m_IsMaxRange", &FlipPageScrollList::m_IsMaxRange);
    f.Add("m_IsOpenNavIcon", &FlipPageScrollList::m_IsOpenNavIcon);
    f.Add("m_IconSize", &FlipPageScrollList::m_IconSize);
    f.Add("m_IconSpacing", &FlipPageScrollList::m_IconSpacing);
    f.Add("m_SelectIcon", &FlipPageScrollList::m_SelectIcon);
    f.Add("m_NormalIcon", &FlipPageScrollList::m_NormalIcon);
    f.Add("m_ObjNavigation", &FlipPageScrollList::m_ObjNavigation);
}

void FlipPageScrollList::ShowList(int count) {
    PagedScrollList::ShowList(count);
    BuildPages(std::max(0, count));
}

// Spreads the stops evenly, one for each entry that can come first on a page: 5 entries with
// m_OnePageCount 3 give 0, 0.5 and 1. If all entries fit on one page, the single stop 0 remains,
// which also avoids dividing by zero.
void FlipPageScrollList::BuildPages(int n) {
    m_NavIcons.clear();
    m_LastStopIndex = n - m_OnePageCount;
    m_PageStops.assign(1, 0.0f);
    if (n > 0 && m_LastStopIndex > 0) {
        for (int k = 1; k <= m_LastStopIndex; ++k) m_PageStops.push_back(static_cast<float>(k) / static_cast<float>(m_LastStopIndex));
    }
    if (!m_IsOpenNavIcon || n <= 1) return;
    engine::Transform* parent = m_ObjNavigation.Get();
    if (parent == nullptr) {
        const std::string name(lists::str::kNavigationName);
        engine::Transform* found = GetTransform().Find(name);
        parent = found != nullptr ? found : &GameObject::Create(name, &GetTransform(), RectTransform::StaticType())->GetTransform();
    }
    for (int i = 0; i < n; ++i) {
        const std::string name = std::string(lists::str::kNavIconPrefix) + std::to_string(i);
        // Icons are looked up by name first, so a repeated ShowList reuses the objects although
        // m_NavIcons was cleared.
        engine::Transform* t = parent->Find(name);
        GameObject* icon = t != nullptr ? &t->GetGameObject() : GameObject::Create(name, parent, RectTransform::StaticType());
        auto* image = icon->GetComponent<engine::ui::Image>();
        if (image == nullptr) image = icon->AddComponent<engine::ui::Image>();
        image->SetSprite(i == 0 ? m_SelectIcon : m_NormalIcon);
        if (auto* r = dynamic_cast<RectTransform*>(&icon->GetTransform())) r->SetSizeDelta({m_IconSize, m_IconSize});
        icon->GetTransform().SetLocalScale(engine::Vector3(1.0f));
        // m_IconSpacing is the distance between icon positions, not the gap between their edges.
        // The integer n / 2 puts 5 icons at steps -2 to 2.
        icon->GetTransform().SetLocalPosition({m_IconSpacing * static_cast<float>(i - n / 2), 0.0f, 0.0f});
        m_NavIcons.emplace_back(image);
    }
}

void FlipPageScrollList::MarkIcons() {
    for (std::size_t i = 0; i < m_NavIcons.size(); ++i) {
        if (engine::ui::Image* icon = m_NavIcons[i].Get()) {
            icon->SetSprite(static_cast<int>(i) == m_PageIndex ? m_SelectIcon : m_NormalIcon);
        }
    }
}

// Counts pages from 1, while m_PageIndex counts from 0. Ending the drag state lets Update start
// gliding at once; an index out of range changes nothing.
void FlipPageScrollList::SetToPageIndex(int index) {
    if (index < 1 || index > static_cast<int>(m_PageStops.size())) {
        core::GameLog::Error(std::string(lists::str::kCellIndexOutOfRange) + std::to_string(index));
        return;
    }
    m_PageIndex = index - 1;
    m_IsDragging = false;
    m_TargetPosition = m_PageStops[static_cast<std::size_t>(m_PageIndex)];
    MarkIcons();
}

void FlipPageScrollList::OnBeginDrag(engine::ui::PointerEventData&) { m_IsDragging = true; }

float FlipPageScrollList::AxisPosition() const {
    const engine::ui::ScrollRect* area = ScrollArea();
    if (area == nullptr) return 0.0f;
    return IsVertical() ? area->VerticalNormalizedPosition() : area->HorizontalNormalizedPosition();
}

void FlipPageScrollList::OnEndDrag(engine::ui::PointerEventData&) {
    m_IsDragging = false;
    if (m_PageStops.size() <= 1) return;
    const float pos = AxisPosition();
    const int last = static_cast<int>(m_PageStops.size()) - 1;
    if (m_IsMaxRange) {
        int best = 0;
        for (int k = 1; k <= last; ++k) {
            // The strict comparison gives a tie to the lower stop. With stops 0, 0.25 and 0.5, a
            // release at 0.4 picks 0.5.
            if (std::fabs(m_PageStops[static_cast<std::size_t>(k)] - pos) < std::fabs(m_PageStops[static_cast<std::size_t>(best)] - pos)) {
                best = k;
            }
        }
        m_PageIndex = best;
    } else {
        // BuildPages leaves m_PageIndex as it is, so after a shorter list it may lie past the last
        // stop; the clamp keeps the lookup in range. However far the drag went, the page then
        // changes by one at most.
        const float current = m_PageStops[static_cast<std::size_t>(std::clamp(m_PageIndex, 0, last))];
        if (pos > current) ++m_PageIndex;
        else if (pos < current) --m_PageIndex;
        m_PageIndex = std::clamp(m_PageIndex, 0, last);
    }
    m_TargetPosition = m_PageStops[static_cast<std::size_t>(m_PageIndex)];
    if (m_IsOpenNavIcon) MarkIcons();
}

void FlipPageScrollList::Update() {
    engine::ui::ScrollRect* area = ScrollArea();
    if (m_IsDragging || area == nullptr) return;
    const float pos = AxisPosition();
    // Covers a share of the remaining way each frame, so the glide slows near its end: from 0 to a
    // target of 0.5, with a frame of 0.02 s and speed 5, the first step is 0.05.
    const float next = std::clamp(pos + (m_TargetPosition - pos) * engine::Time::DeltaTime() * m_SlideSpeed, 0.0f, 1.0f);
    if (next == pos) return;
    if (IsVertical()) area->SetVerticalNormalizedPosition(next);
    else area->SetHorizontalNormalizedPosition(next);
}

}  // namespace ui
