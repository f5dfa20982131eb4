// The skin model loader, the buffs of worn items and the change bracket's antler decision.

#include <gtest/gtest.h>

#include "src/gameplay/skins/ClothChangers.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SkinBuff.h"
#include "src/gameplay/skins/SkinUtils.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace gameplay::skins {
namespace {

using testing::SkinsFixture;

// The product is divided by 100 and the fraction dropped: 16 x 110 gives 17.6, so 17. The negative
// row tells truncation from rounding down: -7 x 150 gives -10.5, which becomes -10 and not -11.
TEST(SkinBuffTest, PercentBuffsTruncateTowardZero) {
    struct Case {
        int value, addNum, out;
    } const cases[] = {{16, 110, 17}, {10, 105, 10}, {-7, 150, -10}, {40, 100, 40}, {40, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(PercentOf(c.value, c.addNum), c.out) << c.value << " x " << c.addNum;
}

class SkinUtilsTest : public SkinsFixture {};

TEST_F(SkinUtilsTest, LoadSkinModelReplacesTheChildrenAfterTheFrame) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Old", &parent->GetTransform());
    SkinUtils utils;
    engine::GameObject* model = utils.LoadSkinModel(5101, "Models/Skates", "skate_5101", &parent->GetTransform());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform().LocalPosition(), engine::Vector3(0.0f));
    // The three old children plus the new model. Code that looks through the parent before the
    // frame ends still finds the old ones, so it should use the returned pointer.
    EXPECT_EQ(parent->GetTransform().ChildCount(), 4) << "old children go at the end of the frame";
    world.Step(1);
    ASSERT_EQ(parent->GetTransform().ChildCount(), 1);
    EXPECT_EQ(parent->GetTransform().GetChild(0), &model->GetTransform());
}

TEST_F(SkinUtilsTest, LoadSkinModelRefusesWhatItCannotName) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    SkinUtils utils;
    // `errors` separates the quiet refusal from the logged ones; the returned pointer is null
    // either way. Row 4102 has a working template under its own record name, so its failure shows
    // that this loader goes by the model argument.
    struct Case {
        int id;
        const char* model;
        int errors;
    } const cases[] = {
        {5116, "skate_5116", 0},  // downloaded board not in the cache: none, silently
        {4199, "sword_4199", 1},  // no shop record
        {4142, "../x", 1},        // a record model that leaves its folder
        {4143, "a/b", 1},         // or names a sub-folder
        {4102, "nothere", 1},     // a built-in model that is missing
    };
    for (const Case& c : cases) {
        // A new log for each row, so the count starts at zero.
        test_support::ExpectedErrors log;
        EXPECT_EQ(utils.LoadSkinModel(c.id, "Models/Swords", c.model, &parent->GetTransform()), nullptr) << c.model;
        EXPECT_EQ(log.Errors(), c.errors) << c.model << "\n" << log.All();
    }
}

TEST_F(SkinUtilsTest, BuffsReplaceTheirKindAndTheSwordSetsTheSkill) {
    PlayerHuman* human = Live(3033);
    ASSERT_NE(human, nullptr);
    SkinUtils utils;
    const auto sword = data::SwordTable::Instance().GetItem(4123);
    const std::string skill = human->SkinSkill;
    utils.ChangeBuff(data::SkinType::Cloth, 0, 5, nullptr);
    int hp = 1;
    human->ChangeHpEvent.Invoke(hp);
    EXPECT_EQ(hp, 1) << "type 0 grants nothing";
    // The second cloth buff replaces the first, while the skate buff counts beside it: 1 + 1 + 2 =
    // 4. Stacked cloth buffs would give 5.
    utils.ChangeBuff(data::SkinType::Cloth, 1, 1, nullptr);
    utils.ChangeBuff(data::SkinType::Cloth, 1, 1, nullptr);
    utils.ChangeBuff(data::SkinType::Skate, 1, 2, data::SkateTable::Instance().GetItem(5101).get());
    hp = 1;
    human->ChangeHpEvent.Invoke(hp);
    EXPECT_EQ(hp, 4) << "one cloth buff and one skate buff";
    EXPECT_EQ(human->SkinSkill, skill) << "a skate leaves the skill";
    utils.ChangeBuff(data::SkinType::Sword, sword->AddType, BuffAmount(*sword), sword.get());
    EXPECT_EQ(human->SkinSkill, "skill4123");
    int score = 16;
    // 110 % of 16 is 17.6, cut to 17. The default sword grants 110 % too, and if it still counted
    // beside this one the result would be 18.
    human->ChangeScoreEvent.Invoke(score);
    EXPECT_EQ(score, 17);

    const auto actor = data::ActorTable::Instance().GetItem(3001);
    EXPECT_EQ(BuffAmount(*actor), 2);
    // Level 1 gives AddNum alone, 2. Level 3 adds two steps of LvAddNum: 2 + 2 x 3 = 8.
    actor->SetCurrentLv(3);
    EXPECT_EQ(BuffAmount(*actor), 8) << "AddNum plus twice LvAddNum";
}

TEST_F(SkinUtilsTest, AntlersFollowThePreviewOrTheClothInUse) {
    PlayerHuman* human = Live(3001);
    ASSERT_NE(human, nullptr);
    engine::GameObject* antlers = human->AntlerParentGo();
    ASSERT_NE(antlers, nullptr);
    EXPECT_FALSE(antlers->ActiveSelf()) << "before any preview, without the festive cloth in use";

    ClothMaterialChanger& cloth = ClothMaterialChanger::Instance();
    cloth.StartSkinUtil();
    cloth.ShowSkin(human->BodyRenderer.Get(), 3110, false, false);
    cloth.EndSkinUtil();
    EXPECT_TRUE(antlers->ActiveSelf()) << "previewing 3110";
    EXPECT_FALSE(cloth.IsPreview());

    // A bracket with no preview inside falls back to the cloth in use, 3101 here, so closing it
    // undoes the antlers left by the last preview.
    cloth.StartSkinUtil();
    cloth.EndSkinUtil();
    EXPECT_FALSE(antlers->ActiveSelf()) << "the actor wears 3101";

    data::GameState::SetSelectedPlayerId(3001);
    data::ActorTable::Instance().SetClothId(3110);
    SwordSkinChanger& sword = SwordSkinChanger::Instance();
    sword.StartSkinUtil();
    sword.ShowSkin(4101, "Models/Swords", "", human->WeaponParent.Get(), false, false);
    sword.EndSkinUtil();
    EXPECT_TRUE(antlers->ActiveSelf()) << "a sword preview keeps the festive cloth's antlers";

    ClothModelChanger& model = ClothModelChanger::Instance();
    model.StartSkinUtil();
    // The cloth in use is still 3110, which shows the antlers, so hiding them can only come from
    // the previewed id taking precedence.
    model.savedChangeId = 3210;
    model.ShowSkin(3210, "Models/Cloths/Model", "cloth_3210", human->ClothParent.Get(), false, false);
    model.EndSkinUtil();
    EXPECT_FALSE(antlers->ActiveSelf()) << "previewing 3210 hides them although wearing it shows them";
}

}  // namespace
}  // namespace gameplay::skins
