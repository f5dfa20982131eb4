// The song categories window: the panels' counted titles and capped quick buttons, each category
// control's songs and title in the second panel and its back button, a quick button tapped twice,
// and the search mode with its visibility guard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/data/SongConfigTable.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongSearchWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/screens/songs/SongTypeWnd.h"
#include "tests/src/screens/songs/BrowseWorld.h"

namespace screens {
namespace {

using testing::BrowseWorld;

// Drives the categories window through its own controls and reads back which songs and titles it
// shows. The fixture marks the favourites first, a test then opens the window, invokes a button's
// click event or presses the search field, and compares song ids in display order. Views switch at
// once, but lists fill on a later frame, so a Step stands between a click and a look at a list.
// The last test needs no fixture and builds a fresh world for each combination of open windows.
class SongTypeWndTest : public ::testing::Test {
protected:
    // Runs before any window opens, because the favourites panel keeps the songs it took at its
    // start; a song marked later is missing from its title and its buttons.
    SongTypeWndTest() : browse(4) {
        // Twelve favourites: every song of the table but 13.
        for (int id = 1; id <= 12; ++id) data::SongManager::Instance().GetItem(id)->SetFevorite(1);
    }
    SongTypeWnd& Open() {
        app::GameHelper::OpenWnd<SongTypeWnd>();
        browse.Step();  // the panels start
        return SongTypeWnd::Instance();
    }
    // Passing true also finds inactive objects, which is needed for a panel that has hidden
    // itself. The result is null when the window has no such panel.
    template <typename T>
    static T* Panel() {
        return SongTypeWnd::Instance().WndObject()->GetComponentInChildren<T>(true);
    }
    // Returns the songs in child order, so a comparison checks the order too. Children without a
    // quick button component are skipped.
    static std::vector<int> QuickSongs(engine::ui::RectTransform* content) {
        std::vector<int> ids;
        for (auto* child : content->Children()) {
            if (auto* quick = child->GetGameObject().GetComponent<SearchUnlockItemBtn>()) ids.push_back(quick->Song()->SongId);
        }
        return ids;
    }
    static std::vector<int> SecondListed() { return BrowseWorld::Listed(SongTypeWnd::Instance().GetSongTypeSecondPanel()->m_scroll.Get()); }
    // Looks at the object's own flag, not its parents': a panel inside a hidden scroll view still
    // counts as shown. A null component counts as hidden.
    static bool Shown(engine::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }

    BrowseWorld browse;
    // Constructed before a test opens its window, so it catches what the loading of the templates
    // logs.
    engine::LogCapture log;
};

TEST_F(SongTypeWndTest, PanelsCountTheirSongsAndShowAtMostTenQuickButtons) {
    SongTypeWnd& window = Open();
    EXPECT_FALSE(log.Contains(engine::LogChannel::Error, "Prefabs/")) << "the templates load cleanly";
    EXPECT_TRUE(Shown(window.GetSongTypeScrollView()));
    EXPECT_FALSE(Shown(window.GetSongTypeSecondPanel()));
    EXPECT_FALSE(Shown(window.Searcher().List()));

    auto* favourites = Panel<FavoritesPanel>();
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(favourites->m_titleTxt->GetText(), "Favorites (12)");
    // The title counts all twelve favourites, but the buttons stop at ten; songs 11 and 12 appear
    // only in the second panel's full list.
    EXPECT_EQ(QuickSongs(favourites->m_scrollViewContontRts.Get()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    auto* unlocked = Panel<UnlockPanel>();
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(unlocked->m_titleTxt->GetText(), "Unlocked (2)");
    EXPECT_EQ(QuickSongs(unlocked->m_scrollViewContontRts.Get()), (std::vector<int>{1, 5}));

    // Marking another favourite while the window is open changes nothing the panel took.
    data::SongManager::Instance().GetItem(13)->SetFevorite(1);
    favourites->m_favBtn->onClick.Invoke();
    EXPECT_FALSE(Shown(window.GetSongTypeScrollView()));
    EXPECT_TRUE(Shown(window.GetSongTypeSecondPanel()));
    EXPECT_EQ(window.GetSongTypeSecondPanel()->m_titleTxt->GetText(), str::kTypeFavoritesTitle);
    browse.Step();
    // Song 13 is absent although it is a favourite by now: the second panel gets the list that the
    // favourites panel took when it started.
    EXPECT_EQ(SecondListed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    window.GetSongTypeSecondPanel()->m_button->onClick.Invoke();
    EXPECT_TRUE(Shown(window.GetSongTypeScrollView()));
    EXPECT_FALSE(Shown(window.GetSongTypeSecondPanel()));
    // Going back drops the category's songs from the second panel, while the quick buttons of the
    // first view stay as they were.
    EXPECT_TRUE(window.GetSongTypeSecondPanel()->SongDatas().empty());
    EXPECT_EQ(QuickSongs(favourites->m_scrollViewContontRts.Get()).size(), 10u);

    unlocked->m_unlockBtn->onClick.Invoke();
    EXPECT_EQ(window.GetSongTypeSecondPanel()->m_titleTxt->GetText(), str::kTypeUnlockedSecondTitle);
    browse.Step();
    EXPECT_EQ(SecondListed(), (std::vector<int>{1, 5}));
}

// The genre lists may overlap or be empty, but the four mode lists split the table: 8 + 2 + 1 + 2
// songs make all 13, each in exactly one mode.
TEST_F(SongTypeWndTest, GenreAndModeButtonsListTheirSongsUnderTheirTitles) {
    SongTypeWnd& window = Open();
    auto* genres = Panel<GenresPanel>();
    auto* modes = Panel<ModePanel>();
    ASSERT_NE(genres, nullptr);
    ASSERT_NE(modes, nullptr);
    struct Case {
        engine::ui::Button* button;
        std::string title;
        std::vector<int> ids;
    } cases[] = {
        {genres->m_ROCKBtn.Get(), "ROCK", {1, 5, 6}},  // 5 is in two genres
        {genres->m_WORLDMUSICBtn.Get(), "WORLD MUSIC", {5}},
        {genres->m_DJBtn.Get(), "DJ", {2}},
        {genres->m_LATINBtn.Get(), "LATIN", {}},       // an empty category
        {modes->m_easyBtn.Get(), "EASY", {1, 7, 8, 9, 10, 11, 12, 13}},
        {modes->m_hardBtn.Get(), "HARD", {2, 5}},
        {modes->m_expertBtn.Get(), "EXPERT", {3}},
        {modes->m_challengeBtn.Get(), "CHALLENGE", {4, 6}},
    };
    // One window serves all the cases, so each must replace the songs of the one before: LATIN has
    // to come out empty right after DJ listed song 2. Going back at the end returns to the view
    // that holds the buttons.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(c.button, nullptr);
        c.button->onClick.Invoke();
        EXPECT_EQ(window.GetSongTypeSecondPanel()->m_titleTxt->GetText(), c.title);
        browse.Step();
        EXPECT_EQ(SecondListed(), c.ids);
        window.GetSongTypeSecondPanel()->OnClickBack();
    }
}

TEST_F(SongTypeWndTest, AQuickButtonTappedTwiceStartsOneLevel) {
    Open();
    auto* favourites = Panel<FavoritesPanel>();
    ASSERT_NE(favourites, nullptr);
    std::vector<SearchUnlockItemBtn*> quick;
    for (auto* child : favourites->m_scrollViewContontRts->Children()) quick.push_back(child->GetGameObject().GetComponent<SearchUnlockItemBtn>());
    ASSERT_GE(quick.size(), 3u);
    // Pins which song sits behind index 1, as the checks below name songs 2 and 3 by id.
    ASSERT_EQ(quick[1]->Song()->SongId, 2);
    // No frame passes between the three taps, so the entry begun by the first is still pending at
    // the other two. The third tap goes to another song's button, which shows that the guard is
    // shared by the buttons and not kept by each one.
    quick[1]->m_button->onClick.Invoke();
    quick[1]->m_button->onClick.Invoke();
    quick[2]->m_button->onClick.Invoke();
    EXPECT_TRUE(SongItem::EntryPending());
    EXPECT_EQ(browse.songs.Song(2)->IsUnLock(), 1) << "the level start unlocks a locked song";
    EXPECT_EQ(browse.songs.Song(3)->IsUnLock(), 0) << "a tap while the entry is pending starts nothing";
    // A third tap that got through would have left song 3 here.
    EXPECT_EQ(data::GameState::PlaySong, browse.songs.Song(2));
}

TEST_F(SongTypeWndTest, UnderTheRegionalCopyTheFavouritesPanelHidesItself) {
    // The flag has to be on while Open steps the frame in which the panels start. It belongs to a
    // shared instance, so it goes back to false before the checks and does not reach later tests.
    data::SongConfigTable::Instance().SetIsReadConfigCopy(true);
    Open();
    data::SongConfigTable::Instance().SetIsReadConfigCopy(false);
    EXPECT_FALSE(Shown(Panel<FavoritesPanel>()));
    // The hidden panel has made no quick buttons either, although twelve favourites are marked.
    EXPECT_TRUE(QuickSongs(Panel<FavoritesPanel>()->m_scrollViewContontRts.Get()).empty());
    EXPECT_TRUE(Shown(Panel<UnlockPanel>()));
}

TEST_F(SongTypeWndTest, SearchRunsOnlyInTheSearchView) {
    SongTypeWnd& window = Open();
    engine::ui::InputField* field = window.Searcher().Field();
    ASSERT_NE(field, nullptr);
    field->SetText("rock");
    browse.Step(2);
    EXPECT_TRUE(window.Searcher().ResultSongs().empty()) << "typing while the result list is hidden";

    // The press on the field is what enters the search view: it shows the result list and hides
    // both other views.
    BrowseWorld::PointerDown(&field->GetGameObject());
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Shown(window.Searcher().List()));
    EXPECT_FALSE(Shown(window.GetSongTypeScrollView()));
    EXPECT_FALSE(Shown(window.GetSongTypeSecondPanel()));
    browse.Step(2);
    const std::vector<int> popular = {3, 2, 4, 7, 8, 9};
    // The field still holds "rock", yet its matches, songs 1 and 2, are not put in front; the list
    // starts from the popular songs alone.
    EXPECT_EQ(BrowseWorld::Listed(window.Searcher().List()), popular) << "the default text, whatever the field holds";

    field->SetText("singer");
    browse.Step();
    EXPECT_EQ(BrowseWorld::Listed(window.Searcher().List()).front(), 3);

    // A search and a reset falling due after the window closed do nothing.
    BrowseWorld::PointerDown(&field->GetGameObject());
    field->SetText("quiet");
    // Closed in the same frame as the press and the typing, so the work both put off is still
    // waiting. The three steps let it fall due, and it must not bring the window back.
    window.Close();
    browse.Step(3);
    EXPECT_FALSE(SongTypeWnd::Exist());
}

}  // namespace
}  // namespace screens

namespace screens {
namespace {

// Another main-menu tab closes the search window when there is one, else the categories window.
TEST(SongSearchWindowsClose, AnotherMainMenuTabClosesTheSearchFirst) {
    // Each row gives the windows open before the tab is chosen, then those left after it. With
    // both open only the search goes, so one tab change closes one window at most.
    struct Case {
        bool search, categories;
        bool searchAfter, categoriesAfter;
    } cases[] = {{true, true, false, true}, {false, true, false, false}, {true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.search << c.categories);
        // Built anew in each pass, so a window left open by one case, as the categories are in the
        // first, does not count in the next.
        BrowseWorld browse;
        if (c.categories) app::GameHelper::OpenWnd<SongTypeWnd>();
        if (c.search) app::GameHelper::OpenWnd<SongSearchWnd>();
        ASSERT_NE(browse.songs.root->MainMenu().ChallengeToggle(), nullptr);
        browse.songs.root->MainMenu().ChallengeToggle()->SetIsOn(true);
        EXPECT_EQ(SongSearchWnd::Exist(), c.searchAfter);
        EXPECT_EQ(SongTypeWnd::Exist(), c.categoriesAfter);
    }
}

}  // namespace
}  // namespace screens
