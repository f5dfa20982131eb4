/*
 * Turns song lists into clickable controls for the categories window. The favourites and unlocked
 * panels fetch a list in Start, keep it and build quick buttons from its front, while the genre
 * and mode panels fetch theirs at each click. A category click passes songs and title through
 * SongTypeWnd::OpenCategory to the second panel; a quick button enters the level itself through
 * SongItem. The second panel's back button finds the container again through the window singleton.
 */
#include "src/screens/songs/SongTypePanels.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "src/core/GameUtils.h"
#include "src/data/LanguageManager.h"
#include "src/data/SongConfigTable.h"
#include "src/data/SongManager.h"
#include "src/data/SpriteManager.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongStrings.h"
#include "src/screens/songs/SongTypeWnd.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SongTypeScrollView, engine::Component)
ENGINE_DEFINE_COMPONENT(SongTypeSecondPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(SearchUnlockItemBtn, engine::Component)
ENGINE_DEFINE_COMPONENT(FavoritesPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(UnlockPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(GenresPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(ModePanel, engine::Component)

namespace {

// Limits the buttons only: the title counts the whole list, and the panel keeps every song for the
// second panel.
constexpr int kMaxQuickButtons = 10;

// An unset button reference binds nothing and its panel carries on. Callers pass lambdas that hold
// a raw `this`, so the component must still exist whenever its button can fire.
void BindClick(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (engine::ui::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

// The counted title and at most ten quick buttons, copies of `prefab` under `content`.
void FillQuickButtons(const std::string& prefab, engine::ui::RectTransform* content, const engine::Ref<engine::ui::Text>& title,
                      const SongVec& songs, std::string_view titleKey) {
    // Set ahead of the early returns, so an empty list or an unavailable template still gets a
    // title. With the label "Favorites", no songs give "Favorites (0)" and 12 songs give
    // "Favorites (12)" above ten buttons.
    SetText(title, data::TextLookup::Name(titleKey) + std::string(str::kTypeCountOpen) + std::to_string(songs.size()) +
                       std::string(str::kTypeCountClose));
    if (content == nullptr || songs.empty()) return;
    const std::shared_ptr<engine::Template> button = ui::internal::WindowTemplate(prefab);
    if (!button) return;
    // The type is spelled out because size() and the int limit differ, and std::min needs one
    // type. The smaller value also keeps songs[i] in range: 12 songs give 10 buttons, 3 songs give
    // 3.
    const std::size_t count = std::min<std::size_t>(songs.size(), kMaxQuickButtons);
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* copy = button->Instantiate(content, false);
        SearchUnlockItemBtn* quick = copy != nullptr ? copy->GetComponent<SearchUnlockItemBtn>() : nullptr;
        // A failed copy, or one without the component, costs only that song its button; the loop
        // goes on to the next song.
        if (quick == nullptr) continue;
        quick->SetActive(true);
        quick->SetSongData(songs[i]);
    }
}

}  // namespace

// ---- SongTypeSecondPanel --------------------------------------------------------------------

void SongTypeSecondPanel::DeclareFields(engine::FieldList<SongTypeSecondPanel>& f) {
    f.Add("m_scroll", &SongTypeSecondPanel::m_scroll);
    f.Add("m_button", &SongTypeSecondPanel::m_button);
    f.Add("m_titleTxt", &SongTypeSecondPanel::m_titleTxt);
}

void SongTypeSecondPanel::Start() {
    BindClick(m_button, [this] { OnClickBack(); });
}

void SongTypeSecondPanel::ShowSongs() {
    // The models are built from the songs held at this moment, before the routine runs. It runs on
    // the interface root, not on this panel.
    SongSearcher::StartOnRoot(SongSearcher::ResetListRoutine(m_scroll, SongSearcher::Models(songs_)));
}

void SongTypeSecondPanel::SetSongDatas(SongVec songs) {
    songs_ = std::move(songs);
    ShowSongs();
}

void SongTypeSecondPanel::SetTitleTxt(const std::string& text) { SetText(m_titleTxt, text); }

// Showing leaves the stored songs alone, but after hiding they are gone, so reopening needs a new
// SetSongDatas call, as OpenCategory makes.
void SongTypeSecondPanel::SetActive(bool active) {
    GetGameObject().SetActive(active);
    if (!active) songs_.clear();
}

void SongTypeSecondPanel::OnClickBack() {
    // The panel holds no reference to the container and asks the window for it. Without an open
    // window it just hides itself.
    if (SongTypeWnd::Exist()) {
        if (SongTypeScrollView* container = SongTypeWnd::Instance().GetSongTypeScrollView()) container->SetActive(true);
    }
    SetActive(false);
}

// ---- SearchUnlockItemBtn --------------------------------------------------------------------

void SearchUnlockItemBtn::DeclareFields(engine::FieldList<SearchUnlockItemBtn>& f) {
    f.Add("m_nameTxt", &SearchUnlockItemBtn::m_nameTxt);
    f.Add("m_authTxt", &SearchUnlockItemBtn::m_authTxt);
    f.Add("m_SongImg", &SearchUnlockItemBtn::m_SongImg);
    f.Add("m_button", &SearchUnlockItemBtn::m_button);
    f.Add("m_rts", &SearchUnlockItemBtn::m_rts);
}

void SearchUnlockItemBtn::Start() {
    BindClick(m_button, [this] { OnClick(); });
}

void SearchUnlockItemBtn::SetSongData(SongPtr song) {
    song_ = std::move(song);
    Refresh();
}

void SearchUnlockItemBtn::Refresh() {
    // A null song leaves the labels and cover as they were; OnClick tests the same pointer and
    // then does nothing.
    if (!song_) return;
    SetText(m_nameTxt, song_->Name);
    SetText(m_authTxt, song_->Author);
    if (engine::ui::Image* cover = m_SongImg.Get()) data::SpriteManager::Instance()->SetCoverImage(song_->Cover, *cover);
}

void SearchUnlockItemBtn::OnClick() {
    if (!song_ || SongItem::EntryPending()) return;
    // A locked song starts too: the level start unlocks it on the way (the daily free song aside).
    SongItem::EnterPending(str::kUnlockKindNone, song_);
}

// ---- FavoritesPanel and UnlockPanel ---------------------------------------------------------

void FavoritesPanel::DeclareFields(engine::FieldList<FavoritesPanel>& f) {
    f.Add("m_searchUnlockItemBtn", &FavoritesPanel::m_searchUnlockItemBtn);
    f.Add("m_scrollViewContontRts", &FavoritesPanel::m_scrollViewContontRts);
    f.Add("m_favBtn", &FavoritesPanel::m_favBtn);
    f.Add("m_titleTxt", &FavoritesPanel::m_titleTxt);
}

void FavoritesPanel::Start() {
    // When this is true the panel hides itself before any binding or fetching, so its song list
    // stays empty. UnlockPanel has no such condition.
    if (data::SongConfigTable::Instance().IsReadConfigCopy()) {
        GetGameObject().SetActive(false);
        return;
    }
    BindClick(m_favBtn, [this] { OnClickMore(); });
    Fill();
}

// FillQuickButtons adds copies and removes none, so a second call would append another set of
// buttons after the first.
void FavoritesPanel::Fill() {
    songs_ = data::SongManager::Instance().GetTabSongs(data::SongTab::FAVORITE);
    FillQuickButtons(m_searchUnlockItemBtn, m_scrollViewContontRts.Get(), m_titleTxt, songs_, str::kTypeFavoritesTitle);
}

// The raw key, as the second panel's title: unlocalised, like the unlocked panel's.
void FavoritesPanel::OnClickMore() { SongTypeWnd::OpenCategory(songs_, std::string(str::kTypeFavoritesTitle)); }

void UnlockPanel::DeclareFields(engine::FieldList<UnlockPanel>& f) {
    f.Add("m_searchUnlockItemBtn", &UnlockPanel::m_searchUnlockItemBtn);
    f.Add("m_scrollViewContontRts", &UnlockPanel::m_scrollViewContontRts);
    f.Add("m_unlockBtn", &UnlockPanel::m_unlockBtn);
    f.Add("m_titleTxt", &UnlockPanel::m_titleTxt);
}

void UnlockPanel::Start() {
    Fill();
    BindClick(m_unlockBtn, [this] { OnClickMore(); });
}

void UnlockPanel::Fill() {
    // Stored in the member, not a local, so that OnClickMore can open the full list that the title
    // counted, beyond the ten songs with buttons.
    songs_ = data::SongManager::Instance().GetAllUnlockSongs();
    FillQuickButtons(m_searchUnlockItemBtn, m_scrollViewContontRts.Get(), m_titleTxt, songs_, str::kTypeUnlockedTitle);
}

// OpenCategory takes the list by value, so songs_ stays intact for the next click. The second
// panel is titled "Unlocked Songs", while this panel's own title key is "Unlocked".
void UnlockPanel::OnClickMore() { SongTypeWnd::OpenCategory(songs_, std::string(str::kTypeUnlockedSecondTitle)); }

// ---- GenresPanel and ModePanel --------------------------------------------------------------

void GenresPanel::DeclareFields(engine::FieldList<GenresPanel>& f) {
    f.Add("m_DANCEBtn", &GenresPanel::m_DANCEBtn);
    f.Add("m_DJBtn", &GenresPanel::m_DJBtn);
    f.Add("m_EDMBtn", &GenresPanel::m_EDMBtn);
    f.Add("m_HIPHOPBtn", &GenresPanel::m_HIPHOPBtn);
    f.Add("m_LATINBtn", &GenresPanel::m_LATINBtn);
    f.Add("m_POPBtn", &GenresPanel::m_POPBtn);
    f.Add("m_PAndBBtn", &GenresPanel::m_PAndBBtn);
    f.Add("m_ROCKBtn", &GenresPanel::m_ROCKBtn);
    f.Add("m_WORLDMUSICBtn", &GenresPanel::m_WORLDMUSICBtn);
}

void GenresPanel::Start() {
    // The order must match str::kGenres, because one index picks both the button and its keys:
    // index 3 pairs m_HIPHOPBtn with key "HIP" and title key "HIP HOP", index 6 pairs m_PAndBBtn
    // with "RNB" and "R&B".
    const engine::Ref<engine::ui::Button>* buttons[kGenreCount] = {&m_DANCEBtn, &m_DJBtn,   &m_EDMBtn,  &m_HIPHOPBtn,    &m_LATINBtn,
                                                                   &m_POPBtn,   &m_PAndBBtn, &m_ROCKBtn, &m_WORLDMUSICBtn};
    for (int i = 0; i < kGenreCount; ++i) {
        // The index is captured by value, so each handler keeps its own genre once the loop and
        // the local array are gone. Songs and title are looked up at the click, not at binding.
        BindClick(*buttons[i], [this, i] {
            ShowGenreSongs(data::SongManager::Instance().GetSongDatasByGenres(str::kGenres[i].key),
                           data::TextLookup::Name(str::kGenres[i].titleKey));
        });
    }
}

void GenresPanel::ShowGenreSongs(SongVec songs, const std::string& title) { SongTypeWnd::OpenCategory(std::move(songs), title); }

void ModePanel::DeclareFields(engine::FieldList<ModePanel>& f) {
    f.Add("m_easyBtn", &ModePanel::m_easyBtn);
    f.Add("m_hardBtn", &ModePanel::m_hardBtn);
    f.Add("m_expertBtn", &ModePanel::m_expertBtn);
    f.Add("m_challengeBtn", &ModePanel::m_challengeBtn);
}

void ModePanel::Start() {
    // A button's position is both its Hard value and its index into str::kModeTitles, so
    // reordering would open the wrong songs: m_expertBtn at 2 asks for Hard 2 under the title key
    // "EXPERT".
    const engine::Ref<engine::ui::Button>* buttons[] = {&m_easyBtn, &m_hardBtn, &m_expertBtn, &m_challengeBtn};
    for (int hard = 0; hard < 4; ++hard) {
        BindClick(*buttons[hard], [this, hard] { ShowModeSongs(hard, data::TextLookup::Name(str::kModeTitles[hard])); });
    }
}

void ModePanel::ShowModeSongs(int hard, const std::string& title) {
    SongTypeWnd::OpenCategory(data::SongManager::Instance().GetSongsByHard(hard), title);
}

}  // namespace screens
