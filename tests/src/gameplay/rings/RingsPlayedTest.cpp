// Rings in levels played from small note tables, and the surface ride on its own.

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene3d/Camera.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/gameplay/PlayerSurfaceEffect.h"
#include "src/gameplay/rings/PickupRings.h"
#include "src/gameplay/rings/SurfaceRings.h"
#include "tests/src/gameplay/LevelFixture.h"

namespace gameplay::rings {
namespace {

class RingsPlayedTest : public gameplay::testing::LevelFixture {
protected:
    // Replaces the whole local rotation, so a roll does not add to the one set before it.
    void SetRoll(float degrees) { rotater->GetTransform().SetLocalEulerAngles({0, 0, degrees}); }
    // Steps until `count` points have been judged (at most ten seconds).
    void PlayUntilJudged(std::size_t count) {
        // The count is tested before each step, so asking for a number already reached takes no
        // step at all; PlayUntilJudged(0) returns at once. When the 600 steps run out it returns
        // quietly, and the caller has to check the size itself.
        for (int i = 0; i < 600 && gamer->judgements.size() < count; ++i) world->Step(1);
    }
};

TEST_F(RingsPlayedTest, TheRollDecidesPerfectNormalOrMissAndTheRadiusRescuesANearMiss) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    auto actor = std::make_shared<data::ActorData>();
    actor->Radius = 8.0f;
    data::GameState::SelectActorData = actor;
    Build(gameplay::testing::Table({{1, 1000}, {1, 2000}, {1, 3000}, {1, 4000}}));
    Start();
    // The band of 270 ± 45 is widened to [217, 323]; the perfect band to [242, 298]; the actor's
    // radius retries 8 degrees either side. A miss costs the level's only health point, so it
    // comes last.
    const struct {
        // Traced: 280 lies in the perfect band. 310 is past 298 but within 323, so it is normal.
        // 330 is outside, yet 330 - 8 = 322 is inside, so the retry turns it into a normal. For
        // 345 the retry gives 337, still beyond 323, so it stays a miss.
        float roll;
        CollisionResult result;
    } cases[] = {{280, CollisionResult::Perfect},
                 {310, CollisionResult::Normal},
                 {330, CollisionResult::Normal},
                 {345, CollisionResult::Miss}};
    for (std::size_t i = 0; i < 4; ++i) {
        PlayUntilJudged(i);
        // The roll is set right after the previous judgement, which leaves the whole gap between
        // two points for it to be in place before the next one.
        SetRoll(cases[i].roll);
        PlayUntilJudged(i + 1);
        // Stops the test before the next line would index a judgement that was never made.
        ASSERT_EQ(gamer->judgements.size(), i + 1);
        EXPECT_EQ(gamer->judgements[i].result, static_cast<int>(cases[i].result)) << cases[i].roll;
    }
    // The normal reached through the radius must not be counted as a perfect.
    EXPECT_EQ(ScoreManager::Instance().Perfect, 1);
    // The selection is static and would otherwise carry its radius of 8 into later tests.
    data::GameState::SelectActorData.reset();
}

TEST_F(RingsPlayedTest, AColourSwitchRecoloursThePlayerAndDriftsAway) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    std::string table = gameplay::testing::kHeader;
    table += "1\t1000\t0\t270\t90\t40\t0\t1\t1\t0\t0\t0\t0\n";
    // The area and the perfect area are both 360 degrees here, a full circle, so no roll can fall
    // outside. The rows before and after it are ordinary rings around 270.
    table += "5\t2000\t3\t90\t360\t360\t0\t1\t1\t0\t0\t0\t0\n";
    table += "1\t3000\t0\t270\t90\t40\t0\t1\t1\t0\t0\t0\t0\n";
    Build(table);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // The far plane is the length of the drift, so this 250 sets how long the ring stays active in
    // the checks at the end.
    camera->SetFarClipPlane(250.0f);
    gamer->MainCamera = camera;
    std::vector<float> colours;
    // Registered before Start so that no colour message is lost. The test looks at the last one
    // received, so earlier messages do no harm.
    core::MessageDispatcher::AddListener(core::EventNames::PlayerModifyColor,
                                         [&](core::Message& m) { colours.push_back(m.DataF); });
    Start();
    PlayUntilJudged(0);
    SetRoll(270);
    PlayUntilJudged(1);
    // Roll 0 is a quarter turn away from the switch's middle angle of 90, which an ordinary 90
    // degree ring would not accept.
    SetRoll(0);
    PlayUntilJudged(2);
    ASSERT_EQ(gamer->judgements.size(), 2u);
    EXPECT_EQ(gamer->judgements[1].result, static_cast<int>(CollisionResult::Perfect)) << "at any roll";
    ASSERT_FALSE(colours.empty());
    // CorrectRing gives the base type; the cast also proves that a row of type 5 produced a colour
    // switch.
    auto* ring = dynamic_cast<ColorSwitchRing*>(gamer->points[1]->CorrectRing());
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(colours.back(), static_cast<float>(ring->RingData()->Color));
    EXPECT_TRUE(ring->GetGameObject().ActiveSelf()) << "not cut: it drifts";
    // 250 / (12 × 25) s at 325 units a second.
    world->Step(45);
    EXPECT_TRUE(ring->GetGameObject().ActiveSelf());
    // The drift takes 250 / 300 = 0.833 s, which is 50 steps at 60 a second. The ring is still
    // active after 45 steps and gone after 55, which leaves five steps of tolerance on either
    // side.
    world->Step(10);
    EXPECT_FALSE(ring->GetGameObject().ActiveSelf()) << "out of the tunnel after its drift";
}

// The merged surface of one path, with a floor under the player that can be taken away.
class SurfaceRideTest : public gameplay::testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        core::GameTuning::Instance()->SetCheatForRun(false);
        engine::GameObject* g = engine::GameObject::Create("Gamer");
        gamer = g->AddComponent<Gamer>();
        gamer->speedOrDis = 25.0f;
        human->ModelTs = &human->GetTransform();
        floor = engine::GameObject::Create("Floor");
        // The ride recognises its ground by this tag, so the floor needs both the tag and a
        // collider.
        floor->SetTag(std::string(core::GameConst::MergerSurface));
        floor->GetTransform().SetPosition(human->GetTransform().Position() + engine::Vector3(0, -1, 0));
        floor->AddComponent<engine::BoxCollider>();

        row = std::make_shared<RingData>();
        row->Type = 10;
        row->Time = 10.0f;
        row->MidAngle = 270.0f;
        engine::GameObject* merged = engine::GameObject::Create("Surface");
        merged->AddComponent<engine::MeshFilter>();
        merged->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Ring", "strips"));
        surface = merged->AddComponent<MergedSurfaceRing>();
        surface->SetRingData(row);
        // Times are in milliseconds from the row's Time of 10 s. The per-surface list is
        // cumulative, so the first segment ends at 10.5 s and the second at 11.2 s, and its last
        // entry equals the total of 1200.
        surface->SetAddTime(1200.0f);
        surface->SetEndAnglePerSurfaceList({30.0f, -45.0f});
        surface->SetAddTimePersurfaceList({500.0f, 1200.0f});
        // Six materials are needed because a fall picks entries 4 and 5.
        for (int i = 0; i < 6; ++i) gamer->colors.push_back(engine::Material::Create("Ring", "m" + std::to_string(i)));
        core::MessageDispatcher::AddListener(core::EventNames::PlayerMiss, [this](core::Message&) { ++misses; }, true);
        world->Step(1);
    }
    // Advances the song clock in 10 ms steps and calls Performance by hand; the world itself is
    // not stepped. The clock never goes back, so a target already reached does nothing. The 1e-4
    // margin absorbs the rounding of repeated additions, which could otherwise cause one step too
    // many.
    void RideTo(float seconds) {
        while (gamer->PassedTime < seconds - 1e-4f) {
            gamer->PassedTime += 0.01f;
            surface->Performance();
        }
    }

    engine::GameObject* floor = nullptr;
    std::shared_ptr<RingData> row;
    MergedSurfaceRing* surface = nullptr;
    int misses = 0;
};

TEST_F(SurfaceRideTest, ARideKeptToItsEndScoresOnePerfect) {
    // Judging the surface starts the ride and gives no result yet, even at a roll of 123; the
    // score comes at the end of the ride.
    EXPECT_EQ(surface->GetCollisionResult(123, 8), CollisionResult::None);
    EXPECT_EQ(surface->meshRenderer()->GetMaterial()->GetColor("_Color").r, 1.172835f) << "brightened";
    // The score manager is shared between tests, so the check compares a difference and not a
    // total.
    const int perfectBefore = ScoreManager::Instance().Perfect;
    gamer->PassedTime = 10.0f;
    // The handover is due at 10.5 - 0.01 = 10.49 s. At 10.48 the first segment is still current,
    // and at 10.5 the second one is.
    RideTo(10.48f);
    EXPECT_EQ(surface->surfaceIndex, 0);
    RideTo(10.5f);
    EXPECT_EQ(surface->surfaceIndex, 1) << "handed over 10 ms before the segment's end";
    EXPECT_FLOAT_EQ(surface->currentEndAngle, -45.0f);
    RideTo(11.21f);
    EXPECT_TRUE(surface->rideDone);
    EXPECT_FALSE(surface->GetGameObject().ActiveSelf());
    EXPECT_EQ(ScoreManager::Instance().Perfect, perfectBefore + 1);
    EXPECT_EQ(misses, 0);
}

TEST_F(SurfaceRideTest, AFallIsOneMissAndGreysTheEndRing) {
    auto endRow = std::make_shared<RingData>();
    endRow->Type = 12;
    endRow->AngleArea = 90;
    endRow->MidAngle = 270;
    // The current point holds just the end ring, because a fall looks there for the ring to mark
    // as missed.
    auto point = std::make_unique<RingPoint>(std::vector<std::shared_ptr<RingData>>{endRow});
    engine::GameObject* endObj = engine::GameObject::Create("End");
    auto* endRing = endObj->AddComponent<SurfaceEndRing>();
    endRing->SetRingData(endRow, endRow);
    point->ringDic = {{endRow, endRing}};
    gamer->points.push_back(std::move(point));
    gamer->pointIndex = 0;

    surface->GetCollisionResult(270, 0);
    gamer->PassedTime = 10.0f;
    RideTo(10.3f);
    EXPECT_EQ(misses, 0) << "on the floor";
    // Removed at once: RideTo does not step the world, so a removal put off to the end of a frame
    // would not happen during the ride.
    engine::DestroyImmediate(floor);
    // About thirty more calls run without a floor, yet the miss count must stay at one.
    RideTo(10.6f);
    EXPECT_EQ(misses, 1) << "one miss however long the rest of the ride";
    EXPECT_TRUE(surface->rideMissed);
    EXPECT_EQ(surface->meshRenderer()->GetSharedMaterial(), gamer->colors[4]);
    EXPECT_TRUE(endRing->IsMiss());
    EXPECT_EQ(endRing->meshRenderer()->GetSharedMaterial(), gamer->colors[5]);
    EXPECT_TRUE(song->MissSurfaceRing);
    const int perfectBefore = ScoreManager::Instance().Perfect;
    // 11.3 s is past the ride's end at 11.2 s, the moment at which a kept ride would have scored.
    RideTo(11.3f);
    EXPECT_EQ(ScoreManager::Instance().Perfect, perfectBefore) << "no perfect for a fallen ride";
    // 270 is the end ring's own middle angle, so only its miss mark can explain the missing
    // result. The ring is hidden all the same.
    EXPECT_EQ(endRing->GetCollisionResult(270, 0), CollisionResult::None);
    EXPECT_FALSE(endObj->ActiveSelf());

    // Past the last point the fall is still reported, without reading a point.
    gamer->pointIndex = 5;
    // The mark makes a fall count once; clearing it lets the direct call below report a second
    // one.
    surface->rideMissed = false;
    surface->OnLeaveSurface();
    EXPECT_EQ(misses, 2);
}

}  // namespace
}  // namespace gameplay::rings
