#pragma once
// src/gameplay/LineSpawner.h — the level's pools of line rings that fly past the camera.
//
// The pools hang under the main camera: each holder object carries a holder component and a line
// shape, with the pieces of its ring as children, and waits hidden until it is shown.

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "src/gameplay/LineShape.h"

namespace gameplay {

class LineSpawner : public engine::Component {
    ENGINE_COMPONENT(LineSpawner)
public:
    engine::Ref<engine::GameObject> linePrefab;   // one piece of the wide circle
    engine::Ref<engine::GameObject> line2Prefab;  // one piece of the small circle
    engine::Ref<engine::Camera> mainCamera;       // the pools' parent
    int circlePoolSize = 4;
    int fastPoolSize = 3;
    std::vector<LineShape*> circleLines;
    std::vector<LineShape*> fastLines;
    // 3.14, not the exact half turn: the circles' pieces are spaced for it, and the slightly wider
    // closing gap between the last piece and the first is part of the look.
    float halfTurn = 3.14f;
    int circleCursor = 0;
    int fastCursor = 0;
    float circleInterval = 0.9f;
    float fastInterval = 5.0f;

    static void DeclareFields(engine::FieldList<LineSpawner>& f) {
        f.Add("linePrefab", &LineSpawner::linePrefab);
        f.Add("line2Prefab", &LineSpawner::line2Prefab);
        f.Add("mainCamera", &LineSpawner::mainCamera);
        f.Add("circlePoolSize", &LineSpawner::circlePoolSize);
        f.Add("fastPoolSize", &LineSpawner::fastPoolSize);
    }

    void Start() override;
    // Advances the wide pool's cursor cyclically and returns it.
    int NextCircleIndex();

    // Makes `poolCount` hidden holders named `name` under the main camera, each with a THolder and
    // a TLine (one component when THolder is itself the line shape) and `lineCount` copies of
    // `lineTemplate` around a ring of `radius`, `angleStep` radians apart, facing the world origin;
    // appends each holder's line to `pool`.
    template <typename THolder, typename TLine>
        requires std::is_base_of_v<LineShape, TLine>
    void BuildLinePool(const engine::GameObject& lineTemplate, const std::string& name, int poolCount, int lineCount,
                       std::vector<TLine*>& pool, float radius, float angleStep);

private:
    void BuildCirclePool();
    void BuildFastPool();
    engine::Task LineSpawnRoutine();
    engine::Task LineSpawnRoutine2();
};

template <typename THolder, typename TLine>
    requires std::is_base_of_v<LineShape, TLine>
void LineSpawner::BuildLinePool(const engine::GameObject& lineTemplate, const std::string& name, int poolCount,
                                int lineCount, std::vector<TLine*>& pool, float radius, float angleStep) {
    engine::Transform* parent = mainCamera ? &mainCamera->GetTransform() : nullptr;
    for (int i = 0; i < poolCount; ++i) {
        engine::GameObject* holder = engine::GameObject::Create(name);
        holder->AddComponent<THolder>();
        TLine* line = nullptr;
        if constexpr (std::is_base_of_v<TLine, THolder>) {
            line = holder->GetComponent<TLine>();
        } else {
            line = holder->AddComponent<TLine>();
        }
        holder->GetTransform().SetParent(parent);
        holder->GetTransform().SetLocalPosition(engine::vec3::Zero);
        for (int l = 0; l < lineCount; ++l) {
            const float angle = static_cast<float>(l) * angleStep;
            const engine::Vector3 at(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
            engine::GameObject* piece =
                engine::Instantiate(lineTemplate, at, engine::QuaternionIdentity(), &holder->GetTransform());
            if (piece == nullptr) continue;
            piece->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
            piece->GetTransform().LookAt(engine::vec3::Zero);
        }
        if (line == nullptr) continue;
        line->Hide();
        pool.push_back(line);
    }
}

}  // namespace gameplay
