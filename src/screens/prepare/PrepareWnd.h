#pragma once
// src/screens/prepare/PrepareWnd.h — the preparation window over the built level: shows the song
// and its best score and starts play on a touch of the play area.
//
// Its tasks run on the interface root, so they go on after the window object is gone: they reach
// the window through the singleton and its object through weak handles, and do nothing once
// either is gone. A start is taken once: a second tap, either pop-up's start or a start during
// the close does nothing. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/prepare/PreparePropertyPanel.h"
#include "src/screens/prepare/PrepareWndMono.h"
#include "src/ui/WindowBase.h"
#include "src/ui/lists/LoopSpinnerView.h"

namespace screens {

inline constexpr std::string_view kPrefabPrepareWnd = "Prefabs/UI/PrepareWnd";

class PrepareWnd : public ui::WindowBase<PrepareWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabPrepareWnd;

    engine::Ref<PrepareWndMono> m_prepareWndMono;
    engine::Ref<ui::LoopSpinnerView> skinSpinner;
    engine::Ref<engine::GameObject> tapToPlayArea;
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> settingBtn;
    engine::Ref<PrepareToggleParent> toggleParent;
    engine::Ref<engine::ui::Text> songNameTxt;
    engine::Ref<engine::GameObject> closeListArea;
    bool startRequested = false;
    // The skin tab the goods button reopens: 1 cloth, 2 skate, 3 sword, 4 actor.
    int lastSkinTab = 3;
    engine::Ref<PreparePropertyPanel> propertyPanel;
    engine::Ref<engine::Animator> bannerAnimator;
    bool IsShowList = false;

    // Closes the window through its closing task; the window object goes at the task's end.
    void Close() override;
    // Starts the level once: later calls do nothing.
    void StartGame();
    // Leaves the preparation: the level scene goes and the song list comes back.
    void Back();
    // A new actor model arrived while the window shows: the skate and sword in use go on it.
    void ChangeSkinInCache();
    void OnTapToPlay();
    // A tapped spinner item is centred.
    void OnSelectItem(IPrepareBtnItem& item);

    // ---- The skin list (skin variant only) ----
    // Opens the tabs on the last tab, tilts the camera away from the rings.
    void OpenSkinList();
    void OnClickActorTab();
    void OnClickClothTab();
    void OnClickSwordTab();
    void OnClickSkateTab();
    // Closes the list and puts the skins in use back on the rider.
    void OnClickCloseBtn();
    // Hides the list and tilts the camera back; the previewed skins stay.
    void CloseSkinList();

    // Whether the closing task has begun.
    bool Closing() const { return closing_; }

    // The difficulty buttons.
    void SetNormalNoteDataList();
    void SetExpertNoteDataList();

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void BindView();
    void BindSkinList();
    void AddListeners();
    void RemoveListeners();
    void OpeningChecks();
    void ResetPreviewActor();
    void FillSkinList(std::vector<std::shared_ptr<data::TableRecord>> records, data::SkinType kind);
    void MarkTabs(PrepareToggle* on);
    // Fills the list with a tab's records and marks the tab (1 cloth, 2 skate, 3 sword, 4 actor).
    void ShowTab(std::vector<std::shared_ptr<data::TableRecord>> records, data::SkinType kind, int tabCode,
                 PrepareToggle* toggle);
    void ShowSelectedActor();
    void CloseWindowObject();

    static engine::Task CloseAndStartRoutine(engine::Ref<engine::GameObject> window, bool start);
    static engine::Task ShowBannerNotFirstRoutine();
    static engine::Task HideBannerRoutine();
    static engine::Task ResetSkinModelsRoutine(bool useDefault);
    static engine::Task ShowSkinModelsRoutine();
    static engine::Task SelectSkinRoutine(engine::Ref<engine::GameObject> window,
                                          std::vector<std::shared_ptr<ui::PrepareSkinModel>> models);
    static engine::Task WeaponHintRoutine(engine::Ref<engine::GameObject> window);

    bool closing_ = false;
    bool listening_ = false;
    core::MessageHandler used_, upgraded_, unlocked_;
};

}  // namespace screens
