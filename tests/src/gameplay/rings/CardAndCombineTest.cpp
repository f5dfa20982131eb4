// The card shown above the player, and the combining of the cloth pieces.

#include <memory>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/Text.h"
#include "src/core/EventNames.h"
#include "src/gameplay/rings/CardOnPlayerHead.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "tests/src/gameplay/rings/RingsFixture.h"

namespace gameplay::rings {
namespace {

class CardAndCombineTest : public testing::RingsFixture {
protected:
    // Builds the smallest tree the card needs: a head object with the card and the count text as
    // its children. The references must be set before the step, because the first frame already
    // uses them.
    CardOnPlayerHead* MakeCard() {
        engine::GameObject* head = engine::GameObject::Create("CardOnHead");
        auto* card = head->AddComponent<CardOnPlayerHead>();
        card->m_cardGo = engine::GameObject::Create("Card", &head->GetTransform());
        engine::GameObject* text = engine::GameObject::Create("Count", &head->GetTransform());
        // A place away from the origin, so that a text put back at its start can be told from one
        // reset to zero.
        text->GetTransform().SetLocalPosition({0, 1, 0});
        card->m_txtTs = &text->GetTransform();
        card->m_txt = text->AddComponent<engine::ui::WorldText>();
        world->Step(1);  // it starts, hides itself and keeps the text's place
        return card;
    }
};

// Counted in frames at 60 a second: the card leaves at about frame 60, the icon starts some 6
// frames later and its run ends 9 after that, near frame 75. The checks at frames 70 and 80
// therefore stand on either side of the message, and the one at 116 comes after the fade, which
// ends near frame 110.
TEST_F(CardAndCombineTest, TheCardFliesAfterASecondAndTheCountFollowsOnArrival) {
    CardOnPlayerHead* card = MakeCard();
    ASSERT_FALSE(card->GetGameObject().ActiveSelf());
    int counted = 0;
    core::MessageDispatcher::AddListener(core::EventNames::GetCardNumIngame, [&](core::Message&) { ++counted; });
    card->Show();
    EXPECT_TRUE(card->m_cardGo->ActiveSelf());
    world->Step(30);
    EXPECT_TRUE(card->m_cardGo->ActiveSelf());
    world->Step(32);
    EXPECT_FALSE(card->m_cardGo->ActiveSelf()) << "the card leaves after a second";
    // The icon waits 0.1 s; with no in-game window it has no target, so its run ends one 0.15 s
    // step after the launch. The text fades 0.02 a frame, about 50 frames at 60.
    world->Step(8);
    EXPECT_EQ(counted, 0) << "the icon's run is still on";
    world->Step(10);
    EXPECT_EQ(counted, 1) << "the in-game window is told once the run ended";
    // The message does not end the show: the object has to stay active while its text is still
    // fading.
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    world->Step(36);
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->m_txt->GetColor().a, 0.0f);
    EXPECT_EQ(card->m_txtTs->LocalPosition(), engine::Vector3(0, 1, 0)) << "back at its start";
    world->Step(60);
    // One more second passes to show that a single Show sends a single message.
    EXPECT_EQ(counted, 1);
}

TEST_F(CardAndCombineTest, AtThirtyFramesTheTimeLimitCutsTheFade) {
    CardOnPlayerHead* card = MakeCard();
    card->Show();
    // 31 frames of 1/30 s are just over the one second the card stays.
    world->Step(31, 1.0f / 30.0f);
    ASSERT_FALSE(card->m_cardGo->ActiveSelf());
    world->Step(25, 1.0f / 30.0f);
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    // The fade loses 0.02 a frame whatever the frame time, so 25 frames take away at most 0.5.
    EXPECT_GT(card->m_txt->GetColor().a, 0.4f) << "at 30 frames a second the fade is slow";
    // After 33 frames the fade alone would still leave about 0.34. Alpha 0 and an inactive object
    // can thus only come from the time limit.
    world->Step(8, 1.0f / 30.0f);
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->m_txt->GetColor().a, 0.0f);
}

TEST_F(CardAndCombineTest, ClothPiecesMergeIntoOneSkinnedMeshOverOneAtlas) {
    engine::GameObject* root = engine::GameObject::Create("Actor");
    engine::GameObject* hip = engine::GameObject::Create("Hip", &root->GetTransform());
    // Spine hangs below Hip and not directly below the root, so the bone search has to go down the
    // whole tree.
    engine::GameObject::Create("Spine", &hip->GetTransform());
    auto makePiece = [&](const char* name, engine::Color32 colour, std::vector<const char*> boneNames, bool textured) {
        engine::GameObject* obj = engine::GameObject::Create(name, &root->GetTransform());
        auto* r = obj->AddComponent<engine::SkinnedMeshRenderer>();
        auto mesh = engine::Mesh::Create(name);
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        // The third point has x 1.5, outside the 0 to 1 range, to exercise the clamping checked
        // further down.
        mesh->SetUv({{0, 0}, {1, 0.5f}, {1.5f, 1}});
        mesh->SetTriangles({0, 1, 2});
        r->SetSharedMesh(mesh);
        auto mat = engine::Material::Create("Ring", name);
        if (textured) {
            auto tex = engine::Texture::Create(64, 64);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, colour);
            // One flat colour per piece, so a sample taken anywhere in its rectangle tells which
            // piece it belongs to.
            mat->SetMainTexture(tex);
        }
        r->SetSharedMaterial(mat);
        std::vector<engine::Ref<engine::Transform>> bones;
        // These bones are separate objects that only share a name with those under the root. The
        // combiner must therefore match by name, and a merged bone must point into the actor's own
        // tree.
        for (const char* b : boneNames) bones.emplace_back(&engine::GameObject::Create(b)->GetTransform());
        r->SetBones(bones);
        return r;
    };
    auto* shirt = makePiece("Shirt", {255, 0, 0, 255}, {"Hip", "Spine"}, true);
    auto* pants = makePiece("Pants", {0, 0, 255, 255}, {"Hip", "Tail"}, true);
    auto* belt = makePiece("Belt", {0, 0, 0, 0}, {"Spine"}, false);
    // The order here fixes the layout of the result: vertices 0 to 2 are the shirt, 3 to 5 the
    // pants, 6 to 8 the belt, and the bone slots run Hip, Spine, Hip, Tail, Spine.
    player->ClothBodyObjs = {shirt, pants, belt};
    auto* combine = root->AddComponent<CharacterCombine>();
    combine->target = root;

    engine::LogCapture log;
    auto material = engine::Material::Create("Ring", "cloth");
    combine->Combine(root->GetTransform(), material);
    // A raw pointer on purpose: a shared one would keep the first mesh alive and the expiry check
    // below would fail. For the same reason neither it nor uv may be used after the second
    // Combine.
    const engine::Mesh* mesh = combine->CombinedMesh().get();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 9);
    auto* merged = root->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(merged, nullptr);
    // Slots are added up, 2 + 2 + 1, and not merged by name. Dropping the missing Tail would shift
    // the belt's bone to a wrong index.
    ASSERT_EQ(merged->Bones().size(), 5u) << "an unfound bone keeps its slot";
    EXPECT_EQ(merged->Bones()[0].Get(), &hip->GetTransform());
    EXPECT_EQ(merged->Bones()[3].Get(), &root->GetTransform()) << "the root stands in for the missing bone";
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "bone Tail not found"));
    EXPECT_EQ(material->MainTexture(), combine->Atlas());

    // Each piece's UVs lie inside its own rectangle of the atlas: sample the atlas there.
    const auto& uv = mesh->Uv();
    ASSERT_EQ(uv.size(), 9u);
    auto colourAt = [&](engine::Vector2 p) {
        const auto& atlas = *combine->Atlas();
        // A coordinate of exactly 1 would give an index one past the last pixel, so it is held to
        // the last one.
        const int x = std::min(static_cast<int>(p.x * atlas.Width()), atlas.Width() - 1);
        const int y = std::min(static_cast<int>(p.y * atlas.Height()), atlas.Height() - 1);
        return atlas.GetPixel(x, y);
    };
    // The mean of the three corners lies inside the rectangle, away from the edges where a
    // neighbour's pixel could be read.
    const engine::Vector2 shirtMid = (uv[0] + uv[1] + uv[2]) / 3.0f;
    const engine::Vector2 pantsMid = (uv[3] + uv[4] + uv[5]) / 3.0f;
    const engine::Vector2 beltMid = (uv[6] + uv[7] + uv[8]) / 3.0f;
    EXPECT_EQ(colourAt(shirtMid).r, 255);
    EXPECT_EQ(colourAt(pantsMid).b, 255);
    EXPECT_EQ(colourAt(beltMid).g, 255) << "an empty texture slot packs as one white pixel";
    EXPECT_NEAR(uv[2].x, uv[1].x, 1e-6f) << "a UV past 1 is clamped to its rectangle's edge, where 1 lies";

    // A second combination lets the first mesh and atlas go.
    std::weak_ptr<engine::Mesh> oldMesh = combine->CombinedMesh();
    std::weak_ptr<engine::Texture> oldAtlas = combine->Atlas();
    combine->Combine(root->GetTransform(), material);
    EXPECT_TRUE(oldMesh.expired());
    // The material showed the first atlas as well, so it must have been given the new one before
    // the old could go.
    EXPECT_TRUE(oldAtlas.expired());

    // The pieces are hidden a frame after the step.
    world->Step(2);
    EXPECT_FALSE(shirt->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace gameplay::rings
