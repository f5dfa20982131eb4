/*
 * Hands the interface's component classes to game::RegisterTypes in one place. The includes make
 * the class names known to those template calls, and one header can bring in several classes, as
 * UnlockWidgets.h does for UnlockTimingPanel and UnlockSkinItem. The list is kept by hand and the
 * compiler checks the names in it, so a removed or renamed class stops the build here, while a new
 * class left out goes unnoticed by this code.
 */
#include "src/GameTypes.h"

#include "src/ui/FlyEffectManager.h"
#include "src/ui/SceneColorChanger.h"
#include "src/ui/LinkImageText.h"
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
#include "src/ui/EventTriggerListener.h"
#include "src/ui/StaticBluredScreen.h"
#include "src/ui/UIDragByVesper.h"
#include "src/ui/SmallWidgets.h"
#include "src/ui/DragAreaHandle.h"
#include "src/ui/ButtonItem.h"
#include "src/ui/BackgroundExtWndMono.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/SmallElements.h"
#include "src/ui/UnlockWidgets.h"
#include "src/ui/WheelDrive.h"
#include "src/ui/WidgetHelpers.h"
#include "src/ui/MusicWaverSongItem2.h"

namespace ui {

// The template arguments are the only input: to add a component, name it in one of the calls below
// and include its header above. No call passes a result to the next, so the grouping carries no
// data between them.
void RegisterComponentTypes() {
    game::RegisterTypes<FlyEffectManager, UIGradient, UIRoot, SceneColorChanger, TextPro, TextProQuad, LinkImageText, UVMoverOnce,
                        ScrollViewMultiplePrefabs, PullRefreshList>();
    game::RegisterTypes<EventTriggerListener, StaticBluredScreen, UIDragByVesper, SongDataItem, ChestItem,
                        ClickAnimBtn, ComToggle, ComMarquee, DragAreaHandle, ImageFilledGradation,
                        GraphicMeshRefresher, ButtonItem>();
    game::RegisterTypes<PointerDownNotifier, UIResourceBarMono, TrackMover, PopTxt,
                        GradientMeshEffect, UIGradient2, CountdownText, NewUserGuide, NextBtn,
                        UnlockTimingPanel, UnlockSkinItem, SceneColorOneMgr, SceneColorTwoMgr, WheelDrive,
                        BackgroundExtWndMono>();
    // CellClickTarget lives in the nested namespace lists and needs the qualifier; the other names
    // in this call are found from ui without one.
    game::RegisterTypes<ScrollViewLevelPrefabs, ScrollViewMultipleChallengePrefabs, GridViewPrefab, LoopSpinnerView,
                        EmptyForRaycast, PagedScrollList, lists::CellClickTarget, FlipPageScrollList,
                        CellTipsScrollList, ScrollListBase, ExpandableHeaderScrollList, GroupedScrollList,
                        GroupedScrollListB, CenteredPageList>();
    game::RegisterTypes<UVMover, ParticleSystemDepth, ParticleSystemDepthAuto, Switcher, ContentSizeFilterEx, Kelo, KeloEffect,
                        CircularListDemo, VerticalListDemo>();
    game::RegisterTypes<LineGetSize, LinePointsSizer, SizeSetter, DelayEnableAnim, AnimatorDelayer, AnimatorSpace,
                        RotateObj, Rotator, SongCoverRotate, FeverEffectShow, SetFeverEnd, ShowFPS,
                        MaterialCameraOffset, SongImporter>();
    game::RegisterTypes<MusicWaverSongItem2>();
}

}  // namespace ui
