#pragma once
// src/ui/lists/PagedScrollList.h — the paged recycling list: equal cells in lines across the scroll
// axis, only the cells in view alive.
//
//     list->Init([](engine::GameObject* cell, int index) { ... }, onClick);   // indices from 1
//     list->ShowList(500);
//
// The list lives on its scroll rectangle's object: that object's rectangle is the viewport, the
// scroll rectangle's content holds the cells. Positions are computed from the cell size measured
// once from the template, `m_Row` cells a line and `m_Spacing` after every cell. Cells are named
// by their entry index from 0 and never destroyed: they wait, inactive, in a last-in-first-out
// pool. A click on a cell reports it (and moves the selection marker when asked); the two arrows
// hint at content before and after the view. Cell names that are no index of the list, and calls
// before the first ShowList, are logged or ignored and change nothing. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ui {

enum class ListDirection : int { Horizontal = 0, Vertical = 1 };

// Sets an object's active flag; nothing for a missing object.
struct ScrollCell {
    static void SetActive(engine::GameObject* object, bool isActive);
};

namespace lists {
// What the cell lists share.
// Vertical lists keep anchors (0,1)-(0,1) or (0,1)-(1,1), horizontal ones (0,1)-(0,1) or
// (0,0)-(0,1); other anchors are set to the second form.
void FixAnchors(engine::ui::RectTransform& rect, bool vertical);
// Content less than 10 longer than the viewport hides both arrows; at a normalised position of
// 0.9 or more only the end arrow shows; below, the first arrow and, above 0.1, the end arrow.
void RefreshArrows(engine::GameObject* first, engine::GameObject* end, float overflow, double position);
// Puts the marker into the cell at `offset` (nothing without either).
void MoveSelectFlag(engine::GameObject* flag, engine::GameObject* cell, engine::Vector2 offset);
// The entry index (from 0) a cell's name gives, or -1 (logged) when it is no index below `count`.
int EntryIndexOfName(const std::string& name, int count);
// True for an index from 1 within 1..count; logged otherwise.
bool CheckEntryIndex(int indexFromOne, int count);
// Sizes the content for a list of `length` along the axis (at least the viewport's length) and
// keeps the other side; `toStart` puts the scroll back to the start. Writes both into `width` and
// `height` (the axis one before the viewport's minimum).
void SizeContent(engine::ui::RectTransform& content, bool vertical, float length, engine::Vector2 viewport, bool toStart,
                 float& width, float& height);
// Replaces the scroll area's listeners with `changed`, plus `arrows` when given (run once now).
void ListenToScroll(engine::ui::ScrollRect& area, const void* owner, std::function<void(engine::Vector2)> changed,
                    std::function<void()> arrows);
// Init of a cell list: both callbacks are replaced (a list inited without a click callback has
// none), and the list's set-up runs on the first call only.
template <typename Callback>
void InitCallbacks(Callback& fillSlot, Callback& clickSlot, Callback fill, Callback click, bool& isSetUp,
                   const std::function<void()>& setUp) {
    fillSlot = std::move(fill);
    clickSlot = std::move(click);
    if (isSetUp) return;
    setUp();
    isSetUp = true;
}
// The scroll rectangle on `list` (into `area`) and its content; null, logged with the list's
// name, when either is missing: the list then stays empty.
engine::ui::RectTransform* ScrollContent(engine::Component& list, engine::ui::ScrollRect*& area);

// The pointer click of a list cell (the cell's click relay calls back into its list).
class CellClickTarget : public engine::Component, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(CellClickTarget)
public:
    std::function<void()> onClick;
    void OnPointerClick(engine::ui::PointerEventData&) override {
        if (onClick) onClick();
    }
};
}  // namespace lists

class PagedScrollList : public engine::Component,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(PagedScrollList)
public:
    using CellCallback = std::function<void(engine::GameObject*, int)>;
    using ButtonCallback = std::function<void(int, bool, engine::GameObject*)>;

    struct CellInfo {
        engine::Vector3 pos{0.0f};
        engine::Ref<engine::GameObject> obj;
    };
    // One per cell taken from the pool: reports the cell's clicks to the list.
    struct CellClickRelay {
        PagedScrollList* list = nullptr;
        engine::Ref<engine::GameObject> cell;
        void OnCellClicked() const;
    };

    static void DeclareFields(engine::FieldList<PagedScrollList>& f);

    engine::Ref<engine::GameObject> m_PointingFirstArrow;
    engine::Ref<engine::GameObject> m_PointingEndArrow;
    engine::Ref<engine::GameObject> m_SelectFlag;
    bool needAutoSetSelectFlag = false;
    engine::Vector2 selectFlagOffset{0.0f};
    ListDirection m_Direction = ListDirection::Horizontal;
    int m_Row = 1;
    float m_Spacing = 0.0f;
    engine::Ref<engine::GameObject> m_CellTemplate;
    engine::Vector2 m_CellSizeRate{0.0f};
    bool m_IsInited = false;
    bool m_RebuildAll = false;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    virtual void ShowList(const std::string& text);
    virtual void UpdateList();
    virtual void Init(CellCallback fill);
    virtual void Init(CellCallback fill, CellCallback click);
    virtual void ReturnCell(engine::GameObject* cell);
    virtual void OnClickExpand(int index);
    virtual void Init(CellCallback fill, CellCallback click, ButtonCallback button);
    virtual void ShowList(int count);
    virtual void SetToPageIndex(int index);
    virtual void OnScrollChanged(engine::Vector2 position);
    virtual engine::GameObject* TakeCell();
    virtual void OnClickCell(engine::GameObject* cell);

    void UpdateCell(int index);
    void SetSelectFlag(engine::GameObject* cell);
    void SetSelectFlag(int index);
    void UpdateSize();
    void DisposeAll();

    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }
    int ShownCount() const { return m_ShownCount; }
    int FirstVisible() const { return m_FirstVisible; }
    int LastVisible() const { return m_LastVisible; }
    float CellWidth() const { return m_CellWidth; }
    float CellHeight() const { return m_CellHeight; }
    int PoolSize() const { return static_cast<int>(m_CellPool.size()); }
    engine::ui::ScrollRect* ScrollArea() const { return m_ScrollRect.Get(); }
    engine::ui::RectTransform* ContentRect() const { return m_ContentRect.Get(); }

    void OnDestroy() override;

protected:
    bool IsVertical() const { return m_Direction == ListDirection::Vertical; }
    virtual engine::Vector3 CellPosition(int index) const;
    // Length added to the content along the axis for `count` entries (none here).
    virtual float ContentExtra(int /*count*/) const { return 0.0f; }
    // Along the scroll axis: y for vertical lists, x for horizontal ones.
    bool IsOutOfView(float coordinate) const { return ViewWindow().Out(coordinate); }
    // The content offset and the viewport's bounds of one moment, read once for many cells.
    struct Window {
        float offset = 0.0f, low = 0.0f, high = 0.0f;
        bool Out(float coordinate) const {
            const float p = offset + coordinate;
            return p > high || p < low;
        }
    };
    Window ViewWindow() const;
    void RefreshVisibleCells();
    void RefreshArrows();
    // Places a cell at the record's position, names it by the index and fills it.
    void PlaceAndFill(engine::GameObject* cell, const CellInfo& info, int index);
    // Calls `callback` with the cell and its name + 1; false (logged) when the name is no index.
    bool InvokeCellCallback(const CellCallback& callback, engine::GameObject* cell);
    // The entry index (from 0) of a name, or -1 (logged) when it is none of this list's.
    int IndexOfName(const std::string& name) const;
    bool CheckIndex(int indexFromOne) const;
    float ViewportHeightNow() const;
    float ViewportWidthNow() const;

    CellCallback m_FillCallback;
    CellCallback m_ClickCallback;
    ButtonCallback m_ButtonClickCallback;
    engine::Ref<engine::ui::RectTransform> m_Viewport;
    float m_ViewportWidth = 0.0f, m_ViewportHeight = 0.0f;
    float m_ContentWidth = 0.0f, m_ContentHeight = 0.0f;
    float m_CellWidth = 0.0f, m_CellHeight = 0.0f;
    engine::Ref<engine::GameObject> m_Content;
    engine::Ref<engine::ui::RectTransform> m_ContentRect;
    bool m_IsSetUp = false;
    std::vector<CellInfo> m_CellInfos;
    bool m_HasCellInfos = false;
    engine::Ref<engine::ui::ScrollRect> m_ScrollRect;
    int m_ShownCount = -1;
    int m_FirstVisible = -1, m_LastVisible = -1;
    std::vector<engine::Ref<engine::GameObject>> m_CellPool;  // a stack: last in, first out

private:
    void SetUp();
    void OnScrollValueChanged(engine::Vector2 position) { OnScrollChanged(position); }
};

}  // namespace ui
