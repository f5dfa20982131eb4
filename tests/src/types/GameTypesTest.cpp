// Templates name the game's components by type name only; nothing here mentions them in code, so
// they exist in this executable only through the per-folder registration (tests/support/GameSetup.cpp
// calls it as the game's start does).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

namespace {

// Every component defined in src/: "ENGINE_DEFINE_COMPONENT(Name, Base)" at the start of a line.
std::vector<std::string> ComponentsDefinedInSources() {
    std::vector<std::string> names;
    const std::regex define(R"(^ENGINE_DEFINE_COMPONENT\((\w+),)");
    const std::filesystem::path src = std::filesystem::path(GAME_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, define)) names.push_back(match[1].str());
        }
    }
    return names;
}

TEST(GameTypesTest, EveryComponentOfTheGameIsRegistered) {
    const std::vector<std::string> names = ComponentsDefinedInSources();
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name << ": not in its folder's RegisterComponentTypes";
    }
}

// A nested canvas with the foundation's sorting follower, named only in the template.
TEST(GameTypesTest, TemplateOnlyComponentLoadsAndRuns) {
    engine::Engine engine;
    engine::Runtime::Install(engine);
    engine::LogCapture log;
    const auto window = engine::Template::FromJson(R"({
        "name": "Window",
        "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 4, "sortingLayerName": "Default"}}],
        "children": [{
            "name": "Popup",
            "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas", "fields": {"overrideSorting": true}},
                           {"type": "CanvasSortingFollow", "fields": {"NeedAdd": true}}]
        }]
    })", "Prefabs/TypesTest.json");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);

    engine::GameObject* copy = window->Instantiate();
    ASSERT_NE(copy, nullptr);
    engine::Transform* popup = copy->GetTransform().Find("Popup");
    ASSERT_NE(popup, nullptr);
    const engine::TypeInfo* follower = engine::TypeRegistry::Find("CanvasSortingFollow");
    ASSERT_NE(follower, nullptr);
    EXPECT_NE(popup->GetGameObject().GetComponent(*follower), nullptr);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(popup->GetGameObject().GetComponent<engine::ui::Canvas>()->SortingOrder(), 5);
    engine::Runtime::Shutdown();
}

}  // namespace
