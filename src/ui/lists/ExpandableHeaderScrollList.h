#pragma once
// src/ui/lists/ExpandableHeaderScrollList.h — group headers that open to show their child cells in
// lines of m_Row below (vertical) or after (horizontal) them; the headers after an opened group
// move to make room and the header's background stretches over the group.
//
//     list->Init(fillHeaderOrChild, clickChild);
//     list->ShowList("3|5|2");   // three groups and their child counts
//
// Headers are named by their group index from 0, children "group-child"; callbacks count both
// from 1. A layout text with a part that is no whole number is logged and lays nothing out; names
// that are no indices are logged and change nothing. Main thread only.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "src/ui/lists/PagedScrollList.h"

namespace ui {

class ExpandableHeaderScrollList : public PagedScrollList {
    ENGINE_COMPONENT(ExpandableHeaderScrollList)
public:
    using PagedScrollList::Init;
    // (header, child or none, group index from 1, child index from 1; 0 for a header report)
    using GroupCallback = std::function<void(engine::GameObject*, engine::GameObject*, int, int)>;

    struct ExpandInfo {
        engine::Ref<engine::GameObject> button;
        bool isExpand = false;
        std::vector<CellInfo> cellInfos;
        float size = 0.0f;
        int cellCount = 0;
    };

    static void DeclareFields(engine::FieldList<ExpandableHeaderScrollList>& f);

    engine::Ref<engine::GameObject> m_ExpandButton;
    float m_BackgroundMargin = 0.0f;
    bool m_IsExpand = false;

    void Init(GroupCallback fill);
    void Init(GroupCallback fill, GroupCallback click);
    void Init(GroupCallback fill, GroupCallback click, ButtonCallback button);
    using PagedScrollList::ShowList;
    void ShowList(const std::string& text) override;
    void OnClickExpand(int index) override;
    void OnClickCell(engine::GameObject* cell) override;
    void OnScrollChanged(engine::Vector2 position) override;

    const std::vector<ExpandInfo>& ExpandInfos() const { return m_ExpandInfos; }
    engine::Vector2 BackgroundSize() const { return m_BackgroundSize; }

private:
    engine::GameObject* TakeButton();
    void ReturnButton(engine::GameObject* button);
    void ClearAll();
    void HeaderClicked(engine::GameObject* header);
    float Lines(int children) const;
    engine::Vector2 HeaderPosition(int k, int before) const;
    engine::Vector3 ChildPosition(int k, int j, int before) const;
    // Positions every group; children of open groups in view get cells (wired, reported once
    // each pass), the others give theirs back. Headers are reported after their children.
    void LayoutGroups();
    void ShowChild(ExpandInfo& group, int k, int j);
    void ReportHeader(int k);
    void ResizeBackground(ExpandInfo& group);
    void WireButton(engine::GameObject* object, std::function<void()> action);

    float m_ButtonPosX = 0.0f, m_ButtonPosY = 0.0f;
    float m_ButtonWidth = 0.0f, m_ButtonHeight = 0.0f;
    engine::Vector2 m_BackgroundSize{0.0f};
    std::vector<ExpandInfo> m_ExpandInfos;
    std::set<const engine::GameObject*> m_WiredButtons;
    GroupCallback m_GroupFillCallback;
    GroupCallback m_GroupClickCallback;
    std::vector<engine::Ref<engine::GameObject>> m_ButtonPool;
};

}  // namespace ui
