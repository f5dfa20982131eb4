#pragma once
// src/ui/lists/GroupedScrollList.h — lists whose runs of entries form groups: a group pushes its
// entries apart from their neighbours by an extra gap before its first and after its last entry,
// and gets a background from the shared object pool spanning its entries and that gap.
// GroupedScrollList stands on the paged list and keeps the backgrounds in step with scrolling;
// GroupedScrollListB stands on the scroll list base and places them only when it shows its list.
// A group whose first entry lies beyond the list is logged and gets no background. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "src/ui/lists/PagedScrollList.h"
#include "src/ui/lists/ScrollListBase.h"

namespace ui {

// The group record: entries startMemberId..endMemberId (from 0) and their extra gap.
class SpriteNumberSetter {
public:
    SpriteNumberSetter();
    SpriteNumberSetter(int start, int end, float gap);
    int startMemberId = 0;
    int endMemberId = 0;
    float spacing = 0.0f;
    std::string spriteName;
    engine::Vector2 pos{0.0f};
    engine::Vector2 size{0.0f};
    engine::Ref<engine::GameObject> obj;
    // Called once a background is placed; the lists draw no picture of their own.
    void SetSprite() {}
};

using GroupList = std::shared_ptr<std::vector<SpriteNumberSetter>>;

namespace lists {
// The extra offset of entry i: each group's gap once from its first entry on, once more after
// its last.
float GroupExtra(const std::vector<SpriteNumberSetter>& groups, int index);
}  // namespace lists

class GroupedScrollList : public PagedScrollList {
    ENGINE_COMPONENT(GroupedScrollList)
public:
    static void DeclareFields(engine::FieldList<GroupedScrollList>& f) { f.Add("groupTemplate", &GroupedScrollList::groupTemplate); }

    engine::Ref<engine::GameObject> groupTemplate;

    using PagedScrollList::Init;
    using PagedScrollList::ShowList;
    void Init(CellCallback fill, CellCallback click, GroupList groups);
    // Appends the two fixed groups (1-3 by 20, 5-9 by 50) on every call, then the base Init.
    void Init(CellCallback fill, CellCallback click) override;
    void ShowList(int count) override;
    void OnScrollChanged(engine::Vector2 position) override;

    const std::vector<SpriteNumberSetter>& Groups() const { return *groups_; }

protected:
    engine::Vector3 CellPosition(int index) const override;
    float ContentExtra(int count) const override { return lists::GroupExtra(*groups_, count); }

private:
    bool GroupOutOfView(const SpriteNumberSetter& group) const;
    void RefreshGroups();
    GroupList groups_ = std::make_shared<std::vector<SpriteNumberSetter>>();
};

class GroupedScrollListB : public ScrollListBase {
    ENGINE_COMPONENT(GroupedScrollListB)
public:
    static void DeclareFields(engine::FieldList<GroupedScrollListB>& f) { f.Add("groupTemplate", &GroupedScrollListB::groupTemplate); }

    engine::Ref<engine::GameObject> groupTemplate;

    using ScrollListBase::Init;
    using ScrollListBase::ShowList;
    void Init(CellCallback fill, CellCallback click, GroupList groups);
    void ShowList(int count, std::vector<int>* templates) override;
    void ForceSetContentPos(engine::Vector2 position);
    engine::Vector3 GetPos(int index) const;
    engine::Vector2 GetContentRectTransformPos() const;
    engine::ui::RectTransform* GetContentRectTransform() const { return m_ContentRect.Get(); }
    float GetSizeNotFromZero(int start, int end, const std::vector<int>& templates, ListDirection direction) const;

    const std::vector<SpriteNumberSetter>& Groups() const { return *groups_; }

private:
    bool GroupOutOfView(const SpriteNumberSetter& group) const;
    GroupList groups_ = std::make_shared<std::vector<SpriteNumberSetter>>();
};

}  // namespace ui
