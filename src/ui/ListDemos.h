#pragma once
// src/ui/ListDemos.h — the two demonstration starters of the recycling lists: the expandable,
// cell tips and flip-page lists with numbered cells, and the scroll list base and grouped list
// with three cell templates. Each fills its lists when started. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "src/ui/lists/CellTipsScrollList.h"
#include "src/ui/lists/ExpandableHeaderScrollList.h"
#include "src/ui/lists/FlipPageScrollList.h"
#include "src/ui/lists/GroupedScrollList.h"
#include "src/ui/lists/ScrollListBase.h"

namespace ui {

class CircularListDemo : public engine::Component {
    ENGINE_COMPONENT(CircularListDemo)
public:
    engine::Ref<ExpandableHeaderScrollList> expandScroll;
    engine::Ref<CellTipsScrollList> expandTipsScroll;
    engine::Ref<engine::GameObject> expandTips;
    engine::Ref<FlipPageScrollList> flipPageScroll;
    engine::Ref<engine::ui::Button> btn;
    static void DeclareFields(engine::FieldList<CircularListDemo>& f);
    void Start() override;
};

class VerticalListDemo : public engine::Component {
    ENGINE_COMPONENT(VerticalListDemo)
public:
    engine::Ref<ScrollListBase> VerticalScroll_1;
    engine::Ref<GroupedScrollListB> VerticalScroll_2;
    engine::Ref<engine::ui::Button> btn;
    static void DeclareFields(engine::FieldList<VerticalListDemo>& f);
    void Start() override;
};

}  // namespace ui
