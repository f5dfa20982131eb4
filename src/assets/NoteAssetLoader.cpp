/*
 * Keeps two separate stores of note text: shipped tables in cache_, filled through PreloadTexts,
 * and own-song texts in diyNotes_, filled by PreLoadDIY. Load and LoadDIY look only in memory, so
 * the matching preload has to come first. Reading and deleting an own-song file both get their
 * path from DIYNotePath, which turns away names containing a folder separator.
 */
#include "src/assets/NoteAssetLoader.h"

#include <system_error>

#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/store/Paths.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/assets/DataFileLoader.h"
#include "src/assets/ResourceLoader.h"
#include "src/assets/TextPreload.h"
#include "src/core/AppConst.h"
#include "src/core/FileUtil.h"
#include "src/core/GameLog.h"

namespace assets {

std::string NoteAssetLoader::BasePath() const { return std::string(str::kNoteBasePath); }

std::filesystem::path NoteAssetLoader::DIYNoteFolder() {
    return engine::Paths::PersistentDataPath() / std::string(str::kDIYNoteFolder);
}

// `song` gives song.txt in the own-song folder, while `a/song` and `a\song` give none: both
// separators are refused whatever the platform.
std::optional<std::filesystem::path> NoteAssetLoader::DIYNotePath(const std::string& name) {
    // An own-song name is one file name: no folders, nothing that climbs out.
    if (name.find_first_of("/\\") != std::string::npos) return std::nullopt;
    return CachePath::Join(DIYNoteFolder(), name + std::string(str::kDataFileExtension));
}

void NoteAssetLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) {
    Preload(resList, std::move(onLoad), nullptr);
}

void NoteAssetLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad,
                              std::function<void(float)> onProgress) {
    TextPreloadSource source;
    source.basePath = BasePath();
    source.builtinPrefix = std::string(str::kNotePrefix);
    // Captures nothing and reaches the cache through the singleton, so the source stays usable
    // after this call returns.
    source.cache = []() -> TextCache& { return NoteAssetLoader::Instance().cache_; };
    source.fetch = [onProgress = std::move(onProgress)](const std::string& path, const std::string& tag,
                                                        ResourceFileInfo::TextLoaded onText) {
        ResourceLoader::Instance().LoadAssetTextAsync(std::string(core::AppConst::RES_GROUP1), path, tag,
                                                      std::move(onText), onProgress);
    };
    source.logFailure = [](const std::string& path, const std::string& tag) {
        engine::Log::Error(engine::Format(str::kErrNotePreload, path, tag));
    };
    PreloadTexts(source, resList, onLoad);
}

std::shared_ptr<engine::TextAsset> NoteAssetLoader::Load(const std::string& name) {
    const std::string normalized = DataFileLoader::Normalize(name);
    if (auto it = cache_.find(normalized); it != cache_.end()) return it->second;
    core::GameLog::Warn(str::kWarnMissingDataFile, normalized);
    return nullptr;
}

// Own-song names are looked up exactly as given, without Normalize. A name that PreLoadDIY has not
// stored gives null with no warning, unlike the shipped branch.
std::shared_ptr<engine::TextAsset> NoteAssetLoader::Load(const std::string& name, bool isDIY) {
    if (!isDIY) return Load(name);
    auto text = LoadDIY(name);
    return text ? std::make_shared<engine::TextAsset>(*text) : nullptr;
}

// Reads synchronously, so on success the text is stored by the time this returns and no callback
// runs. A refused name, a missing file and a failed read all fall through to the same log line and
// onFailed; text stored earlier under that name then stays.
void NoteAssetLoader::PreLoadDIY(const std::string& name, std::function<void()> onFailed) {
    auto path = DIYNotePath(name);
    std::error_code ec;
    // With the error_code overload a file system error counts as "not a regular file" instead of
    // throwing.
    if (path && std::filesystem::is_regular_file(*path, ec)) {
        if (auto text = core::FileUtil::SafeReadAllText(path->string())) {
            diyNotes_[name] = std::move(*text);
            return;
        }
    }
    engine::Log::Error(engine::Format(str::kErrDIYNoteMissing, name));
    if (onFailed) onFailed();
}

std::optional<std::string> NoteAssetLoader::LoadDIY(const std::string& name) const {
    auto it = diyNotes_.find(name);
    if (it == diyNotes_.end()) return std::nullopt;
    return it->second;
}

// Touches only the file: text already in diyNotes_ stays there.
void NoteAssetLoader::DeleteDIYNote(const std::string& fileName) {
    auto path = DIYNotePath(fileName);
    if (!path) {
        engine::Log::Error(engine::Format(str::kErrUnsafePath, fileName));
        return;
    }
    core::FileUtil::SafeDeleteFile(path->string());
}

void NoteAssetLoader::Predown(const std::string& path) {
    const std::string full = BasePath() + DataFileLoader::Normalize(path);
    if (ResourceLoader::Instance().CheckFileExist(std::string(core::AppConst::RES_GROUP), full)) return;
    Preload({full}, nullptr);
}

}  // namespace assets
