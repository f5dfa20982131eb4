// The song search window over the device's audio files: each scanned file becomes an own-song
// card that imports it, every opening scans again, and the close control closes the window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/Font.h"
#include "src/app/GameHelper.h"
#include "src/core/GameShaders.h"
#include "src/diy/DIYSongData.h"
#include "src/diy/DiyStrings.h"
#include "src/diy/SearchWnd.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIRoot.h"
#include "tests/src/core/TestWorld.h"

namespace diy {
namespace {

namespace fs = std::filesystem;

// Runs the search window over a music folder inside the test world. Put writes files there, a
// platform setting points the scan at the folder, and Cards reads the result list's models back as
// tuples. The list is filled in a later frame, so tests step the world between opening or typing
// and reading. The query test needs no window: it scans, builds the index and matches against it
// directly. SearchWnd is reached through a single shared instance, so a window left open by one
// test must be closed before the next.
class SearchWndTest : public ::testing::Test {
protected:
    SearchWndTest() {
        engine::Paths::SetResourcesPath(fs::path(GAME_SOURCE_DIR) / "resources");
        engine::Scene3D::Install(world.Engine());
        engine::ui::FontLibrary::RegisterResourceLoader();
        core::GameShaders::Register();
        engine::Platform::SetSetting("media.audio_folder", music.string());
        ui::UIRoot::Instance();
    }
    ~SearchWndTest() override {
        // This body runs before the members are destroyed, so the window closes while its world
        // still exists. Some tests end with it closed already, hence the question first.
        if (SearchWnd::Exist()) SearchWnd::Instance().Close();
    }
    void Put(const std::string& file) const {
        // Opening a stream for writing does not create missing folders, so "b/Beat.mp3" needs "b"
        // made first.
        fs::create_directories((music / file).parent_path());
        // One byte that is no audio is enough: these files still get cards, so listing does not
        // depend on decodable content.
        std::ofstream(music / file) << "x";
    }
    // (name, path, isInSearch, ends its group) of each card of the result list.
    static std::vector<std::tuple<std::string, std::string, bool, bool>> Cards() {
        std::vector<std::tuple<std::string, std::string, bool, bool>> cards;
        ui::ScrollViewMultiplePrefabs* list = SearchWnd::Instance().ResultList();
        // A missing list and a list without data both read as no cards, so callers can ask right
        // after opening.
        if (list == nullptr || list->Data() == nullptr) return cards;
        for (const auto& model : list->Data()->Items()) {
            const auto* song = dynamic_cast<const DIYSongData*>(model->SongData.get());
            // Rows that carry no own song are skipped; the counts in the tests are of song cards
            // only.
            if (song == nullptr) continue;
            cards.emplace_back(song->Name, song->path, song->isInSearch, model->IsEndOfOneDiff);
        }
        return cards;
    }

    core::testing::TestWorld world;
    // Initialised from the world's root, so it must stay declared after `world`; the constructor
    // body then uses it for the scan setting.
    fs::path music = world.Root() / "Music";
};

TEST_F(SearchWndTest, EachScannedFileIsACardThatImportsIt) {
    // Written in the reverse of the expected order: the cards must follow the path, "a/" before
    // "b/", not the order of creation. The text file must get no card.
    Put("b/Beat.mp3");
    Put("a/Alpha.wav");
    Put("notes.txt");
    // Capturing starts before the window opens, so errors logged while it is built and filled are
    // caught by the check further down.
    engine::LogCapture log;
    app::GameHelper::OpenWnd<SearchWnd>();
    ASSERT_TRUE(SearchWnd::Exist());
    EXPECT_TRUE(Cards().empty()) << "the cards arrive a frame later";
    world.Step(2);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    // The last field marks the end of a group: false for the first of the two cards, true for the
    // last.
    EXPECT_EQ(cards[0], std::make_tuple(std::string("Alpha"), (music / "a/Alpha.wav").string(), true, false));
    EXPECT_EQ(cards[1], std::make_tuple(std::string("Beat"), (music / "b/Beat.mp3").string(), true, true));
    // What the player sees: the cards' names.
    ui::ScrollViewMultiplePrefabs* list = SearchWnd::Instance().ResultList();
    ASSERT_EQ(list->VisibleItemsCount(), 2);
    auto* shown = dynamic_cast<ui::DiySongCardViewsHolder*>(list->GetItemViewsHolder(0));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Item(), nullptr);
    ASSERT_NE(shown->Item()->m_nameTxt.Get(), nullptr);
    EXPECT_EQ(shown->Item()->m_nameTxt->GetText(), "Alpha");
    EXPECT_TRUE(shown->Item()->Song()->isInSearch);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;

    // The close control closes; a later opening scans again.
    engine::GameObject* close = SearchWnd::Instance().Control(std::string(str::kSearchWndClose));
    ASSERT_NE(close, nullptr);
    engine::ui::PointerEventData click(nullptr);
    // The handler is called directly, so the test depends on no pointer position or hit test.
    ui::EventTriggerListener::Get(close)->onPointerClick(click);
    EXPECT_FALSE(SearchWnd::Exist());
    // Added while the window is closed, so the third card can only come from a new scan.
    Put("Coda.ogg");
    app::GameHelper::OpenWnd<SearchWnd>();
    world.Step(2);
    EXPECT_EQ(Cards().size(), 3u);
}

TEST_F(SearchWndTest, NoFilesOrAWindowClosedAtOnceShowsNothing) {
    app::GameHelper::OpenWnd<SearchWnd>();
    world.Step(2);
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(SearchWnd::Instance().ResultList()->VisibleItemsCount(), 0);

    SearchWnd::Instance().Close();
    // With a file present, a fill that still ran after the close would have something to show.
    Put("Alpha.wav");
    app::GameHelper::OpenWnd<SearchWnd>();
    SearchWnd::Instance().Close();
    world.Step(2);  // the window's fill finds no window and is dropped
    EXPECT_FALSE(SearchWnd::Exist());
}

// The names on the cards, in order.
std::vector<std::string> Names(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    // The stem drops the folder and only the last extension: "d/x.y*z.wav" becomes "x.y*z".
    for (const auto& p : paths) names.push_back(fs::path(p).stem().string());
    return names;
}

TEST_F(SearchWndTest, QueriesArePlainTextOverTheScanInScanOrder) {
    // Scan order (by path) differs from name order; "beta" is found twice and its first path wins.
    for (const char* f : {"a/beta.mp3", "b/Alpha (Live).mp3", "c/beta.wav", "d/x.y*z.wav"}) Put(f);
    app::GameHelper::ScanningSongs();
    const SearchWnd::ScanIndex scan = SearchWnd::IndexScan();
    // Four files give three names, as the second "beta" is dropped.
    const std::vector<std::string> all{"beta", "Alpha (Live)", "x.y*z"};
    struct Case {
        const char* query;
        std::vector<std::string> names;
    };
    // Spaces at the ends are trimmed, then the query is split at each space or tab, and a name
    // matches if it contains any of the words, ignoring case. An empty word is contained in every
    // name, which is why "\tzzz" lists all while "zzz" lists none. Pattern characters are literal:
    // "." finds only the name with a dot, and ".*" finds nothing.
    const Case cases[] = {
        {"", all},
        {"   ", all},
        {"  ALPHA  ", {"Alpha (Live)"}},
        {"beta alpha", {"beta", "Alpha (Live)"}},
        {"beta  alpha", all},   // the empty word between two spaces
        {"beta\t", all},       // tabs are not trimmed: an empty word at the end
        {"\tzzz", all},
        {"BeTa\tzzz", {"beta"}},
        {"(live)", {"Alpha (Live)"}},
        {"y*z", {"x.y*z"}},
        {".", {"x.y*z"}},
        {".*", {}},
        {"[a]", {}},
        {"a+", {}},
        {"zzz", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(SearchWnd::MatchPaths(scan, c.query)), c.names) << "'" << c.query << "'";
    EXPECT_EQ(SearchWnd::MatchPaths(scan, "beta").front(), (music / "a/beta.mp3").string());
    EXPECT_EQ(SearchWnd::Words(""), std::vector<std::string>{""});
    // The outer spaces go, "A" is lowered, and the two tabs in a row leave an empty word between
    // them.
    EXPECT_EQ(SearchWnd::Words(" A\t\tb "), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(SearchWndTest, QuickEditsEndOnTheLastResultAndClearListsAll) {
    for (const char* f : {"a/beta.mp3", "b/Alpha.mp3", "d/gamma.wav"}) Put(f);
    app::GameHelper::OpenWnd<SearchWnd>();
    world.Step(2);
    engine::ui::InputField* input = SearchWnd::Instance().Input();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(Cards().size(), 3u);
    // No frame passes between the edits. "b" and "be" would leave beta and "alp" Alpha, also one
    // card each, so it is the name checked below, not the count, that tells a stale result from
    // the last one.
    for (const char* text : {"b", "be", "alp", "gam"}) input->SetText(text);
    world.Step(1);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(std::get<0>(Cards()[0]), "gamma");
    // A lone card is also the last one, so it must carry the end mark that gamma had in the full
    // list.
    EXPECT_TRUE(std::get<3>(Cards()[0]));
    world.Step(1);
    EXPECT_TRUE(input->IsFocused()) << "the field takes the focus after the list";

    engine::ui::PointerEventData click(nullptr);
    ui::EventTriggerListener::Get(SearchWnd::Instance().Control(std::string(str::kSearchWndClear)))->onPointerClick(click);
    EXPECT_EQ(input->GetText(), std::string(str::kSearchClearText));
    // One step brings the full list back within the same opening of the window.
    world.Step(1);
    EXPECT_EQ(Cards().size(), 3u);
}

}  // namespace
}  // namespace diy
