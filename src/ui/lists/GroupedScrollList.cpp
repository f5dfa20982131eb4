/*
 * Shifts list entries apart by group gaps and places a pooled background behind each group that is
 * in view. Both lists share the helpers here: GroupExtra feeds entry positions and content length,
 * GroupOutOfView tests a group's rectangle against the viewport, and PlaceBackground swaps the
 * background object. A group's pos and size are worked out in ShowList from m_CellInfos, so the
 * entries must be laid out before their groups. The group records live in a shared vector, and the
 * lists write pos, size and obj back into it.
 */
#include "src/ui/lists/GroupedScrollList.h"

#include <algorithm>

#include "engine/content/ObjectPool.h"
#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(GroupedScrollList, PagedScrollList)
ENGINE_DEFINE_COMPONENT(GroupedScrollListB, ScrollListBase)

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

// The default record covers entry 0 with a gap of 0, so it moves nothing until its fields are set.
SpriteNumberSetter::SpriteNumberSetter() : spriteName(lists::str::kGroupSpriteName) {}
SpriteNumberSetter::SpriteNumberSetter(int start, int end, float gap)
    : startMemberId(start), endMemberId(end), spacing(gap), spriteName(lists::str::kGroupSpriteName) {}

namespace lists {

// Sums over all groups, so their order in the vector doesn't matter. With groups 1-3 by 20 and 5-9
// by 50, entry 0 gets 0, entry 1 gets 20, entry 4 gets 40, entry 5 gets 90 and entry 10 gets 140.
// Passing the entry count instead of an index gives the extra length of the whole content.
float GroupExtra(const std::vector<SpriteNumberSetter>& groups, int index) {
    float extra = 0.0f;
    for (const SpriteNumberSetter& g : groups) {
        if (index >= g.startMemberId) extra += g.spacing;
        if (index > g.endMemberId) extra += g.spacing;
    }
    return extra;
}

namespace {
// Gives back an earlier background, then takes one when the group is in view.
void PlaceBackground(SpriteNumberSetter& group, const GameObject* groupTemplate, RectTransform* content, bool outOfView) {
    // Recycling comes before the early return, so a group that has left the view gives its object
    // back, and showing a list again never leaves two backgrounds for one group.
    if (GameObject* old = group.obj.Get()) engine::ObjectPool::Recycle(old);
    group.obj.Reset();
    if (outOfView || groupTemplate == nullptr || content == nullptr) return;
    GameObject* bg = engine::ObjectPool::Spawn(*groupTemplate, content);
    if (bg == nullptr) return;
    // As first sibling the background comes before the cells under the same content, which keeps
    // it behind them.
    bg->GetTransform().SetAsFirstSibling();
    bg->GetTransform().SetLocalPosition({group.pos.x, group.pos.y, 0.0f});
    if (auto* r = dynamic_cast<RectTransform*>(&bg->GetTransform())) r->SetSizeDelta(group.size);
    group.obj = bg;
    group.SetSprite();
}

// Tests the group's leading edge relative to the viewport. With a group 200 high and a viewport of
// 600, a vertical group is out once p passes 200 (scrolled off above) or falls below -600 (not
// reached yet); the limits themselves still count as in view. The horizontal test leaves 2 units
// of slack on both sides.
bool GroupOutOfView(const SpriteNumberSetter& g, const RectTransform* content, bool vertical, Vector2 viewport) {
    if (content == nullptr) return true;
    const Vector2 c = content->AnchoredPosition();
    if (vertical) {
        const float p = c.y + g.pos.y;
        return p > g.size.y || p < -viewport.y;
    }
    const float p = c.x + g.pos.x;
    return p < -2.0f - g.size.x || p > viewport.x + 2.0f;
}

bool GroupStartsInside(const SpriteNumberSetter& g, std::size_t count) {
    // The sign is checked before the cast, since a negative id would turn into a huge unsigned
    // index.
    if (g.startMemberId >= 0 && static_cast<std::size_t>(g.startMemberId) < count) return true;
    core::GameLog::Error(std::string(str::kCellIndexOutOfRange) + std::to_string(g.startMemberId));
    return false;
}
}  // namespace

}  // namespace lists

// ---- GroupedScrollList --------------------------------------------------------------------------

void GroupedScrollList::Init(CellCallback fill, CellCallback click, GroupList groups) {
    // A null argument keeps the current vector, so groups_ is never null and can be dereferenced
    // everywhere without a check.
    if (groups) groups_ = std::move(groups);
    Init(std::move(fill), std::move(click));
}

void GroupedScrollList::Init(CellCallback fill, CellCallback click) {
    groups_->emplace_back(1, 3, 20.0f);
    groups_->emplace_back(5, 9, 50.0f);
    PagedScrollList::Init(std::move(fill), std::move(click));
}

// Vertical lists run towards negative y, so the gap is subtracted there and added to x in
// horizontal ones.
Vector3 GroupedScrollList::CellPosition(int index) const {
    Vector3 p = PagedScrollList::CellPosition(index);
    const float extra = lists::GroupExtra(*groups_, index);
    if (IsVertical()) p.y -= extra;
    else p.x += extra;
    return p;
}

bool GroupedScrollList::GroupOutOfView(const SpriteNumberSetter& g) const {
    return lists::GroupOutOfView(g, m_ContentRect.Get(), IsVertical(), {ViewportWidthNow(), ViewportHeightNow()});
}

void GroupedScrollList::ShowList(int count) {
    // The base call has to come first: the loop below reads each group's first entry from
    // m_CellInfos.
    PagedScrollList::ShowList(count);
    for (SpriteNumberSetter& g : *groups_) {
        if (!lists::GroupStartsInside(g, m_CellInfos.size())) continue;
        const CellInfo& first = m_CellInfos[static_cast<std::size_t>(g.startMemberId)];
        const float members = static_cast<float>(g.endMemberId - g.startMemberId + 1);
        if (IsVertical()) {
            // The background starts one gap before the first member and ends one gap after the
            // last. With cells 100 high, m_Spacing 10 and a group 1-3 by 20, the height is 110 * 3
            // - 10 + 40 = 360.
            g.pos = {first.pos.x, first.pos.y + g.spacing};
            g.size = {m_CellWidth, (m_CellHeight + m_Spacing) * members - m_Spacing + 2.0f * g.spacing};
        } else {
            g.pos = {first.pos.x - g.spacing, first.pos.y};
            g.size = {(m_CellWidth + m_Spacing) * members - m_Spacing + 2.0f * g.spacing, m_CellHeight};
        }
        lists::PlaceBackground(g, groupTemplate.Get(), m_ContentRect.Get(), GroupOutOfView(g));
    }
}

void GroupedScrollList::OnScrollChanged(Vector2 position) {
    PagedScrollList::OnScrollChanged(position);
    RefreshGroups();
}

// Acts only when a group crosses the edge of the view, so a background that stays visible is
// neither respawned nor moved. It relies on the pos and size that ShowList stored.
void GroupedScrollList::RefreshGroups() {
    for (SpriteNumberSetter& g : *groups_) {
        const bool out = GroupOutOfView(g);
        if (out && g.obj) {
            engine::ObjectPool::Recycle(g.obj.Get());
            g.obj.Reset();
        } else if (!out && !g.obj) {
            lists::PlaceBackground(g, groupTemplate.Get(), m_ContentRect.Get(), false);
        }
    }
}

// ---- GroupedScrollListB -------------------------------------------------------------------------

void GroupedScrollListB::Init(CellCallback fill, CellCallback click, GroupList groups) {
    if (groups) groups_ = std::move(groups);
    ScrollListBase::Init(std::move(fill), std::move(click));
}

bool GroupedScrollListB::GroupOutOfView(const SpriteNumberSetter& g) const {
    return lists::GroupOutOfView(g, m_ContentRect.Get(), IsVertical(), {ViewportWidthNow(), ViewportHeightNow()});
}

// Each entry adds its size plus m_Spacing, the last one too, so callers subtract one m_Spacing for
// the bare span. An end past the list is cut to it, and an unknown template index counts as size 0
// but still adds its spacing.
float GroupedScrollListB::GetSizeNotFromZero(int start, int end, const std::vector<int>& templates, ListDirection direction) const {
    if (end < start || start < 0 || start >= static_cast<int>(templates.size())) return 0.0f;
    float sum = 0.0f;
    for (int i = start; i <= end && i < static_cast<int>(templates.size()); ++i) {
        const int k = templates[static_cast<std::size_t>(i)];
        const Vector2 s = k >= 0 && k < static_cast<int>(m_TemplateSizes.size()) ? m_TemplateSizes[static_cast<std::size_t>(k)] : Vector2(0.0f);
        sum += (direction == ListDirection::Vertical ? s.y : s.x) + m_Spacing;
    }
    return sum;
}

void GroupedScrollListB::ShowList(int count, std::vector<int>* templates) {
    RectTransform* content = m_ContentRect.Get();
    if (content == nullptr) return;
    const int n = std::max(0, count);
    std::vector<int> none;
    std::vector<int>& kinds = templates != nullptr ? *templates : none;
    m_FirstVisible = m_LastVisible = -1;
    // Missing kinds become template 0. When the caller passes a vector, it is this vector that
    // grows.
    if (static_cast<int>(kinds.size()) < n) kinds.resize(static_cast<std::size_t>(n), 0);
    const std::vector<SpriteNumberSetter>& groups = *groups_;
    const float length = GetSize(n, kinds, m_Direction) + lists::GroupExtra(groups, n);
    lists::SizeContent(*content, IsVertical(), length, {ViewportWidthNow(), ViewportHeightNow()}, n != m_ShownCount,
                       m_ContentWidth, m_ContentHeight);
    // Old cells go back under the template index they were taken with, before m_CellInfos is
    // replaced and that pairing is lost.
    if (m_IsInited) {
        for (const CellInfo& old : m_CellInfos) {
            if (old.obj) ReturnCell(old.obj.Get(), old.templateIndex);
        }
    }
    std::vector<CellInfo> infos(static_cast<std::size_t>(n));
    float offset = 0.0f;  // GetSize(i), summed as the entries go
    for (int i = 0; i < n; ++i) {
        CellInfo& info = infos[static_cast<std::size_t>(i)];
        const int k = kinds[static_cast<std::size_t>(i)];
        info.templateIndex = k;
        info.size = k >= 0 && k < static_cast<int>(m_TemplateSizes.size()) ? m_TemplateSizes[static_cast<std::size_t>(k)] : Vector2(0.0f);
        // With entries 100 high, m_Spacing 10 and a group 1-3 by 20, entry 4 lies at 440 + 40 =
        // 480.
        const float along = offset + lists::GroupExtra(groups, i);
        info.pos = IsVertical() ? Vector3(0.0f, -along, 0.0f) : Vector3(along + m_Spacing, 0.0f, 0.0f);
        // Must run before the view test below, because entries out of view still take up room for
        // those after them.
        offset += AxisSize(k) + m_Spacing;
        if (IsOutOfView(info)) continue;
        if (m_FirstVisible == -1) m_FirstVisible = i;
        m_LastVisible = i;
        info.obj = TakeCell(k);
        PlaceAndFill(info.obj.Get(), info, i);
    }
    m_CellInfos = std::move(infos);
    m_HasCellInfos = true;
    // Runs after the new entries have moved into m_CellInfos, from which each group takes its
    // start.
    for (SpriteNumberSetter& g : *groups_) {
        if (!lists::GroupStartsInside(g, m_CellInfos.size())) continue;
        const CellInfo& first = m_CellInfos[static_cast<std::size_t>(g.startMemberId)];
        // Two members 60 high with m_Spacing 10 and a gap of 20 give 140 - 10 + 40 = 170.
        const float span = GetSizeNotFromZero(g.startMemberId, g.endMemberId, kinds, m_Direction) - m_Spacing + 2.0f * g.spacing;
        if (IsVertical()) {
            g.pos = {first.pos.x, first.pos.y + g.spacing};
            g.size = {first.size.x, span};
        } else {
            g.pos = {first.pos.x - g.spacing, first.pos.y};
            g.size = {span, first.size.y};
        }
        lists::PlaceBackground(g, groupTemplate.Get(), content, GroupOutOfView(g));
    }
    m_IsInited = true;
    m_ShownCount = n;
    RefreshArrows();
}

// Refreshes the cells only; backgrounds stay as the last ShowList placed them.
void GroupedScrollListB::ForceSetContentPos(Vector2 position) {
    if (RectTransform* content = m_ContentRect.Get()) content->SetAnchoredPosition(position);
    RefreshVisibleCells();
}

Vector3 GroupedScrollListB::GetPos(int index) const {
    if (index < 0 || index >= static_cast<int>(m_CellInfos.size())) {
        core::GameLog::Error(std::string(lists::str::kCellIndexOutOfRange) + std::to_string(index));
        // Zero can also be a real position, such as entry 0 of a vertical list with no group
        // starting there, so the log is what tells the two apart.
        return Vector3(0.0f);
    }
    return m_CellInfos[static_cast<std::size_t>(index)].pos;
}

Vector2 GroupedScrollListB::GetContentRectTransformPos() const {
    const RectTransform* content = m_ContentRect.Get();
    return content != nullptr ? content->AnchoredPosition() : Vector2(0.0f);
}

}  // namespace ui
