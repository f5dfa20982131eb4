/*
 * Builds the smallest world in which a ring can be judged, without loading a level. SetUp makes
 * the world first, then the controller and the player, because game objects are created into the
 * running world. MakeRow turns a spec into a data row, and MakeRing puts a ring component on a new
 * object and binds it to that row. The raw pointers in the fixture refer to components of world
 * objects, so they must not be used once TearDown has reset the world.
 */
#pragma once
// Rings made in code in a headless world: a controller holding the six ring materials, the
// player with its strike anchor, and helpers for rows and rings.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/GameTuning.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/RingData.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/rings/RingObstacle.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "tests/src/core/TestWorld.h"

namespace gameplay::rings::testing {

struct RowSpec {
    int type = 1;
    float mid = 0.0f;
    float area = 90.0f;
    float perfect = 20.0f;
    float time = 10.0f;  // seconds
    int color = 0;
};

// Returns a new row on each call, so a test may change one row without touching another. Index is
// fixed at 1 whatever the spec says.
inline std::shared_ptr<gameplay::RingData> MakeRow(const RowSpec& spec) {
    auto row = std::make_shared<gameplay::RingData>();
    row->Type = spec.type;
    row->MidAngle = spec.mid;
    row->AngleArea = spec.area;
    row->PerfectAngleArea = spec.perfect;
    row->Time = spec.time;
    row->Color = spec.color;
    row->Index = 1;
    return row;
}

class RingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<core::testing::TestWorld>();
        // The listeners are static and outlive a world, so they are cleared here as well as in
        // TearDown.
        core::MessageDispatcher::ClearListeners();
        engine::Random::InitState(1);
        engine::GameObject* g = engine::GameObject::Create("Gamer");
        gamer = g->AddComponent<gameplay::Gamer>();
        gamer->speedOrDis = 25.0f;
        gamer->colors.clear();
        // Green rises by 0.2 per material, from 0.0 for ring0 to 1.0 for ring5, so the six can be
        // told apart by colour.
        for (int i = 0; i < 6; ++i) {
            auto m = engine::Material::Create("Ring", "ring" + std::to_string(i));
            m->SetMainColor(engine::Color(1.0f, 0.2f * static_cast<float>(i), 0.2f, 1.0f));
            gamer->colors.push_back(m);
        }
        MakePlayer();
        MeshCutter::Instance().Init();
    }

    void TearDown() override {
        // Listeners go before the world, so none is left holding objects that the reset destroys.
        core::MessageDispatcher::ClearListeners();
        world.reset();
    }

    void MakePlayer() {
        engine::GameObject* body = engine::GameObject::Create("Player");
        player = body->AddComponent<gameplay::Player>();
        // The anchor is a child of the body and therefore follows the player when a test moves it.
        engine::GameObject* anchor = engine::GameObject::Create("CorrectTs", &body->GetTransform());
        binding = body->AddComponent<gameplay::PlayerBinding>();
        binding->m_correctTs = &anchor->GetTransform();
        player->m_playerBinding = binding;
        player->ModelTs = &body->GetTransform();
        skins::PlayerManager::Instance()->player = player;
    }

    // A ring of kind T bound to `row` as its point's correct ring.
    template <typename T>
    T* MakeRing(const std::shared_ptr<gameplay::RingData>& row, const std::string& name = "Ring") {
        engine::GameObject* obj = engine::GameObject::Create(name);
        T* ring = obj->AddComponent<T>();
        // The same row is passed twice, which makes this ring the correct one of its point.
        ring->SetRingData(row, row);
        return ring;
    }

    std::unique_ptr<core::testing::TestWorld> world;
    gameplay::Gamer* gamer = nullptr;
    gameplay::IPlayer* player = nullptr;
    gameplay::PlayerBinding* binding = nullptr;
};

// An empty list counts as finite; one NaN or infinity in a component is enough to fail.
inline bool AllFinite(const std::vector<engine::Vector3>& v) {
    for (const auto& p : v) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

}  // namespace gameplay::rings::testing
