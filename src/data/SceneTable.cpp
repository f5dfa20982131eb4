/*
 * Splits a scene's obstacle text anew on each call and keeps its unlock flag under a key made from
 * its id.
 */
#include "src/data/SceneTable.h"

#include "src/data/SavedValues.h"
#include "src/data/SkinHelper.h"

namespace data {

std::vector<std::string> SceneData::Obstacles() const { return SkinHelper::StringArray(ObstacleNames); }

bool SceneData::IsUnlock() const { return ReadFlag(PrefixKey(str::kSceneUnlock, Id)); }
void SceneData::SetIsUnlock(bool value) { WriteFlag(PrefixKey(str::kSceneUnlock, Id), value); }

}  // namespace data
