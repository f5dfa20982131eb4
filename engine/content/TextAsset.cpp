#include "engine/content/TextAsset.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<DataAsset> DataAsset::Parse(std::string_view text, const std::string& where) {
    try {
        return std::make_shared<DataAsset>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[content] cannot parse data asset: " + where + " (" + e.what() + ")");
        return nullptr;
    }
}

}  // namespace engine
