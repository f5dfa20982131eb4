#pragma once
// src/ui/lists/CenteredPageList.h — a horizontal carousel on the paged list: once a released drag
// has slowed down, the content glides until the entry nearest the viewport's middle sits exactly
// there; that entry is enlarged and reported. Entries wrap around at both ends, so the carousel
// can be dragged endlessly either way. Main thread only.

#include <functional>
#include <vector>

#include "src/ui/lists/PagedScrollList.h"

namespace ui {

class CenteredPageList : public PagedScrollList {
    ENGINE_COMPONENT(CenteredPageList)
public:
    static void DeclareFields(engine::FieldList<CenteredPageList>& f);

    int targetIndex = 0;
    float m_SlideSpeed = 15.0f;
    float minSpeed = 50.0f;

    using PagedScrollList::ShowList;
    void ShowList(int count) override;
    void SetIndex(int index);
    void SetAutoCenteredFunc(CellCallback callback) { m_AutoCenteredCallback = std::move(callback); }
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void Update() override;

    const std::vector<float>& PageTargets() const { return m_PageTargets; }
    bool HasArrived() const { return m_HasArrived; }
    bool HasNotified() const { return m_HasNotified; }

private:
    void BuildPageTargets(int count);
    void WrapAround();
    void SetCellEmphasis(const CellInfo& info, bool restore);
    void RestoreTarget();

    bool m_IsDragging = false;
    bool m_NeedsTargetSearch = false;
    std::vector<float> m_PageTargets;
    bool m_HasNotified = false;
    CellCallback m_AutoCenteredCallback;
    int m_LeftmostVisible = -1, m_RightmostVisible = -1;
    bool m_HasArrived = false;
};

}  // namespace ui
