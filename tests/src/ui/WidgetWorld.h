#pragma once
// A test world with the shipped templates of the common elements and of the windows their
// buttons open, and an interface root whose resource bar and main menu are built from them.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"

namespace ui::testing {

class WidgetWorld {
public:
    WidgetWorld() {
        for (const char* file : {"Prefabs/UI/Common/UIResourceBar.json", "Prefabs/UI/Common/UIMainMenu.json",
                                 "Prefabs/UI/ToastWnd.json"}) {
            world.WriteResource(file, Shipped(file));
        }
        for (const char* name : {"SongListWnd", "ShopWnd", "IAPWnd", "ChallengeWnd", "SettingWnd", "NotEnoughWnd",
                                 "ReviveExpertWnd", "SettlementWnd", "StopMusicPopWnd",
                                 "LimitTimeFreeSongWnd", "DeveloperConsoleWnd", "SearchWnd", "LevelUpGetItemWnd"}) {
            world.WriteResource(std::string("Prefabs/UI/") + name + ".json",
                                std::string(R"({"name": ")") + name + R"(", "transform": {"type": "RectTransform"}})");
        }
        // The revive window's view keeps its count-down and shows it, which the resource bar's
        // tap restarts.
        world.WriteResource("Prefabs/UI/ReviveWnd.json", R"({"name": "ReviveWnd", "transform": {"type": "RectTransform"},
            "components": [{"type": "ReviveWndMono", "fields": {"m_countDownTxt": {"ref": "cd", "component": "Text"}}}],
            "children": [{"name": "CountDown", "id": "cd", "transform": {"type": "RectTransform"},
                          "components": [{"type": "Text"}]}]})");
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        root = UIRoot::Instance();
        bar().Construct(nullptr, {});
        menu().Construct(nullptr, {});
    }
    ~WidgetWorld() {
        WindowRegistry::CloseAll();
        data::GameState::mAccount.reset();
    }
    UIResourceBar& bar() { return root->ResourceBar(); }
    UIMainMenu& menu() { return root->MainMenu(); }

    static std::string Shipped(const std::string& file) {
        std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    core::testing::TestWorld world;
    UIRoot* root = nullptr;
};

}  // namespace ui::testing
