/*
 * Snaps a horizontal list to the cell nearest the viewport's centre and moves cells round from one
 * end to the other as it scrolls. ShowList works out the content x that centres each cell. Update
 * wraps the ends and, once no drag is on and the scroll has slowed, eases the content to the
 * target, emphasises that cell and runs the callback once. A drag or a new index clears the
 * arrived and notified flags, which starts another round.
 */
#include "src/ui/lists/CenteredPageList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(CenteredPageList, PagedScrollList)

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

void CenteredPageList::DeclareFields(engine::FieldList<CenteredPageList>& f) {
    f.Add("targetIndex", &CenteredPageList::targetIndex);
    f.Add("m_SlideSpeed", &CenteredPageList::m_SlideSpeed);
    f.Add("minSpeed", &CenteredPageList::minSpeed);
}

void CenteredPageList::ShowList(int count) {
    PagedScrollList::ShowList(count);
    BuildPageTargets(count);
    // Starting points for WrapAround, which does nothing while either is negative.
    m_LeftmostVisible = m_FirstVisible;
    m_RightmostVisible = m_LastVisible;
}

// Each entry is the content x that centres its cell. A viewport of 500, cells of 100 and spacing
// 20 give 200, 80, -40 and so on.
void CenteredPageList::BuildPageTargets(int n) {
    if (n < 1) return;
    const auto* cell = m_CellTemplate ? dynamic_cast<const RectTransform*>(&m_CellTemplate->GetTransform()) : nullptr;
    const float w = cell != nullptr ? cell->GetRect().width : 0.0f;
    const float v = ViewportWidthNow();
    m_PageTargets.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) m_PageTargets[static_cast<std::size_t>(i)] = v * 0.5f - w * 0.5f - (w + m_Spacing) * static_cast<float>(i);
}

void CenteredPageList::RestoreTarget() {
    if (targetIndex >= 0 && targetIndex < static_cast<int>(m_CellInfos.size())) {
        SetCellEmphasis(m_CellInfos[static_cast<std::size_t>(targetIndex)], true);
    }
}

void CenteredPageList::SetIndex(int index) {
    // Asking for the current target changes nothing, so a cell already announced is not announced
    // again.
    if (index == targetIndex) return;
    if (!lists::CheckEntryIndex(index + 1, static_cast<int>(m_CellInfos.size()))) return;
    // Must run before targetIndex changes, because it shrinks the cell that the index still names.
    RestoreTarget();
    m_HasArrived = false;
    m_HasNotified = false;
    targetIndex = index;
}

void CenteredPageList::OnBeginDrag(engine::ui::PointerEventData& e) {
    m_HasArrived = false;
    m_HasNotified = false;
    m_IsDragging = true;
    // Makes Update look for the nearest cell once after the release, in place of keeping the old
    // target.
    m_NeedsTargetSearch = true;
    RestoreTarget();
    PagedScrollList::OnBeginDrag(e);
}

void CenteredPageList::OnEndDrag(engine::ui::PointerEventData& e) {
    m_IsDragging = false;
    PagedScrollList::OnEndDrag(e);
}

// The pivot doubles as the record of the state: {0, 1} is normal and {0.5, 0} emphasised. A
// repeated call therefore does nothing, and a cell with another pivot is left alone.
void CenteredPageList::SetCellEmphasis(const CellInfo& info, bool restore) {
    GameObject* cell = info.obj.Get();
    auto* r = cell != nullptr ? dynamic_cast<RectTransform*>(&cell->GetTransform()) : nullptr;
    if (r == nullptr) return;
    auto same = [](Vector2 a, Vector2 b) {
        const Vector2 d = a - b;
        return d.x * d.x + d.y * d.y < 1e-10f;
    };
    if (!restore && same(r->Pivot(), {0, 1})) {
        const engine::Rect size = r->GetRect();
        r->SetPivot({0.5f, 0});
        // Moves the anchor point to the bottom centre without shifting the cell: one at (240, -10)
        // sized 100 by 80 goes to (290, -90). The scaling then grows it from its bottom edge.
        r->SetAnchoredPosition({info.pos.x + size.width * 0.5f, info.pos.y - size.height});
        r->SetLocalScale(Vector3(1.2f));
    } else if (restore && same(r->Pivot(), {0.5f, 0})) {
        r->SetPivot({0, 1});
        r->SetAnchoredPosition({info.pos.x, info.pos.y});
        r->SetLocalScale(Vector3(1.0f));
    }
}

void CenteredPageList::WrapAround() {
    const int n = static_cast<int>(m_CellInfos.size());
    if (n == 0 || m_LeftmostVisible < 0 || m_RightmostVisible < 0) return;
    const Window window = ViewWindow();
    // Wrapped cells are no longer in index order from left to right, so the outermost visible ones
    // are found by comparing x.
    for (int i = 0; i < n; ++i) {
        const float x = m_CellInfos[static_cast<std::size_t>(i)].pos.x;
        if (window.Out(x)) continue;
        if (x < m_CellInfos[static_cast<std::size_t>(m_LeftmostVisible)].pos.x) m_LeftmostVisible = i;
        if (x > m_CellInfos[static_cast<std::size_t>(m_RightmostVisible)].pos.x) m_RightmostVisible = i;
    }
    const float pitch = m_CellWidth + m_Spacing;
    // Adding n keeps the remainder from going negative: with 5 cells, the one before index 0 is 4.
    const int prev = (m_LeftmostVisible - 1 + n) % n;
    CellInfo& before = m_CellInfos[static_cast<std::size_t>(prev)];
    if (window.Out(before.pos.x)) {
        const CellInfo& left = m_CellInfos[static_cast<std::size_t>(m_LeftmostVisible)];
        before.pos = {left.pos.x - pitch, left.pos.y, left.pos.z};
        // Position and target move in opposite directions, because the content must go right to
        // show a cell further left. With pitch 120, a cell placed before one at x 0 and target 200
        // gets x -120 and target 320.
        m_PageTargets[static_cast<std::size_t>(prev)] = m_PageTargets[static_cast<std::size_t>(m_LeftmostVisible)] + pitch;
    }
    const int next = (m_RightmostVisible + 1) % n;
    CellInfo& after = m_CellInfos[static_cast<std::size_t>(next)];
    if (window.Out(after.pos.x)) {
        const CellInfo& right = m_CellInfos[static_cast<std::size_t>(m_RightmostVisible)];
        after.pos = {right.pos.x + pitch, right.pos.y, right.pos.z};
        m_PageTargets[static_cast<std::size_t>(next)] = m_PageTargets[static_cast<std::size_t>(m_RightmostVisible)] - pitch;
    }
}

void CenteredPageList::Update() {
    const int n = static_cast<int>(m_CellInfos.size());
    // Both arrays are indexed by cell below, so their sizes must agree.
    if (!m_IsInited || n < 1 || static_cast<int>(m_PageTargets.size()) != n) return;
    WrapAround();
    engine::ui::ScrollRect* area = ScrollArea();
    RectTransform* content = m_ContentRect.Get();
    if (!m_IsDragging && area != nullptr && content != nullptr && std::fabs(area->Velocity().x) < minSpeed) {
        Vector2 p = content->AnchoredPosition();
        if (m_NeedsTargetSearch) {
            double best = 2147483648.0;
            for (int i = 0; i < n; ++i) {
                const double d = std::fabs(static_cast<double>(m_PageTargets[static_cast<std::size_t>(i)]) - p.x);
                if (d < best) {
                    best = d;
                    targetIndex = i;
                }
            }
            m_NeedsTargetSearch = false;
        }
        // Stops the leftover scroll speed from working against the easing.
        area->SetVelocity({0, 0});
        const float target = m_PageTargets[static_cast<std::size_t>(std::clamp(targetIndex, 0, n - 1))];
        if (!m_HasArrived) {
            // Covers a share of the remaining distance: 0.02 seconds at speed 10 turns 100 into
            // 80. The clamp keeps a long frame from overshooting.
            const float t = std::clamp(engine::Time::DeltaTime() * m_SlideSpeed, 0.0f, 1.0f);
            p.x += (target - p.x) * t;
        }
        // The shares shrink with the distance, so the last unit is closed by a jump.
        if (std::fabs(p.x - target) < 1.0f) {
            m_HasArrived = true;
            p.x = target;
        }
        content->SetAnchoredPosition(p);
    }
    if (m_HasArrived && !m_HasNotified && targetIndex >= 0 && targetIndex < n) {
        const CellInfo& info = m_CellInfos[static_cast<std::size_t>(targetIndex)];
        // A target cell without an object leaves m_HasNotified false, so the next frame tries
        // again.
        if (GameObject* cell = info.obj.Get()) {
            // Set before the callback, which may call SetIndex; setting it afterwards would undo
            // the reset made there and silence the new target.
            m_HasNotified = true;
            SetCellEmphasis(info, false);
            InvokeCellCallback(m_AutoCenteredCallback, cell);
        }
    }
}

}  // namespace ui
