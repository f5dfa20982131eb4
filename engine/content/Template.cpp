/*
 * Builds a template's hidden object tree from JSON text and copies it on demand. FromJson parses
 * and checks the text before building, so refused text leaves nothing in the hidden scene. The
 * tree is held through a Ref that reads null once its Engine is gone, so the destructor and both
 * Instantiate methods fetch the pointer and test it before use.
 */
#include "engine/content/Template.h"

#include <nlohmann/json.hpp>

#include "engine/content/internal/ContentState.h"
#include "engine/content/internal/TreeReader.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Template> Template::FromJson(std::string_view text, const std::string& where) {
    content_detail::State* state = content_detail::Current();
    if (state == nullptr) {
        Log::Error("[content] cannot build template: " + where + " (no Engine exists)");
        return nullptr;
    }
    std::string error;
    std::optional<nlohmann::json> parsed = ParseJson(text, &error);
    if (!parsed) {
        Log::Error("[content] cannot parse template: " + where + " (" + error + ")");
        return nullptr;
    }
    nlohmann::json description = std::move(*parsed);
    if (!description.is_object()) {
        Log::Error("[content] cannot parse template: " + where + " (the top level is not an object)");
        return nullptr;
    }
    GameObject* root = content_detail::BuildObject(description, state->HiddenScene(), where);
    if (root == nullptr) return nullptr;
    // From here the Template owns the tree and destroys it in its destructor.
    auto made = std::make_shared<Template>(root);
    made->SetName(root->Name());
    return made;
}

Template::~Template() {
    if (GameObject* root = root_.Get()) DestroyImmediate(root);
}

GameObject* Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    GameObject* root = root_.Get();
    if (root == nullptr) {
        Log::Error("[content] cannot instantiate template: " + Path() + " (its Engine is gone)");
        return nullptr;
    }
    // The namespace is spelled out because the plain name would find the member overloads instead
    // of the free function.
    return engine::Instantiate(*root, parent, worldPositionStays);
}

GameObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    GameObject* root = root_.Get();
    if (root == nullptr) {
        Log::Error("[content] cannot instantiate template: " + Path() + " (its Engine is gone)");
        return nullptr;
    }
    return engine::Instantiate(*root, position, rotation, parent);
}

}  // namespace engine
