/*
 * Prepares a level's scene and turns its note table into the ring points that the player runs
 * through. InitializeScene readies materials, ring templates, cameras and the character, then
 * starts a task that runs BuildLevel a frame later. BuildPointGroups parses and filters the table
 * into pointGroups, CompletePointGroup adds colours, extra rings and neighbour times to a group,
 * and CreatePoints makes a RingPoint from it. SwitchNoteTable and ResetSpeed repeat that chain
 * after ClearPoints. speedOrDis and GameMode shape the layout, so they must be set before a build,
 * and the mover's speed is derived after it.
 */
#include "src/gameplay/Gamer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ObjectPool.h"
#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameTuning.h"
#include "src/core/VibrationService.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/SkinHelper.h"
#include "src/data/TableParser.h"
#include "src/gameplay/CameraEffects.h"
#include "src/gameplay/DragInput.h"
#include "src/gameplay/GameplayConfig.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/Mover.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/RingPoint.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/rings/RingObstacle.h"
#include "src/gameplay/rings/RingVariants.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/prepare/PrepareWnd.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(Gamer, engine::Component)

namespace {
// Set by Awake. OnDestroy clears it when it still names the dying controller, so a newer
// controller that has already registered stays registered.
engine::Ref<Gamer> gInstance;

// Compacts the kept rows in place, in their order. A time of exactly 0 marks a further ring of the
// point before it and passes both tests. Times 1, 0, 0.5, 2 keep 1, 0, 2, because 0.5 goes back
// before 1.
void DropUnplayableRows(std::vector<RingData>& rows, const std::string& tableName) {
    // The level ends after its last time and places each point by its time: a time that is not a
    // number, that lies past any song, or that goes back before the point before it would lose
    // the rings after it or keep the level running for ever. Such a row is skipped.
    std::size_t skipped = 0;
    float lastTime = 0.0f;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float time = rows[i].Time;
        std::string_view why;
        // The finite test comes first because a NaN compares false with everything and would slip
        // through the range checks.
        if (!std::isfinite(time) || time < 0.0f || time > str::kMaxNoteTimeMs) why = str::kNoteRowBadTime;
        else if (time != 0.0f && time < lastTime) why = str::kNoteRowOutOfOrder;
        if (!why.empty()) {
            // Records start on the table's third line.
            if (skipped++ < str::kMaxNoteRowWarnings) {
                // The count goes up for each skipped row, but the detailed warning stops at the
                // limit, so a badly broken table cannot flood the log. The summary after the loop
                // reports the rest.
                const std::string read = engine::FormatRoundTrip(time);
                core::GameLog::Warn(engine::Format(str::kNoteRowSkipped, tableName, i + 3, why, read));
            }
            continue;
        }
        // Untimed rows leave the reference time alone; otherwise a 0 would reset it and let a
        // later row go backwards.
        if (time != 0.0f) lastTime = time;
        // The index test avoids moving a row onto itself while nothing has been skipped yet.
        if (kept != i) rows[kept] = std::move(rows[i]);
        ++kept;
    }
    rows.resize(kept);
    if (skipped > str::kMaxNoteRowWarnings) {
        core::GameLog::Warn(engine::Format(str::kNoteRowsMoreSkipped, tableName, skipped - str::kMaxNoteRowWarnings));
    }
}

}  // namespace

void Gamer::DeclareFields(engine::FieldList<Gamer>& f) {
    f.Add("GameMode", &Gamer::GameMode);
    f.Add("FeverSpeedLineEffect", &Gamer::FeverSpeedLineEffect);
    f.Add("LightObjs", &Gamer::LightObjs);
}

// Both lists start with the default table's name, so BuildLevel has a table to ask for until the
// lists are replaced.
Gamer::Gamer()
    : notes{std::string(str::kDefaultNoteTable)}, notes2{std::string(str::kDefaultNoteTable)} {}

// Defined here because points holds unique_ptrs to RingPoint, which the header only
// forward-declares; deleting them needs the full type.
Gamer::~Gamer() = default;

Gamer* Gamer::Instance() { return gInstance.Get(); }

// The bound of 2.0e9 lies below the int limit of 2147483647 on both sides of zero. 2.9 gives 2,
// -2.9 gives -2, and 2.0e9 or a NaN gives the fallback.
int DatumToInt(float datum, int fallback) {
    if (!std::isfinite(datum) || std::fabs(datum) >= 2.0e9f) return fallback;
    return static_cast<int>(datum);
}

float Gamer::RandomValue() {
    // 64-bit linear congruential step; the top 24 bits make a float in [0, 1].
    randomState = randomState * 6364136223846793005ull + 1442695040888963407ull;
    // The shift leaves 24 bits, which a float holds exactly. Dividing by 16777215 makes both ends
    // reachable: all bits clear gives 0, all bits set gives 1.
    return static_cast<float>(randomState >> 40) / static_cast<float>((1u << 24) - 1u);
}

float Gamer::RandomRange(float min, float max) { return min + (max - min) * RandomValue(); }

// The upper bound is exclusive, unlike in the float overload: (1, 4) yields 1, 2 or 3. An empty
// range returns min without advancing the stream.
int Gamer::RandomRange(int min, int max) {
    if (max <= min) return min;
    randomState = randomState * 6364136223846793005ull + 1442695040888963407ull;
    // Takes the high 31 bits, since the low bits of such a generator repeat with short periods and
    // a small modulus would show it.
    return min + static_cast<int>((randomState >> 33) % static_cast<std::uint64_t>(max - min));
}

void Gamer::Awake() {
    gInstance = this;
    // Widened to 64 bits before the multiplication, so the product is not cut to an int. The added
    // 1 keeps the state from starting at 0 when the draw is 0.
    randomState = static_cast<std::uint64_t>(engine::Random::Range(0, 0x7fffffff)) * 2654435761ull + 1ull;
    MainCamera = engine::Camera::Main();
    if (MainCamera) {
        if (auto* bloom = MainCamera->GetGameObject().GetComponent<BloomImageEffect>()) {
            if (auto* tuning = core::GameTuning::Instance()) {
                bloom->SetEnabled(tuning->bloom());
                bloom->NumberOfPasses = tuning->bloomNumOfPass();
            }
        }
    }
    longGapTime = ConfigFloat(str::kCfgLongGapTime, 0.5f);
    normalHitChance = ConfigFloat(str::kCfgNormalHitChance, 0.6f);
}

// Hides the scene objects that the tuning names; a name that is not found in the scene is passed
// over.
void Gamer::Start() {
    auto* tuning = core::GameTuning::Instance();
    if (tuning == nullptr) return;
    for (const auto& name : tuning->sceneHideObjs) {
        if (engine::GameObject* obj = engine::GameObject::Find(name)) obj->SetActive(false);
    }
}

void Gamer::OnDestroy() {
    // The handlers are bound to this object, so they have to leave the dispatcher before it goes.
    RegisterListeners(false);
    // The slice pieces hang under this level's camera while it plays: bring them home first.
    rings::MeshCutter::Instance().ResetParent();
    if (gInstance.Get() == this) gInstance = nullptr;
}

// Does nothing when the wanted state already holds, so a repeated call neither adds the handlers
// twice nor removes them twice.
void Gamer::RegisterListeners(bool add) {
    if (add == listenersRegistered) return;
    listenersRegistered = add;
    using core::EventNames;
    using core::MessageDispatcher;
    using core::MessageHandler;
    const auto apply = [add](std::string_view name, MessageHandler h) {
        // At once, in this order: the judge relies on the handlers' order.
        if (add) MessageDispatcher::AddListener(name, std::move(h), true);
        else MessageDispatcher::RemoveListener(name, std::move(h), true);
    };
    apply(EventNames::PlayerModifyColor, MessageHandler(this, &Gamer::ModifyPlayerColor));
    // Through the virtual slot: a trial controller's override is what runs.
    apply(EventNames::GameOver, MessageHandler(this, &Gamer::GameOver));
    apply(EventNames::StartGame, MessageHandler(this, &Gamer::OnStartGameMessage));
    // Revive has two overloads; the cast picks the one that takes the message.
    apply(EventNames::Revive, MessageHandler(this, static_cast<void (Gamer::*)(core::Message&)>(&Gamer::Revive)));
    apply(EventNames::RestartGame, MessageHandler(this, &Gamer::RestartGame));
    apply(EventNames::GameContinue, MessageHandler(this, &Gamer::GameContinue));
}

void Gamer::PreLoadObject(const std::map<std::string, engine::Ref<engine::GameObject>>& templates) {
    SceneObjectSpawner::Instance()->PreLoadObject(templates);
}

// The order matters. The cameras come before LoadPlayer, which makes them follow the character,
// and the speed is read before SetFarClipPlanes, which computes from it. The rings' parent,
// materials and templates are in place before the task builds the level.
void Gamer::InitializeScene() {
    MainCamera = engine::Camera::Main();
    CompleteEnterScene = false;
    data::GameState::IsInGame = true;
    // The cutter keeps its first root, home and pool when they exist already.
    rings::MeshCutter::Instance().Init();
    LoadRingMaterials();
    if (engine::GameObject* parent = engine::GameObject::Find(std::string(str::kRingsParentName))) {
        ringsParent = &parent->GetTransform();
    } else {
        ringsParent = &engine::GameObject::Create(std::string(str::kRingsParentName))->GetTransform();
    }
    CreateRingTemplates();
    core::VibrationService::Init();
    core::VibrationService::enabled = [] { return true; };
    if (FeverSpeedLineEffect) FeverSpeedLineEffect->SetActive(false);
    if (auto rig = engine::Resources::Load<engine::Template>(std::string(str::kNormalCamTemplatePath))) {
        if (engine::GameObject* made = rig->Instantiate(nullptr, false)) normalVCamMgr = made->GetComponent<NormalVCamMgr>();
    }
    // Covers a missing template as well as one without the component: a bare object then carries
    // the camera manager, so the follow and clip set-up still has a target. The speed camera gets
    // the same fallback.
    if (!normalVCamMgr) {
        normalVCamMgr = engine::GameObject::Create(std::string(str::kNormalCamTemplatePath))->AddComponent<NormalVCamMgr>();
    }
    if (auto cam = engine::Resources::Load<engine::Template>(std::string(str::kSpeedCamTemplatePath))) {
        if (engine::GameObject* made = cam->Instantiate(nullptr, false)) speedCam = made->GetComponent<engine::VirtualCamera>();
    }
    if (!speedCam) {
        speedCam = engine::GameObject::Create(std::string(str::kSpeedCamTemplatePath))->AddComponent<engine::VirtualCamera>();
    }
    if (MainCamera) {
        auto* brain = MainCamera->GetGameObject().GetComponent<engine::CameraBrain>();
        if (brain == nullptr) brain = MainCamera->GetGameObject().AddComponent<engine::CameraBrain>();
        if (brain != nullptr) brain->SetDefaultBlendTime(0.5f);
    }
    LoadPlayer();
    speedOrDis = core::GameConst::GameSpeed();
    SetFarClipPlanes();
    StartTask(GamerEnterSceneRoutine());
    // The enter routine waits a frame before it does its work, so the handlers are in place before
    // the level is built.
    RegisterListeners(true);
}

// CompleteEnterScene turns true as the last step, so whoever reads it as true finds the level
// built.
engine::Task Gamer::GamerEnterSceneRoutine() {
    co_await engine::NextFrame();
    noteTableKind = NoteTableKind::Null;
    BuildLevel();
    // Recorded after the build, so it takes the position in which the build left the character.
    if (auto* manager = skins::PlayerManager::Instance(); manager != nullptr && player) {
        manager->playerOriginalPos = player->GetTransform().LocalPosition();
    }
    CompleteEnterScene = true;
}

// Effects are switched off while the character loads. No path returns between the two calls, so
// they come back on even when the actor or the manager is not found.
void Gamer::LoadPlayer() {
    data::GameState::ReviewPlayerId = data::GameState::SelectedPlayerId();
    data::SkinHelper::SetCanPlayEffect(false);
    if (const auto actor = data::ActorTable::Instance().GetItem(data::GameState::SelectedPlayerId())) {
        if (auto* manager = skins::PlayerManager::Instance()) {
            manager->LoadPlayer(actor->Model, *actor, true, true);
            manager->ChangeBuff(*actor);
        }
    }
    InitPlayerData();
    data::SkinHelper::SetCanPlayEffect(true);
}

// Copies the manager's references into this controller, so it has to run again after the manager
// loads another character. Without a manager the old references stay.
void Gamer::InitPlayerData() {
    auto* manager = skins::PlayerManager::Instance();
    if (manager == nullptr) return;
    player = manager->player;
    // Null when the character is not a PlayerHuman, so users of this reference must test it.
    playerHuman = dynamic_cast<PlayerHuman*>(player.Get());
    playerRotater = manager->playerRotater;
    playerHandle = manager->playerHandle;
    if (playerRotater) {
        // The drag input keeps the handler after this call returns, so the handler holds its own
        // reference and tests it at each drag instead of reaching through this controller.
        engine::Ref<RotateController> rotater = playerRotater;
        DragInput::Instance()->SetDragHandler([rotater](float fraction) {
            if (rotater) rotater->Roate(fraction);
        });
    }
    if (normalVCamMgr && player) normalVCamMgr->Follow(&player->GetTransform());
    if (speedCam && player) speedCam->SetFollow(&player->GetTransform());
}

void Gamer::SetFarClipPlanes() {
    // Grows with the speed: at the default 6 the plane lies at (6 + 5) * 4 = 44. This has to run
    // again whenever speedOrDis changes, as ResetSpeed does.
    if (speedCam) speedCam->SetFarClipPlane((speedOrDis + 5.0f) * 4.0f);
    if (normalVCamMgr && normalVCamMgr->normalCam()) {
        normalVCamMgr->normalCam()->SetFarClipPlane(mSceneName == str::kFarClipScene ? 400.0f : 250.0f);
    }
}

void Gamer::InitPlayer() {
    if (playerHandle) playerHandle->runCmd->Excute();
    if (playerRotater) playerRotater->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
}

void Gamer::ReloadEffect() {
    if (!player) return;
    // Effects 0 and 5 are the required ones. The others may be null, as effect 4 is outside the
    // Halloween scene.
    if (explodeEffects[0] && explodeEffects[5]) {
        player->LoadExploadeEffect(explodeEffects[0].Get(), explodeEffects[1].Get(), explodeEffects[2].Get(),
                                   explodeEffects[3].Get(), explodeEffects[4].Get(), explodeEffects[5].Get(),
                                   explodeEffects[6].Get(), explodeEffects[7].Get(), explodeEffects[8].Get());
    }
    if (diamondExplodeObject) player->LoadDiamondExploadEffect(diamondExplodeObject.Get());
}

void Gamer::InitUI() {
    screens::PrepareWnd::Instance().Open();
    screens::IngameWnd::Instance().Open();
    // Opened and hidden at once, so the in-game window already exists while the prepare window is
    // in front.
    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().Hide();
}

void Gamer::ModifyPlayerColor(core::Message& message) {
    // The fallback is the present colour, so a datum that is no usable number ends at the equality
    // test below and changes nothing.
    const int index = DatumToInt(message.DataF, player ? player->playerInfo.colorIndex : 0);
    if (!player || index == player->playerInfo.colorIndex) return;
    player->playerInfo.colorIndex = index;
    player->SetColor(index);
}

Mover* Gamer::DiamondExplodMover() const {
    return diamondExplodeObject ? diamondExplodeObject->GetComponent<Mover>() : nullptr;
}

// Own songs carry negative ids. The answer is passed to the note loader; with no song chosen it is
// false.
bool Gamer::IsOwnSong() const {
    const auto& song = data::GameState::PlaySong;
    return song && song->SongId < 0;
}

// ---- [Build] ------------------------------------------------------------------------------

void Gamer::BuildLevel() {
    starCount = 0;
    // Milliseconds to seconds: a setting of 250 gives 0.25.
    musicDelay = static_cast<float>(data::GameState::MusicDelayTime()) / 1000.0f;
    starValues.clear();
    std::string table;
    if (data::GameState::UseExpert) {
        table = notes2.empty() ? std::string() : notes2[0];
        noteTableKind = NoteTableKind::Expert;
    } else {
        table = notes.empty() ? std::string() : notes[0];
        noteTableKind = NoteTableKind::Normal;
    }
    BuildPointGroups(table, GameMode, speedOrDis, IsOwnSong());
    InitPlayer();
    // InitMover further down reads the first point to work out the speed, so the points must exist
    // before it runs.
    CreatePoints(pointGroups);
    SceneObjectSpawner::Instance()->InitSceneObjTime(pointGroups);
    InitMover();
    if (player) player->SetOriginalData();
    ScoreManager::Instance().Init();
    InitUI();
    pointIndex = 0;
}

// Clears the old groups first and returns early on a refused table, so a failed load leaves an
// empty level rather than the previous one.
void Gamer::BuildPointGroups(const std::string& tableName, int gameMode, float speedOrDistance, bool isOwnSong) {
    pointGroups.clear();
    const auto text = noteSource ? noteSource(tableName) : assets::NoteAssetLoader::Instance().Load(tableName, isOwnSong);
    if (!text) {
        core::GameLog::Error(std::string(str::kNoteTableMissing) + tableName);
        return;
    }
    // Every row becomes ring objects up front: a table longer than any song holds is refused
    // before it is parsed at all.
    const std::size_t lines = data::TableParser::SplitLines(text->Text()).size();
    // The 2 stands for the lines before the first record. Since the count is above the limit here,
    // the subtraction in the message cannot wrap below zero.
    if (lines > str::kMaxNoteRows + 2) {
        core::GameLog::Error(engine::Format(str::kNoteTableTooLong, tableName, lines - 2, str::kMaxNoteRows));
        return;
    }
    auto parsed = data::TableParser::ParseValue<RingData>(text->Text(), tableName);
    if (parsed) DropUnplayableRows(*parsed, tableName);
    // An unreadable table, an empty one, one of a single row (its last point needs the row before
    // it) or one without a single timed row (no Time column: not a note table) builds nothing.
    const auto timed = [](const RingData& r) { return r.Time > 0.0f; };
    if (!parsed || parsed->size() < 2 || std::none_of(parsed->begin(), parsed->end(), timed)) {
        core::GameLog::Error(std::string(str::kNoteTableEmpty) + tableName);
        return;
    }
    // The rows are shared: a group and the point later made from it refer to the same RingData, so
    // a change through one is seen by the other.
    std::vector<std::shared_ptr<RingData>> rows;
    rows.reserve(parsed->size());
    for (auto& r : *parsed) rows.push_back(std::make_shared<RingData>(std::move(r)));

    std::vector<std::shared_ptr<RingData>> group;
    group.reserve(3);
    ScoreManager& score = ScoreManager::Instance();
    score.SetScoreByCompute(0);
    // Starts at the number of table rows and drops by one for each row of type 7 or 13. Supply
    // copies are not counted, because they are added to the group and not to rows.
    score.RingCount = static_cast<int>(rows.size());
    int colour = data::GameState::GameFirstColor();
    int counter = 0;
    // The previous point's time in seconds: the lead of each point's roll speed.
    float previousPointTime = 0.0f;
    const std::string arrow(str::kGuideArrowToken);
    const auto appendToken = [&arrow](RingData& r) {
        r.Action = r.Action.empty() ? arrow : r.Action + std::string(str::kActionSeparator) + arrow;
    };
    // A timed row closes the group collected so far and opens the next, because a group can be
    // completed only once the next point's time is known. With times 1, 0, 2 the second row takes
    // time 1, and at the third row the first two are completed with 2 as their next time.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RingData& row = *rows[i];
        if (!data::GameState::UseRingArrow()) {
            // Without the arrow setting, the first 15 rows get the token during the tutorial.
            // Otherwise a type 5 row gives it to the row after it when that ring is not a full
            // circle.
            if (i <= 14 && data::GameState::IsNeedTutorial()) {
                appendToken(row);
            } else if (row.Type == 5 && i + 1 < rows.size() && rows[i + 1]->AngleArea < 360.0f) {
                // Writes ahead into a row that the loop has not reached, so the token is there
                // before that row's Init reads it.
                appendToken(*rows[i + 1]);
            }
        } else if (row.Type == 1 || row.Type == 2) {
            appendToken(row);
        }
        if (row.Time != 0.0f) {
            ++counter;
            if (!group.empty()) {
                CompletePointGroup(group, row.Time, previousPointTime, gameMode, speedOrDistance, colour);
                // Read after CompletePointGroup, so it is the time as Init left it, and before the
                // move below empties the group.
                previousPointTime = group.front()->Time;
                pointGroups.push_back(std::move(group));
                group = {};
                group.reserve(3);
            }
        } else if (!group.empty()) {
            // A further ring of the point stands where the point is.
            row.Time = group.front()->Time;
        }
        // Rings of the same point share one number; the first timed row gets 1.
        row.Index = counter;
        group.push_back(rows[i]);
        if (row.Type == 7 || row.Type == 13) {
            --score.RingCount;
            score.AddScoreNoBuffForCompute(core::GameConst::DefaultAddDiamondInGame);
        } else {
            score.ComputePerfectScore();
        }
    }
    if (data::GameState::PlaySong) data::GameState::PlaySong->MaxScore = score.ScoreByCompute();
    // No point follows the last one, so its next time is 0. The group holds at least one row here,
    // because tables with fewer than two rows were refused above.
    CompletePointGroup(group, 0.0f, previousPointTime, gameMode, speedOrDistance, colour);
    pointGroups.push_back(std::move(group));
    // Supply copies multiply a row's rings: the cap holds for the rings the level would make.
    std::size_t rings = 0;
    for (const auto& g : pointGroups) rings += g.size();
    if (rings > str::kMaxLevelRings) {
        core::GameLog::Error(engine::Format(str::kNoteTableTooManyRings, tableName, rings, str::kMaxLevelRings));
        pointGroups.clear();
    }
}

// Expects at least one row. The first row decides the point's colour and its supply copies; a type
// 5 row changes the running colour, which the caller carries on to the following points.
void Gamer::CompletePointGroup(std::vector<std::shared_ptr<RingData>>& rows, float timeNext, float timeLast,
                               int gameMode, float speedOrDistance, int& colour) {
    // The order in which colours follow one another around the circle. p below is the running
    // colour's place in it: colour 2 stands at place 2, colour 0 at place 1.
    static constexpr int kColorOrder[4] = {3, 0, 2, 1};
    // Refers to the row itself and not to its slot in the vector, so it stays valid when the
    // copies pushed below make the vector grow.
    RingData& first = *rows[0];
    // Adds 1, 2 or 3 modulo 4, so a type 5 row cannot keep the old colour: from 2, a draw of 3
    // gives 5 % 4 = 1.
    if (first.Type == 5) colour = (colour + RandomRange(1, 4)) % 4;
    first.Color = colour;
    int p = 0;
    for (int k = 0; k < 4; ++k) {
        if (kColorOrder[k] == colour) p = k;
    }
    if (first.Type != 0 && first.Type != 4 && first.Type != 5) {
        // Must run before SupplySpace is used in the arc sums below.
        first.AutoCalSupplySpace();
        // Downloaded tables are checked: a copy count that is not a finite, sane number makes no
        // copies, so the circle can never hold an unbounded number of rings.
        if (first.SupplyNum > 0.0f && std::isfinite(first.SupplyNum) && first.SupplyNum <= 36.0f) {
            // Shares what is left of the circle among the copies, after the first ring and the
            // gaps. With an arc of 90, gaps of 10 and 2 copies, each gets (360 - 90 - 30) / 2 =
            // 120 degrees.
            const float d = (360.0f - first.AngleArea - first.SupplySpace * (first.SupplyNum + 1.0f)) / first.SupplyNum;
            const int whole = static_cast<int>(first.SupplyNum);
            for (int k = 1;; ++k) {
                auto copy = std::make_shared<RingData>();
                copy->Copy(first);
                // Steps from the first ring's edge over a gap, the earlier copies and half an arc.
                // In the same example the centres lie 115 and 245 degrees past MidAngle, which
                // leaves 10 degrees before the first ring begins again.
                copy->MidAngle = first.MidAngle + first.AngleArea * 0.5f + first.SupplySpace +
                                 static_cast<float>(k - 1) * (d + first.SupplySpace) + d * 0.5f;
                copy->AngleArea = d;
                int q = (p + k) % 4;
                // Keeps the last copy from matching the first ring it adjoins when p is even. With
                // p 0 and 4 copies, the fourth lands on place 0 and moves to 1. With 2 copies, the
                // second moves from place 2 to 3, so the copies get colours 0 and 1.
                if (p % 2 == 0 && q % 2 == 0 && (k == 1 || k == whole)) q += 1;
                copy->Color = kColorOrder[q % 4];
                // Type 3 stays with the first ring; its copies become type 1.
                if (copy->Type == 3) copy->Type = 1;
                rows.push_back(std::move(copy));
                // Tested after the body, so a positive count makes at least one copy; a count of 2
                // stops after the second.
                if (first.SupplyNum <= static_cast<float>(k)) break;
            }
        }
    }
    // Runs after the copies have joined, so they are initialised too. The neighbour times are set
    // before Init is called.
    for (auto& row : rows) {
        row->TimeNext = timeNext;
        row->TimeLast = timeLast;
        row->Init(gameMode, speedOrDistance);
    }
}

void Gamer::CreatePoints(const std::vector<std::vector<std::shared_ptr<RingData>>>& groups) {
    points.clear();
    points.reserve(groups.size());
    // Searches from the end for the last point that is not of type 7 or 13. EndTime below takes
    // the very last point whatever its type: a ring at 60 followed by a type 7 at 61 gives
    // LastNoteTime 60 and EndTime 61.5.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        const int type = it->front()->Type;
        if (type != 7 && type != 13) {
            LastNoteTime = it->front()->Time;
            break;
        }
    }
    if (!groups.empty()) EndTime = groups.back().front()->Time + 0.5f;
    // One point for each group in the same order, so an index into points also fits the groups.
    for (const auto& group : groups) points.push_back(std::make_unique<RingPoint>(group));
}

void Gamer::CreateRingTemplates() {
    auto ring = engine::Resources::Load<engine::Template>(std::string(str::kRingTemplatePath));
    ringTemplateDic.clear();
    for (int type = 0; type <= 13; ++type) {
        engine::GameObject* instance = ring ? ring->Instantiate(nullptr, false)
                                            : engine::GameObject::Create(std::string(str::kRingTemplatePath));
        if (instance == nullptr) continue;
        // The instance serves as the pattern for its pool, so it is kept inactive and does not
        // show in the scene.
        instance->SetActive(false);
        // A type without a variant gets no pool and no entry, so a lookup in ringTemplateDic has
        // to allow for a missing type.
        if (rings::RingObstacle* variant = rings::AddRingVariant(*instance, type)) {
            engine::ObjectPool::CreatePool(*instance, 3);
            ringTemplateDic[type] = variant;
        }
    }
}

void Gamer::LoadRingMaterials() {
    const auto load = [](int i) {
        return engine::Resources::Load<engine::Material>(std::string(str::kRingMaterialPrefix) + std::to_string(i));
    };
    // Six slots exist from the start, so the indices 0 to 5 are valid even where a material fails
    // to load.
    colors.assign(6, nullptr);
    colors[0] = load(0);
    rings::MeshCutter::Instance().SetCutMat(engine::Resources::Load<engine::Material>(std::string(str::kCutMaterialPath)));
    colors[1] = load(1);
    if (auto diamond = engine::Resources::Load<engine::Template>(std::string(str::kDiamondMeshPath))) {
        if (engine::GameObject* made = diamond->Instantiate(nullptr, false)) {
            // Instantiated for its mesh filter; the object itself stays hidden.
            made->SetActive(false);
            diamondMesh = made->GetComponent<engine::MeshFilter>();
        }
    }
    for (int i = 2; i < 6; ++i) colors[i] = load(i);
}

void Gamer::InitPlayerMover() {
    if (!player) return;
    Mover* mover = player->GetGameObject().GetComponent<Mover>();
    if (mover == nullptr) mover = player->GetGameObject().AddComponent<Mover>();
    playerMover = mover;
    float speed = speedOrDis;
    // In these modes speedOrDis is the distance between points, so the speed is that distance over
    // the first point's time: 6 units in 1.5 seconds gives 4.
    if (GameMode != 0 && !points.empty() && points.front()->correctRingData) {
        speed /= points.front()->correctRingData->Time;
    }
    mover->speed = speed;
    mover->direction = {0.0f, 0.0f, 1.0f};
}

void Gamer::InitMover() {
    InitPlayerMover();
    if (!player) return;
    PlayerBinding* binding = player->PlayerBinding();
    engine::Transform* parent = binding ? binding->ExplodeParent() : nullptr;
    // The loop relies on DestroyImmediate removing the child at once; a deferred destroy would
    // leave the count unchanged and the loop would not end.
    if (parent != nullptr) {
        while (parent->ChildCount() > 0) engine::DestroyImmediate(&parent->GetChild(0)->GetGameObject());
        const bool halloween = data::GameState::IsHalloweenScene();
        for (int i = 0; i < 9; ++i) {
            // The object this slot held was under the parent just emptied, so the slot is cleared
            // before a load that may be skipped or fail.
            explodeEffects[i] = nullptr;
            if (i == 4 && !halloween) continue;
            auto templ = engine::Resources::Load<engine::Template>(std::string(str::kEffectPrefix) + std::to_string(i));
            if (templ) explodeEffects[i] = templ->Instantiate(parent, false);
        }
        if (auto air = engine::Resources::Load<engine::Template>(std::string(str::kFeverAirEffectPath))) {
            feverAirEffect = air->Instantiate(parent, false);
            if (feverAirEffect) {
                feverAirEffect->GetTransform().SetLocalPosition({-0.25f, -0.24f, -2.92f});
                feverAirEffect->SetActive(false);
            }
        }
        if (explodeEffects[0] && explodeEffects[5]) ReloadEffect();
    }
    if (diamondExplodeObject) engine::DestroyImmediate(diamondExplodeObject.Get());
    engine::Transform* playerParent = player->GetTransform().Parent();
    diamondExplodeObject = nullptr;
    if (auto diamond = engine::Resources::Load<engine::Template>(std::string(str::kDiamondExplodePath))) {
        diamondExplodeObject = diamond->Instantiate(playerParent, false);
    }
    if (diamondExplodeObject) {
        Mover* dm = diamondExplodeObject->AddComponent<Mover>();
        dm->direction = {0.0f, 0.0f, 1.0f};
        // Takes the character's speed, worked out by InitPlayerMover at the start, so that the
        // burst travels along with it.
        dm->speed = playerMover ? playerMover->speed : speedOrDis;
    }
    // Hands the player the new object, or null if it could not be made, in place of the one
    // destroyed above.
    player->LoadDiamondExploadEffect(diamondExplodeObject.Get());
    // The burst the character vanishes into when it fails: its template's first child plays it.
    if (failEffectObject) engine::DestroyImmediate(failEffectObject.Get());
    failEffectObject = nullptr;
    failEffect = nullptr;
    if (auto fail = engine::Resources::Load<engine::Template>(std::string(str::kFailEffectPath))) {
        failEffectObject = fail->Instantiate(playerParent, false);
        engine::Transform* holder = failEffectObject ? &failEffectObject->GetTransform() : nullptr;
        if (holder != nullptr && holder->ChildCount() > 0) {
            failEffect = holder->GetChild(0)->GetGameObject().GetComponent<engine::ParticleSystem>();
        }
    }
    // Calls SetColor directly because ModifyPlayerColor returns early when the index has not
    // changed.
    player->SetColor(player->playerInfo.colorIndex);
}

// DestroyPoint has to run on a point before clear() frees it. pointGroups keeps its rows until the
// next build clears them.
void Gamer::ClearPoints() {
    for (auto& point : points) point->DestroyPoint();
    points.clear();
}

void Gamer::SetNormalNoteDataList() { SwitchNoteTable(NoteTableKind::Normal, notes); }

void Gamer::SetExpertNoteDataList() { SwitchNoteTable(NoteTableKind::Expert, notes2); }

// The old points go before the rebuild, and the message goes out last, so its listeners find the
// new points. GameState::UseExpert, which BuildLevel and ResetSpeed go by, is not changed here.
void Gamer::SwitchNoteTable(NoteTableKind kind, const std::vector<std::string>& table) {
    if (noteTableKind == kind) return;
    starValues.clear();
    noteTableKind = kind;
    if (normalVCamMgr) normalVCamMgr->DestroyAllSons();
    ClearPoints();
    BuildPointGroups(table.empty() ? std::string() : table[0], GameMode, speedOrDis, IsOwnSong());
    CreatePoints(pointGroups);
    SceneObjectSpawner::Instance()->InitSceneObjTime(pointGroups);
    core::MessageDispatcher::SendMessage(core::EventNames::ChangeNoteType);
}

// Without a respawn only the speed value and the clip planes change, and the existing points keep
// their layout. With one, the table chosen by UseExpert is built again, since the speed goes into
// each ring's Init.
void Gamer::ResetSpeed(bool needRespawn) {
    speedOrDis = core::GameConst::GameSpeed();
    SetFarClipPlanes();
    if (!needRespawn) return;
    ClearPoints();
    const bool expert = data::GameState::UseExpert;
    const std::vector<std::string>& table = expert ? notes2 : notes;
    BuildPointGroups(table.empty() ? std::string() : table[0], GameMode, speedOrDis, IsOwnSong());
    CreatePoints(pointGroups);
    // Scenery follows the rebuilt times too.
    SceneObjectSpawner::Instance()->InitSceneObjTime(pointGroups);
    // The mover takes the plain speed whatever the placement: the points above are laid out with
    // it, so a placement-scaled speed would carry the character off its rings.
    if (playerMover) playerMover->speed = speedOrDis;
}

void Gamer::AddStarValue(float fraction) {
    for (const float v : starValues) {
        // The tolerance is a millionth of the larger value, so 0.5 and 0.5000001 count as one
        // star. The tiny floor keeps it above zero; without it, two zeros would not count as equal
        // under the strict comparison.
        const float tol = std::max(0.000001f * std::max(std::fabs(v), std::fabs(fraction)),
                                   8.0f * std::numeric_limits<float>::min());
        if (std::fabs(v - fraction) < tol) return;
    }
    starValues.push_back(fraction);
}

}  // namespace gameplay
