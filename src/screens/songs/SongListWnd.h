#pragma once
// src/screens/songs/SongListWnd.h — the song list window: the main window of the home screen.
//
// The logic half (SongListWnd) binds the view (SongListWndMono on the template's root) when its
// object is made: eight tab toggles over one recycling song list, the settings and search
// controls, the top panel with the character area. Each tab that turns on fills the list from
// its source a frame later, on the interface root; the current tab is GameState's
// lastSonglistTabIndex, selected again by every new window object and by the refresh message.
//
// Daily free song: one locked song a day is offered free. GetDailyFreeSongData chooses it (first
// call on a new calendar day, kept in the saved settings), SetSongListData puts it third in a
// list (a shorter list: last). Neither touches the window's objects, so both also work on the
// singleton of a window that is not open.
//
// Tasks run on the interface root and reach the window through weak handles, so a fill started
// by a window that has closed since does nothing. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/SongData.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/screens/songs/SongWindowBase.h"
#include "src/ui/HallCamera.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace diy {
class BasicController;
}

namespace screens {

// The filtered lists of the tabs: EASY, NORMAL and HARD by the songs' Hard column, UNLOCK and HOT.
using SongFilter = data::SongDifficulty;

// The view half, on the window template's root: the character panels, each made from a template
// of its own (named in the template) under the window object, and the hall: the stage under the
// character and the picture over the window that the hall camera (ui::HallCamera) draws the
// character into.
class SongListWndMono : public engine::Component {
    ENGINE_COMPONENT(SongListWndMono)
public:
    std::string humanUnlockPanelPrefab;
    std::string humanTabPanelPrefab;
    engine::Ref<engine::GameObject> m_stageInHallSceneGo;     // the stage under the character
    engine::Ref<engine::ui::RawImage> m_RenderTextureRts;     // the picture of the hall
    engine::Ref<engine::GameObject> m_bgGo;                   // hidden when the view starts
    engine::Ref<engine::GameObject> m_topGo;                  // new parent of the background root
    engine::Ref<engine::GameObject> m_bgRootGo;               // the background root
    engine::Ref<engine::GameObject> m_hallSceneGo;            // shown when the view starts
    engine::Ref<engine::GameObject> m_4GPanelGo;              // shown when the view starts
    engine::Ref<engine::ui::RectTransform> m_xmasLightRts;    // the Christmas strip for phones
    engine::Ref<engine::ui::RectTransform> m_xmasLightMaxRts; // the Christmas strip for tablets

    static void DeclareFields(engine::FieldList<SongListWndMono>& f) {
        f.Add("humanUnlockPanelPrefab", &SongListWndMono::humanUnlockPanelPrefab);
        f.Add("humanTabPanelPrefab", &SongListWndMono::humanTabPanelPrefab);
        f.Add("m_stageInHallSceneGo", &SongListWndMono::m_stageInHallSceneGo);
        f.Add("m_RenderTextureRts", &SongListWndMono::m_RenderTextureRts);
        f.Add("m_bgGo", &SongListWndMono::m_bgGo);
        f.Add("m_topGo", &SongListWndMono::m_topGo);
        f.Add("m_bgRootGo", &SongListWndMono::m_bgRootGo);
        f.Add("m_hallSceneGo", &SongListWndMono::m_hallSceneGo);
        f.Add("m_4GPanelGo", &SongListWndMono::m_4GPanelGo);
        f.Add("m_xmasLightRts", &SongListWndMono::m_xmasLightRts);
        f.Add("m_xmasLightMaxRts", &SongListWndMono::m_xmasLightMaxRts);
    }

    // The hall picture's corner offsets for a picture of that width and height: it reaches
    // 420 + o beyond each side of its anchors, o = k x (height / width - 1.78), k = -200 on a
    // tablet and 450 on a phone.
    struct PictureOffsets {
        engine::Vector2 offsetMin;
        engine::Vector2 offsetMax;
    };
    static PictureOffsets StagePictureOffsets(float width, float height, bool pad);
    // A strip's size scaled so that its rect becomes `targetWidth` wide, keeping its aspect.
    static engine::Vector2 FitStripSize(engine::Vector2 sizeDelta, float rectWidth, float targetWidth);

    HumanUnlockPanel* UnlockPanel() const { return unlockPanel_.Get(); }
    HumanTabPanel* TabPanel() const { return tabPanel_.Get(); }
    // Makes the two panels from their templates (once per view).
    void MakePanels();
    // Shows or hides the stage under the character.
    void ShowPlayerBase(bool show);
    // The point of the interface where the character stands (the window's character anchor).
    void SetHallAnchor(engine::ui::RectTransform* anchor) { hallAnchor_ = anchor; }
    // The camera that draws the hall into the picture (made with the view), or null.
    engine::Camera* HallCamera() const { return hall_.Camera(); }

    // Widens the Christmas strip of this kind of screen (the screen's width in pixels on a
    // tablet, 1080 on a phone) and hides the other one.
    void FitXmasLights();
    // Shows the hall, widens its picture by its aspect and moves the background root under the
    // top object when both are set.
    void LayoutStage();

    // FitXmasLights, then LayoutStage, then the hall camera.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<HumanUnlockPanel> unlockPanel_;
    engine::Ref<HumanTabPanel> tabPanel_;
    engine::Ref<engine::ui::RectTransform> hallAnchor_;
    ui::HallCamera hall_;
};

class SongListWnd : public SongWindowBase<SongListWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabSongListWnd;
    static constexpr int kTabCount = 8;
    // Tab indexes.
    enum Tab : int { All = 0, Easy = 1, Normal = 2, Hard = 3, Cat = 4, OwnSongs = 5, Unlocked = 6, Hot = 7 };
    static constexpr float kLabelAlphaOff = 0.3f;
    static constexpr float kCatLabelAlphaOff = 0.5f;
    static constexpr float kPadTopHeight = 750.0f;
    // The character on its stage: lifted above the anchor, its size in world units, and the wait
    // of the first placing of a run.
    static constexpr float kCharacterLift = 1.65f;
    static constexpr float kCharacterScale = 1.2f;
    static constexpr float kFirstPlaceDelay = 0.5f;

    // Shows the song list view and switches the two header objects and the search control on.
    void ShowSongDatas();
    // Puts the character on its stage beside the list (ViewPlayerRoutine on the interface root).
    void ViewPlayer();
    // The character on its stage: the skate and sword in use loaded again, the cloth put back,
    // then the character shown at the anchor (1.65 above it) under the character area, at 1.2
    // world units whatever the sub-window layer's scale. The first run of the game waits 0.5 s
    // before placing it. Without a loaded character, or once the window has gone, it ends there.
    static engine::Task ViewPlayerRoutine(engine::Ref<engine::ui::RectTransform> anchor,
                                          engine::Ref<engine::ui::RectTransform> area);
    // One frame later, the character's run command.
    static engine::Task PlayerRunRoutine();
    // The list pushed over the top panel (false) or pulled down again (true): the character area
    // and the stage are hidden or shown, the resource bar's background follows.
    void OnListDragChangePos(bool active);
    engine::ui::RectTransform* CharacterArea() const { return m_characterArea.Get(); }
    engine::ui::RectTransform* CharacterAnchor() const { return m_characterAnchor.Get(); }
    // Starts the own-song import of the audio file at `filePath` on the interface root and
    // returns at once. A newer start supersedes an older one, which then saves and enters nothing.
    void StartDIY(const std::string& filePath);
    // Reads the own songs again (after an import) and shows them when their tab is current.
    void RefreshOwnSongs();
    // The import: the file's clip goes to the analysis on the window's template; once its note
    // table is written the song is recorded and entered. Every start ends in a result event
    // (1 entered, 0 failed); a failure is told by a toast with the loading window closed.
    static engine::Task StartDiyRoutine(std::string path);

    // The window base's fade-out, then the character unlock panel is hidden.
    void FadeClose(bool needClose, std::function<void()> fadeOverFunc) override;
    // Leaving the menus for a scene: with the list open it fades out (kept, not closed) with the
    // resource bar and the main menu, and then runs `then`; otherwise `then` runs at once.
    static void LeaveMenus(std::function<void()> then);
    void Close() override;
    void Hide() override;
    // The window-open event with the first-play parameter only.
    void EventSubmit(engine::Properties* data = nullptr) override;

    // ---- Daily free song ----
    // Today's daily free song, or null when no song is locked.
    std::shared_ptr<data::SongData> GetDailyFreeSongData();
    // Candidates not yet pushed first, then the larger daily_free, then the smaller SortId.
    static int CompareDailyCandidates(const data::SongData& a, const data::SongData& b);
    // `songs` in a new order with today's locked daily song third (last in a shorter list),
    // marked, and renumbered from 1.
    std::vector<std::shared_ptr<data::SongData>> SetSongListData(std::vector<std::shared_ptr<data::SongData>> songs);

    // ---- Tabs ----
    void OnAllTab(bool on);
    void OnEasyTab(bool on);
    void OnNormalTab(bool on);
    void OnHardTab(bool on);
    void OnCatTab(bool on);
    void OnOwnSongsTab(bool on);
    void OnUnlockedTab(bool on);
    void OnHotTab(bool on);
    // Selects the current tab again (silently for tab 0 while it is on); no tab for an index
    // outside 0..7.
    void SelectSavedTab();
    void OnSettingsClick();
    void OnSearchClick();

    // The view's controls, for the window's callers and tests.
    engine::ui::Toggle* TabToggle(int tab) const { return InRange(tab) ? m_tabToggles[tab].Get() : nullptr; }
    engine::ui::Text* TabLabel(int tab) const { return InRange(tab) ? m_tabLabels[tab].Get() : nullptr; }
    engine::GameObject* TabMark(int tab) const { return InRange(tab) ? m_marks[tab].Get() : nullptr; }
    engine::ui::Image* TabArt(int tab, bool halloween) const {
        if (!InRange(tab)) return nullptr;
        return halloween ? m_artHalloween[tab].Get() : m_artNormal[tab].Get();
    }
    engine::ui::Image* CatIcon() const { return m_catIcon.Get(); }
    ui::ScrollViewMultiplePrefabs* SongList() const { return m_songList.Get(); }
    const std::vector<std::shared_ptr<data::SongData>>& OwnSongList() const { return m_ownSongs; }
    SongListWndMono* View() const { return m_view.Get(); }

    // The top panel over the list (its height follows the screen's shape).
    engine::Ref<engine::ui::RectTransform> TopRts;

    // The chosen song's preview: 0.3 s after it is asked for, the banner goes and, when a song is
    // chosen (GameState::PlaySong), its preview range starts looping once its audio is there.
    // Runs on the interface root, so it ends also when the window is hidden or closed meanwhile.
    static constexpr float kPreviewDelay = 0.3f;
    static engine::Task PreviewMusicRoutine();

protected:
    void OnCreate() override;
    void OnActive() override;
    void OnShow() override;
    void OnDeactive() override;

private:
    static bool InRange(int tab) { return tab >= 0 && tab < kTabCount; }
    static void StartPreview();
    void BindView();
    void AddListeners();
    void RemoveListeners();
    void OnRefreshMessage(core::Message& message);
    void ApplyTabArt();
    void RefreshTabMark(bool hideAll);
    void ShowTabNativeAd();
    // What every tab handler does when its toggle turns on (fill, index, label, sound, mark).
    void SelectTab(int tab, bool on);
    void ShowFilteredSongs(SongFilter filter);
    void ShowAllSongs();
    void ShowCatSongs();
    void ShowOwnSongs();
    // The daily free step of the all-songs and filtered lists.
    std::vector<std::shared_ptr<data::SongData>> DailyFreeStep(std::vector<std::shared_ptr<data::SongData>> songs);
    void FillNormalCards(const std::vector<std::shared_ptr<data::SongData>>& songs);
    void FillList(std::vector<std::shared_ptr<ui::SongListItemModel>> models);
    static engine::Task FillListRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list,
                                        std::vector<std::shared_ptr<ui::SongListItemModel>> models);
    void SetTabLabelAlpha(int tab, float alpha);
    void PlaceTopPanel();

    engine::Ref<ui::ScrollViewMultiplePrefabs> m_songList;
    engine::Ref<engine::GameObject> m_headerTop;
    engine::Ref<engine::GameObject> m_headerTabs;
    engine::Ref<engine::GameObject> m_search;
    engine::Ref<engine::ui::Toggle> m_tabToggles[kTabCount];
    engine::Ref<engine::ui::Text> m_tabLabels[kTabCount];
    engine::Ref<engine::ui::Image> m_catIcon;
    engine::Ref<engine::ui::Image> m_artNormal[kTabCount];
    engine::Ref<engine::ui::Image> m_artHalloween[kTabCount];
    engine::Ref<engine::GameObject> m_marks[kTabCount];
    engine::Ref<engine::ui::Button> m_settingsBtn;
    engine::Ref<diy::BasicController> m_analysisDriver;
    engine::Ref<engine::ui::RectTransform> m_characterAnchor;
    engine::Ref<engine::ui::RectTransform> m_characterArea;
    engine::Ref<SongListWndMono> m_view;
    std::vector<std::shared_ptr<data::SongData>> m_ownSongs;
    bool m_restoringTab = false;
    bool m_allTabSound = true;
    float m_barAlphaShown = 0.2f;
    float m_barAlphaHidden = 0.5f;
    core::MessageHandler refresh_;
};

}  // namespace screens
