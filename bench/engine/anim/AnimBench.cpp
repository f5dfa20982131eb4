/*
 * Times two per-frame costs of the animation code: fifty animators blending bone curves, and a
 * thousand running tweens. Each benchmark makes its own engine and builds its scene before the
 * timed loop, so set-up is not measured. The loops then call the animators or the tween update
 * directly rather than stepping the whole engine, which keeps other per-frame work out of the
 * figures.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// A character-sized controller: 12 bones, each with position and rotation curves in two clips,
// and a trigger that cross-fades between them.
std::string CharacterController() {
    // The phase scales the swing: each angle peaks at 30 for Run (1.0) and 60 for Hit (2.0), so a
    // cross-fade blends differing values. One clip holds 48 curves: 12 bones with three angles and
    // one height each.
    auto clip = [](float phase) {
        std::string curves;
        for (int b = 0; b < 12; ++b) {
            const std::string path = "Bone" + std::to_string(b);
            for (const char* axis : {"x", "y", "z"}) {
                if (!curves.empty()) curves += ",";
                curves += R"({"path": ")" + path + R"(", "type": "Transform", "property": "localEulerAngles.)" + axis +
                          R"(", "keys": [[0, 0], [0.5, )" + std::to_string(30 * phase) + R"(], [1, 0]]})";
            }
            if (!curves.empty()) curves += ",";
            curves += R"({"path": ")" + path + R"(", "type": "Transform", "property": "localPosition.y", "keys": [[0, 0], [1, 1]]})";
        }
        return R"({"loop": true, "curves": [)" + curves + "]}";
    };
    // Hit returns to Run by exit time alone, so one trigger is enough for both cross-fades.
    return R"({"parameters": [{"name": "hit", "type": "Trigger"}],
               "clips": {"Run": )" + clip(1.0f) + R"(, "Hit": )" + clip(2.0f) + R"(},
               "layers": [{"states": [{"name": "Run", "clip": "Run"}, {"name": "Hit", "clip": "Hit"}],
                 "transitions": [{"from": "Run", "to": "Hit", "duration": 0.2, "conditions": [{"parameter": "hit"}]},
                                 {"from": "Hit", "to": "Run", "duration": 0.2, "hasExitTime": true, "exitTime": 0.8}]}]})";
}

void BM_Update50Animators(benchmark::State& state) {
    Engine engine;
    auto controller = AnimatorController::LoadFromJson(CharacterController(), "Bench.controller");
    std::vector<Animator*> animators;
    for (int c = 0; c < 50; ++c) {
        GameObject* root = GameObject::Create("Character");
        // These names must match the curve paths, Bone0 to Bone11, for the curves to find their
        // targets.
        for (int b = 0; b < 12; ++b) GameObject::Create("Bone" + std::to_string(b), &root->GetTransform());
        auto* a = root->AddComponent<Animator>();
        a->SetController(controller);
        animators.push_back(a);
    }
    int frame = 0;
    for (auto _ : state) {
        // Every character strikes now and then, so cross-fades are part of the load.
        if (++frame % 30 == 0) {
            // Every 30th pass is half a second of animated time at 1/60 s a pass.
            for (Animator* a : animators) a->SetTrigger("hit");
        }
        for (Animator* a : animators) a->Advance(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Update50Animators)->Unit(benchmark::kMicrosecond);

void BM_Advance1000Tweens(benchmark::State& state) {
    Engine engine;
    Anim::Install(engine);
    // Sized once and never resized: the tween lambdas below keep pointers into it.
    std::vector<float> values(1000, 0.0f);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        if (i % 2 == 0) {
            float* v = &values[static_cast<std::size_t>(i)];
            // Endless loops keep the load constant; a single 2 s run would end after about 120
            // updates.
            Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 2.0f)
                ->SetLoops(-1, LoopType::Yoyo);
        } else {
            GameObject* go = GameObject::Create("t");
            Tweens::LocalMove(go->GetTransform(), {1, 2, 3}, 2.0f)->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        }
    }
    // One real frame so the frame time the tweens read is a 60 Hz one.
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) Tweens::Update();
    // Read after the loop, so tweens that ended early would show as less than 1000.
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_Advance1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
