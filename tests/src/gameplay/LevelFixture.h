/*
 * Text tables stand in for note files: rows become tab-separated text, the text is stored by name,
 * and a lookup installed in SetUp hands it to the level when asked. A test fills rows, calls
 * Build, then Start, then steps frames or calls PlayToEnd and reads the results off the level.
 * Much of the state is global, so SetUp and TearDown reset it, and a test may call the pair itself
 * to run several cases in one body.
 */
#pragma once
// A level played headless: a world with a stepped clock, a human character on its rotating
// parent, a song and a controller built from a note table given as text.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/core/EventNames.h"
#include "src/core/GameTuning.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/RingPoint.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "tests/src/core/TestWorld.h"

namespace gameplay::testing {

// The header every test table uses; rows are tab-separated in this column order.
inline constexpr const char* kHeader =
    "notes\nType\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tSupplyNum\tCorrectDivNum\tOtherDivNum\t"
    "RotateSpeed\tMinAngleArea\tFlexSpeed\tRangeStart\tSoundEff\n";

struct Row {
    int type;
    // Milliseconds, so 1000 is due at 1 s; a row with time 0 adds another ring to the point of the
    // row before it.
    int timeMs;
    float mid = 270.0f;
    float area = 90.0f;
    float perfect = 40.0f;
    float supplyNum = 0.0f;
    std::string extra = "1\t1\t0\t0\t0\t0\t0";  // CorrectDivNum .. SoundEff
};

inline std::string Table(const std::vector<Row>& rows) {
    std::string text = kHeader;
    for (const Row& r : rows) {
        // Color is always written as 0, and `extra` must supply the last seven columns with its
        // own tabs. Row {1, 800} becomes 1, 800, 0, 270.000000, 90.000000, 40.000000, 0.000000,
        // then `extra`.
        text += std::to_string(r.type) + "\t" + std::to_string(r.timeMs) + "\t0\t" + std::to_string(r.mid) + "\t" +
                std::to_string(r.area) + "\t" + std::to_string(r.perfect) + "\t" + std::to_string(r.supplyNum) +
                "\t" + r.extra + "\n";
    }
    return text;
}

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<core::testing::TestWorld>();
        // Needs the engine of the world made just above.
        engine::Input::Install(world->Engine());
        core::MessageDispatcher::ClearListeners();
        // Lowered together with the cleared listeners; left true, it would claim registrations
        // that no longer exist.
        ScoreManager::Instance().listenersAdded = false;
        ScoreManager::Instance().IsSetting = false;
        data::GameState::UseExpert = false;
        data::GameState::IsChallengeSong = false;
        engine::Random::InitState(1);
        // Tests that need misses or steering turn this off again after SetUp.
        core::GameTuning::Instance()->SetCheatForRun(true);
        data::GameState::SetSelectedPlayerId(3001);
        song = std::make_shared<data::SongData>();
        song->SongId = 7;
        // Shared, not copied: a test that edits `song` edits the song being played.
        data::GameState::PlaySong = song;
        MakePlayer();
        // Looks the name up at call time, so tables added later by Build are found; an unknown
        // name gives null.
        Gamer::noteSource = [this](const std::string& name) -> std::shared_ptr<engine::TextAsset> {
            const auto it = tables.find(name);
            return it == tables.end() ? nullptr : std::make_shared<engine::TextAsset>(it->second);
        };
    }

    void TearDown() override {
        // The lookup captures this fixture, so it must not outlive it.
        Gamer::noteSource = nullptr;
        core::MessageDispatcher::ClearListeners();
        ScoreManager::Instance().listenersAdded = false;
        data::GameState::PlaySong.reset();
        world.reset();
    }

    void MakePlayer() {
        engine::GameObject* rot = engine::GameObject::Create("Rotater");
        rotater = rot->AddComponent<RotateController>();
        engine::GameObject* body = engine::GameObject::Create("Player", &rot->GetTransform());
        human = body->AddComponent<PlayerHuman>();
        auto* manager = skins::PlayerManager::Instance();
        manager->player = human;
        manager->playerRotater = rotater;
        manager->playerHandle = std::make_shared<PlayerAnimCommands>(human);
    }

    // Builds the level of `text` (under the normal table's name) and waits the build frame.
    Gamer* Build(const std::string& text, const std::string& name = "Level") {
        // Stored before InitializeScene; a second Build with the same name replaces the text.
        tables[name] = text;
        engine::GameObject* obj = engine::GameObject::Create("Gamer");
        gamer = obj->AddComponent<Gamer>();
        gamer->notes = {name};
        gamer->currentSong = song;
        gamer->InitializeScene();
        world->Step(1);
        return gamer.Get();
    }

    void Start() { core::MessageDispatcher::SendMessage(core::EventNames::StartGame); }

    // Steps until the level stops playing (at most `maxFrames`); the frames stepped.
    int PlayToEnd(int maxFrames = 60 * 60, float dt = 1.0f / 60.0f) {
        int frames = 0;
        // The clock starts only once a frame has run after Start, so one step comes before
        // isPlaying is tested. If play has not begun by then, the result is 1.
        world->Step(1, dt);
        ++frames;
        while (gamer && gamer->isPlaying && frames < maxFrames) {
            world->Step(1, dt);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<core::testing::TestWorld> world;
    std::shared_ptr<data::SongData> song;
    std::map<std::string, std::string> tables;
    engine::Ref<Gamer> gamer;
    RotateController* rotater = nullptr;
    PlayerHuman* human = nullptr;
};

}  // namespace gameplay::testing
