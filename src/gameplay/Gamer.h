#pragma once
// src/gameplay/Gamer.h — the in-game controller of a level.
//
// The level scene creates it, fills it from the level's data and calls PreLoadObject and
// InitializeScene; one frame later the level is built from the chosen note table into ring
// points. It then waits, not playing, for the start-game message; while playing, its frame step
// runs the song clock, starts the character's roll and attack ahead of each point, judges each
// point at its time and ends the song. It belongs to the level scene and dies with it.
// Main thread only: per-frame calls, tasks, bus handlers and window callbacks.
//
// Sections:
//   [Set-up]      state, scene set-up, player binding (Gamer.cpp)
//   [Build]       level build from the note tables (Gamer.cpp)
//   [Frame]       frame loop, attack timing and judging (GamerPlay.cpp)
//   [Flow]        start, pause, continue, revive, fail and game over (GamerPlay.cpp)

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/VirtualCamera.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SongData.h"
#include "src/gameplay/RingData.h"

namespace gameplay {

namespace rings {
class RingObstacle;
}
class RingPoint;
class IPlayer;
class PlayerHuman;
class PlayerAnimCommands;
class RotateController;
class NormalVCamMgr;
class Mover;

enum class NoteTableKind { Null = 0, Normal = 1, Expert = 2 };

// A message's float datum as a whole number, truncated; `fallback` for one that is not a finite
// number within the int range (a cast of those is undefined).
int DatumToInt(float datum, int fallback);

class Gamer : public engine::Component {
    ENGINE_COMPONENT(Gamer)
public:
    Gamer();
    ~Gamer() override;

    // ---- [Set-up] ----
    // The running controller, or null.
    static Gamer* Instance();

    std::string mSceneName;
    float speedOrDis = 6.0f;
    int GameMode = 0;  // 0 places rings by time, other values by point number
    std::shared_ptr<data::SongData> currentSong;
    engine::Ref<IPlayer> player;
    engine::Ref<PlayerHuman> playerHuman;
    std::shared_ptr<PlayerAnimCommands> playerHandle;
    engine::Ref<NormalVCamMgr> normalVCamMgr;
    engine::Ref<engine::VirtualCamera> speedCam;
    engine::Ref<RotateController> playerRotater;
    std::vector<std::string> notes;
    std::vector<std::string> notes2;
    engine::Ref<engine::Transform> ringsParent;
    std::vector<std::shared_ptr<engine::Material>> colors;
    engine::Ref<engine::MeshFilter> diamondMesh;
    std::vector<std::unique_ptr<RingPoint>> points;
    int pointIndex = 0;
    std::vector<float> starValues;
    bool isPlaying = false;
    std::map<int, engine::Ref<rings::RingObstacle>> ringTemplateDic;
    // The level clock, in seconds of the song. Double: summed frame by frame, a float drifts by more
    // than half a frame within a song (129.2126 s where 129.2 s is due), judging late rows early.
    //
    // While the level's song plays, the clock follows the song's play position as the audio device
    // plays it (SongPosition), not the sum of frame times: the engine caps a frame at 0.1 s, so
    // one stall would otherwise leave every later ring behind the music for the rest of the song.
    // Each frame the clock first advances by the frame time, then:
    //  - behind the song by more than kRejoinError (a stall, a slow start): it jumps to the song;
    //  - ahead of it by more than kRejoinError (the song stalled or came late): it stands still
    //    until the song catches up, so rings never run ahead of their music; once the song's
    //    position has not moved for kSongStuckSeconds of unscaled time (a device that stopped
    //    taking audio while the source still plays), it runs on the frame time instead;
    //  - otherwise it takes the fraction 1 - exp(-dt / kFollowSeconds) of the difference, but at
    //    most kMaxSlew of the frame time, so small differences (device blocks, frame jitter) are
    //    drawn in smoothly and the rings never visibly speed up or stop;
    //  - it never goes backwards.
    // The song position counts from the clock's own start rule: at a level's start the saved audio
    // delay separates clock and music (musicDelay, kept as songLead), on a continue or revive
    // they run together. When no song plays (before it starts, after it ends, an own song without
    // a clip) the clock runs on the frame time alone. Headless the mixer advances with the frame
    // clock, so there the clock and the song stay together and results do not change.
    static constexpr double kRejoinError = 0.03;
    static constexpr double kFollowSeconds = 0.1;
    static constexpr double kMaxSlew = 0.25;
    static constexpr float kSongStuckSeconds = 0.5f;
    double PassedTime = 0.0;
    float EndTime = 0.0f;
    float LastNoteTime = 0.0f;
    float musicDelay = 0.0f;
    int starCount = 0;
    // Failed and waiting in a revive window: only then does a revive message act.
    bool waitingRevive = false;
    int currentColliderIndex = -1;
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::GameObject> LightObjs;
    engine::Ref<engine::GameObject> FeverSpeedLineEffect;
    bool CompleteEnterScene = false;

    // Hands the scene's templates by name to the scene-object spawner.
    void PreLoadObject(const std::map<std::string, engine::Ref<engine::GameObject>>& templates);
    void InitializeScene();
    void LoadPlayer();
    void InitPlayerData();
    void InitPlayer();
    void ReloadEffect();
    virtual void InitUI();
    void ModifyPlayerColor(core::Message& message);
    Mover* DiamondExplodMover() const;
    // The fail effect object under the character's parent, and the burst of its first child.
    engine::GameObject* FailEffectObject() const { return failEffectObject.Get(); }
    engine::ParticleSystem* FailEffect() const { return failEffect.Get(); }

    // ---- [Build] ----
    // Where note tables come from when set (the headless autoplay reads a file); else the note loader.
    static inline std::function<std::shared_ptr<engine::TextAsset>(const std::string& name)> noteSource;
    virtual void BuildLevel();
    void BuildPointGroups(const std::string& tableName, int gameMode, float speedOrDistance, bool isOwnSong);
    virtual void CompletePointGroup(std::vector<std::shared_ptr<RingData>>& rows, float timeNext, float timeLast,
                                    int gameMode, float speedOrDistance, int& colour);
    void CreatePoints(const std::vector<std::vector<std::shared_ptr<RingData>>>& groups);
    void CreateRingTemplates();
    void LoadRingMaterials();
    void InitMover();
    void InitPlayerMover();
    void ClearPoints();
    void SetNormalNoteDataList();
    void SetExpertNoteDataList();
    void ResetSpeed(bool needRespawn);
    void AddStarValue(float fraction);
    const std::vector<std::vector<std::shared_ptr<RingData>>>& PointGroups() const { return pointGroups; }

    // ---- [Frame] ----
    void Update() override;
    float GetProgressRate() const;
    void UpdateProgressBar();
    void RingPerformance();
    void JudgePoint(int i);
    void HitCrushHandle(rings::RingObstacle& ring);
    void AutoHitNextTask();
    void SetFeverSpeedLineActive(bool show);
    // Judgements of this level, in order, for tests and the autoplay hash: (frame counted from the
    // start message, point, result).
    struct Judgement {
        int frame;
        int point;
        int result;
    };
    std::vector<Judgement> judgements;

    // ---- [Flow] ----
    virtual void GameOver(core::Message& message);
    void OnStartGameMessage(core::Message& message);
    void StartGame();
    void DataReset();
    void GamePause();
    void GameContinue(core::Message& message);
    void Revive(core::Message& message);
    void Revive();
    void RestartGame(core::Message& message);
    void HidePoints(float time);
    void ShowGameOver(bool showAdvert);
    void ClearGameData();
    void ClearGameDataAndCloseInGameWnd();
    void SetPlayerMoving(bool moving);
    bool HasStartRoutine() const { return startRoutine.IsRunning(); }
    // Where the level's song is, in seconds of the song as the listener hears it, while the song
    // that the current start began plays; none otherwise.
    std::optional<double> SongPosition() const;
    // The level clock minus the song position that it follows (the start's audio delay, or 0).
    double SongLead() const { return songLead; }
    // The current start has asked the audio loader for its song and the clip has not come yet.
    bool AwaitsSong() const { return songTicket != 0 && songTicket == startTicket; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static void DeclareFields(engine::FieldList<Gamer>& f);

protected:
    std::vector<std::vector<std::shared_ptr<RingData>>> pointGroups;
    NoteTableKind noteTableKind = NoteTableKind::Null;

private:
    engine::Task GamerEnterSceneRoutine();
    engine::Task GamerStartRoutine(double startTime);
    engine::Task GamerFailRoutine();
    engine::Task GamerFailFollowUpRoutine();
    engine::Task GamerRunOffRoutine();
    engine::Task GamerCloseRoutine();
    engine::Task GamerAttackRoutine();
    engine::Task GamerHitUpRoutine();
    engine::Task GamerRotateRoutine(float time, float turn);
    void StartSong(double startTime, double lead);
    // The most vertices of any ring mesh of the level as built.
    std::size_t LargestRingVertices() const;
    // Starts the song of the start `ticket` once the audio loader has its clip (an own song at once).
    void RequestSong(std::uint64_t ticket, double startTime, double lead);
    void StartClock();
    // Moves the level clock on by `dt` by the rule written at PassedTime.
    void AdvanceClock(double dt);
    void StartHitRoll(RingData& ring);
    void StartAttack(float gap, RingData& ring);
    void PlayHitSound();
    void RegisterListeners(bool add);
    // The difficulty buttons: nothing when `kind` is in use already.
    void SwitchNoteTable(NoteTableKind kind, const std::vector<std::string>& table);
    // The speed camera's by the game speed; the normal camera's by the environment.
    void SetFarClipPlanes();
    bool IsOwnSong() const;

    engine::Ref<Mover> playerMover;
    float lastJudgedTime = 0.0f;
    float longGapTime = 0.5f;
    float normalHitChance = 0.6f;
    std::int16_t hitAlternation = 0;
    bool lastHitWasUp = false;
    engine::WaitForSeconds attackWait{0.2f};
    bool bannerShownAfterLastNote = false;
    int performanceLookAhead = 18;
    engine::Ref<engine::GameObject> explodeEffects[9];
    engine::Ref<engine::GameObject> feverAirEffect;
    engine::Ref<engine::GameObject> diamondExplodeObject;
    engine::Ref<engine::GameObject> failEffectObject;
    engine::Ref<engine::ParticleSystem> failEffect;
    engine::TaskHandle startRoutine;
    engine::TaskHandle rotateRoutine;
    // Each start's ticket: pause, game over and every new start advance it, so a start that
    // they overtook (a song clip that arrives late, a waiting task) does nothing more.
    std::uint64_t startTicket = 0;
    // The start whose song the audio loader is still bringing; 0 for none.
    std::uint64_t songTicket = 0;
    // The song the current start began, and the clock's lead over it (see PassedTime).
    std::shared_ptr<engine::AudioClip> levelClip;
    double songLead = 0.0;
    // The song position the clock last saw move (negative: none seen), and when it moved
    // (unscaled time).
    double songSeenAt = -1.0;
    float songMovedAt = 0.0f;
    bool listenersRegistered = false;
    bool songEndSent = false;
    // The level's own random stream, seeded from the engine's when the controller is made, so
    // that nothing else drawing numbers during play changes how the level plays.
    std::uint64_t randomState = 0;
    float RandomValue();
    float RandomRange(float min, float max);
    int RandomRange(int min, int max);
    int levelStartFrame = 0;
};

}  // namespace gameplay
