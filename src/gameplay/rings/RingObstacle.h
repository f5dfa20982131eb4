#pragma once
// src/gameplay/rings/RingObstacle.h — the base of every ring of a level.
//
// A ring is bound to one note-table row (SetRingData), turns the row's width into mesh segments,
// builds its mesh through the kind's build steps and takes its own material. At the point's time
// the ring point asks it to judge the player's roll angle (GetCollisionResult), which fires the
// result's event: a hit cuts the ring into two flying pieces, dims the point's other rings, hides
// the ring and calls the controller's crush reaction and the vibration.
//
// Angles are degrees about the tunnel axis (the ring's local z), normalised to [-180, 180) before
// a test. Ring kinds override the virtual steps (RingVariants.h lists them). Rings come from pools:
// Awake runs once per component, SetRingData once per use. Main thread only.
//
// Sections: fields · binding and look · hit test and events.

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene3d/Material.h"
#include "src/gameplay/RingData.h"
#include "src/gameplay/rings/CollisionResult.h"
#include "src/gameplay/rings/RingMeshBase.h"

namespace gameplay::rings {

using RingRow = std::shared_ptr<gameplay::RingData>;

class RingObstacle : public RingMeshBase {
    ENGINE_COMPONENT(RingObstacle)
public:
    // ---- Fields ----
    float segmentAngle = 3.0f;  // target degrees of one mesh segment
    int segmentCount = 4;       // segments of the current mesh
    float segmentStep = 0.0f;   // radians of one segment as built
    float StartAngle = 0.0f;    // start edge of the arc, degrees
    float innerRadius = 0.58f;
    float outerRadius = 1.0f;
    float angleArea = 360.0f;   // current width, degrees
    float midAngle = 0.0f;
    float perfectArea = 0.0f;   // width of the perfect band, degrees
    std::map<std::string, engine::Ref<engine::GameObject>> partObjects;  // spawned part objects by name

    const RingRow& RingData() const { return ringData_; }
    // Stores the row and runs OnRingDataChanged (used for merged surfaces instead of the bind).
    void SetRingData(RingRow row);
    const RingRow& CorrectRingData() const { return correctRingData_; }

    // ---- Binding and look ----
    // The creation step, then the radii from the configuration.
    void OnCreated() override;
    // Binds the ring to `row` of the point whose correct row is `correctRow`: state reset,
    // angles, mesh and material, then the star position and part objects of the row.
    void SetRingData(RingRow row, RingRow correctRow);
    // Segments from the current width, then a full rebuild of mesh and material.
    void GenerateMesh();
    // Transparency of this ring's own material; no other ring changes.
    void SetAlpha(float alpha);
    // Returns every part object to its pool.
    void RemoveStar();

    virtual void OnRingDataChanged() {}
    // Once a frame while the ring's point is near.
    virtual void Performance() {}
    // First step of every bind.
    virtual void ResetSelfState() {}
    virtual void SetupRingMaterial();
    virtual void GenerateRingPartObjs();

    // ---- Hit test and events ----
    // Takes the row's angles, width, perfect band, depth and colour.
    virtual void ProcessAngle(const RingRow& row);
    // Whether the normalised angle `cur` lies in a band of width `area` about midAngle, both
    // edges widened by 8 degrees and included.
    virtual bool IsInArea(float cur, float area, bool forPerfect);
    // Judges the roll angle (degrees) with the actor's radius; every call fires its event.
    virtual CollisionResult GetCollisionResult(float angle, float radius);
    virtual void NormalEvent(float angle);
    virtual void PerfectEvent(float angle);
    virtual void MissEvent(float angle);
    // Cut, dim, hide, AfterHit.
    virtual void HitHook(float angle);
    // The chest key of a struck correct ring, then the controller's crush reaction and the
    // vibration.
    virtual void AfterHit(float angle);
    // A correct ring whose row carries a chest key, struck outside a challenge song, adds one key
    // (the count stays within its cap) and sends the chest-key message; once per row and play.
    void GiveChestKey();
    // Always true: every kind can be built.
    virtual bool CanGenrate() { return true; }
    // The widest arc a row may ask for, in degrees; wider rows are clamped to it and logged.
    virtual float MaxAngleArea() const { return 360.0f; }

protected:
    // The material of slot `index` of the level's ring materials, or null.
    static std::shared_ptr<engine::Material> LevelMaterial(std::size_t index);
    // Gives the renderer the level's shared material of `index` (nothing without one).
    void UseSharedMaterial(std::size_t index);
    // Spawns the template of `name` from its pool under this ring, or null when unknown.
    engine::GameObject* SpawnPartObject(const std::string& name);
    // Records a part object unless one of that name is there already.
    void RecordPartObject(const std::string& name, engine::GameObject* part);

    RingRow ringData_;
    RingRow correctRingData_;

private:
    std::shared_ptr<engine::Material> ownMaterial_;
    bool widthWarned_ = false;
};

}  // namespace gameplay::rings
