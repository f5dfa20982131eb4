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
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace diy {
class BasicController;
}

namespace screens {

// The filtered lists of the tabs: EASY, NORMAL and HARD by the songs' Hard column, UNLOCK and HOT.
using SongFilter = data::SongDifficulty;

// The view half, on the window template's root: the character panels, each made from a template
// of its own (named in the template) under the window object.
class SongListWndMono : public engine::Component {
    ENGINE_COMPONENT(SongListWndMono)
public:
    std::string humanUnlockPanelPrefab;
    std::string humanTabPanelPrefab;

    static void DeclareFields(engine::FieldList<SongListWndMono>& f) {
        f.Add("humanUnlockPanelPrefab", &SongListWndMono::humanUnlockPanelPrefab);
        f.Add("humanTabPanelPrefab", &SongListWndMono::humanTabPanelPrefab);
    }

    HumanUnlockPanel* UnlockPanel() const { return unlockPanel_.Get(); }
    HumanTabPanel* TabPanel() const { return tabPanel_.Get(); }
    // Makes the two panels from their templates (once per view).
    void MakePanels();

private:
    engine::Ref<HumanUnlockPanel> unlockPanel_;
    engine::Ref<HumanTabPanel> tabPanel_;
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

    // Shows the song list view and switches the two header objects and the search control on.
    void ShowSongDatas();
    // Shows the character's place beside the list (the character manager puts the character there).
    void ViewPlayer();
    // Starts the own-song import of the audio file at `filePath` on the interface root and
    // returns at once. A newer start supersedes an older one, which then saves and enters nothing.
    void StartDIY(const std::string& filePath);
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
