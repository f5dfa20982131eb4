// The about window's version and links, and the developer's song table switch over the shipped
// table list: which names it offers, which row is chosen, and what a confirm saves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/screens/shop/AboutUsWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/SongDataTableWnd.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Starts the shipped game for each test. The song table lives in a singleton that outlasts the
// fixture, so the destructor closes the windows and loads the default table again; otherwise the
// small table left by the confirm test would reach later tests.
class AboutAndTableWndsTest : public ::testing::Test {
protected:
    AboutAndTableWndsTest() { testing::StartShippedGame(world); }
    ~AboutAndTableWndsTest() override {
        ui::WindowRegistry::CloseAll();
        data::SongManager::Instance().Reload(std::string(data::str::kTableSongsDefault));
    }

    // Calls the listener's click handler directly, without a raycast, so the control's place on
    // screen does not matter. The window must be open. A failed ASSERT_NE leaves only this helper:
    // the calling test is marked as failed but runs on.
    template <typename W>
    static void Click(std::string_view control) {
        engine::GameObject* go = W::Instance().Control(std::string(control));
        ASSERT_NE(go, nullptr) << control;
        engine::ui::PointerEventData click(nullptr);
        ui::EventTriggerListener::Get(go)->onPointerClick(click);
    }

    static std::vector<std::string> Shown(const SongDataTableWnd& wnd) {
        std::vector<std::string> out;
        for (const auto& row : wnd.Rows()) out.push_back(row->m_text->GetText());
        return out;
    }

    core::testing::TestWorld world;
};

TEST_F(AboutAndTableWndsTest, AboutShowsTheVersionAndOpensTheLinks) {
    engine::LogCapture log;
    app::GameHelper::OpenWnd<AboutUsWnd>();
    ASSERT_TRUE(AboutUsWnd::Exist());
    AboutUsWnd& wnd = AboutUsWnd::Instance();
    EXPECT_TRUE(wnd.WinStyle().Contains(ui::WindowOptions::Background));
    EXPECT_TRUE(wnd.WinStyle().Contains(ui::WindowOptions::HideResources));
    const auto* text = wnd.Control(std::string(str::kAboutVersionText))->GetComponent<engine::ui::Text>();
    EXPECT_EQ(text->GetText(), engine::Platform::Device().AppVersion());

    // The desktop application keeps a list of opened addresses, which the test reads. On another
    // implementation the cast gives null and the test stops at the assertion.
    auto* app = dynamic_cast<engine::DesktopApplication*>(&engine::Platform::App());
    ASSERT_NE(app, nullptr);
    const std::size_t before = app->OpenedUrls().size();
    Click<AboutUsWnd>(str::kAboutPrivacy);
    Click<AboutUsWnd>(str::kAboutTerms);
    Click<AboutUsWnd>(str::kAboutVersion);
    // Three controls were clicked, but two addresses must have been added in total. Counting from
    // before keeps earlier entries out of it.
    EXPECT_EQ(app->OpenedUrls().size(), before + 2);
    Click<AboutUsWnd>(str::kAboutClose);
    EXPECT_FALSE(AboutUsWnd::Exist());
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(AboutAndTableWndsTest, TableNamesAreTheMarkedOnesInOrder) {
    struct Case {
        std::string json;
        std::vector<std::string> names;
        bool logs;
    };
    // Kept names here contain "songs" in either letter case; order and duplicates survive. Entries
    // that are not strings are skipped without a log line, while a root that is not an array, or
    // text that is not JSON, gives no names and exactly one line.
    const std::vector<Case> cases = {
        {R"(["Songs", "Achievements", "SONGS_B", "Songs", "ChestCards"])", {"Songs", "SONGS_B", "Songs"}, false},
        {R"(["Actors", "Chests"])", {}, false},
        {R"(["Songs", 7, null])", {"Songs"}, false},
        {R"({"Songs": 1})", {}, true},
        {"not json", {}, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(SongDataTableWnd::ParseTableNames(c.json, "case"), c.names) << c.json;
        EXPECT_EQ(log.Lines().size(), c.logs ? 1u : 0u) << c.json;
    }
}

TEST_F(AboutAndTableWndsTest, RowsFollowTheListAndTheLastRowTurnedOnIsTheChoice) {
    engine::LogCapture log;
    app::GameHelper::OpenWnd<SongDataTableWnd>();
    SongDataTableWnd& wnd = SongDataTableWnd::Instance();
    EXPECT_EQ(Shown(wnd), (std::vector<std::string>{"Songs", "SongsLite"}));
    // The control that serves as the row's pattern stays inactive and is not counted in Rows,
    // which holds the two shown rows.
    EXPECT_FALSE(wnd.Control(std::string(str::kSongTableRow))->ActiveSelf());
    ASSERT_EQ(wnd.Rows().size(), 2u);
    EXPECT_EQ(wnd.SelectedName(), "");
    // Rows stand one below the other.
    auto y = [&](std::size_t i) {
        // The cast to a reference throws if a row has no RectTransform, so a wrong transform
        // cannot pass unnoticed. Lower rows have smaller y values: the second must lie more than
        // 90 units below the first.
        return dynamic_cast<engine::ui::RectTransform&>(wnd.Rows()[i]->GetTransform()).AnchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(y(0), 0.0f);
    EXPECT_LT(y(1), -90.0f);

    wnd.Rows()[0]->Toggle()->SetIsOn(true);
    EXPECT_EQ(wnd.SelectedName(), "Songs");
    wnd.Rows()[1]->Toggle()->SetIsOn(true);
    EXPECT_EQ(wnd.SelectedName(), "SongsLite");
    // Turning the chosen row off does not clear the choice: the name stays until another row is
    // turned on.
    wnd.Rows()[1]->Toggle()->SetIsOn(false);
    EXPECT_EQ(wnd.SelectedName(), "SongsLite");
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(AboutAndTableWndsTest, ConfirmSavesOnlyATableThatLoaded) {
    data::GameState::SetUseReloadSongDataTable(false);
    const std::size_t shipped = data::SongManager::Instance().TableData().size();
    struct Case {
        std::string selected;
        bool saved;
        std::size_t songs;
    };
    // The order matters, because the flag and the loaded table carry over from case to case. Both
    // refused names come first and must leave the shipped count; after SongsLite the table would
    // hold 5 songs.
    const std::vector<Case> cases = {
        {"", false, shipped},
        {"NoSuchSongs", false, shipped},
        {"SongsLite", true, 5},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        app::GameHelper::OpenWnd<SongDataTableWnd>();
        // Select sets the name without a row, which lets the test confirm a table that the list
        // does not offer.
        SongDataTableWnd::Instance().Select(c.selected);
        Click<SongDataTableWnd>(str::kSongTableConfirm);
        // The window closes on a refused confirm as well, so its closing says nothing about
        // success; the flag and the song count do.
        EXPECT_FALSE(SongDataTableWnd::Exist()) << c.selected;
        EXPECT_EQ(data::GameState::UseReloadSongDataTable(), c.saved) << c.selected;
        EXPECT_EQ(data::SongManager::Instance().TableData().size(), c.songs) << c.selected;
        if (c.saved) {
            EXPECT_EQ(data::GameState::ReloadSongDataTableName(), c.selected);
        }
    }
}

}  // namespace
}  // namespace screens
