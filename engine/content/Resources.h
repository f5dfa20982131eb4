#pragma once
// engine/content/Resources.h — shipped resources, loaded by path and kind.
//
// What it is for
//   Everything under Paths::ResourcesPath() is addressed by its path relative to that folder,
//   with "/" separators and without the file extension ("Tables/SongTable", "Prefabs/Ring"),
//   plus the kind of asset wanted. A kind is the asset class's StaticKind() text; each kind has a
//   loader that knows its file extensions. Built in:
//     TextAsset    .txt .csv .json .bytes   the bytes as they are
//     DataAsset    .json                    a parsed JSON document
//     Texture      .png .jpg .jpeg          decoded RGBA pixels
//     Sprite       .png .jpg .jpeg          the whole texture, unless `<path>.sprite.json` says
//                                           {"rect": [x, y, w, h], "border": [l, b, r, t],
//                                            "pivot": [x, y], "ppu": 100} (pixels, origin at the
//                                           bottom left, every key optional)
//     SpriteAtlas  .atlas.json              {"texture": "Sprites/Ui" (default: the atlas's own
//                                           path), "sprites": [{"name": "Star", "rect": [...],
//                                           "border": [...], "pivot": [...], "ppu": 100}, ...]}
//     Template     .json                    an object tree (Template.h)
//     AudioClip    .wav .ogg .mp3 .flac     decoded by engine/audio
//   Other modules add kinds with RegisterLoader; engine/scene3d adds Material (.mat.json), Mesh
//   (.mesh.json) and Model (.glb .gltf).
//   Two more path forms, for kinds that ask for them:
//     "<path>#<name>"  a part of another asset, e.g. the mesh "Diamond" of a model:
//                      "Models/Diamond#Diamond" (the container's extension may be written too:
//                      "Models/Diamond.glb#Diamond"); RegisterPartLoader says how to find it.
//                      A Sprite of an atlas is named the same way: "Sprites/UI/Common#Star".
//                      Exists(path, kind) of a part answers whether its container exists.
//     built-ins        assets made in code under a fixed path ("Primitives/Cube"); they win over
//                      a file of the same path and kind (RegisterBuiltin).
//   Mounted files: a file source (Mount) serves files by the same relative names, for files the
//   resources folder lacks (a downloaded package's members). Sources are asked in mount order
//   after the folder; LoadAll lists only the folder.
//
// Ownership and lifetime
//   Loaded assets are shared (std::shared_ptr) and cached by kind and path: loading the same
//   path and kind again returns the same object until Release drops it from the cache or
//   UnloadUnusedAssets finds nobody else holding it. The cache is emptied when the resources
//   root changes. Templates hold scene objects of the Engine that loaded them; when that Engine
//   goes, they leave the cache.
//
// Errors
//   A bad path, a missing file, a file of another kind, or a file its loader cannot read logs one
//   "[content] ..." line and the load returns null (an async load completes as failed):
//     [content] resource not found: Tables/Nope (no TextAsset file)
//     [content] wrong resource kind: Sprites/Logo (is a Texture, not a TextAsset)
//
// Threads and frames
//   Main thread only. Load runs at once. LoadAsync returns a ResourceRequest that the content
//   system (Content.h, MainThreadQueue slot) advances over the next frames: the file is read in
//   the first frame after the call, decoded and cached in the second, and the request completes
//   then (a cached asset completes in the first frame). All work stays on the main thread so
//   headless runs are the same frame for frame.
//
// Index
//   [SECTION] Asynchronous requests
//   [SECTION] Loading
//   [SECTION] Cache
//   [SECTION] Loaders

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// ---- [SECTION] Asynchronous requests ---------------------------------------------------------

// A resource load that completes on a later frame; progress 0 queued, 0.5 read, 1 done.
class ResourceRequest : public AsyncOperation {
public:
    // Made by Resources::LoadAsync.
    ResourceRequest(std::string path, std::string kind) : path_(std::move(path)), kind_(std::move(kind)) {}

    const std::string& Path() const { return path_; }
    const std::string& Kind() const { return kind_; }
    // The loaded asset once succeeded; null while pending or after a failure.
    const std::shared_ptr<engine::Asset>& Asset() const { return asset_; }
    // The asset as T; null when not loaded or of another class.
    template <typename T>
    std::shared_ptr<T> AssetAs() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    // For the content system: completes the request with its asset.
    void Complete(std::shared_ptr<engine::Asset> asset) {
        asset_ = std::move(asset);
        Succeed();
    }

private:
    std::string path_;
    std::string kind_;
    std::shared_ptr<engine::Asset> asset_;
};

class Resources {
public:
    // Files served beside the resources folder (see the header notes): `has` answers whether the
    // source holds a file ("Models/Skater.glb"), `read` fills its bytes (false when it cannot).
    struct FileSource {
        std::function<bool(const std::string& file)> has;
        std::function<bool(const std::string& file, std::vector<std::uint8_t>& bytes)> read;
    };

    // Reads one file for a kind: `file` is the resource path with the extension that matched
    // ("Prefabs/Ring.json"), `bytes` its whole content. Returns null (after logging why) on failure.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& file, std::span<const std::uint8_t> bytes)>;
    // Finds the part `name` of a loaded container; null with `error` set when it has none.
    using PartLoader =
        std::function<std::shared_ptr<Asset>(const Asset& container, const std::string& name, std::string& error)>;

    // ---- [SECTION] Loading -------------------------------------------------------------------

    // The asset of kind T at `path`; null (logged) when missing, of another kind or unreadable.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, T::StaticKind()));
    }
    // The asset of `kind` at `path`; null (logged) as above, and for a kind without a loader.
    static std::shared_ptr<Asset> Load(const std::string& path, const std::string& kind);
    // As Load, without logging: null with `error` set to the reason (template fields use it).
    static std::shared_ptr<Asset> TryLoad(const std::string& path, const std::string& kind, std::string& error);

    // Starts loading on later frames (see the header notes); never null. Without an Engine the
    // request fails at once (logged).
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
        return LoadAsync(path, T::StaticKind());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, const std::string& kind);

    // Every asset of kind T directly in `folder` (not in its sub-folders), ordered by file name.
    // Files of other kinds are skipped; files that fail to load are logged and left out.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAll(folder, T::StaticKind())) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        }
        return out;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(const std::string& folder, const std::string& kind);

    // True when a file of any registered kind exists at `path` (no log).
    static bool Exists(const std::string& path);
    // True when a file of that kind exists at `path` (no log).
    static bool Exists(const std::string& path, const std::string& kind);

    // Adds the source under `name`, replacing one of that name. Assets already cached stay.
    static void Mount(const std::string& name, FileSource source);
    // Removes the source of that name (nothing when there is none).
    static void Unmount(const std::string& name);

    // ---- [SECTION] Cache ---------------------------------------------------------------------

    // Drops the asset from the cache (holders keep their copy); false when it was not cached.
    static bool Release(const std::shared_ptr<Asset>& asset);
    // Drops every cached asset that nobody outside the cache holds (also those only held by
    // other unused assets); returns how many were dropped.
    static int UnloadUnusedAssets();
    // Number of cached assets.
    static int CachedCount();

    // ---- [SECTION] Loaders -------------------------------------------------------------------

    // Adds (or replaces, logged) the loader of `kind` for files with those extensions (".png";
    // compound ones like ".atlas.json" are fine). Set `holdsSceneObjects` when the assets own
    // scene objects of the current Engine, so they leave the cache with it.
    static void RegisterLoader(const std::string& kind, std::vector<std::string> extensions, Loader loader,
                               bool holdsSceneObjects = false);
    // Lets "<path>#<name>" of `kind` name a part of the `containerKind` asset at <path>. The part
    // is cached under its full path; the container is cached as usual.
    static void RegisterPartLoader(const std::string& kind, const std::string& containerKind, PartLoader loader);
    // Serves `path` of `kind` from `make` (called once; the asset is cached like a loaded one).
    static void RegisterBuiltin(const std::string& kind, const std::string& path,
                                std::function<std::shared_ptr<Asset>()> make);
    // True when a loader exists for the kind.
    static bool HasLoader(const std::string& kind);
    // The bytes of a file under the resources folder, by its path with extension
    // ("Sprites/Logo.sprite.json"); false when missing or unreadable (no log).
    static bool ReadFile(const std::string& file, std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
