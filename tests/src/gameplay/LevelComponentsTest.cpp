// The level's smaller components: the trial run, the scene-object spawner, the camera rig and shake,
// the line circles, the trail ribbon, the shield bar, the fail veil, the bloom chain and the
// roll strike.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "LevelFixture.h"
#include "engine/anim/Tween.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/scene3d/Screen.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/CameraEffects.h"
#include "src/gameplay/CameraShake.h"
#include "src/gameplay/GameFailMask.h"
#include "src/gameplay/LineShape.h"
#include "src/gameplay/LineSpawner.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/PlayerSurfaceEffect.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/SettingGamer.h"
#include "src/gameplay/TrailEmitter.h"
#include "src/screens/ingame/IngameWnd.h"

namespace gameplay {
namespace {

using testing::Row;
using testing::Table;

class LevelComponentsTest : public testing::LevelFixture {};

// With the cheat steering off, the player stays at 270 degrees while the three points sit at 90.
// That guarantees three misses, so the unchanged health must come from the trial and not from
// lucky hits.
TEST_F(LevelComponentsTest, TheTrialLosesNoHealthHasNoCopiesAndRestartsAtTheSongEnd) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    // The last number of the type 8 row is its supply count. In a normal level a count of 2 gives
    // a group of three rings, so this 3 would give four; the size of 1 expected below shows that
    // the trial drops the copies.
    tables["Trial"] = Table({{1, 1000, 90.0f}, {8, 1600, 90.0f, 60.0f, 30.0f, 3.0f}, {1, 2200, 90.0f}});
    engine::GameObject* obj = engine::GameObject::Create("Trial");
    auto* trial = obj->AddComponent<SettingGamer>();
    trial->notes = {"Trial"};
    trial->currentSong = song;
    // The trial is created by hand because the component has to be a SettingGamer. It is stored in
    // the fixture's gamer so that it stands where Build would have put the level.
    gamer = trial;
    int restarts = 0;
    core::MessageDispatcher::AddListener(core::EventNames::RestartGame, [&](core::Message&) { ++restarts; }, true);
    trial->InitializeScene();
    world->Step(3);  // built, then the trial's start task sends the start message itself
    ASSERT_EQ(trial->points.size(), 3u);
    EXPECT_EQ(trial->points[1]->ringDic.size(), 1u);  // no supply copies
    EXPECT_TRUE(ScoreManager::Instance().IsSetting);
    // Taken before any point is judged, as the baseline for the health check after the misses.
    const int hp = ScoreManager::Instance().HP;
    PlayToEnd();
    EXPECT_EQ(ScoreManager::Instance().MissNum, 3);  // every point missed at 270 degrees
    EXPECT_EQ(ScoreManager::Instance().HP, hp);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(ScoreManager::Instance().IsSetting);
}

// The rows mix good tokens with repeated, malformed and empty ones. Only the good ones may leave
// an entry: scenery and universe in the spawn list, light in the switch list.
TEST_F(LevelComponentsTest, TheSpawnerReadsSceneTokensAndAppliesSwitchesOnce) {
    engine::GameObject* lights = engine::GameObject::Create("LightObjs");
    engine::GameObject* scenery = engine::GameObject::Create("scenery template");
    scenery->SetActive(false);
    Build(Table({{1, 1000}, {1, 2000}}));
    SceneObjectSpawner* spawner = SceneObjectSpawner::Instance();
    spawner->PreLoadObject({{"Scenery", scenery}});
    // Builds a point of one row. The speed of 25 turns a time into a depth, so the row at 10 s
    // stands at 10 * 25 = 250.
    auto row = [](float time, const std::string& action) {
        auto r = std::make_shared<RingData>();
        r->Time = time;
        r->Speed = 25.0f;
        r->Action = action;
        return std::vector<std::shared_ptr<RingData>>{r};
    };
    // The universe opens at 10 s and closes at 35 s. The second universe:0 at 20 s must not
    // restart it: the length is (35 - 10) * 0.416 = 10.4, where a restart would give 15 * 0.416 =
    // 6.24. The repeated universe:1, the size without a number and the bare star add no entry.
    spawner->InitSceneObjTime({row(10.0f, "scenery:2|universe:0|light:0"), row(20.0f, "universe:0|size:x|star"),
                               row(35.0f, "universe:1|light:1|universe:1"), row(40.0f, "")});
    ASSERT_EQ(spawner->spawnList.size(), 2u);  // the scenery and one universe segment
    EXPECT_FLOAT_EQ(spawner->spawnList[0].pos, 250.0f);
    EXPECT_FLOAT_EQ(spawner->spawnList[0].objLenthRate, 2.0f);
    EXPECT_FLOAT_EQ(spawner->spawnList[1].objLenthRate, 10.4f) << "25 s of universe, 0.416 a second";
    EXPECT_TRUE(data::GameState::UseNewUniverse());
    // One switch for light:0 at 10 s and one for light:1 at 35 s. The first puts the lights on
    // layer 10, the second back on layer 0.
    ASSERT_EQ(spawner->switchList.size(), 2u);
    EXPECT_EQ(gamer->LightObjs.Get(), lights);

    spawner->TryExecuteSwitch(10.0f);
    EXPECT_EQ(lights->Layer(), 10);
    // Layer 3 is used by neither switch, so a switch applied a second time would show as a jump
    // back to 10.
    lights->SetLayer(3);
    spawner->TryExecuteSwitch(10.0f);
    EXPECT_EQ(lights->Layer(), 3);  // never twice
    spawner->TryExecuteSwitch(35.0f);
    EXPECT_EQ(lights->Layer(), 0);

    // The entry's object is checked only after this call, which creates it; its z scale is the 2
    // from the token scenery:2.
    spawner->TryGenerate(5.0f);
    ASSERT_TRUE(spawner->spawnList[0].obj);
    EXPECT_FLOAT_EQ(spawner->spawnList[0].obj->GetTransform().LocalScale().z, 2.0f);

    // The green scene flag is static state that outlives this test, so it is cleared again at the
    // end. The checks in between are EXPECTs, which do not return early, so a failing one cannot
    // skip the reset.
    data::GameState::SetUseGreenScene(true);
    // A second call replaces the list instead of adding to it: the size is 1, not the earlier two
    // entries plus one. The scenery token, which made an entry before, makes none in the green
    // scene.
    spawner->InitSceneObjTime({row(10.0f, "scenery:2|size:3|light:1")});
    EXPECT_EQ(spawner->spawnList.size(), 1u);  // only the size token
    EXPECT_FLOAT_EQ(spawner->spawnList[0].psSize, 3.0f);
    data::GameState::SetUseGreenScene(false);
}

TEST_F(LevelComponentsTest, TheRigTiltsAwayFromTheRingsAndWidensForScrews) {
    Build(Table({{1, 1000}, {1, 2000}}));
    NormalVCamMgr* rig = gamer->normalVCamMgr.Get();
    ASSERT_NE(rig, nullptr);
    rig->SetRotationX(10.5f, false);
    // No frame has run since the tilt was asked for, so the rings are moved far to the side at
    // once and not by the tween.
    EXPECT_GT(gamer->ringsParent->LocalPosition().x, 2999.0f);
    world->Step(20);
    rig->SetRotationX(0.0f, true);  // the first tilt is cut off before it ends
    EXPECT_TRUE(rig->EndShowRings());
    world->Step(60);
    // Asked again a second later, because anything left over from the interrupted tilt would have
    // run by now and could have undone the state or the rings' place checked next.
    EXPECT_TRUE(rig->EndShowRings());
    EXPECT_NEAR(gamer->ringsParent->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(gamer->ringsParent->LocalPosition().y, 1.653f, 1e-4f);

    // The field of view is tweened, so each check waits for the tween to end: 70 frames to widen
    // to 120 degrees, 130 frames to come back to 70.
    rig->MoveUp();
    world->Step(70);
    EXPECT_NEAR(rig->normalCam()->FieldOfView(), 120.0f, 0.01f);
    rig->Reset();
    world->Step(130);
    EXPECT_NEAR(rig->normalCam()->FieldOfView(), 70.0f, 0.01f);
}

TEST_F(LevelComponentsTest, ShakesFollowTheirPattern) {
    auto* cam = engine::GameObject::Create("cam")->AddComponent<CameraShake>();
    cam->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    // Called after the position is set, since the checks expect the shake to move around (1, 2,
    // 3).
    cam->OnEnable();
    cam->shakeTimeValue = 0.5f;
    cam->shakeAmount = 0.2f;
    cam->ShakeType = 1;
    cam->Shake();
    world->Step(1);
    const engine::Vector3 p = cam->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);  // an up shake never moves z
    EXPECT_NE(p.y, 2.0f);
    // With the frame before it this makes 41 frames, about 0.68 s, which is past the shake time of
    // 0.5 s, so the remaining shake has run down to zero.
    world->Step(40);
    EXPECT_FLOAT_EQ(cam->shake, 0.0f);
}

TEST_F(LevelComponentsTest, LineCirclesFlyFromTheirDepthAndHideBehindTheCamera) {
    auto* circle = engine::GameObject::Create("circle")->AddComponent<LineCircle>();
    EXPECT_FLOAT_EQ(circle->StartZ(), 39.0f);
    EXPECT_FLOAT_EQ(circle->MoveSpeed(), 10.0f);  // no configuration: the default
    circle->Show();
    world->Step(60);
    EXPECT_NEAR(circle->CurrentZ(), 39.0f - 10.0f, 0.01f);
    // Five seconds in all at speed 10 would bring the circle to 39 - 50 = -11, past zero, so it
    // has hidden itself and switched its object off.
    world->Step(4 * 60);
    EXPECT_FALSE(circle->IsShown());
    EXPECT_FALSE(circle->GetGameObject().ActiveSelf());

    auto* spawner = engine::GameObject::Create("lines")->AddComponent<LineSpawner>();
    // A pool of four makes the cursor wrap after index 3, giving 1, 2, 3, 0.
    spawner->circlePoolSize = 4;
    EXPECT_EQ(spawner->NextCircleIndex(), 1);  // the cursor moves before the first show
    EXPECT_EQ(spawner->NextCircleIndex(), 2);
    EXPECT_EQ(spawner->NextCircleIndex(), 3);
    EXPECT_EQ(spawner->NextCircleIndex(), 0);
}

TEST_F(LevelComponentsTest, TheTrailRecordsFollowsAndFades) {
    auto* emitter = engine::GameObject::Create("trail")->AddComponent<TrailEmitter>();
    engine::Transform* a[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = &engine::GameObject::Create("anchor")->GetTransform();
        a[i]->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
    }
    emitter->trans1 = a[0];
    emitter->trans2 = a[1];
    emitter->trans3 = a[2];
    emitter->duration = 0.1f;
    emitter->fadeOut = 0.1f;
    emitter->emit = true;
    world->Step(1);  // started, nothing moved
    EXPECT_TRUE(emitter->Points().empty());
    // All three anchors move before the frame runs, so each frame sees one whole step and records
    // one point. Three points with a vertex for each of the three anchors give the 9 vertices
    // expected below.
    for (int f = 0; f < 3; ++f) {
        for (auto* t : a) t->Translate({0.0f, 0.0f, 1.0f}, engine::Space::World);
        world->Step(1);
    }
    EXPECT_EQ(emitter->Points().size(), 3u);
    EXPECT_EQ(emitter->TrailMesh()->VertexCount(), 9);
    emitter->emit = false;
    // Half a second, well past the 0.1 s of duration plus the 0.1 s of fading, so even the newest
    // point is gone.
    world->Step(30);
    EXPECT_TRUE(emitter->Points().empty());  // aged, faded and dropped oldest first
}

TEST_F(LevelComponentsTest, TheShieldBarSlidesByItsWidthAndTheVeilAlternates) {
    auto* shield = engine::GameObject::Create("shield")->AddComponent<PlayerShield>();
    shield->m_normalTs = &engine::GameObject::Create("normal")->GetTransform();
    shield->m_redTs = &engine::GameObject::Create("red")->GetTransform();
    shield->normalBarWidth = 2.0f;
    shield->redBarWidth = 1.0f;
    // A slider of 1 shifts each bar left by its own full width, 2 for the normal bar and 1 for the
    // red one.
    shield->SetSlider(1.0f);
    EXPECT_FLOAT_EQ(shield->m_normalTs->LocalPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(shield->m_redTs->LocalPosition().x, -1.0f);
    shield->OnBlink();
    EXPECT_FALSE(shield->m_normalTs->GetGameObject().ActiveSelf());
    // Showing the bar must undo a blink that stopped halfway, when the normal bar was hidden.
    shield->Show();
    EXPECT_TRUE(shield->m_normalTs->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shield->m_redTs->GetGameObject().ActiveSelf());

    auto* mask = engine::GameObject::Create("mask")->AddComponent<GameFailMask>();
    mask->PlayFlash();
    EXPECT_TRUE(mask->FlashHigh());  // the first flash goes to 0.8
    mask->PlayFlash();
    EXPECT_FALSE(mask->FlashHigh());
    mask->SetActive(true);
    mask->PlayFlash();
    EXPECT_TRUE(mask->FlashHigh());  // not reset by showing again
}

TEST_F(LevelComponentsTest, BloomChainsByPassesAndAZeroBlurTakesOnePass) {
    auto* bloom = engine::GameObject::Create("cam")->AddComponent<BloomImageEffect>();
    auto source = engine::RenderTexture::Create(64, 64);
    auto destination = engine::RenderTexture::Create(64, 64);
    struct Case {
        int passes;
        float blur;
        int targets;
        bool bloomed;
    };
    // The target count does not grow with every pass: 2 and 3 passes share three targets, 4 and 5
    // share four. The counts 0 and 6 take one target and make no bloom. Four passes without blur
    // need two targets, the same as a single pass.
    for (const Case& c : {Case{1, 2.0f, 2, true}, Case{2, 2.0f, 3, true}, Case{3, 2.0f, 3, true},
                          Case{4, 2.0f, 4, true}, Case{5, 2.0f, 4, true}, Case{6, 2.0f, 1, false},
                          Case{0, 2.0f, 1, false}, Case{4, 0.0f, 2, true}}) {
        bloom->NumberOfPasses = c.passes;
        bloom->BlurAmount = c.blur;
        bloom->ProcessImage(*source, destination.get());
        EXPECT_EQ(bloom->LastTargetCount(), c.targets) << c.passes;
        EXPECT_EQ(bloom->LastHadBloom(), c.bloomed) << c.passes;
        // Checked after each case, because a temporary target that was not given back would add up
        // with every frame drawn.
        EXPECT_EQ(engine::RenderTexture::TemporariesInUse(), 0);
    }
}

TEST_F(LevelComponentsTest, TheSurfaceEffectFitsItsArc) {
    auto* effect = engine::GameObject::Create("surface")->AddComponent<PlayerSurfaceEffect>();
    auto* root = engine::GameObject::Create("arc")->AddComponent<engine::ParticleSystem>();
    // The children exist before Start is called, so the effect can find them there. Six are made
    // because the checks look at two kinds: child 0 turns with the arc, child 3 does not.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject::Create("child", &root->GetTransform())->AddComponent<engine::ParticleSystem>();
    }
    effect->m_surfaceEffect = root;
    effect->m_surfaceEffectGo = &root->GetGameObject();
    effect->Start();
    auto ring = std::make_shared<RingData>();
    ring->AngleArea = 127.0f;
    ring->MidAngle = 30.0f;
    effect->StartOneSurface(ring);
    // The arc's middle at 30 degrees turns the child by -30, which reads back as 330.
    EXPECT_NEAR(root->GetTransform().GetChild(0)->LocalEulerAngles().z, 360.0f - 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(root->GetTransform().GetChild(3)->LocalEulerAngles().z, 0.0f);  // never rotated
    EXPECT_FLOAT_EQ(effect->surfaceAngle, 30.0f);
    // The change is added to the current angle, 30 + 15 = 45, and does not replace it.
    effect->ChangeLastAngle(15.0f);
    EXPECT_FLOAT_EQ(effect->surfaceAngle, 45.0f);
    EXPECT_TRUE(root->GetGameObject().ActiveSelf());
    effect->OnOutArea();
    EXPECT_FALSE(root->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace gameplay

namespace gameplay {
namespace {

class PlayerComponentsTest : public testing::LevelFixture {};

TEST_F(PlayerComponentsTest, TheRollStrikeSwingsTheModelOutAndBackOnce) {
    engine::GameObject* model = engine::GameObject::Create("model", &human->GetTransform());
    human->ModelTs = &model->GetTransform();
    model->GetTransform().SetLocalPosition({1.387f, 0.02f, 3.965f});
    human->SetAnimFloat(PlayerAnimParams::atkRollSpeed, 1.0f);  // c = 0.5 at 60 fps
    auto handle = skins::PlayerManager::Instance()->playerHandle;
    handle->hitRollCmd->Excute();
    world->Step(12);  // 0.2 s: out (0.15 s) and waiting
    EXPECT_NEAR(model->GetTransform().LocalPosition().x, 0.55f, 1e-3f);
    // Comes while the model is still out at 0.55. The final check expects 1.387, so the restarted
    // sequence must return to the original place and not to where the second roll found the model.
    handle->hitRollCmd->Excute();  // a second roll restarts the sequence
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::ATTACKRoll), 2);
    world->Step(60);
    EXPECT_NEAR(model->GetTransform().LocalPosition().x, 1.387f, 1e-3f);  // back home
}

TEST_F(PlayerComponentsTest, AFailureAtARideStartSkipsTheRideToItsEnd) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    // The player stays at 270: the surface start at 90 fails, and the rest of the ride is skipped.
    const std::string t = "notes\nType\tTime\tMidAngle\tAngleArea\tPerfectAngleArea\tRotateInfo\n"
        "1\t1000\t270\t90\t40\t\n11\t1600\t90\t60\t40\t\n10\t1700\t90\t60\t40\t30|300\n12\t2400\t90\t60\t40\t\n"
        "1\t3000\t270\t90\t40\t\n";
    // Points count from 0: ring, ride start, ride path, ride end, ring. The failed start is point
    // 1, and the index already stands behind it at 2. The follow-up then moves it to 4, past the
    // path and the end, so play cannot resume in the middle of a ride.
    Build(t);
    ASSERT_EQ(gamer->points.size(), 5u);
    Start();
    PlayToEnd();
    EXPECT_EQ(gamer->pointIndex, 2);
    world->Step(100);  // the fail sequence's 1.5 s, then the follow-up
    EXPECT_EQ(gamer->pointIndex, 4);  // after the ride's end ring
}

TEST_F(PlayerComponentsTest, PreviewsFadeOutAndInOverAboutTwentyFramesEach) {
    MusicPlayer* music = MusicPlayer::Instance();
    music->SongSource()->SetVolume(1.0f);
    auto preview = std::make_shared<data::SongData>();
    preview->File = "missing";
    preview->TryStart = 1.0f;
    preview->TryEnd = 20.0f;
    music->SetTrySongData(preview);
    music->TryMusic(true);
    EXPECT_EQ(music->PlayState(), MusicPlayState::prepare);
    // A fade of about 20 frames changes the volume by roughly 0.05 a frame: 10 frames reach 0.5,
    // 22 frames are 2 into the fade-in at about 0.1, and 52 frames are past both fades.
    world->Step(10);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.06f);
    world->Step(12);
    EXPECT_LT(music->Volume(), 0.2f);  // no clip: the fade-in climbs again from silence
    world->Step(30);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    music->StopTryMusic();
    EXPECT_EQ(music->PlayState(), MusicPlayState::close);
}

}  // namespace
}  // namespace gameplay

namespace gameplay {
namespace {

class InGameWindowTest : public testing::LevelFixture {
protected:
    // Puts the shipped window's layout into the test world, so these tests run against the real
    // nodes. The base set-up has to come first, as the file is written into its world.
    void SetUp() override {
        LevelFixture::SetUp();
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/Prefabs/UI/IngameWnd.json");
        std::stringstream text;
        text << in.rdbuf();
        world->WriteResource("Prefabs/UI/IngameWnd.json", text.str());
    }
};

// The shipped window's combo node: a perfect hit writes the score keeper's combo into its places.
TEST_F(InGameWindowTest, APerfectHitShowsTheComboInTheNodesPlaces) {
    Build(Table({{1, 2000, 90.0f}}));
    ASSERT_TRUE(screens::IngameWnd::Exist());
    auto& wnd = screens::IngameWnd::Instance();
    ASSERT_EQ(wnd.comboDigitImages.size(), 5u) << "the node's own image and four places";
    // Writes the places as text, x for a visible one and - for a hidden one. It starts at 1
    // because image 0 is the node's own.
    const auto shown = [&wnd] {
        std::string places;
        for (std::size_t i = 1; i < wnd.comboDigitImages.size(); ++i) {
            places += wnd.comboDigitImages[i]->GetGameObject().ActiveSelf() ? 'x' : '-';
        }
        return places;
    };
    // A place without its digit sprite would draw as a white box.
    EXPECT_EQ(shown(), "----") << "places shown before any hit";
    // The combo is set first because the window reads it from the score keeper during the event.
    // Its two digits fill the two right places, and the leading places stay hidden instead of
    // showing zeros.
    ScoreManager::Instance().SetCombo(12);
    wnd.PerfectEvent();
    EXPECT_EQ(shown(), "--xx");
}

TEST_F(InGameWindowTest, TheShieldLastsFiveSecondsOfPlayAndKeepsHealth) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    // The ring at 9 s keeps the level running beyond the shield's end, so the last check can still
    // find it playing.
    Build(Table({{1, 2000, 90.0f}, {1, 9000, 90.0f}}));
    ASSERT_TRUE(screens::IngameWnd::Exist());
    Start();
    world->Step(2);
    ASSERT_NE(screens::IngameWnd::Instance().Mono(), nullptr);
    // The click needs an account that owns a shield; one is made only if no earlier code has left
    // one behind.
    if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
    data::GameState::mAccount->SetShield(1);
    screens::IngameWnd::Instance().Mono()->OnClickShield();
    EXPECT_TRUE(human->HasShield());
    const int hp = ScoreManager::Instance().HP;
    world->Step(150);  // the miss at 2 s falls inside the shield
    EXPECT_EQ(ScoreManager::Instance().MissNum, 1);
    EXPECT_EQ(ScoreManager::Instance().HP, hp);
    // 310 frames after the click, about 5.17 s, just past the five seconds.
    world->Step(160);
    EXPECT_FALSE(human->HasShield());
    EXPECT_TRUE(gamer->isPlaying);
}

TEST_F(InGameWindowTest, TheReviveCountDownResumesThePlay) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    // The second ring lies at 270 degrees, where the player stands, and well after the revive, so
    // the resumed play does not fail again at once.
    Build(Table({{1, 1000, 90.0f}, {1, 5000, 270.0f}}));
    Start();
    PlayToEnd();
    ASSERT_EQ(ScoreManager::Instance().HP, 0);
    // Lets the 1.5 s fail sequence finish before the revive is sent.
    world->Step(100);
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
    auto* panel = screens::IngameWnd::Instance().GetReviveTimePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownNumber(), 3);
    EXPECT_FALSE(gamer->isPlaying);  // the count-down runs first
    // Four numbers of 0.7 s are 42 frames each, 168 in all, with five more as slack.
    world->Step(4 * 42 + 5);         // 3, 2, 1, 0 at 0.7 s
    EXPECT_TRUE(gamer->isPlaying);
    EXPECT_EQ(ScoreManager::Instance().HP, 1);
}

// Converting a float that is not a number or does not fit an int is undefined in C++, so such
// values give the fallback, here 2. 3e9 is finite but above the int limit of 2147483647. Values
// that fit are cut toward zero, -1.7 to -1.
TEST_F(InGameWindowTest, ANonNumberDatumNeverReachesAnIntCast) {
    EXPECT_EQ(DatumToInt(std::numeric_limits<float>::quiet_NaN(), 2), 2);
    EXPECT_EQ(DatumToInt(std::numeric_limits<float>::infinity(), 2), 2);
    EXPECT_EQ(DatumToInt(3e9f, 2), 2);
    EXPECT_EQ(DatumToInt(-1.7f, 2), -1);
    Build(Table({{1, 1000}, {1, 2000}}));
    // Starts at 1, so that a colour kept after the bad message and a colour changed to 2 by the
    // good one can be told apart.
    human->playerInfo.colorIndex = 1;
    core::MessageDispatcher::SendMessage(std::any(), core::EventNames::PlayerModifyColor,
                                         std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_EQ(human->playerInfo.colorIndex, 1);
    core::MessageDispatcher::SendMessage(std::any(), core::EventNames::PlayerModifyColor, 2.9f, 0.0f);
    EXPECT_EQ(human->playerInfo.colorIndex, 2);  // truncated
}

}  // namespace
}  // namespace gameplay
