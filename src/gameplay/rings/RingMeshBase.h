#pragma once
// src/gameplay/rings/RingMeshBase.h — the base of every mesh the level builds in code.
//
// A RingMeshBase owns its arrays and a mesh of its own (made when the component awakes, kept
// through pooling), and pushes the arrays into that mesh in one step (MeshFilterSetData).
// Subclasses fill the arrays in GenerateVertices, GenerateTrangles and GenerateUVs; every build
// runs Init, GenerateVertices, GenerateTrangles, GenerateUVs, MeshFilterSetData in that order.
// Arrays that are absent (std::nullopt) are not pushed. Main thread only.
//
// Also here: StaticRingMesh, a fixed four-vertex test mesh on this base, and AxisRotator, which
// turns its object at a constant rate.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Renderer.h"

namespace gameplay::rings {

// Lines drawn by the mesh debug drawing: kept (until they expire) for whoever shows them.
struct RingDebugLine {
    engine::Vector3 from{0.0f};
    engine::Vector3 to{0.0f};
    engine::Color color;
    double expiresAt = 0.0;  // real time since start, seconds
};

class RingMeshBase : public engine::Component {
    ENGINE_COMPONENT(RingMeshBase)
public:
    RingMeshBase();

    std::vector<engine::Vector3> vertices;                    // local positions
    std::optional<std::vector<engine::Color>> vertexColors;   // absent unless a kind makes it
    std::optional<std::vector<std::uint32_t>> triangles;      // absent until a kind makes it
    std::optional<std::vector<engine::Vector2>> uvs;          // 242 zeros at construction
    engine::Ref<engine::MeshFilter> meshFilter;               // holds this component's own mesh
    float drawLineInterval = 0.01f;                           // seconds between debug triangles
    int colorIndex = 0;                                       // the ring's colour (RingData.Color)
    float vibrateWait = 0.0f;                                 // seconds, read when created

    engine::MeshRenderer* meshRenderer() const { return meshRenderer_.Get(); }

    // Runs the creation step once per component.
    void Awake() override;

    // ---- Build steps (slot order) ----
    virtual void GenerateTrangles() {}
    virtual void GenerateUVs() {}
    // The creation step: the vibration delay, a new empty mesh on the mesh holder, the renderer.
    virtual void OnCreated();
    // Pushes the arrays into the mesh; nothing when vertices are empty or triangles absent.
    virtual void MeshFilterSetData();
    virtual void GenerateVertices() {}

    // Does nothing; every build calls it first.
    void Init() {}
    // Init, GenerateVertices, GenerateTrangles, GenerateUVs, MeshFilterSetData.
    void BuildMesh();

    // The struck ring's vibration: at once with no delay setting, else after the delay read when
    // the ring was made, on a task of the interface root (it outlives the ring).
    void Vibrate();
    // A new task drawing the mesh's triangles one by one (start it on this component).
    engine::Task SequenceTest();

    // Keeps a debug line for `seconds` of real time.
    static void DrawDebugLine(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& color,
                              double seconds);
    // The debug drawing's lines that have not expired (oldest first).
    static const std::vector<RingDebugLine>& DebugLines();
    static void ClearDebugLines();

protected:
    engine::Ref<engine::MeshRenderer> meshRenderer_;

private:
    static engine::Task RingVibrateRoutine(float wait);
};

// A fixed four-vertex test mesh: built and drawn triangle by triangle when it starts.
class StaticRingMesh : public RingMeshBase {
    ENGINE_COMPONENT(StaticRingMesh)
public:
    void Start() override;
    void GenerateVertices() override;
    void GenerateTrangles() override;
    void GenerateUVs() override;
};

// Turns its object about `axis` (its own local frame) by `angle` degrees a second.
class AxisRotator : public engine::Component {
    ENGINE_COMPONENT(AxisRotator)
public:
    engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    float angle = 0.0f;

    void Update() override;

    static void DeclareFields(engine::FieldList<AxisRotator>& f) {
        f.Add("axis", &AxisRotator::axis);
        f.Add("angle", &AxisRotator::angle);
    }
};

}  // namespace gameplay::rings
