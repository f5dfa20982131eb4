#include "src/data/TextResources.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/core/AppConst.h"
#include "src/data/DataStrings.h"

namespace data {

namespace {

// Table names can come from saved settings (the developer's song-table choice): only a plain
// file name under the tables folder is read, never a path that leaves it.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> LoadTextResource(std::string_view path) {
    std::string error;
    const auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
        engine::Resources::TryLoad(std::string(path), engine::TextAsset::StaticKind(), error));
    if (!asset) return std::nullopt;
    std::string text = asset->Text();
    // Tables are parsed once; keeping their texts cached would only hold memory.
    engine::Resources::Release(asset);
    return text;
}

std::optional<std::string> LoadTableText(std::string_view name, bool warnWhenMissing) {
    if (!IsPlainName(name)) {
        engine::Log::Error(engine::Format(str::kLogTableNameRejected, name));
        return std::nullopt;
    }
    auto text = LoadTextResource(std::string(core::AppConst::ResTables) + "/" + std::string(name));
    if (!text && warnWhenMissing) engine::Log::Warning(engine::Format(str::kLogTableTextMissing, name));
    return text;
}

}  // namespace data
