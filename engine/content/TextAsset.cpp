/*
 * Turns JSON text into a DataAsset, or logs and returns null. Only the syntax is checked, so an
 * array or a single value is accepted too.
 */
#include "engine/content/TextAsset.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<DataAsset> DataAsset::Parse(std::string_view text, const std::string& where) {
    std::string error;
    std::optional<nlohmann::json> document = ParseJson(text, &error);
    if (!document) {
        Log::Error("[content] cannot parse data asset: " + where + " (" + error + ")");
        return nullptr;
    }
    return std::make_shared<DataAsset>(std::move(*document));
}

}  // namespace engine
