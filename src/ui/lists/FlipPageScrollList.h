#pragma once
// src/ui/lists/FlipPageScrollList.h — a paged list that turns pages: on release it picks a page
// stop (the nearest, or one page on or back from the current one) and glides there, with an
// optional row of navigation icons marking the current page. Main thread only.

#include <memory>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/ui/Image.h"
#include "src/ui/lists/PagedScrollList.h"

namespace ui {

class FlipPageScrollList : public PagedScrollList {
    ENGINE_COMPONENT(FlipPageScrollList)
public:
    static void DeclareFields(engine::FieldList<FlipPageScrollList>& f);

    int m_OnePageCount = 1;
    float m_SlideSpeed = 5.0f;
    bool m_IsMaxRange = false;
    bool m_IsOpenNavIcon = false;
    float m_IconSize = 20.0f;
    float m_IconSpacing = 5.0f;
    std::shared_ptr<engine::Sprite> m_SelectIcon;
    std::shared_ptr<engine::Sprite> m_NormalIcon;
    engine::Ref<engine::Transform> m_ObjNavigation;

    void ShowList(int count) override;
    void SetToPageIndex(int index) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void Update() override;

    int PageIndex() const { return m_PageIndex; }
    float TargetPosition() const { return m_TargetPosition; }
    const std::vector<float>& PageStops() const { return m_PageStops; }
    const std::vector<engine::Ref<engine::ui::Image>>& NavIcons() const { return m_NavIcons; }

private:
    void BuildPages(int count);
    void MarkIcons();
    float AxisPosition() const;

    int m_LastStopIndex = 0;
    int m_PageIndex = 0;
    bool m_IsDragging = false;
    float m_TargetPosition = 0.0f;
    std::vector<float> m_PageStops;
    std::vector<engine::Ref<engine::ui::Image>> m_NavIcons;
};

}  // namespace ui
