// The song search: typed words over the song table by name, else author, taken literally; the
// most popular list after them; the search window's field, clear and close controls, and a list
// reset that falls due after its window has gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongSearchWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/app/GameHelper.h"
#include "tests/src/screens/songs/BrowseWorld.h"

namespace screens {
namespace {

using testing::BrowseWorld;

class SongSearchTest : public ::testing::Test {
protected:
    BrowseWorld browse;
};

TEST_F(SongSearchTest, WordsMatchNameElseAuthorLiterally) {
    const std::vector<int> allSongs = {1, 2, 3, 4, 5, 7, 8, 9};
    struct Case {
        const char* text;
        std::vector<int> ids;
    } cases[] = {
        {"rock", {1, 2}},                 // 2 by its author only; the placeholder never
        {"ROCK pop", {1, 2, 3}},          // any word, whatever the case
        {"  rock  ", {1, 2}},             // trimmed spaces
        {"singer", {3}},                  // author only
        {"rock  pop", allSongs},          // an empty word between two spaces
        {"rock\t", allSongs},             // a trailing tab is not trimmed
        {"\t", allSongs},
        {"", {}},
        {"   ", {}},
        {".", {3}},                       // a full stop is a full stop
        {"p.k", {}},                      // ... not any character ("the pop kids")
        {"a(b", {4}},                     // an open bracket is plain text
        {"(", {4}},
        {"[*+?|^$\\", {}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(BrowseWorld::Ids(SongSearcher::Matches(c.text)), c.ids);
    }
}

TEST_F(SongSearchTest, MostPopularListByLockStates) {
    data::SongManager& manager = data::SongManager::Instance();
    const auto unlock = [&manager](std::vector<int> ids) {
        for (int id : ids) manager.GetItem(id)->SetIsUnLock(1);
    };
    struct Case {
        const char* what;
        std::string hot;
        std::vector<int> unlocked;
        std::vector<int> ids;
    } cases[] = {
        {"locked hot first, then locked table songs up to six", "3|1|5|2", {}, {3, 2, 4, 7, 8, 9}},
        {"a locked placeholder in the hot list counts", "6|1", {}, {6, 2, 3, 4, 7, 8}},
        {"topped up with unlocked hot songs", "3|1|5|2", {3, 4, 7, 8, 9}, {2, 3, 1, 5}},
        {"all unlocked: the hot list", "3|1|5|2", {2}, {3, 1, 5, 2}},
        {"all unlocked, no hot list: empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        browse.SetHot(c.hot);
        unlock(c.unlocked);
        EXPECT_EQ(BrowseWorld::Ids(SongSearcher::GetMostPopularList()), c.ids);
    }
}

class SongSearchWndTest : public SongSearchTest {
protected:
    SongSearchWnd& Open() {
        app::GameHelper::OpenWnd<SongSearchWnd>();
        return SongSearchWnd::Instance();
    }
    static std::vector<int> Listed() { return BrowseWorld::Listed(SongSearchWnd::Instance().Searcher().List()); }
    engine::LogCapture log;
};

TEST_F(SongSearchWndTest, OpensFocusedAndEachChangeRefillsTheListAFrameLater) {
    SongSearchWnd& window = Open();
    ASSERT_NE(window.Searcher().Field(), nullptr);
    ASSERT_NE(window.Searcher().List(), nullptr);
    EXPECT_TRUE(window.Searcher().Field()->IsFocused());
    EXPECT_TRUE(window.WinStyle().Contains(ui::WindowOptions::ShowResources));
    EXPECT_TRUE(window.WinStyle().Contains(ui::WindowOptions::Background));
    const std::vector<int> popular = {3, 2, 4, 7, 8, 9};
    browse.Step(2);
    EXPECT_EQ(Listed(), popular) << "the default text shows only the popular songs";
    EXPECT_FALSE(log.Contains(engine::LogChannel::Error, "Prefabs/")) << "the templates load cleanly";

    window.Searcher().Field()->SetText("rock");
    EXPECT_EQ(Listed(), popular);
    browse.Step();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3, 2, 4, 7, 8, 9})) << "a popular match stays twice";

    // Two changes in one frame: the last reset wins.
    window.Searcher().Field()->SetText("singer");
    window.Searcher().Field()->SetText("quiet");
    browse.Step();
    EXPECT_EQ(Listed().front(), 5);

    BrowseWorld::Click(window.Control(std::string(str::kSearchClear)));
    EXPECT_EQ(window.Searcher().Field()->GetText(), str::kSearchDefaultText);
    browse.Step();
    EXPECT_EQ(Listed(), popular);
}

TEST_F(SongSearchWndTest, AResetDueAfterTheWindowClosedDoesNothing) {
    SongSearchWnd& window = Open();
    browse.Step(2);
    window.Searcher().Field()->SetText("rock");
    window.Close();
    SongSearchWnd& again = Open();
    browse.Step();
    EXPECT_TRUE(BrowseWorld::Listed(again.Searcher().List()).empty()) << "the old window's reset reached the new list";
    browse.Step();
    EXPECT_EQ(BrowseWorld::Listed(again.Searcher().List()), (std::vector<int>{3, 2, 4, 7, 8, 9}));
    again.Close();
    browse.Step(3);
    EXPECT_FALSE(SongSearchWnd::Exist());
}

TEST_F(SongSearchWndTest, CloseReturnsToTheSongList) {
    SongSearchWnd& window = Open();
    BrowseWorld::Click(window.Control(std::string(str::kSearchClose)));
    EXPECT_FALSE(SongSearchWnd::Exist());
    EXPECT_TRUE(SongListWnd::Exist());
    EXPECT_TRUE(SongListWnd::Instance().SongList()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace screens
