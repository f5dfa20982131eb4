// The rings' shipped plain look: the template, the materials, the atlas and the diamond mesh
// load from the game's resources and serve the ring kinds.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "src/core/GameShaders.h"
#include "src/gameplay/rings/RingVariants.h"

namespace gameplay::rings {
namespace {

class RingContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        engine::Scene3D::Install(*engine_);
        core::GameShaders::Register();
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    }
    void TearDown() override {
        // The engine goes first, while the path it loaded from is still set. The path is static
        // and outlives the engine, so it has to be cleared by hand.
        engine_.reset();
        engine::Paths::SetResourcesPath({});
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(RingContentTest, EveryRingMaterialTheAtlasAndTheDiamondLoad) {
    // Opened before the first load, so the two zero counts at the end cover the materials, the
    // atlas and the diamond alike.
    engine::LogCapture log;
    for (int i = 0; i < 6; ++i) {
        auto material = engine::Resources::Load<engine::Material>("Materials/Ring" + std::to_string(i));
        ASSERT_TRUE(material) << i;
        EXPECT_TRUE(material->HasProperty("_Color")) << i;
    }
    auto cut = engine::Resources::Load<engine::Material>("Materials/RingCut");
    ASSERT_TRUE(cut);
    auto atlas = cut->MainTexture();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Height(), 512) << "four bands of 128";
    // Band k holds colour k from the bottom: the middle of each band differs from its neighbours.
    const auto mid = [&](int band) { return atlas->GetPixel(atlas->Width() / 2, band * 128 + 64); };
    // Samples rows 64, 192, 320 and 448. Only neighbours are compared, so a swap of two bands can
    // go unnoticed.
    for (int band = 1; band < 4; ++band) EXPECT_FALSE(mid(band) == mid(band - 1)) << band;
    auto surface = engine::Resources::Load<engine::Material>("Materials/Ring3");
    EXPECT_TRUE(surface->HasProperty("_PlayerPos")) << "the strips' material takes the player's position";

    auto diamond = engine::Resources::Load<engine::Template>("Prefabs/Level/DiamondMesh");
    ASSERT_TRUE(diamond);
    engine::GameObject* made = diamond->Instantiate(nullptr, false);
    auto* filter = made->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->GetSharedMesh());
    // 36 indices make 12 triangles.
    EXPECT_EQ(filter->GetSharedMesh()->Indices().size(), 36u);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 0);
}

TEST_F(RingContentTest, TheRingTemplateTakesEveryKind) {
    auto ring = engine::Resources::Load<engine::Template>("Prefabs/Level/Ring");
    ASSERT_TRUE(ring);
    for (int type = 0; type <= 13; ++type) {
        // A fresh instance for each type keeps ring components from piling up on one object.
        engine::GameObject* made = ring->Instantiate(nullptr, false);
        ASSERT_NE(made->GetComponent<engine::MeshRenderer>(), nullptr);
        RingObstacle* kind = AddRingVariant(*made, type);
        // Type 9 alone must give null; the other thirteen must give a component.
        EXPECT_EQ(kind == nullptr, type == 9) << type;
    }
}

}  // namespace
}  // namespace gameplay::rings
