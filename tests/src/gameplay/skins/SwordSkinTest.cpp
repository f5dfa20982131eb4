// The sword changer and the sword skins: colour assets by record, the remapped textures and the
// colour index of an id, the hand-over after loading, variants' colouring and default looks.

#include <gtest/gtest.h>

#include "engine/content/Texture.h"
#include "engine/content/Template.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace gameplay::skins {
namespace {


// Each test equips swords through the one shared SwordSkinChanger and checks what reaches the
// player and the sword's materials. SetUp makes a live player and writes the colour files that the
// loads read. Equip starts a change and may return while its load is still running; LoadFrames
// then steps the world until the changer reports the end. Expectations on the handed-over sword or
// the changer's colour collections therefore come after LoadFrames, except where a test looks at
// the state in between.
class SwordSkinTest : public testing::SkinsFixture {
protected:
    void SetUp() override {
        SkinsFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Equip can use this
        // pointer without checking it.
        human = Live(3031);
        ASSERT_NE(human, nullptr);
        world.Step(20);  // the saved sword's colour load ends
        // These are folder ids, not every equipped id: 4124 has no folder here because TextureIdOf
        // maps it to 4123, and 4135 reads from 4132.
        for (int id : {4101, 4102, 4120, 4121, 4123, 4132, 4134}) {
            for (const char* key : {"1", "2", "3", "4", "default"}) WritePng("Textures/Swords/" + std::to_string(id) + "/" + key);
        }
        // 4140 gets material files and no PNG under the same five keys, so its load has to end in
        // ColorMaterials.
        for (const char* key : {"1", "2", "3", "4", "default"}) {
            world.WriteResource(std::string("Textures/Swords/4140/") + key + ".mat.json", R"({"shader": "Unlit/Color"})");
        }
    }
    void WritePng(const std::string& path) {
        const std::string bytes = PngBytes();
        world.WriteResource(path + ".png", bytes);
    }
    static std::string PngBytes() {
        // A 1x1 opaque white PNG.
        static const unsigned char png[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
            0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x09, 0xFB, 0x03, 0xFD,
            0x05, 0x43, 0x45, 0xCA, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
        // The length is passed because the data holds zero bytes; built from the pointer alone,
        // the string would stop at the first zero, after eight bytes.
        return std::string(reinterpret_cast<const char*>(png), sizeof(png));
    }
    // The change has to sit between StartSkinUtil and EndSkinUtil. The result is null when the id
    // has no model, as with 4142, and the sword always goes to the player made in SetUp.
    engine::GameObject* Equip(int id) {
        SwordSkinChanger& changer = SwordSkinChanger::Instance();
        changer.StartSkinUtil();
        engine::GameObject* go = changer.ChangeSkin(id, "Models/Swords", "", human->WeaponParent.Get(), {}, false);
        changer.EndSkinUtil();
        return go;
    }
    // Steps until the sword changer's load ends; the frames it took.
    int LoadFrames() {
        // The cap turns a load that never ends into a result of 100 instead of a hanging test;
        // with no change running the result is 0.
        int frames = 0;
        while (SwordSkinChanger::Instance().InChangeSkin() && frames < 100) {
            world.Step(1);
            ++frames;
        }
        return frames;
    }
    PlayerHuman* human = nullptr;
};

TEST_F(SwordSkinTest, IdsTintWithTheirIndexAndShareRemappedTextures) {
    struct Case {
        // Ids that share textures differ by index: 4124 and 4126 both use 4123 with 0 and 1, while
        // 4135 and 4133 both use 4132 with 1 and 2.
        int id, texture, color;
    } const cases[] = {{4124, 4123, 0}, {4134, 4134, 0}, {4135, 4132, 1}, {4120, 4120, 3}, {4133, 4132, 2},
                       {4126, 4123, 1}, {4101, 4101, 1}, {4136, 4136, 0}, {4131, 4131, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(SwordSkinChanger::TextureIdOf(c.id), c.texture) << c.id;
        EXPECT_EQ(SwordSkinChanger::ColorIndexOf(c.id), c.color) << c.id;
    }
}

TEST_F(SwordSkinTest, AnEquipLoadsTheColourTexturesThenHandsTheSwordOver) {
    engine::GameObject* go = Equip(4124);
    ASSERT_NE(go, nullptr);
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    EXPECT_TRUE(changer.InChangeSkin());
    EXPECT_EQ(human->Sword(), nullptr) << "cleared until the textures are in";
    EXPECT_EQ(human->SkinSkill, "skill4124");
    const int frames = LoadFrames();
    EXPECT_EQ(frames, 10) << "five built-in loads, two frames each";
    EXPECT_EQ(human->Sword(), go->GetComponent<ISword>());
    // Four, not five: the "default" texture is kept apart in ColorSpriteDefault.
    ASSERT_EQ(changer.ColorSpriteDic.size(), 4u);
    for (int key = 1; key <= 4; ++key) EXPECT_TRUE(changer.ColorSpriteDic[key]) << "the textures of 4123, key " << key;
    EXPECT_TRUE(changer.ColorSpriteDefault);
    // The delayed colour tinted the sword targets with index 0 (red) at once: its target was registered.
    auto* tint = go->GetComponent<ModifyColorObj>();
    ASSERT_NE(tint, nullptr);
    ASSERT_EQ(tint->m_materials.size(), 1u);
    EXPECT_EQ(tint->m_materials[0]->GetColor("_Color").r, 1.0f);
}

TEST_F(SwordSkinTest, ColourKindsOneAndThreeAndASecondEquipInFlight) {
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    engine::GameObject* plain = Equip(4102);
    EXPECT_FALSE(changer.InChangeSkin()) << "colour 1: handed over in the first step";
    EXPECT_EQ(human->Sword(), plain->GetComponent<ISword>());
    // SetUp did write textures for 4102, so an empty dictionary means they were not loaded, not
    // that they were absent.
    EXPECT_TRUE(changer.ColorSpriteDic.empty());

    engine::GameObject* byMaterial = Equip(4140);
    LoadFrames();
    ASSERT_EQ(changer.ColorMaterials.size(), 4u);
    EXPECT_TRUE(changer.ColorSpriteDic.empty());
    EXPECT_EQ(human->Sword(), byMaterial->GetComponent<ISword>());

    engine::GameObject* first = Equip(4120);
    // Three frames are fewer than the ten a five-texture load takes, so the first change is still
    // running when the second starts.
    world.Step(3);
    engine::GameObject* second = Equip(4121);
    LoadFrames();
    EXPECT_EQ(human->Sword(), second->GetComponent<ISword>()) << "the first load never finished";
    EXPECT_NE(first, second);
}

TEST_F(SwordSkinTest, AnEquipWithoutAModelEndsTheChange) {
    test_support::ExpectedErrors log;
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    Equip(4120);
    EXPECT_TRUE(changer.InChangeSkin());
    EXPECT_EQ(Equip(4142), nullptr);
    EXPECT_FALSE(changer.InChangeSkin()) << "a later colour change reaches the sword again";
    // Twenty frames are twice what a full load needs, so a load of 4120 that had survived would
    // have handed its sword over by now.
    world.Step(20);
    EXPECT_EQ(human->Sword(), nullptr) << "the stopped load hands nothing over";
    EXPECT_EQ(log.Errors(), 1) << log.All();
}

TEST_F(SwordSkinTest, ColourSpritesOnlyInALevelAndVariantsTakingOver) {
    engine::GameObject* go = Equip(4101);
    LoadFrames();
    auto* sword = go->GetComponent<ISword>();
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    // Reads the material afresh on each call, so it sees a texture or material swapped since the
    // last one.
    const auto texture = [&] { return sword->renderer->GetMaterials()[0]->GetTexture("_MainTex"); };
    manager->isPlayGame = false;
    sword->ChangeColorSprite(2);
    EXPECT_EQ(texture(), changer.ColorSpriteDefault) << "outside a level the default look";
    manager->isPlayGame = true;
    sword->ChangeColorSprite(2);
    // The index counts from 0 and the texture keys from 1, so index 2 takes key 3; the tint below
    // uses the index itself, where 2 is blue.
    EXPECT_EQ(texture(), changer.ColorSpriteDic[3]);
    EXPECT_EQ(go->GetComponent<ModifyColorObj>()->m_materials[0]->GetColor("_Color"), engine::Color(0, 0, 1, 1));

    // Sword19 picks the colour material named by the index.
    engine::GameObject* obj = engine::GameObject::Create("S19");
    obj->AddComponent<engine::MeshFilter>();
    auto* r = obj->AddComponent<engine::MeshRenderer>();
    auto* s19 = obj->AddComponent<Sword19>();
    s19->renderer = r;
    auto three = engine::Material::Create("Unlit/Color", "3");
    // The material named "3" sits at position 1 of a list of two, so only a match by name can find
    // it. Here index 3 means name "3", without the shift by one that the texture keys have.
    changer.ColorMaterials = {engine::Material::Create("Unlit/Color", "1"), three};
    s19->ChangeColorSprite(3);
    EXPECT_EQ(r->GetSharedMaterial(), three);

    // Default materials win over the default texture and leave the registry alone.
    auto own = engine::Material::Create("Unlit/Color", "own");
    sword->m_defaultMaterials = {own};
    // A grey that no index in this test produces serves as a marker: if the default look
    // recoloured the registered materials, red would no longer read 0.5.
    go->GetComponent<ModifyColorObj>()->m_materials[0]->SetColor("_Color", engine::Color(0.5f, 0.5f, 0.5f, 1));
    sword->ChangeDefaultSprite();
    EXPECT_EQ(sword->renderer->GetSharedMaterial(), own);
    EXPECT_EQ(go->GetComponent<ModifyColorObj>()->m_materials[0]->GetColor("_Color").r, 0.5f);
}

TEST_F(SwordSkinTest, PositionsPerVariantExceptForActor3033) {
    engine::GameObject* go = Equip(4101);
    LoadFrames();
    auto* blade = go->GetComponent<ISword>()->m_childTs.Get();
    EXPECT_EQ(blade->LocalPosition(), engine::Vector3(-0.25f, 2.5f, -0.8f)) << "Sword2's hand placement";

    PlayerHuman* tala = Live(3033);
    // Lets the load of this actor's own saved sword end first, so that it cannot mix with the
    // change below.
    world.Step(20);
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    changer.StartSkinUtil();
    // Equip is tied to the first player, so its steps are repeated here. Id and model path are the
    // same as above and only the parent differs, which leaves the actor as the cause of the
    // different position.
    engine::GameObject* kept = changer.ChangeSkin(4101, "Models/Swords", "", tala->WeaponParent.Get(), {}, false);
    changer.EndSkinUtil();
    LoadFrames();
    EXPECT_EQ(kept->GetComponent<ISword>()->m_childTs->LocalPosition(), engine::Vector3(0.0f)) << "3033 keeps the model's placement";
}

}  // namespace
}  // namespace gameplay::skins
