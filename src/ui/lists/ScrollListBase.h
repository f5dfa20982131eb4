#pragma once
// src/ui/lists/ScrollListBase.h — the recycling list of entries with their own templates: one
// column (vertical) or one row (horizontal), each entry sized by its template, one pool per
// template, the pointer drags re-published to listeners.
//
//     list->Init(fill, click);
//     std::vector<int> kinds{0, 1, 2, 0};
//     list->ShowList(50, &kinds);   // pads `kinds` with template 0 up to 50 entries
//
// Indices follow the paged list: cells are named by the entry index from 0, callbacks and
// UpdateCell/SetSelectFlag count from 1. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/ui/lists/PagedScrollList.h"

namespace ui {

class ScrollListBase : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ScrollListBase)
public:
    using CellCallback = PagedScrollList::CellCallback;
    using ButtonCallback = PagedScrollList::ButtonCallback;
    using DragListener = std::function<void(engine::ui::PointerEventData&)>;

    struct CellInfo {
        engine::Vector3 pos{0.0f};
        engine::Ref<engine::GameObject> obj;
        int templateIndex = 0;
        engine::Vector2 size{0.0f};
    };
    struct CellClickRelay {
        ScrollListBase* list = nullptr;
        engine::Ref<engine::GameObject> cell;
        void OnCellClicked() const;
    };

    static void DeclareFields(engine::FieldList<ScrollListBase>& f);

    engine::Ref<engine::GameObject> m_PointingFirstArrow;
    engine::Ref<engine::GameObject> m_PointingEndArrow;
    engine::Ref<engine::GameObject> m_SelectFlag;
    engine::Vector2 selectFlagOffset{0.0f};
    ListDirection m_Direction = ListDirection::Horizontal;
    float m_Spacing = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> m_CellTemplates;
    engine::Ref<engine::ui::ScrollRect> m_ScrollRect;
    DragListener onEndDragEvent, onDragEvent, onBeginDragEvent;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    virtual void Init(CellCallback fill);
    virtual void Init(CellCallback fill, CellCallback click, ButtonCallback button);
    virtual void OnScrollChanged(engine::Vector2 position);
    virtual void UpdateList();
    virtual engine::GameObject* TakeCell(int templateIndex);
    virtual void OnClickExpand(int index);
    virtual void ReturnCell(engine::GameObject* cell, int templateIndex);
    virtual void Init(CellCallback fill, CellCallback click);
    // `templates` may be null; it is padded with 0 up to `count` in place.
    virtual void ShowList(int count, std::vector<int>* templates);
    virtual void ShowList(const std::string& text);
    virtual void OnClickCell(engine::GameObject* cell);
    virtual void SetToPageIndex(int index);

    void UpdateCell(int index);
    void SetSelectFlag(engine::GameObject* cell);
    void SetSelectFlag(int index);
    // The offset of entry `index` along the axis (the whole length for index = count).
    float GetSize(int index, const std::vector<int>& templates, ListDirection direction) const;
    void StopScroll();
    void UpdateSize();
    void DisposeAll();

    const std::vector<CellInfo>* CellInfos() const { return m_HasCellInfos ? &m_CellInfos : nullptr; }
    const std::vector<engine::Vector2>& TemplateSizes() const { return m_TemplateSizes; }
    int PoolSize(int templateIndex) const;
    int FirstVisible() const { return m_FirstVisible; }
    int LastVisible() const { return m_LastVisible; }
    engine::ui::RectTransform* ContentRect() const { return m_ContentRect.Get(); }

    void OnDestroy() override;

protected:
    bool IsVertical() const { return m_Direction == ListDirection::Vertical; }
    bool IsOutOfView(const CellInfo& info) const;
    void RefreshVisibleCells();
    void RefreshArrows();
    void PlaceAndFill(engine::GameObject* cell, const CellInfo& info, int index);
    bool InvokeCellCallback(const CellCallback& callback, engine::GameObject* cell);
    float ViewportHeightNow() const { return m_Viewport ? m_Viewport->GetRect().height : 0.0f; }
    float ViewportWidthNow() const { return m_Viewport ? m_Viewport->GetRect().width : 0.0f; }
    float AxisSize(int templateIndex) const;

    std::vector<engine::Vector2> m_TemplateSizes;
    CellCallback m_FillCallback;
    CellCallback m_ClickCallback;
    ButtonCallback m_ButtonClickCallback;
    engine::Ref<engine::ui::RectTransform> m_Viewport;
    float m_ViewportWidth = 0.0f, m_ViewportHeight = 0.0f;
    float m_ContentWidth = 0.0f, m_ContentHeight = 0.0f;
    engine::Ref<engine::GameObject> m_Content;
    engine::Ref<engine::ui::RectTransform> m_ContentRect;
    bool m_IsSetUp = false;
    std::vector<CellInfo> m_CellInfos;
    bool m_HasCellInfos = false;
    bool m_IsInited = false;
    int m_ShownCount = -1;
    int m_FirstVisible = -1, m_LastVisible = -1;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> m_CellPools;

private:
    void SetUp();
};

}  // namespace ui
