// The song search window over the device's audio files: each scanned file becomes an own-song
// card that imports it, every opening scans again, and the close control closes the window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
        if (SearchWnd::Exist()) SearchWnd::Instance().Close();
    }
    void Put(const std::string& file) const {
        fs::create_directories((music / file).parent_path());
        std::ofstream(music / file) << "x";
    }
    // (name, path, isInSearch, ends its group) of each card of the result list.
    static std::vector<std::tuple<std::string, std::string, bool, bool>> Cards() {
        std::vector<std::tuple<std::string, std::string, bool, bool>> cards;
        ui::ScrollViewMultiplePrefabs* list = SearchWnd::Instance().ResultList();
        if (list == nullptr || list->Data() == nullptr) return cards;
        for (const auto& model : list->Data()->Items()) {
            const auto* song = dynamic_cast<const DIYSongData*>(model->SongData.get());
            if (song == nullptr) continue;
            cards.emplace_back(song->Name, song->path, song->isInSearch, model->IsEndOfOneDiff);
        }
        return cards;
    }

    core::testing::TestWorld world;
    fs::path music = world.Root() / "Music";
};

TEST_F(SearchWndTest, EachScannedFileIsACardThatImportsIt) {
    Put("b/Beat.mp3");
    Put("a/Alpha.wav");
    Put("notes.txt");
    engine::LogCapture log;
    app::GameHelper::OpenWnd<SearchWnd>();
    ASSERT_TRUE(SearchWnd::Exist());
    EXPECT_TRUE(Cards().empty()) << "the cards arrive a frame later";
    world.Step(2);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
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
    ui::EventTriggerListener::Get(close)->onPointerClick(click);
    EXPECT_FALSE(SearchWnd::Exist());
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
    Put("Alpha.wav");
    app::GameHelper::OpenWnd<SearchWnd>();
    SearchWnd::Instance().Close();
    world.Step(2);  // the window's fill finds no window and is dropped
    EXPECT_FALSE(SearchWnd::Exist());
}

}  // namespace
}  // namespace diy
