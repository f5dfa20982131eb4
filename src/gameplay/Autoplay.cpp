/*
 * Builds a level from a note table, starts it and steps the engine until the game over message or
 * a frame limit. The table is supplied by temporarily replacing the shared note source, and the
 * outcome comes back through a message listener that fills local variables. Score figures are then
 * read from the score manager and hashed together with the judgements, so two runs can be compared
 * by one number. Shared game state such as the current song is set along the way and stays set
 * after the run.
 */
#include "src/gameplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/scene3d/Camera.h"
#include "src/core/EventNames.h"
#include "src/core/GameLog.h"
#include "src/core/GameTuning.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/prepare/PrepareWnd.h"

namespace gameplay {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Feeds all eight bytes, lowest first, using shifts, so the hash depends neither on the machine's
// byte order nor on the width of the integer passed in. Negative values are sign-extended first.
void HashInt(std::uint64_t& h, std::int64_t value) {
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xffu;
        h *= kFnvPrime;
    }
}

// The character of a level when the character manager has none: a human on its rotating parent.
// Where the level scene's main camera stands: on the tunnel's axis, behind the character.
constexpr engine::Vector3 kLevelCameraPosition{0.0f, 1.653f, -4.5f};
// Does nothing without a manager or when it already has a character. Otherwise the body becomes a
// child of the rotating object, and the manager receives the character, the rotater and a command
// handle together.
void EnsurePlayer() {
    auto* manager = skins::PlayerManager::Instance();
    if (manager == nullptr || manager->player) return;
    engine::GameObject* rot = engine::GameObject::Create("PlayerRotater");
    auto* rotater = rot->AddComponent<RotateController>();
    engine::GameObject* body = engine::GameObject::Create("Player", &rot->GetTransform());
    auto* human = body->AddComponent<PlayerHuman>();
    manager->player = human;
    manager->playerRotater = rotater;
    manager->playerHandle = std::make_shared<PlayerAnimCommands>(human);
}

}  // namespace

// The song table is searched first, so a name found in both tables yields its record rather than
// the challenge one.
std::shared_ptr<data::SongData> Autoplay::SongOfTable(const std::string& tableName) {
    const auto names = [&tableName](const data::SongData& s) {
        return s.Note == tableName || s.NoteExpert == tableName || s.NoteExpert2 == tableName ||
               s.NoteExpert3 == tableName;
    };
    for (const auto& song : data::SongManager::Instance().GetAllItem())
        if (song && names(*song)) return song;
    for (const auto& song : data::ChallengeSongTable::Instance().GetAllItem())
        if (song && names(*song)) return song;
    return nullptr;
}

AutoplayResult Autoplay::Play(const std::string& tableText, const std::string& tableName, float dt,
                              std::uint32_t seed, std::shared_ptr<data::SongData> song, const AutoplayHooks& hooks) {
    AutoplayResult result;
    engine::Engine* engine = engine::Engine::Instance();
    // Written as a negated comparison so that a NaN frame time is refused along with zero and
    // negative ones. The caller then gets a default result with built false.
    if (engine == nullptr || !(dt > 0.0f)) return result;
    core::GameTuning::Instance()->SetCheatForRun(true);
    skins::ModifyColorManager::EnsureFromTemplate();
    EnsurePlayer();
    if (!song) song = data::SongManager::Instance().GetSongByIndex(0);
    if (!song) {
        song = std::make_shared<data::SongData>();
        song->SongId = 1;
    }
    data::GameState::PlaySong = song;
    data::GameState::UseExpert = false;

    const auto previousSource = Gamer::noteSource;
    // Captures the arguments by reference, so it must not outlive this call. It stays in place
    // through the scene's setup and the first step, and is put back before the early return below.
    Gamer::noteSource = [&](const std::string& name) -> std::shared_ptr<engine::TextAsset> {
        return name == tableName ? std::make_shared<engine::TextAsset>(tableText) : nullptr;
    };
    // Seeded last: loading the tables may draw numbers on a first run.
    engine::Random::InitState(seed);
    // The level scene's camera: the level puts the character where the main camera stands.
    if (engine::Camera::Main() == nullptr) {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition(kLevelCameraPosition);
        camera->AddComponent<engine::Camera>();
    }
    engine::GameObject* obj = engine::GameObject::Create("Gamer");
    Gamer* gamer = obj->AddComponent<Gamer>();
    gamer->notes = {tableName};
    gamer->currentSong = song;
    gamer->InitializeScene();
    engine->Step(dt);

    Gamer::noteSource = previousSource;
    // No points after the first step means the table made no level; the object is destroyed at
    // once so that it does not linger in the caller's engine.
    if (gamer->points.empty()) {
        engine::DestroyImmediate(obj);
        return result;
    }
    result.built = true;

    // Marks that no game over has arrived; it has to differ from 0 and 1, which are the real
    // outcomes.
    float endKind = -99.0f;
    // Taken at the game over: the level's scene is unloaded right after it.
    std::vector<Gamer::Judgement> judgements;
    engine::Ref<Gamer> level(gamer);
    // Writes into locals of this call, so it has to be removed before returning. The level is
    // checked because it may already be gone when the message comes.
    const core::MessageHandler onEnd = [&endKind, &judgements, level](core::Message& m) {
        endKind = m.DataF;
        if (level) judgements = level->judgements;
    };
    core::MessageDispatcher::AddListener(core::EventNames::GameOver, onEnd, true);
    // Started as the player starts it: the preparation window's start brings the rings back
    // from where the window put them while it was up.
    if (screens::PrepareWnd::Exist()) screens::PrepareWnd::Instance().StartGame();
    else core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
    // The end comes from the table: counted in double and bounded by the longest time a table
    // may hold, so no end, however it reads, overflows the count or runs without end.
    const double maxSeconds = static_cast<double>(str::kMaxNoteTimeMs) / 1000.0 + 5.0;
    const double seconds = std::isfinite(gamer->EndTime)
                               ? std::clamp(static_cast<double>(gamer->EndTime) + 5.0, 0.0, maxSeconds)
                               : maxSeconds;
    // Capped before the conversion, since a tiny dt could otherwise exceed the range of int. An
    // EndTime of 60 at dt 0.5 allows 65 / 0.5 + 2 = 132 frames, unless the table bound is lower.
    // The limit uses dt even when a hook supplies other frame times.
    const int limit = static_cast<int>(std::min(seconds / dt, 1.0e9)) + 2;
    result.hasSong = !song->File.empty();
    while (endKind == -99.0f && result.frames < limit) {
        engine->Step(hooks.frameTime ? hooks.frameTime() : dt);
        ++result.frames;
        // Once the level is unloaded there is nothing to query or show to the hook, but the frame
        // still counts.
        if (!level) continue;
        if (level->SongPosition()) result.songPlayed = true;
        if (hooks.afterFrame) hooks.afterFrame(*level);
    }
    if (endKind == -99.0f) {
        core::GameLog::Error(engine::Format(str::kAutoplayNoEnd, tableName, result.frames));
    }
    core::MessageDispatcher::RemoveListener(core::EventNames::GameOver, onEnd, true);
    // Both flags stay false when the frame limit ended the run, which tells that case apart from a
    // win or a loss.
    result.finished = endKind == 1.0f;
    result.failed = endKind == 0.0f;

    ScoreManager& score = ScoreManager::Instance();
    score.ComputeMaxCombo();
    result.score = score.Score;
    result.perfect = score.Perfect;
    result.normal = score.Good;
    result.miss = score.MissNum;
    result.maxCombo = score.MaxCombo;
    result.hp = score.HP;
    std::uint64_t h = kFnvOffset;
    // The order of these values is part of the hash, so changing it makes results incomparable
    // with earlier ones. Without a game over the list is empty and only the final numbers count.
    for (const auto& j : judgements) {
        HashInt(h, j.frame);
        HashInt(h, j.point);
        HashInt(h, j.result);
    }
    HashInt(h, result.score);
    HashInt(h, result.maxCombo);
    HashInt(h, result.hp);
    result.hash = h;
    return result;
}

std::string Autoplay::Line(const AutoplayResult& r) {
    // Sixteen hex digits and the terminator; zero padding keeps the width fixed for small hashes.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(r.hash));
    return "autoplay score=" + std::to_string(r.score) + " perfect=" + std::to_string(r.perfect) +
           " normal=" + std::to_string(r.normal) + " miss=" + std::to_string(r.miss) +
           " maxcombo=" + std::to_string(r.maxCombo) + " frames=" + std::to_string(r.frames) + " hash=" + hash +
           " song=" + (r.songPlayed ? "played" : r.hasSong ? "none" : "absent");
}

}  // namespace gameplay
