// The own-song controller's point creation: a song under 30 s makes no level (a toast, the loading
// window closed, nothing written); a long enough one gets the note folder and loses its older
// table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/data/LanguageManager.h"
#include "src/diy/BasicController.h"
#include "src/diy/DiyStrings.h"
#include "src/ui/ToastWnd.h"
#include "tests/src/core/TestWorld.h"

namespace diy {
namespace {

namespace fs = std::filesystem;

class BasicControllerTest : public ::testing::Test {
protected:
    BasicControllerTest() {
        world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading", "components": [{"type": "LoadingWndMono"}]})");
        world.WriteResource("Prefabs/UI/ToastWnd.json", R"({"name": "Toast"})");
        controller = engine::GameObject::Create("SongList")->AddComponent<BasicController>();
    }
    ~BasicControllerTest() override {
        if (ui::ToastWnd::Exist()) ui::ToastWnd::Instance().Close();
        if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
    }
    // A silent 44.1 kHz clip named after its file.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 44100.0), 2, 44100);
    }
    static fs::path Table(const std::string& name) { return *assets::NoteAssetLoader::DIYNotePath(name); }

    core::testing::TestWorld world;
    BasicController* controller = nullptr;
};

TEST_F(BasicControllerTest, ASongUnderThirtySecondsOnlyTellsThePlayerAndClosesTheLoadingWindow) {
    struct Case {
        double seconds;
        bool tooShort;
    };
    for (const Case c : {Case{29.9, true}, Case{30.0, false}}) {
        SCOPED_TRACE(c.seconds);
        const std::string name = "song" + std::to_string(static_cast<int>(c.seconds * 10));
        fs::create_directories(assets::NoteAssetLoader::DIYNoteFolder());
        std::ofstream(Table(name)) << "older table";
        app::GameHelper::ShowLoading(true);
        ASSERT_TRUE(app::LoadingWnd::Exist());
        const std::size_t toasts = ui::ToastWnd::Exist() ? ui::ToastWnd::Instance().Waiting().size() : 0;

        controller->SetAudioClip(Clip(name, c.seconds));
        controller->OnReadyToPlay();

        const std::size_t now = ui::ToastWnd::Exist() ? ui::ToastWnd::Instance().Waiting().size() : 0;
        ASSERT_EQ(now, toasts + (c.tooShort ? 1 : 0));
        if (c.tooShort) {
            EXPECT_EQ(ui::ToastWnd::Instance().Waiting().back(), data::TextLookup::Name(str::kKeyDiySongTooShort));
        }
        world.Step();
        EXPECT_EQ(app::LoadingWnd::Exist(), !c.tooShort);
        // Nothing is touched for a short song; a long one loses its older table.
        EXPECT_EQ(fs::exists(Table(name)), c.tooShort);
        EXPECT_TRUE(controller->Rings().empty());
        if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
    }
}

TEST_F(BasicControllerTest, AMissingNoteFolderIsMade) {
    ASSERT_FALSE(fs::exists(assets::NoteAssetLoader::DIYNoteFolder()));
    controller->SetAudioClip(Clip("long", 31.0));
    controller->OnReadyToPlay();
    EXPECT_TRUE(fs::is_directory(assets::NoteAssetLoader::DIYNoteFolder()));
    EXPECT_EQ(controller->txtpath, assets::NoteAssetLoader::DIYNoteFolder());
}

}  // namespace
}  // namespace diy
