#pragma once
// src/gameplay/SceneObjectSpawner.h — scenery and scene switches written into the note table's
// Action column, and the level scene's templates by name. Lives for the whole run.
//
// The level build hands it the point groups (InitSceneObjTime): scenery tokens become spawn
// records placed on the tunnel axis, switch tokens become timed switches of two scene objects.
// The controller calls TryGenerate and TryExecuteSwitch when a point has been judged.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/core/BehaviourSingleton.h"
#include "src/gameplay/RingData.h"

namespace gameplay {

struct SceneObjectSpawn {
    std::string typeName;
    float time = 0.0f;
    float pos = 0.0f;
    float objLenthRate = 1.0f;
    float psSize = 0.0f;
    bool isGenerated = false;
    engine::Ref<engine::GameObject> obj;
};

struct SceneSwitchEvent {
    float time = 0.0f;
    int switchType = 0;
    bool isOpen = false;
    float duration = 0.0f;
    bool isExecute = false;
};

class SceneObjectSpawner : public core::BehaviourSingleton<SceneObjectSpawner> {
    ENGINE_COMPONENT(SceneObjectSpawner)
public:
    float advance = 0.0f;  // seconds of lead for TryGenerate; a setting of the scene
    std::vector<SceneObjectSpawn> spawnList;
    std::vector<SceneSwitchEvent> switchList;
    std::vector<engine::Ref<engine::GameObject>> switchObjs;

    // Keeps the scene's templates by name and warms their pools.
    void PreLoadObject(const std::map<std::string, engine::Ref<engine::GameObject>>& templates);
    // The scene's template of `name`, or null.
    engine::GameObject* FindTemplate(const std::string& name) const;
    void ClearAll();
    void InitSceneObjTime(const std::vector<std::vector<std::shared_ptr<RingData>>>& groups);
    void TryGenerate(float songTime);
    void TryExecuteSwitch(float songTime);

    static void DeclareFields(engine::FieldList<SceneObjectSpawner>& f);

private:
    void UniverseToken(const std::string& rest, const RingData& first);
    engine::Task LoadUniverseFollow();

    std::map<std::string, engine::Ref<engine::GameObject>> templateDic;
    int pendingUniverse = -1;  // index into spawnList of the open universe segment
};

}  // namespace gameplay
