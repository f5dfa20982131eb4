/*
 * Answers from the cache where it can, otherwise parses the whole configuration and keeps just the
 * requested member.
 */
#include "src/core/ConfigJsonLoader.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "src/core/Strings.h"

namespace core {

const nlohmann::json* ConfigJsonLoader::getConfigJson(std::string_view key) {
    const std::string name(key);
    // A cached empty optional means the member is known to be missing, so the text is not parsed
    // again.
    if (auto it = cache_.find(name); it != cache_.end()) return it->second ? &*it->second : nullptr;

    const std::string path(str::kConfigJsonPath);
    std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    std::string why;
    nlohmann::json document = text ? engine::ParseJson(text->Text(), &why).value_or(nlohmann::json()) : nlohmann::json();
    // The text is read for this key only; the engine's cache need not keep it.
    if (text) engine::Resources::Release(text);
    // Missing text and failed parsing both arrive here as a null document. Nothing is cached, so
    // the next call for the key tries again.
    if (!document.is_object()) {
        engine::Log::Error(std::string(str::kConfigJsonMissing) + name + (why.empty() ? "" : " (" + path + ": " + why + ")"));
        return nullptr;
    }
    std::optional<nlohmann::json> node;
    if (auto member = document.find(name); member != document.end()) node = std::move(*member);
    // Pointers handed out stay valid as keys are added, since unordered_map does not move its
    // elements when it rehashes.
    auto& slot = cache_[name];
    slot = std::move(node);
    return slot ? &*slot : nullptr;
}

}  // namespace core
