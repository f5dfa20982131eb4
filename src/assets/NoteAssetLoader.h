#pragma once
// src/assets/NoteAssetLoader.h — songs' note tables by name, and the note tables of own songs.
//
// Shipped note tables come from the built-in resources (Notes/<name>) or the second resource
// group (notes/<name>), and must be preloaded: Load only reads the cache. Own songs' note tables
// are files <persistent data>/<own-song note folder>/<name>.txt, written by the own-song note
// writer; an own-song name is joined under that folder only when it is a plain file name.
// Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/TextAsset.h"
#include "src/assets/IAssetLoader.h"
#include "src/core/Singleton.h"

namespace assets {

class NoteAssetLoader : public core::Singleton<NoteAssetLoader>, public IAssetLoader<engine::TextAsset> {
public:
    std::string BasePath() const override;
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) override;
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad, std::function<void(float)> onProgress);
    // The cached table; null after a warning when no preload put it there.
    std::shared_ptr<engine::TextAsset> Load(const std::string& name) override;
    // With `isDIY`, a new text asset of the own song's stored note text (not cached).
    std::shared_ptr<engine::TextAsset> Load(const std::string& name, bool isDIY);
    void UnloadAll() override { cache_.clear(); }

    // Reads the own song's note file into memory, or calls `onFailed` (logged).
    void PreLoadDIY(const std::string& name, std::function<void()> onFailed);
    // The stored own-song note text, or none.
    std::optional<std::string> LoadDIY(const std::string& name) const;
    // Deletes the own song's note file when it exists.
    void DeleteDIYNote(const std::string& fileName);
    // Preloads the table from the second group unless the main group lists it.
    void Predown(const std::string& path);

    // <persistent data>/<own-song note folder>; the own-song note writer writes there.
    static std::filesystem::path DIYNoteFolder();
    // The own song's note file; none when `name` is not a plain file name.
    static std::optional<std::filesystem::path> DIYNotePath(const std::string& name);

private:
    friend class core::Singleton<NoteAssetLoader>;
    NoteAssetLoader() = default;

    std::unordered_map<std::string, std::shared_ptr<engine::TextAsset>> cache_;
    std::unordered_map<std::string, std::string> diyNotes_;
};

}  // namespace assets
