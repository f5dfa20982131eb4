#pragma once
// A level built headless under the shipped preparation window: the song world (shipped
// resources, interface root, a small song table) plus a human character and a controller built
// from a short note table, whose build opens the window as the level scene does.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/content/TextAsset.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens::testing {

inline constexpr const char* kLevelTable =
    "notes\nType\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tSupplyNum\tCorrectDivNum\tOtherDivNum\t"
    "RotateSpeed\tMinAngleArea\tFlexSpeed\tRangeStart\tSoundEff\n"
    "1\t1000\t0\t270\t90\t40\t0\t1\t1\t0\t0\t0\t0\t0\n"
    "1\t2000\t0\t270\t90\t40\t0\t1\t1\t0\t0\t0\t0\t0\n";

class PrepareWorld : public SongsWorld {
public:
    explicit PrepareWorld(const std::vector<std::string>& rows = {"1\t1\t0\t0\t1\t0\t0\t0"}) : SongsWorld(rows) {
        core::MessageDispatcher::ClearListeners();
        gameplay::ScoreManager::Instance().listenersAdded = false;
        data::GameState::UseExpert = false;
        data::GameState::IsChallengeSong = false;
        data::GameState::IsTutorialGame = false;
        data::GameState::IsStartGame = false;
        data::GameState::SetSelectedPlayerId(3001);
        data::GameState::PlaySong = Song(1);
        engine::GameObject* rot = engine::GameObject::Create("Rotater");
        auto* rotater = rot->AddComponent<gameplay::RotateController>();
        engine::GameObject* body = engine::GameObject::Create("Player", &rot->GetTransform());
        human = body->AddComponent<gameplay::PlayerHuman>();
        auto* manager = gameplay::skins::PlayerManager::Instance();
        manager->player = human;
        manager->playerRotater = rotater;
        manager->playerHandle = std::make_shared<gameplay::PlayerAnimCommands>(human);
        gameplay::Gamer::noteSource = [](const std::string&) { return std::make_shared<engine::TextAsset>(kLevelTable); };
        core::MessageDispatcher::AddListener(core::EventNames::StartGame, [this](core::Message&) { ++starts; }, true);
    }
    ~PrepareWorld() {
        gameplay::Gamer::noteSource = nullptr;
        core::MessageDispatcher::ClearListeners();
        gameplay::ScoreManager::Instance().listenersAdded = false;
    }
    // Builds the level; its build frame opens the preparation window.
    gameplay::Gamer* Build() {
        engine::GameObject* obj = engine::GameObject::Create("Gamer");
        gamer = obj->AddComponent<gameplay::Gamer>();
        gamer->notes = {"Level"};
        gamer->currentSong = data::GameState::PlaySong;
        gamer->InitializeScene();
        world.Step(1);
        return gamer.Get();
    }
    // Steps frames until `done` holds (at most `limit`); the frames stepped.
    template <typename F>
    int StepUntil(F done, int limit = 240) {
        int frames = 0;
        while (!done() && frames < limit) {
            world.Step(1);
            ++frames;
        }
        return frames;
    }

    gameplay::PlayerHuman* human = nullptr;
    engine::Ref<gameplay::Gamer> gamer;
    int starts = 0;
};

}  // namespace screens::testing
