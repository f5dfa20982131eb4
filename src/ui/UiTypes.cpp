#include "src/GameTypes.h"

#include "src/ui/FlyEffectManager.h"
#include "src/ui/SceneColorChanger.h"
#include "src/ui/TextProQuad.h"
#include "src/ui/UVMoverOnce.h"
#include "src/ui/VisualHelpers.h"
#include "src/ui/ListDemos.h"
#include "src/ui/lists/PullRefreshList.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"
#include "src/ui/lists/ScrollViewLevelPrefabs.h"
#include "src/ui/lists/GridViewPrefab.h"
#include "src/ui/lists/LoopSpinnerView.h"
#include "src/ui/lists/PagedScrollList.h"
#include "src/ui/lists/FlipPageScrollList.h"
#include "src/ui/lists/CellTipsScrollList.h"
#include "src/ui/lists/ScrollListBase.h"
#include "src/ui/lists/ExpandableHeaderScrollList.h"
#include "src/ui/lists/GroupedScrollList.h"
#include "src/ui/lists/CenteredPageList.h"
#include "src/ui/lists/ScrollViewMultipleChallengePrefabs.h"
#include "src/ui/UIGradient.h"
#include "src/ui/UIRoot.h"

namespace ui {

void RegisterComponentTypes() {
    game::RegisterTypes<FlyEffectManager, UIGradient, UIRoot, SceneColorChanger, TextPro, TextProQuad, UVMoverOnce,
                        ScrollViewMultiplePrefabs, PullRefreshList>();
    game::RegisterTypes<ScrollViewLevelPrefabs, ScrollViewMultipleChallengePrefabs, GridViewPrefab, LoopSpinnerView,
                        EmptyForRaycast, PagedScrollList, lists::CellClickTarget, FlipPageScrollList,
                        CellTipsScrollList, ScrollListBase, ExpandableHeaderScrollList, GroupedScrollList,
                        GroupedScrollListB, CenteredPageList>();
    game::RegisterTypes<UVMover, ParticleSystemDepth, ParticleSystemDepthAuto, Switcher, ContentSizeFilterEx, Kelo, KeloEffect,
                        CircularListDemo, VerticalListDemo>();
}

}  // namespace ui
