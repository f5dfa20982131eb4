#pragma once
// src/assets/AssetBundle.h — our packages of assets: a zip archive with a manifest.
//
// The format
//   A zip archive (libzip) holding "manifest.json" and the asset files:
//       {"assets": [{"name": "Spark", "kind": "Template", "file": "fx/Spark.json"}, ...]}
//   `kind` is an asset class's StaticKind(). Decoded kinds: TextAsset (the bytes as they are),
//   DataAsset (JSON), Texture (PNG, JPEG), Sprite (a whole Texture entry), AudioClip (WAV, OGG,
//   MP3, FLAC), Template (JSON, Template.h) and Mesh (JSON: "vertices", "normals", "uv" as
//   number arrays of 3, 3 and 2 per vertex, "triangles" as indices). Any entry also loads as a
//   TextAsset, its raw bytes. Names are unique within a bundle.
//   A mounted bundle (MountFiles) serves its members as resource files under their archive
//   paths, so what its assets refer to loads from it: a template's "model": "Models/Swords/x"
//   finds the member "Models/Swords/x.glb". Entries of other kinds (Material, Model, ...) then
//   load through engine::Resources at the member's path without its extension.
//
// Making and loading
//   LoadFromMemory opens at once; LoadFromMemoryAsync spreads the work over frames: the archive
//   and manifest are read in the first frame after the call, the entries' checksums verified a
//   few per frame after that, and the request completes when all are good. A bad archive, a bad
//   manifest or a manifest naming a missing file makes no bundle (null, logged). LoadAsset reads
//   and decodes one entry at once, synchronously; each asset is decoded once per bundle.
//
// Unloading
//   Unload(false) closes the archive and forgets the bundle's assets; holders keep theirs.
//   Unload(true) also destroys what was loaded from it that owns scene objects (templates'
//   trees); plain data (texts, textures, clips, meshes) stays with whoever holds it.
//
// Main thread only. Async creation needs an Engine (its MainThreadQueue slot drives it).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace assets {

class AssetBundle : public engine::Asset {
    ENGINE_ASSET(AssetBundle)
public:
    struct Entry {
        std::string name;
        std::string kind;
        std::string file;
    };

    // Opens a bundle from its bytes (copied); null (logged with `where`) when it is not one.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes, const std::string& where);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, const std::string& where);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    // Opens a bundle across frames (see the header notes); never null.
    static std::shared_ptr<class AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes,
                                                                             std::string where);

    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The asset `name` of `kind`; null when the bundle lacks it, holds another kind (no log), is
    // unloaded, or the entry does not decode (logged).
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& name, const std::string& kind);
    template <typename T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, T::StaticKind()));
    }
    bool Contains(const std::string& name) const;
    std::vector<std::string> GetAllAssetNames() const;
    const std::vector<Entry>& Entries() const { return entries_; }

    // See the header notes; a second call does nothing.
    void Unload(bool unloadAllLoadedObjects);
    // Not unloaded.
    bool IsLoaded() const { return archive_ != nullptr; }
    // Serves the members as resource files until Unload (see the header notes).
    void MountFiles();

    struct PrivateTag {};
    AssetBundle(PrivateTag, std::vector<std::uint8_t> bytes, std::string where);

private:
    friend class AssetBundleCreateRequest;

    // Opens the archive and reads the manifest; false (logged).
    bool Open();
    // Reads one archive member whole (checksum checked); false (logged).
    bool ReadMember(const std::string& file, std::vector<std::uint8_t>& out) const;
    const Entry* FindEntry(const std::string& name) const;

    std::vector<std::uint8_t> bytes_;
    std::string where_;
    void* source_ = nullptr;
    void* archive_ = nullptr;
    std::vector<Entry> entries_;
    // The name of its file source while mounted, else empty.
    std::string mount_;
    std::unordered_map<std::string, std::shared_ptr<engine::Asset>> loaded_;
};

// An asynchronous bundle creation; Bundle() is set once it has succeeded.
class AssetBundleCreateRequest : public engine::AsyncOperation {
public:
    AssetBundleCreateRequest(std::vector<std::uint8_t> bytes, std::string where);
    // The bundle after success; null before and after a failure.
    const std::shared_ptr<AssetBundle>& Bundle() const { return done_; }

    // For the per-frame driver: one step of work; true when the request is finished.
    bool Step();

private:
    std::shared_ptr<AssetBundle> bundle_;
    std::shared_ptr<AssetBundle> done_;
    std::size_t verified_ = 0;
    bool opened_ = false;
};

}  // namespace assets
