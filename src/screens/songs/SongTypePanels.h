#pragma once
// src/screens/songs/SongTypePanels.h — the parts of the song categories window: the category
// container with its four panels (favourites, unlocked songs, nine genres, four modes), the
// quick button that starts a song at once, and the second panel that lists a category's songs.
//
// The favourites and unlocked panels take their lists once, when they start, and show at most
// ten quick buttons, copies of the quick-button template named in their field; every category
// control opens the second panel through SongTypeWnd::OpenCategory. Lists are filled a frame
// later by tasks on the interface root that reach the list through weak handles. Main thread only.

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
#include "src/data/SongData.h"
#include "src/screens/songs/SongSearch.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace screens {

class SongTypeScrollView : public engine::Component {
    ENGINE_COMPONENT(SongTypeScrollView)
public:
    void Init() {}
    void SetActive(bool active) { GetGameObject().SetActive(active); }
};

class SongTypeSecondPanel : public engine::Component {
    ENGINE_COMPONENT(SongTypeSecondPanel)
public:
    engine::Ref<ui::ScrollViewMultiplePrefabs> m_scroll;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::Text> m_titleTxt;
    static void DeclareFields(engine::FieldList<SongTypeSecondPanel>& f);

    void Start() override;
    // One card per song, in order; the list takes them a frame later.
    void ShowSongs();
    void SetSongDatas(SongVec songs);
    const SongVec& SongDatas() const { return songs_; }
    void SetTitleTxt(const std::string& text);
    // Hiding drops the songs (the list keeps its cards until the next ShowSongs).
    void SetActive(bool active);
    void OnClickBack();

private:
    SongVec songs_;
};

// The quick button: a song's name, author and cover; a click starts its level.
class SearchUnlockItemBtn : public engine::Component {
    ENGINE_COMPONENT(SearchUnlockItemBtn)
public:
    engine::Ref<engine::ui::Text> m_nameTxt;
    engine::Ref<engine::ui::Text> m_authTxt;
    engine::Ref<engine::ui::Image> m_SongImg;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::RectTransform> m_rts;
    static void DeclareFields(engine::FieldList<SearchUnlockItemBtn>& f);

    void Start() override;
    void SetSongData(SongPtr song);
    const SongPtr& Song() const { return song_; }
    void Refresh();
    // Starts the song's level; nothing while a level entry is pending (a double tap starts one).
    void OnClick();
    void SetActive(bool active) { GetGameObject().SetActive(active); }
    engine::ui::RectTransform* Rts() const { return m_rts.Get(); }

private:
    SongPtr song_;
};

class FavoritesPanel : public engine::Component {
    ENGINE_COMPONENT(FavoritesPanel)
public:
    std::string m_searchUnlockItemBtn;  // the quick-button template
    engine::Ref<engine::ui::RectTransform> m_scrollViewContontRts;
    engine::Ref<engine::ui::Button> m_favBtn;
    engine::Ref<engine::ui::Text> m_titleTxt;
    static void DeclareFields(engine::FieldList<FavoritesPanel>& f);

    void Start() override;
    void Fill();
    void OnClickMore();
    const SongVec& Songs() const { return songs_; }

private:
    SongVec songs_;
};

class UnlockPanel : public engine::Component {
    ENGINE_COMPONENT(UnlockPanel)
public:
    std::string m_searchUnlockItemBtn;  // the quick-button template
    engine::Ref<engine::ui::RectTransform> m_scrollViewContontRts;
    engine::Ref<engine::ui::Button> m_unlockBtn;
    engine::Ref<engine::ui::Text> m_titleTxt;
    static void DeclareFields(engine::FieldList<UnlockPanel>& f);

    void Start() override;
    void Fill();
    void OnClickMore();
    const SongVec& Songs() const { return songs_; }

private:
    SongVec songs_;
};

class GenresPanel : public engine::Component {
    ENGINE_COMPONENT(GenresPanel)
public:
    static constexpr int kGenreCount = 9;
    engine::Ref<engine::ui::Button> m_DANCEBtn, m_DJBtn, m_EDMBtn, m_HIPHOPBtn, m_LATINBtn, m_POPBtn, m_PAndBBtn, m_ROCKBtn,
        m_WORLDMUSICBtn;
    static void DeclareFields(engine::FieldList<GenresPanel>& f);

    void Start() override;
    void ShowGenreSongs(SongVec songs, const std::string& title);
};

class ModePanel : public engine::Component {
    ENGINE_COMPONENT(ModePanel)
public:
    engine::Ref<engine::ui::Button> m_easyBtn, m_hardBtn, m_expertBtn, m_challengeBtn;
    static void DeclareFields(engine::FieldList<ModePanel>& f);

    void Start() override;
    // The songs of one Hard value (0 easy, 1 hard, 2 expert, 3 challenge), locked or not.
    void ShowModeSongs(int hard, const std::string& title);
};

}  // namespace screens
