#pragma once
// Builds object trees from their JSON descriptions (templates and scene files). Not part of the
// public API; the format is documented in Template.h.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::content_detail {

// Deepest object tree a description may build (the root counts 1); deeper children are logged
// and left out.
inline constexpr int kMaxTreeDepth = 256;

// Builds each description of `objects` (a JSON array) as a root of `scene`, which must be a
// hidden scene so nothing runs yet: objects and components first, then every field, then
// OnAfterDeserialize of every component. `where` names the file in error lines. Descriptions
// that cannot be built are logged and left out.
std::vector<GameObject*> BuildObjects(const nlohmann::json& objects, Scene* scene, const std::string& where);
// The same for one description; null (logged) when it cannot be built.
GameObject* BuildObject(const nlohmann::json& object, Scene* scene, const std::string& where);

}  // namespace engine::content_detail
