/*
 * Reads scene commands from the level's rings and carries them out as the song plays: scenery and
 * universe objects are spawned, and two scene objects are switched. InitSceneObjTime turns the
 * Action tokens into spawn and switch records, and the two Try methods work through these by song
 * time, marking finished ones so they run once. PreLoadObject must have supplied the templates
 * before anything can be spawned. ClearAll gives the spawned objects back and empties the records.
 */
#include "src/gameplay/SceneObjectSpawner.h"

#include <cmath>

#include "engine/content/ObjectPool.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/TypeImpl.h"
#include "src/core/GameLog.h"
#include "src/data/GameState.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/ui/UVMoverOnce.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(SceneObjectSpawner, engine::Component)

void SceneObjectSpawner::DeclareFields(engine::FieldList<SceneObjectSpawner>& f) {
    // Exposes the lead time to templates under this name.
    f.Add("advance", &SceneObjectSpawner::advance);
}

namespace {

SceneObjectSpawn MakeSpawn(std::string_view type, float time, float pos, float lengthRate) {
    SceneObjectSpawn spawn;
    spawn.typeName = std::string(type);
    spawn.time = time;
    spawn.pos = pos;
    spawn.objLenthRate = lengthRate;
    return spawn;
}

// The number a token holds once its marker is replaced; none (logged) when it does not read.
bool TokenNumber(const std::string& token, std::string_view marker, float& out) {
    const std::string rest = engine::Replace(token, marker, str::kSceneMarkerReplacement);
    // Text such as "inf" or "nan" may parse as a float, so finiteness is checked before the value
    // can reach a position or scale.
    if (engine::TryParseFloat(rest, out) && std::isfinite(out)) return true;
    core::GameLog::Warn(std::string(str::kBadSceneToken) + token);
    return false;
}

}  // namespace

// Spawns and recycles one object per template, so the pool already holds an instance when the
// level first needs it.
void SceneObjectSpawner::PreLoadObject(const std::map<std::string, engine::Ref<engine::GameObject>>& templates) {
    templateDic = templates;
    for (auto& [name, templ] : templateDic) {
        if (!templ) continue;
        if (engine::GameObject* warm = engine::ObjectPool::Spawn(*templ, nullptr)) {
            // Moved far away first, so the warm-up object does not show within the scene.
            warm->GetTransform().SetPosition({10000.0f, 10000.0f, 10000.0f});
            engine::ObjectPool::Recycle(warm);
        }
    }
}

engine::GameObject* SceneObjectSpawner::FindTemplate(const std::string& name) const {
    const auto it = templateDic.find(name);
    return it != templateDic.end() ? it->second.Get() : nullptr;
}

// Recycling comes before the lists are emptied, since the records hold the references through
// which the spawned objects are returned.
void SceneObjectSpawner::ClearAll() {
    for (auto& spawn : spawnList) {
        if (spawn.obj) engine::ObjectPool::Recycle(spawn.obj.Get());
        spawn.obj = nullptr;
    }
    spawnList.clear();
    switchList.clear();
    switchObjs.clear();
    // The index would point into the emptied list, so a universe left open by the previous level
    // is forgotten.
    pendingUniverse = -1;
}

// Rings must have been through Init, as the records use Time in seconds and Speed. Only the first
// row of a group is read for commands.
void SceneObjectSpawner::InitSceneObjTime(const std::vector<std::vector<std::shared_ptr<RingData>>>& groups) {
    ClearAll();
    engine::GameObject* lights = engine::GameObject::Find(std::string(str::kLightObjectsName));
    if (Gamer* gamer = Gamer::Instance(); gamer != nullptr && lights != nullptr) gamer->LightObjs = lights;
    // Both entries are added even when an object is not found, because switchType is an index into
    // this list: 0 for the lights, 1 for the second object.
    switchObjs.emplace_back(lights);
    switchObjs.emplace_back(engine::GameObject::Find(std::string(str::kSecondSwitchName)));
    // In the green scene the scenery and universe tokens are skipped, while size and switch tokens
    // still count.
    const bool green = data::GameState::UseGreenScene();
    for (const auto& group : groups) {
        if (group.empty() || group.front()->Action.empty()) continue;
        const RingData& first = *group.front();
        std::string_view action = first.Action;
        while (true) {
            const std::size_t cut = action.find(str::kActionSeparator);
            const std::string token(action.substr(0, cut));
            float number = 0.0f;
            // The markers are tried in this order and the first match wins, so a token containing
            // two of them is handled once.
            if (token.find(str::kSceneryMarker) != std::string::npos) {
                if (!green && TokenNumber(token, str::kSceneryMarker, number)) {
                    // Position is time multiplied by speed: a ring at 12 s with speed 20 puts the
                    // object at 240. The token's number becomes its length scale.
                    spawnList.push_back(MakeSpawn(str::kSceneryTemplate, first.Time, first.Time * first.Speed, number));
                }
            } else if (token.find(str::kUniverseMarker) != std::string::npos) {
                if (!green) UniverseToken(engine::Replace(token, str::kUniverseMarker, str::kSceneMarkerReplacement), first);
            } else if (token.find(str::kSizeMarker) != std::string::npos) {
                if (TokenNumber(token, str::kSizeMarker, number)) {
                    SceneObjectSpawn spawn = MakeSpawn(str::kSceneryTemplate, first.Time, first.Time * first.Speed, 1.0f);
                    spawn.psSize = number;
                    spawnList.push_back(spawn);
                }
            } else if (token.find(str::kLightSwitchMarker) != std::string::npos) {
                // Only the last character is compared with the first of the open text; any other
                // ending means closed.
                const bool open = !token.empty() && token.back() == str::kOpenText.front();
                switchList.push_back({first.Time, 0, open, 0.0f, false});
            } else if (token.find(str::kSecondSwitchMarker) != std::string::npos) {
                // The duration follows the token's first 8 characters.
                float duration = 0.0f;
                // The size test comes first because substr past the end of the token would throw.
                if (token.size() > 8 && engine::TryParseFloat(std::string_view(token).substr(8), duration) &&
                    std::isfinite(duration)) {
                    switchList.push_back({first.Time, 1, true, duration, false});
                } else {
                    core::GameLog::Warn(std::string(str::kBadSceneToken) + token);
                }
            }
            if (cut == std::string_view::npos) break;
            action = action.substr(cut + 1);
        }
    }
}

// A universe takes two tokens: number 0 opens it and a later 1 closes it and fixes its length. A 0
// while one is open, or a 1 while none is, has no effect. One that is never closed keeps length 1.
void SceneObjectSpawner::UniverseToken(const std::string& rest, const RingData& first) {
    int n = 0;
    if (!engine::TryParseInt(rest, n)) return;
    if (pendingUniverse < 0) {
        if (n != 0) return;
        spawnList.push_back(MakeSpawn(str::kUniverseTemplate, first.Time, first.Time * first.Speed, 1.0f));
        // An index is kept instead of a pointer, because later tokens may grow the vector and move
        // its elements.
        pendingUniverse = static_cast<int>(spawnList.size()) - 1;
        return;
    }
    if (n != 1) return;
    SceneObjectSpawn& open = spawnList[static_cast<std::size_t>(pendingUniverse)];
    // Opened at 10 s and closed at 40 s, the length scale is 30 * 0.416 = 12.48.
    open.objLenthRate = (first.Time - open.time) * 0.416f;
    pendingUniverse = -1;
    data::GameState::SetUseNewUniverse(true);
    if (GetGameObject().ActiveInHierarchy()) StartTask(LoadUniverseFollow());
}

// Loads the follow object without blocking and hands it to the camera manager. A failed load ends
// the task quietly.
engine::Task SceneObjectSpawner::LoadUniverseFollow() {
    auto request = engine::Resources::LoadAsync<engine::Template>(std::string(str::kUniverseFollowPath));
    co_await request;
    co_await engine::NextFrame();
    auto templ = std::dynamic_pointer_cast<engine::Template>(request ? request->Asset() : nullptr);
    if (!templ) co_return;
    engine::GameObject* made = templ->Instantiate(nullptr, false);
    // Looked up only after the waits, since the Gamer may have changed or gone while the load ran.
    Gamer* gamer = Gamer::Instance();
    if (made != nullptr && gamer != nullptr && gamer->normalVCamMgr) gamer->normalVCamMgr->SetFollow(made);
}

void SceneObjectSpawner::TryGenerate(float songTime) {
    for (auto& spawn : spawnList) {
        // A record whose time has passed is never generated: scenery that appeared behind the
        // camera would only pop up out of sight and cost a spawn.
        if (spawn.isGenerated || !(spawn.time + advance > songTime)) continue;
        engine::GameObject* templ = FindTemplate(spawn.typeName);
        // The record stays unmarked when the template or the spawned object is missing, so the
        // next call tries again.
        if (templ == nullptr) continue;
        engine::GameObject* made = engine::ObjectPool::Spawn(*templ, &GetTransform(), {0.0f, 0.0f, spawn.pos},
                                                             engine::QuaternionIdentity(), {1.0f, 1.0f, 1.0f});
        if (made == nullptr) continue;
        // Only the length along the tunnel is stretched.
        made->GetTransform().SetLocalScale({1.0f, 1.0f, spawn.objLenthRate});
        spawn.obj = made;
        spawn.isGenerated = true;
    }
}

// Works on elapsed time, so after a jump forward in the song the overdue switches run together, in
// list order.
void SceneObjectSpawner::TryExecuteSwitch(float songTime) {
    for (auto& sw : switchList) {
        if (sw.isExecute || !(sw.time <= songTime)) continue;
        // The last test skips an object that was not found or no longer exists.
        if (sw.switchType >= 0 && sw.switchType < static_cast<int>(switchObjs.size()) && switchObjs[sw.switchType]) {
            engine::GameObject* obj = switchObjs[sw.switchType].Get();
            obj->SetLayer(sw.isOpen ? 0 : 10);
            if (sw.switchType == 1) {
                if (auto* mover = obj->GetComponent<ui::UVMoverOnce>()) mover->JustDoIt(sw.duration);
            }
        }
        // Set even when there was no object to switch, so such a record is not tried again.
        sw.isExecute = true;
    }
}

}  // namespace gameplay
