// The controller's frame loop, judging and the level's flow (start, pause, revive, game over).
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameTuning.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/gameplay/GameFailMask.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/Mover.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/RingPoint.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/ScoreManager.h"
#include "src/app/GameHelper.h"
#include "src/gameplay/rings/CameraMotion.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/rings/RingObstacle.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/progress/IngameBackPopWnd.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/shop/ChallengeSettlementWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticHelper.h"

namespace gameplay {

// ---- [Frame] ------------------------------------------------------------------------------

void Gamer::Update() {
    // The clock, the judging and the ring animation all stop while isPlaying is false, which is
    // how a pause and a game over freeze the level.
    if (!isPlaying) return;
    // The clock moves first, so every time test below works with the same PassedTime for this
    // frame.
    AdvanceClock(engine::Time::DeltaTime());
    // Point step.
    if (PassedTime > EndTime && !songEndSent) {
        // The flag is set before the message goes out, so the song end is reported once per level.
        // StartGame clears it again. The value 1 sent along is neither -1 nor 0, so GameOver takes
        // the result path.
        songEndSent = true;
        core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::GameOver, 1.0f,
                                             core::MessageDelay::IMMEDIATE);
        // The song-end game over stops the level: nothing more this frame.
        return;
    }
    if (!isPlaying) return;
    if (pointIndex < static_cast<int>(points.size())) {
        if (PassedTime > LastNoteTime && !bannerShownAfterLastNote) {
            bannerShownAfterLastNote = true;
            services::AdsManager::Instance().ShowBanner();
        }
        // Both references are taken before JudgePoint moves pointIndex on. The chain below runs
        // one branch at most, so a frame judges no more than one point.
        RingPoint& point = *points[pointIndex];
        RingData& ring = *point.correctRingData;
        // Types 11 and 12 are judged ahead of their note by WaitAttackAnimTimeType11. This test
        // comes first, so such a ring that is due skips the attack branches and the spawner calls.
        if ((ring.Type == 11 || ring.Type == 12) && PassedTime >= ring.Time - core::GameConst::WaitAttackAnimTimeType11) {
            JudgePoint(pointIndex);
        } else if (point.IsCollideBeforeAngleCircle(PassedTime)) {
            StartHitRoll(ring);
        } else if (point.IsCollideBefore(PassedTime)) {
            if (playerHuman) playerHuman->SetAnimFloat(str::kAnimAttackSpeed, ring.animSpeed);
            StartAttack(ring.deltaTime, ring);
        } else if (point.IsCollide(PassedTime)) {
            if (ring.Type == 7 || ring.Type == 13) {
                ScoreManager::Instance().AddScoreNoBuff(core::GameConst::DefaultAddDiamondInGame);
            }
            JudgePoint(pointIndex);
            SceneObjectSpawner::Instance()->TryGenerate(PassedTime);
            SceneObjectSpawner::Instance()->TryExecuteSwitch(PassedTime);
        }
    }
    // isPlaying is read again because handlers that run during the step above may clear it, as
    // GameOver and GamePause do.
    if (!isPlaying) return;
    UpdateProgressBar();
    RingPerformance();
}

// Gives the heard position of the level's own song. It is empty when another clip is on the source
// or nothing plays, so music from elsewhere cannot drive the clock.
std::optional<double> Gamer::SongPosition() const {
    if (!levelClip) return std::nullopt;
    const MusicPlayer* music = MusicPlayer::Instance();
    const engine::AudioSource* source = music != nullptr ? music->SongSource() : nullptr;
    if (source == nullptr || source->Clip() != levelClip || !source->IsPlaying()) return std::nullopt;
    // The source's position is where the mixer has rendered to; the device plays that a buffer later.
    const double heard = source->Time() - engine::AudioMixer::Instance().OutputLatency() * source->Pitch();
    // Right after a start the latency is larger than the rendered time: 0.02 s rendered with 0.05
    // s latency gives -0.03, which is raised to 0.
    return std::max(heard, 0.0);
}

// Steps the clock by the frame time, then pulls it towards the song. Small errors are smoothed
// away, large ones make it jump or wait, and without a song it runs on frame time alone.
void Gamer::AdvanceClock(double dt) {
    double next = PassedTime + dt;
    const std::optional<double> song = SongPosition();
    // SongPosition returns nothing below 0, so -1 differs from any reading and the next song's
    // first position counts as movement.
    if (!song) songSeenAt = -1.0;
    if (song) {
        const float now = engine::Time::UnscaledTime();
        // Records when the position last changed. Unscaled time is used so that a changed time
        // scale does not alter how long a song may stand still before it counts as stuck.
        if (*song != songSeenAt) {
            songSeenAt = *song;
            songMovedAt = now;
        }
        const bool songStuck = now - songMovedAt > kSongStuckSeconds;
        // Positive means the clock is behind. With a lead of 0.5, a song at 10.0 and next at 10.3,
        // the target is 10.5 and the error 0.2.
        const double error = *song + songLead - next;
        // Too far behind to smooth out: the clock jumps straight to the song's time.
        if (error > kRejoinError) {
            next = *song + songLead;
        } else if (error < -kRejoinError) {
            // Too far ahead: the clock stands still until the song catches up. A stuck song would
            // never do so, and holding would freeze the level, so then the clock keeps its normal
            // step.
            if (!songStuck) next = PassedTime;
        } else {
            // The exponential share makes the correction nearly independent of frame rate: a dt
            // equal to kFollowSeconds takes about 63 percent of the error. The clamp keeps the
            // change of speed within kMaxSlew, so the rings do not visibly jerk.
            const double share = 1.0 - std::exp(-dt / kFollowSeconds);
            next += std::clamp(error * share, -kMaxSlew * dt, kMaxSlew * dt);
        }
    }
    // The clock never runs backwards here, whatever the correction gave. Only DataReset and Revive
    // set it back, by assigning it directly.
    PassedTime = std::max(PassedTime, next);
}

float Gamer::GetProgressRate() const {
    // No note time yet (an empty level): no progress instead of a division by zero.
    if (!(LastNoteTime > 0.0f)) return 0.0f;
    // Passes 1 after the last note while the clock runs on to EndTime: the stars are lit by this
    // fraction, so every star is reached at the last note, however long the song runs on.
    return static_cast<float>(PassedTime / LastNoteTime);
}

void Gamer::UpdateProgressBar() {
    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().RefreshProgress(GetProgressRate());
}

void Gamer::RingPerformance() {
    // Animates a window from two points behind the current one to performanceLookAhead ahead, cut
    // to the list. With pointIndex 10, a look-ahead of 20 and 25 points it covers 8 to 24.
    const int begin = std::max(pointIndex - 2, 0);
    const int end = std::min(pointIndex + performanceLookAhead, static_cast<int>(points.size()));
    for (int i = begin; i < end; ++i) points[i]->Performance();
}

void Gamer::JudgePoint(int i) {
    // Set before the judgement because AutoHitNextTask finds the next ring from this index, not
    // from pointIndex.
    currentColliderIndex = i;
    RingPoint& point = *points[i];
    // Revive rewinds the clock from this time and hides the points up to it, so it has to be the
    // time of the latest judged point, hit or failed.
    lastJudgedTime = point.correctRingData->Time;
    const float angle = playerRotater ? playerRotater->AngleZ() : 0.0f;
    // pointIndex still equals i when called from Update, so whatever reads points[pointIndex]
    // during the judgement, as PlayHitSound does, sees the ring being judged.
    const rings::CollisionResult result = point.GetCollisionResult(angle);
    // The frame is stored relative to the level's start, so the list does not depend on how long
    // the program has been running.
    judgements.push_back({engine::Time::FrameCount() - levelStartFrame, i, static_cast<int>(result)});
    auto* tuning = core::GameTuning::Instance();
    if (tuning != nullptr && tuning->isCheatInGame() && i + 1 < static_cast<int>(points.size())) AutoHitNextTask();
    // Moves on whatever the result was. After a failure the failed point is therefore at
    // pointIndex - 1, which GamerFailFollowUpRoutine relies on.
    ++pointIndex;
}

void Gamer::StartHitRoll(RingData& ring) {
    // The default actor (3033) attacks full rings with its plain strike, never the roll: the roll
    // is the other actors' move, and the default actor's strike lands at its own time.
    if (ring.PlayAnimTime >= 1 || data::GameState::SelectedPlayerId() == 3033 || ring.AngleArea < 360.0f ||
        ring.Type == 3 || ring.Type == 4) {
        return;
    }
    if (playerHuman) playerHuman->SetAnimFloat(PlayerAnimParams::atkRollSpeed, ring.atkRollSpeed);
    // Marks the ring as animated, so the roll starts once although its time window may last
    // several frames. StartAttack tests the same counter and adds no strike to a rolled ring.
    ++ring.PlayAnimTime;
    if (playerHandle) playerHandle->hitRollCmd->Excute();
}

// Picks the strike from the gap given with the ring. Short gaps alternate the plain and the up
// strike; a long gap restarts the alternation and draws one at random. Starting at 0, the gaps
// short, short, long, short give plain, up, random, plain.
void Gamer::StartAttack(float gap, RingData& ring) {
    if (ring.PlayAnimTime >= 1 || !playerHandle) return;
    // The flash tasks are started only on an active object; the strike command itself runs either
    // way.
    const bool active = GetGameObject().ActiveInHierarchy();
    if (gap >= longGapTime) {
        hitAlternation = 0;
        if (RandomValue() <= normalHitChance) {
            // HitCrushHandle reads lastHitWasUp later to choose between the normal and the back
            // explosion, so each branch has to set it along with its strike.
            lastHitWasUp = false;
            playerHandle->hitNormalCmd->Excute();
            if (active) StartTask(GamerAttackRoutine());
        } else {
            lastHitWasUp = true;
            playerHandle->hitupNormalCmd->Excute();
            if (active) StartTask(GamerHitUpRoutine());
        }
    } else if (hitAlternation == 0) {
        lastHitWasUp = false;
        hitAlternation = 1;
        playerHandle->hitCmd->Excute();
        if (active) StartTask(GamerAttackRoutine());
    } else {
        lastHitWasUp = true;
        hitAlternation = 0;
        playerHandle->hitUpCmd->Excute();
        if (active) StartTask(GamerHitUpRoutine());
    }
}

engine::Task Gamer::GamerAttackRoutine() {
    // The flash follows the strike command by attackWait. The handle is tested after the wait
    // because it may have gone in the meantime.
    co_await attackWait;
    if (playerHandle) playerHandle->swordFlashCmd->Excute();
}

engine::Task Gamer::GamerHitUpRoutine() {
    co_await attackWait;
    if (playerHandle) playerHandle->swordFlashBackCmd->Excute();
}

void Gamer::PlayHitSound() {
    // After the last point pointIndex equals the size of the list, so the range test is needed
    // before the lookup below.
    if (!player || !playerHandle || pointIndex >= static_cast<int>(points.size())) return;
    const auto& correct = points[pointIndex]->correctRingData;
    // The sound's name is the prefix followed by the ring's number, so SoundEff 3 gives the prefix
    // and "3". It has to be in playerInfo before the command runs.
    player->playerInfo.hitEffectSound = std::string(str::kHitSoundPrefix) + std::to_string(correct->SoundEff);
    playerHandle->hitSoundEffectCmd->Excute();
}

void Gamer::HitCrushHandle(rings::RingObstacle& ring) {
    if (!ring.RingData() || !playerHandle) return;
    const RingData& row = *ring.RingData();
    // Types 11 and 12 get neither an explosion nor a hit sound here.
    if (row.Type == 11 || row.Type == 12) return;
    if (row.Type == 7 || row.Type == 13) {
        playerHandle->diamondExplodeCmd->Excute();
        PlayHitSound();
        return;
    }
    // A full circle gets the big explosion. Type 3 gets the smaller one even at 360 degrees.
    const bool full = row.AngleArea >= 360.0f && row.Type != 3;
    ICommand* cmd = nullptr;
    if (full) cmd = lastHitWasUp ? playerHandle->explodeBackBigCmd.get() : playerHandle->explodeBigCmd.get();
    else cmd = lastHitWasUp ? playerHandle->explodeBackCmd.get() : playerHandle->explodeCmd.get();
    cmd->Excute();
    PlayHitSound();
}

void Gamer::AutoHitNextTask() {
    // The last point has no successor to aim at.
    if (currentColliderIndex >= static_cast<int>(points.size()) - 1 || !playerRotater) return;
    const RingData& next = *points[currentColliderIndex + 1]->correctRingData;
    // The turn takes 50 to 90 percent of the time left, so it ends before the ring arrives: a ring
    // 2 s ahead gives 1.0 to 1.8 s. A ring already past gives a negative time, for which the
    // routine does nothing.
    const float time = (next.Time - PassedTime) * RandomRange(0.5f, 0.9f);
    const float turn = core::GameUtils::GetUsefulAngle(next.MidAngle) -
                       core::GameUtils::GetUsefulAngle(playerRotater->AngleZ());
    // One turn at a time: a screw ride asks again when it ends, and two turns running together
    // would add up and overshoot the ring.
    StopTask(rotateRoutine);
    rotateRoutine = GetGameObject().ActiveInHierarchy() ? StartTask(GamerRotateRoutine(time, turn)) : engine::TaskHandle{};
}

engine::Task Gamer::GamerRotateRoutine(float time, float turn) {
    // The turn in degrees is converted once into the unit passed to Roate, then handed out in
    // proportion to frame time. With a time of 1 s and frames of 0.02 s, each frame passes one
    // fiftieth of it.
    const float converted = turn / 360.0f / core::GameConst::RoateRate();
    float remaining = time;
    while (remaining >= 0.0f) {
        // A time of exactly 0 still enters the loop once, so the test guards the division.
        if (playerRotater && time > 0.0f) playerRotater->Roate(engine::Time::DeltaTime() / time * converted);
        remaining -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}

void Gamer::SetFeverSpeedLineActive(bool show) {
    if (!data::GameState::FeverSwitch()) return;
    if (FeverSpeedLineEffect) FeverSpeedLineEffect->SetActive(false);
    if (feverAirEffect) feverAirEffect->SetActive(data::GameState::FeverAirEffectSwitch && show);
}

// ---- [Flow] -------------------------------------------------------------------------------

void Gamer::OnStartGameMessage(core::Message&) {
    // The mover is prepared first because StartGame leads to StartClock, which sets it moving.
    InitPlayerMover();
    StartGame();
    engine::Properties params;
    params[std::string(str::kAnalyticsParamFrom)] = engine::PropertyValue(std::string(str::kAnalyticsFromLevel));
    const auto& song = data::GameState::PlaySong;
    // A missing song or an id below 1 is reported under the own-song label instead of a number.
    params[std::string(str::kAnalyticsParamSong)] = engine::PropertyValue(song && song->SongId >= 1 ? std::to_string(song->SongId) : std::string(str::kAnalyticsOwnSong));
    const auto& account = data::GameState::mAccount;
    params[std::string(str::kAnalyticsParamStars)] = engine::PropertyValue(account ? account->TotalStar() : 0);
    params[std::string(str::kAnalyticsParamScene)] = engine::PropertyValue(data::GameState::SelectedScene());
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::vk_start_play, &params, true, false);
}

// Rings without a mesh are skipped, and a level without any gives 0.
std::size_t Gamer::LargestRingVertices() const {
    std::size_t largest = 0;
    for (const std::unique_ptr<RingPoint>& point : points) {
        for (const auto& entry : point->ringDic) {
            const rings::RingObstacle* ring = entry.second.Get();
            if (ring == nullptr || !ring->meshFilter || !ring->meshFilter->GetSharedMesh()) continue;
            largest = std::max(largest, static_cast<std::size_t>(ring->meshFilter->GetSharedMesh()->VertexCount()));
        }
    }
    return largest;
}

void Gamer::StartGame() {
    if (screens::IngameWnd::Exist()) {
        screens::IngameWnd::Instance().Show();
        screens::IngameWnd::Instance().PlayShieldBtnAnim();
    }
    // The cutter hangs under the level's camera during play. ClearGameData has to detach it again
    // before the scene is unloaded.
    if (MainCamera) rings::MeshCutter::Instance().SetParent(&MainCamera->GetTransform());
    // The cut pieces are sized for the level's largest ring at its start, so that no cut allocates in play.
    rings::MeshCutter::Instance().Reserve(LargestRingVertices());
    if (auto* manager = skins::PlayerManager::Instance()) manager->isPlayGame = true;
    if (player) player->ChangeOriColor();
    // Must come before the start task below: it sets PassedTime to 0, and GamerStartRoutine takes
    // a start time of 0 as a fresh level that uses the saved music delay.
    DataReset();
    songEndSent = false;
    bannerShownAfterLastNote = false;
    judgements.clear();
    // A point is judged once at most: the level's judgements never grow the list mid-play.
    judgements.reserve(points.size());
    levelStartFrame = engine::Time::FrameCount();
    // One start task at a time: a new start replaces a waiting one.
    StopTask(startRoutine);
    startRoutine = StartTask(GamerStartRoutine(PassedTime));
    if (player) {
        player->ExplodeResetLayer();
        player->StartGame();
    }
}

void Gamer::DataReset() {
    PassedTime = 0.0f;
    if (player) {
        if (auto* manager = skins::PlayerManager::Instance()) {
            player->GetTransform().SetLocalPosition(manager->playerOriginalPos);
        }
    }
    ScoreManager::Instance().ResetData();
}

void Gamer::SetPlayerMoving(bool moving) {
    if (playerMover) playerMover->Move(moving);
}

void Gamer::StartClock() {
    isPlaying = true;
    SetPlayerMoving(true);
    // A clock that starts after its song (the music leads) starts where the song has got to.
    if (const std::optional<double> song = SongPosition()) PassedTime = std::max(PassedTime, *song + songLead);
}

// Plays the song and ties the clock to it. For a clock already at 8.0 with a lead of 0.5, the song
// starts at 7.5, unless startTime is later.
void Gamer::StartSong(double startTime, double lead) {
    if (!currentSong) return;
    // A song that comes after the clock has started (a late download, the end of a frame-long
    // wait) starts where the clock says it should be, so clock and music keep their lead.
    const double at = isPlaying ? std::max(startTime, PassedTime - lead) : startTime;
    MusicPlayer* music = MusicPlayer::Instance();
    // An id below 1 is the player's own song, which is played without the File name.
    if (currentSong->SongId < 1) music->PlayMusicDIY(false, static_cast<float>(at));
    else music->PlayMusic(currentSong->File, static_cast<float>(at), false);
    engine::AudioSource* source = music->SongSource();
    // Stays empty when playback did not start. SongPosition then reports nothing and the clock
    // runs on frame time.
    levelClip = source != nullptr && source->IsPlaying() ? source->Clip() : nullptr;
    songLead = lead;
}

void Gamer::RequestSong(std::uint64_t ticket, double startTime, double lead) {
    // Own songs do not go through the loader. A missing song comes this way too and StartSong
    // returns at once.
    if (!currentSong || currentSong->SongId < 1) {
        StartSong(startTime, lead);
        return;
    }
    // The clip may be ready at once (inside this call) or frames later, after a download: what
    // counts is that this start is still the current one, not whether its task is still running.
    // Until it comes the loader keeps working for the level (AwaitsSong); a clip that did not
    // come starts nothing.
    songTicket = ticket;
    // The callback may come after this object is gone, so it holds a reference that can be tested
    // instead of a bare pointer.
    engine::Ref<Gamer> self(this);
    assets::AudioAssetLoader::Instance().Preload({currentSong->File}, [self, ticket, startTime, lead](int index) {
        // A pause, a game over or a newer start has raised startTicket by then, and the late clip
        // must not begin to play over it.
        if (!self || self->startTicket != ticket) return;
        self->songTicket = 0;
        if (index >= 0) self->StartSong(startTime, lead);
    });
}

engine::Task Gamer::GamerStartRoutine(double startTime) {
    // Each start takes a new ticket. Whatever waits on an older one, this task or a loader
    // callback, sees the mismatch and gives up.
    const std::uint64_t ticket = ++startTicket;
    // Forgets the previous clip, so the new clock is not steered by a song from before this start.
    levelClip.reset();
    // At a level's start the saved delay separates clock and music; a continue or revive runs
    // them together.
    const double lead = startTime == 0.0 ? static_cast<double>(musicDelay) : 0.0;
    songLead = lead;
    // The sign of the delay decides who goes first. At -0.3 the song starts 0.3 s before the clock
    // and the lead is -0.3, so a song at 0.3 matches clock 0. At 0.5 the clock runs half a second
    // before the song is requested.
    if (musicDelay <= 0.0f) {
        RequestSong(ticket, startTime, lead);
        // The wait applies to a fresh level only; a continue or revive at a later time goes
        // straight on.
        if (startTime == 0.0) co_await engine::WaitForSeconds(-musicDelay);
        if (startTicket != ticket) co_return;
        StartClock();
    } else {
        StartClock();
        if (startTime == 0.0) co_await engine::WaitForSeconds(musicDelay);
        if (startTicket != ticket) co_return;
        // Through the loader as well: a song that is not there yet starts when it comes.
        RequestSong(ticket, startTime, lead);
    }
}

void Gamer::GamePause() {
    StopTask(startRoutine);
    startRoutine = {};
    // Stopping the task does not reach a loader callback that is still pending; raising the ticket
    // does.
    ++startTicket;
    levelClip.reset();
    isPlaying = false;
    SetPlayerMoving(false);
    MusicPlayer::Instance()->StopMusic();
    screens::IngameBackPopWnd::Instance().Open();
}

void Gamer::GameContinue(core::Message&) {
    StopTask(startRoutine);
    // The clock kept its value through the pause, so the song resumes at that time. StartClock
    // sets isPlaying again.
    startRoutine = StartTask(GamerStartRoutine(PassedTime));
}

void Gamer::OnApplicationPause(bool paused) {
    // Acts only during play, so no pause window opens over the fail or result screens. Coming back
    // to the app does not resume by itself; GameContinue does that.
    if (paused && isPlaying) GamePause();
}

void Gamer::GameOver(core::Message& message) {
    StopTask(startRoutine);
    startRoutine = {};
    ++startTicket;
    levelClip.reset();
    if (auto* manager = skins::PlayerManager::Instance()) manager->isPlayGame = false;
    data::ShopItemManager::Instance().NewUnlockItemInGameList.clear();
    // Back to normal speed, since the fail sequence below counts its length in frame time.
    engine::Time::SetTimeScale(1.0f);
    if (player) {
        player->SetHasShield(false);
        if (auto* binding = player->PlayerBinding(); binding != nullptr && binding->HpText() != nullptr) {
            engine::Color c = binding->HpText()->GetColor();
            c.a = 0.0f;
            binding->HpText()->SetColor(c);
        }
    }
    isPlaying = false;
    SetPlayerMoving(false);
    MusicPlayer::Instance()->StopMusic();
    app::GameHelper::SendMessage(std::any(this), core::MessageRecipient(), core::EventNames::InputIsEnable, std::any(true));
    app::GameHelper::SendMessage(std::any(this), core::MessageRecipient(), core::EventNames::CamMotion,
                                 std::any(rings::CameraMotion::Normal));
    if (player) player->EndGame();
    // Not a number: the quit kind, which ends on the result path.
    const int d = DatumToInt(message.DataF, 2);
    // -1 only stops the level, 0 plays the failure and may offer a revive, and any other value,
    // including the default 2, goes to the result.
    if (d == -1) return;
    if (d == 0) {
        if (playerHandle) playerHandle->runCmd->Excute();
        if (failEffectObject && player && player->ModelTs) {
            failEffectObject->GetTransform().SetPosition(player->ModelTs->Position());
        }
        if (failEffect) failEffect->Play();
        StartTask(GamerRunOffRoutine());
        StartTask(GamerFailRoutine());
        return;
    }
    ShowGameOver(true);
}

engine::Task Gamer::GamerRunOffRoutine() {
    if (playerHandle) playerHandle->runCmd->Excute();
    co_await engine::NextFrame();
    // The run command is given a frame before the object is switched off. Revive switches it on
    // again.
    if (player) player->GetGameObject().SetActive(false);
}

engine::Task Gamer::GamerFailRoutine() {
    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().Hide();
    services::AdsManager::Instance().ShowBanner();
    // The sequence lasts 1.5 s. An interval of 0.6 gives two flashes, at about 0.6 and 1.2 s; the
    // interval of 0.3 for a wrong hit gives four or five, depending on frame times.
    const float total = 1.5f;
    float elapsed = 0.0f;
    float interval = 0.6f;
    float flashTimer = 0.0f;
    bool big = false;
    engine::Ref<rings::RingObstacle> flashedRing;
    engine::Ref<engine::Transform> hpBar;
    engine::TweenPtr tween;
    // A wrong hit blinks the ring; other losses pulse the HP bar instead. The one not chosen stays
    // empty and is skipped in the loop.
    if (ScoreManager::Instance().ReduceHpReason == HpLossReason::Wrong) {
        if (pointIndex < static_cast<int>(points.size())) {
            flashedRing = points[pointIndex]->CorrectRing();
            if (flashedRing) flashedRing->SetAlpha(0.2f);
        }
        interval = 0.3f;
    } else if (screens::IngameWnd::Exist()) {
        hpBar = screens::IngameWnd::Instance().HpRts();
    }
    GameFailMask* mask = screens::IngameWnd::Exist() ? screens::IngameWnd::Instance().GameFailMask() : nullptr;
    // The sequence runs over many frames and the window may close meanwhile, so the mask is held
    // by a reference tested at each use.
    engine::Ref<GameFailMask> maskRef(mask);
    if (maskRef) maskRef->SetActive(true);
    while (true) {
        if (elapsed >= total) {
            if (maskRef) maskRef->SetActive(false);
            if (data::GameState::IsChallengeSong) {
                // Challenge songs offer no revive and go straight to their own result window.
                data::GameState::IsInGame = false;
                data::GameState::IsStartGame = false;
                screens::ChallengeSettlementWnd::Instance().Open();
            } else {
                // Opens the way for the revive message, which is ignored while this flag is false.
                waitingRevive = true;
                if (data::GameState::UseExpert) {
                    screens::ReviveExpertWnd::Instance().Open();
                } else {
                    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().Hide();
                    screens::ReviveWnd::Instance().Open();
                }
                StartTask(GamerFailFollowUpRoutine());
            }
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        flashTimer += engine::Time::DeltaTime();
        if (flashTimer >= interval) {
            flashTimer = 0.0f;
            if (maskRef) maskRef->PlayFlash();
            // The previous scale tween is ended first, so that two never work on the same bar.
            if (tween) tween->Kill(false);
            float alpha = 1.0f;
            if (big) {
                big = false;
                if (hpBar) tween = engine::Tweens::Scale(*hpBar, 1.0f, interval);
                alpha = 0.2f;
            } else {
                // The first flash comes here: the bar grows to 1.3 and the ring, dimmed to 0.2 at
                // the start, returns to full. The next flash reverses both.
                big = true;
                if (hpBar) tween = engine::Tweens::Scale(*hpBar, 1.3f, interval);
                alpha = 1.0f;
            }
            if (flashedRing) flashedRing->SetAlpha(alpha);
        }
        co_await engine::NextFrame();
    }
}

engine::Task Gamer::GamerFailFollowUpRoutine() {
    co_await engine::NextFrame();
    const int count = static_cast<int>(points.size());
    // The failed point is the one before pointIndex; both ends are checked.
    if (pointIndex < 1 || pointIndex > count) co_return;
    // Indexes outside the list are ignored, so the callers below can name neighbours without
    // checking the ends.
    const auto hide = [this](int i) {
        if (i < 0 || i >= static_cast<int>(points.size())) return;
        if (auto* ring = points[i]->CorrectRing()) ring->GetGameObject().SetActive(false);
    };
    const int type = points[pointIndex - 1]->correctRingData->Type;
    // Hides points up to and including the next type 12 and sets pointIndex after it, so the rest
    // of a broken ride is not judged after a revive. If no type 12 follows, pointIndex becomes the
    // size of the list.
    const auto hideRideFrom = [&](int from) {
        int i = from;
        for (; i < count; ++i) {
            hide(i);
            if (points[i]->correctRingData->Type == 12) break;
        }
        pointIndex = std::min(i + 1, count);
    };
    // With type 11 failed at index 4, pointIndex is 5: points 4 and 5 are hidden and the search
    // starts at 6. A type 12 at index 7 leaves pointIndex at 8.
    if (type == 11) {
        hide(pointIndex - 1);
        hide(pointIndex);
        hideRideFrom(pointIndex + 1);
    } else if (type == 10) {
        hide(pointIndex - 2);
        hide(pointIndex - 1);
        hideRideFrom(pointIndex);
    } else if (type == 12) {
        // Type 12 already closes the ride, so only it and the two points before it are hidden and
        // pointIndex stays.
        hide(pointIndex - 3);
        hide(pointIndex - 2);
        hide(pointIndex - 1);
    }
}

void Gamer::Revive(core::Message&) {
    if (!waitingRevive) return;
    // Cleared at once, so a second message cannot start another count-down.
    waitingRevive = false;
    if (screens::IngameWnd::Exist()) {
        if (auto* panel = screens::IngameWnd::Instance().GetReviveTimePanel()) {
            panel->SetActive(true);
            engine::Ref<Gamer> self(this);
            panel->OnEndTimingAction.Add([self] {
                if (self) self->Revive();
            });
            panel->StartTiming();
        }
    }
    if (auto* manager = skins::PlayerManager::Instance(); manager != nullptr && manager->player) {
        // GamerRunOffRoutine had switched the character off; it must be active again before the
        // run command.
        manager->player->GetGameObject().SetActive(true);
        manager->player->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        if (manager->playerHandle) manager->playerHandle->runCmd->Excute();
    }
    // The clock is about to go back by up to 1.5 s, and points already judged must not show again
    // on the way.
    HidePoints(lastJudgedTime);
    // Without a count-down panel the level resumes at once.
    if (!screens::IngameWnd::Exist() || screens::IngameWnd::Instance().GetReviveTimePanel() == nullptr) Revive();
}

void Gamer::Revive() {
    if (auto* manager = skins::PlayerManager::Instance()) manager->isPlayGame = true;
    if (normalVCamMgr) {
        // Handlers left from an earlier revive are removed, or they would run again. The new one
        // is added before the flight starts, so the arrival cannot be missed.
        normalVCamMgr->MoveToFollowComplete().Clear();
        engine::Ref<Gamer> self(this);
        normalVCamMgr->MoveToFollowComplete().Add([self] {
            if (!self) return;
            if (self->normalVCamMgr && self->player) self->normalVCamMgr->Follow(&self->player->GetTransform());
            if (self->playerHandle) self->playerHandle->reviveCmd->Excute();
        });
        // The rig flies back to the character; its arrival raises the event above.
        normalVCamMgr->MoveToFollowPlayer();
    }
    ScoreManager& score = ScoreManager::Instance();
    // An HP of 2 is kept; any other value becomes 1.
    if (score.HP != 2) score.HP = 1;
    // Gives a run-up of 1.5 s: a last judgement at 20.0 resumes at 18.5, one at 0.8 resumes at 0.
    // pointIndex is not set back, so the points in between are not judged twice.
    PassedTime = std::max(lastJudgedTime - 1.5f, 0.0f);
    if (playerMover) {
        engine::Vector3 p = playerMover->GetTransform().LocalPosition();
        // Puts the mover where the rewound clock expects it. At 18.5 with a speedOrDis of 10, z
        // becomes 180.5.
        p.z = PassedTime * speedOrDis - 4.5f;
        playerMover->GetTransform().SetLocalPosition(p);
    }
    StopTask(startRoutine);
    startRoutine = StartTask(GamerStartRoutine(PassedTime));
    if (player) player->PlayTail(true);
    // The self-steering character aims after each judged ring: after a revive it aims again at
    // the ring that follows the last judged one.
    if (auto* tuning = core::GameTuning::Instance(); tuning != nullptr && tuning->isCheatInGame()) AutoHitNextTask();
}

void Gamer::HidePoints(float time) {
    for (auto& point : points) {
        // The comparison includes equality, so the last judged point itself is hidden too.
        if (point->correctRingData->Time <= time) point->HidePoint();
    }
}

void Gamer::RestartGame(core::Message&) {
    data::GameState::SetReplayTime(data::GameState::ReplayTime() + 1);
    core::GameUtils::EnterGame();
}

void Gamer::ShowGameOver(bool showAdvert) {
    // A revive message that arrives from here on is ignored.
    waitingRevive = false;
    if (diamondExplodeObject) engine::Destroy(diamondExplodeObject.Get());
    if (failEffectObject) engine::Destroy(failEffectObject.Get());
    // Read before the teardown, so the choice of window does not depend on anything the cleanup
    // changes.
    const bool challenge = data::GameState::IsChallengeSong;
    data::GameState::IsInGame = false;
    data::GameState::IsStartGame = false;
    ClearGameData();
    StartTask(GamerCloseRoutine());
    app::GameHelper::UnloadActiveScene();
    if (challenge) {
        screens::ChallengeSettlementWnd::Instance().Open();
        return;
    }
    if (showAdvert) app::GameHelper::ShowIntersAd(true, str::kPlacementGameOver);
    screens::SettlementWnd::Instance().Open();
}

engine::Task Gamer::GamerCloseRoutine() {
    // The window closes a frame after the cleanup, while ClearGameDataAndCloseInGameWnd closes it
    // at once.
    co_await engine::NextFrame();
    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().Close();
}

void Gamer::ClearGameData() {
    CompleteEnterScene = false;
    // The slice pool must not die with this level's camera.
    rings::MeshCutter::Instance().ResetParent();
    if (normalVCamMgr) normalVCamMgr->DestroyAllSons();
    if (player) {
        // The flag is cleared before the command runs, so the command meets the character with
        // sprinting already off.
        player->playerInfo.isSprint = false;
        if (playerHandle) playerHandle->sprintCmd->Excute();
    }
    if (LightObjs) LightObjs->SetActive(true);
    if (ringsParent) {
        engine::Vector3 p = ringsParent->LocalPosition();
        // Only x and z go back to 0; the height is kept.
        ringsParent->SetLocalPosition({0.0f, p.y, 0.0f});
    }
    SceneObjectSpawner::Instance()->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Gamer::ClearGameDataAndCloseInGameWnd() {
    ClearGameData();
    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().Close();
}

}  // namespace gameplay
