// The ring's angle test and the events it fires.

#include <string>
#include <vector>

#include "engine/core/TypeImpl.h"
#include "src/gameplay/RingPoint.h"
#include "src/core/EventNames.h"
#include "src/data/AdConfigTable.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/rings/ArcRing.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/rings/ScrewRing.h"
#include "tests/src/gameplay/rings/RingsFixture.h"

namespace gameplay::rings {

// Records the events of the judgement instead of striking.
class ProbeRing : public ArcRing {
    ENGINE_COMPONENT(ProbeRing)
public:
    std::string event;
    // The angle the judgement settled on, which can differ from the one passed in: after a retry
    // it is the shifted angle, and 540 is reported as -180.
    float eventAngle = 0.0f;
    void NormalEvent(float a) override { Record("normal", a); }
    void PerfectEvent(float a) override { Record("perfect", a); }
    void MissEvent(float a) override { Record("miss", a); }

private:
    // Keeps only the latest event, so a test has to read it before judging the same ring again.
    void Record(const char* what, float a) {
        event = what;
        eventAngle = a;
    }
};
ENGINE_DEFINE_COMPONENT(ProbeRing, ArcRing)

namespace {

using testing::MakeRow;
using testing::RowSpec;

class RingHitTestTest : public testing::RingsFixture {};

struct HitCase {
    const char* name;
    // All in degrees. The radius is the shift tried to either side when the plain angle misses.
    float mid, width, perfect, radius, angle;
    CollisionResult result;
    float eventAngle;
};

TEST_F(RingHitTestTest, JudgesTheRollAngleAgainstTheWidenedBands) {
    const HitCase cases[] = {
        // Every band is 8 degrees wider on each side than its nominal width; both edges belong to it.
        {"edge of the band", 0, 20, 0, 0, 18, CollisionResult::Normal, 18},
        {"just outside", 0, 20, 0, 0, 18.01f, CollisionResult::Miss, 18.01f},
        {"a zero perfect band is the widening only", 0, 20, 0, 0, 5, CollisionResult::Perfect, 5},
        {"perfect edge", 0, 90, 20, 0, 18, CollisionResult::Perfect, 18},
        {"beyond the perfect edge", 0, 90, 20, 0, 19, CollisionResult::Normal, 19},
        {"radius: the first retry hits", 0, 20, 0, 10, -25, CollisionResult::Normal, -15},
        {"radius: the second retry hits", 0, 20, 0, 10, 25, CollisionResult::Normal, 15},
        {"radius: both retries miss", 0, 20, 0, 10, 40, CollisionResult::Miss, 30},
        {"retries never give perfect", 0, 90, 90, 10, 58, CollisionResult::Normal, 53 - 5},
        {"band across +-180, below", 170, 40, 0, 0, -170, CollisionResult::Normal, -170},
        {"band across +-180, above", 170, 40, 0, 0, 150, CollisionResult::Normal, 150},
        {"band across +-180, far side", 170, 40, 0, 0, 0, CollisionResult::Miss, 0},
        {"540 is -180", 180, 20, 0, 0, 540, CollisionResult::Perfect, -180},
        {"full ring hits everywhere", 0, 360, 0, 0, 123, CollisionResult::Normal, 123},
        {"full perfect band", 0, 360, 360, 0, -97, CollisionResult::Perfect, -97},
    };
    // A width of 20 reaches 10 + 8 = 18 degrees from the middle, so 18 hits and 18.01 misses. With
    // a radius the angle is tried as it is, then plus the radius, then minus it: 25 fails, 35
    // fails, 15 hits. When all three fail the last one is reported, so 40 gives 30. For 58 on a 90
    // band the limit is 53, and only 48 hits; it counts as normal even though the perfect band is
    // just as wide. Around 170 the limits are 142 and 198, and -170 is the same as 190.
    for (const HitCase& c : cases) {
        // A new ring for each case, so an event left by the previous case cannot satisfy this one.
        ProbeRing* ring = MakeRing<ProbeRing>(MakeRow({1, c.mid, c.width, c.perfect}));
        EXPECT_EQ(ring->GetCollisionResult(c.angle, c.radius), c.result) << c.name;
        const char* expected = c.result == CollisionResult::Perfect ? "perfect"
                               : c.result == CollisionResult::Normal ? "normal"
                                                                     : "miss";
        EXPECT_EQ(ring->event, expected) << c.name;
        EXPECT_NEAR(ring->eventAngle, c.eventAngle, 1e-3f) << c.name;
    }
}

TEST_F(RingHitTestTest, WideningSkillWidensOnlyThePerfectBand) {
    ProbeRing* ring = MakeRing<ProbeRing>(MakeRow({1, 0, 360, 328}));
    // Half of 328 plus 8 is 172, short of 179, so the hit is only normal until the skill is on.
    EXPECT_EQ(ring->GetCollisionResult(179, 0), CollisionResult::Normal);
    // Set after the ring was built: the skill has to be read when the hit is judged, without a new
    // binding.
    player->SkinSkill = std::string(str::kPerfectWideningSkill);
    EXPECT_EQ(ring->GetCollisionResult(179, 0), CollisionResult::Perfect) << "328 x 1.1 covers the turn";

    // Half of 20 plus 8 is 18. The skill is still on here, so a widened normal band would show up
    // as a hit at 19.
    ProbeRing* narrow = MakeRing<ProbeRing>(MakeRow({1, 0, 20, 0}));
    EXPECT_EQ(narrow->GetCollisionResult(19, 0), CollisionResult::Miss) << "the normal band is never widened";
}

TEST_F(RingHitTestTest, RingSwitchMakesThePerfectBandARatioOfTheWidth) {
    // The two tables differ only in CanOpenAd, 1 here and 0 in the other, which is what turns the
    // switch on and off.
    world->WriteResource("Tables/RingSwitchOn.txt",
                         "x\nId\tCanOpenAd\tNewUserCanShow\tcd\tShowTime\n7021\t1\t0\t0\t50\n");
    world->WriteResource("Tables/RingSwitchOff.txt",
                         "x\nId\tCanOpenAd\tNewUserCanShow\tcd\tShowTime\n7021\t0\t0\t0\t50\n");
    data::AdConfigTable::Instance().Reload("RingSwitchOn");
    ASSERT_TRUE(data::GameState::UseRingSwitch());
    ArcRing* ratio = MakeRing<ArcRing>(MakeRow({1, 0, 100, 10}));
    ArcRing* full = MakeRing<ArcRing>(MakeRow({1, 0, 100, 360}));
    // Switched back before the checks, so a failing one cannot leave the switch on. It also shows
    // that the perfect band is worked out when the row is bound and does not follow later changes
    // of the table.
    data::AdConfigTable::Instance().Reload("RingSwitchOff");
    EXPECT_FLOAT_EQ(ratio->perfectArea, 50.0f) << "the row's own 10 is ignored";
    // A perfect band of 360 is exempt from the ratio and stays a full turn.
    EXPECT_FLOAT_EQ(full->perfectArea, 360.0f);
}

TEST_F(RingHitTestTest, StrikingTheCorrectRingCutsItAndDimsTheOthersOfItsPoint) {
    auto correct = MakeRow({1, 270, 90, 40});
    auto other = MakeRow({1, 90, 90, 40});
    auto third = MakeRow({8, 0, 60, 40});
    engine::GameObject* obj = engine::GameObject::Create("a");
    ArcRing* a = obj->AddComponent<ArcRing>();
    // The first row is the ring's own, the second its point's correct one. Passing the same row
    // twice makes this the correct ring; b and c get a different first row and are not.
    a->SetRingData(correct, correct);
    ArcRing* b = engine::GameObject::Create("b")->AddComponent<ArcRing>();
    b->SetRingData(other, correct);
    ArcRing* c = engine::GameObject::Create("c")->AddComponent<ArcRing>();
    c->SetRingData(third, correct);
    auto point = std::make_unique<gameplay::RingPoint>(std::vector<std::shared_ptr<gameplay::RingData>>{correct});
    // Maps each row to its ring, which lets the strike on one ring reach the others of the point.
    // The point then has to be the gamer's current one, hence the index 0 below.
    point->ringDic = {{correct, a}, {other, b}, {third, c}};
    gamer->points.push_back(std::move(point));
    gamer->pointIndex = 0;

    const std::string color(str::kMainColorProperty);
    // Striking another ring of the point dims nothing.
    EXPECT_EQ(b->GetCollisionResult(90, 0), CollisionResult::Perfect);
    EXPECT_FLOAT_EQ(a->meshRenderer()->GetMaterial()->GetColor(color).a, 1.0f);

    // Read just before the strike, because the check further down counts the slices used from
    // here.
    const int cursor = MeshCutter::Instance().NextSlice();
    EXPECT_EQ(a->GetCollisionResult(270, 0), CollisionResult::Perfect);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(c->meshRenderer()->GetMaterial()->GetColor(color).a, 0.5f);
    EXPECT_FLOAT_EQ(a->meshRenderer()->GetMaterial()->GetColor(color).a, 1.0f) << "the struck ring is not dimmed";
    // Dimming has to act on the renderer's own material. Written to the shared one, it would fade
    // other rings of that colour too.
    EXPECT_FLOAT_EQ(gamer->colors[0]->GetColor(color).a, 1.0f) << "the level's material is untouched";
    EXPECT_EQ(MeshCutter::Instance().NextSlice(), cursor + 2) << "the struck ring flies as two pieces";

    // A rebind brings the ring back to full colour.
    c->SetRingData(third, correct);
    EXPECT_FLOAT_EQ(c->meshRenderer()->GetMaterial()->GetColor(color).a, 1.0f);
}

TEST_F(RingHitTestTest, AStruckKeyRingEarnsOneChestKeyOutsideAChallengeSong) {
    data::GameState::mAccount = std::make_shared<data::PlayerResources>();
    data::PlayerResources& account = *data::GameState::mAccount;
    int messages = 0;
    // Registered once for the whole test; the counter it raises is set back to zero for each case.
    core::MessageDispatcher::AddListener(core::EventNames::GetChestKey, [&](core::Message&) { ++messages; }, true);
    struct KeyCase {
        const char* name;
        int keysBefore;
        int chestKey;
        bool challenge;
        bool correct;  // the ring is its point's correct ring
        float angle;   // the ring spans -53..53
        int keysAfter;
        int messagesAfter;
    };
    // At the cap of 3 the count stays put but the message is still sent. The last case hits its
    // ring squarely at 90 and still earns nothing, because that ring is not the correct one.
    const KeyCase cases[] = {
        {"a key ring struck", 0, 1, false, true, 0, 1, 1},
        {"a key ring struck at its edge", 1, 1, false, true, 50, 2, 1},
        {"the count stays at its cap", 3, 1, false, true, 0, 3, 1},
        {"a key ring missed", 0, 1, false, true, 120, 0, 0},
        {"a ring without a key", 0, 0, false, true, 0, 0, 0},
        {"a key ring in a challenge song", 0, 1, true, true, 0, 0, 0},
        {"a key on another ring of the point", 0, 1, false, false, 90, 0, 0},
    };
    for (const KeyCase& c : cases) {
        account.SetChestKeyNum(c.keysBefore);
        messages = 0;
        data::GameState::IsChallengeSong = c.challenge;
        // Rows and ring are new in each case, so what a strike leaves on them cannot reach the
        // next case.
        auto correct = MakeRow({1, 0, 90, 40});
        auto other = MakeRow({1, 90, 90, 40});
        (c.correct ? correct : other)->ChestKey = c.chestKey;
        ArcRing* ring = engine::GameObject::Create("key")->AddComponent<ArcRing>();
        ring->SetRingData(c.correct ? correct : other, correct);
        ring->GetCollisionResult(c.angle, 0);
        // The same row struck again (its ring taken from the pool anew) earns nothing more.
        ring->SetRingData(c.correct ? correct : other, correct);
        ring->GetCollisionResult(c.angle, 0);
        EXPECT_EQ(account.ChestKeyNum(), c.keysAfter) << c.name;
        EXPECT_EQ(messages, c.messagesAfter) << c.name;
    }
    // A static flag, so it would carry over into the screw part and later tests.
    data::GameState::IsChallengeSong = false;

    // A screw ring is struck by starting its ride.
    account.SetChestKeyNum(0);
    messages = 0;
    auto screw = MakeRow({4, 0, 180, 90});
    screw->ChestKey = 1;
    MakeRing<ScrewRing>(screw)->GetCollisionResult(0, 0);
    EXPECT_EQ(account.ChestKeyNum(), 1);
    EXPECT_EQ(messages, 1);
    // The local reference points into this object, so it is released only after its last use.
    data::GameState::mAccount.reset();
}

}  // namespace
}  // namespace gameplay::rings
