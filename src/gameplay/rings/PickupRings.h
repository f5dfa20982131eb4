#pragma once
// src/gameplay/rings/PickupRings.h — rings that are not plain arcs: the two diamond rings (Types 7
// and 13), the supply ring (Type 8) and the colour-switch ring (Type 5).
//
// The diamond rings show a copy of the level's shared diamond model (never changed), the supply
// ring a narrow band marked with divisions, the colour-switch ring only its part object; passing it
// recolours the player and sends it drifting out of the tunnel.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/scene3d/Renderer.h"
#include "src/gameplay/rings/ArcRing.h"

namespace gameplay::rings {

// The diamond model at scale 20, judged like an arc of the row's width.
class DiamondRing : public ArcRing {
    ENGINE_COMPONENT(DiamondRing)
public:
    engine::Ref<engine::MeshFilter> diamondSource;  // the level's shared diamond model

    void OnCreated() override;
    void GenerateVertices() override;
    void GenerateTrangles() override;
    void SetupRingMaterial() override;

protected:
    // Scale and world rotation of the model, then its vertices (0.03 towards -z) and texture
    // coordinates copied.
    void PlaceModel(float scale);
};

// The diamond model at scale 30, 0.6 further out from the tunnel axis.
class DiamondRing2 : public DiamondRing {
    ENGINE_COMPONENT(DiamondRing2)
public:
    void GenerateVertices() override;
};

// A flat band between 0.55 and the outer radius whose texture repeats once per division.
class SupplyRing : public RingObstacle {
    ENGINE_COMPONENT(SupplyRing)
public:
    std::vector<float> stepCos;
    std::vector<float> stepSin;

    void OnCreated() override;
    void GenerateVertices() override;
    void GenerateTrangles() override;
    void SetupRingMaterial() override;
};

// Shows only its part object; always Perfect, recolours the player.
class ColorSwitchRing : public RingObstacle {
    ENGINE_COMPONENT(ColorSwitchRing)
public:
    void GenerateVertices() override;
    void GenerateTrangles() override;
    void GenerateRingPartObjs() override;
    CollisionResult GetCollisionResult(float angle, float radius) override;
    void NormalEvent(float angle) override;
    void PerfectEvent(float angle) override;

private:
    void SendPlayerColor();
    engine::Task ColorSwitchRingMoveRoutine();
};

}  // namespace gameplay::rings
