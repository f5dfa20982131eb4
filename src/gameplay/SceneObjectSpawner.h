#pragma once
// src/gameplay/SceneObjectSpawner.h — scenery and scene switches written into the note table's
// Action column, and the level scene's templates by name. Lives for the whole run.
//
// First version: it keeps the template map (the ring part objects read it) and the level's times;
// scenery tokens are not yet placed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/core/BehaviourSingleton.h"
#include "src/gameplay/RingData.h"

namespace gameplay {

class SceneObjectSpawner : public core::BehaviourSingleton<SceneObjectSpawner> {
    ENGINE_COMPONENT(SceneObjectSpawner)
public:
    void PreLoadObject(const std::map<std::string, engine::Ref<engine::GameObject>>& templates) { templates_ = templates; }
    // The scene's template of `name`, or null.
    engine::GameObject* FindTemplate(const std::string& name) const {
        const auto it = templates_.find(name);
        return it != templates_.end() ? it->second.Get() : nullptr;
    }
    void InitSceneObjTime(const std::vector<std::vector<std::shared_ptr<RingData>>>& groups) { groupCount_ = groups.size(); }
    void TryGenerate(float) {}
    void TryExecuteSwitch(float) {}

private:
    std::map<std::string, engine::Ref<engine::GameObject>> templates_;
    std::size_t groupCount_ = 0;
};

}  // namespace gameplay
