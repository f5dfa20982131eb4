#pragma once
// src/assets/AssetCatalog.h — the remote asset catalogue: packages of assets listed on the resource
// server, fetched when something asks for them.
//
// The catalogue is a JSON file on the resource server (beside the version list):
//     {"version": 3,
//      "bundles":   {"fx": {"file": "fx.bundle", "size": 2048, "hash": "<Base64 SHA-1>",
//                           "deps": ["shared"]}, ...},
//      "addresses": {"Fx/Spark": {"bundle": "fx", "asset": "Spark", "kind": "Template"}, ...},
//      "labels":    {"preload": ["Fx/Spark", ...]}}
// A key is an address or a label. The bundles a key needs are its addresses' bundles and their
// dependencies, transitively. Bundle files live under the catalogue folder on the server and in
// the cache folder alike, are downloaded through the resource loader's queue, and are stored
// only when their size and hash match the catalogue. The last catalogue taken is saved in the
// cache folder (replaced atomically), so packages on the device stay usable without the server.
// An open package is mounted (AssetBundle::MountFiles): its members are resource files while it
// stays open, so a template in it finds its model beside it and the shipped files it shares.
//
// Every operation answers through an engine::AsyncOperation, completed inside the resource
// loader's per-frame step (or at once when no request is needed). Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace assets {

class AssetBundle;

// The keys one updated catalogue brings.
struct ResourceLocator {
    std::string id;
    std::vector<std::string> keys;
};

class AssetCatalog {
public:
    static AssetCatalog& Instance();
    // Forgets the catalogue and the open packages (tests).
    static void Reset();

    // Reads the catalogue saved in the cache folder (none is fine: an empty catalogue).
    std::shared_ptr<engine::AsyncOperation> InitializeAsync();
    // Fetches the server's catalogue; the names of catalogues that differ from the current one
    // (empty when it is current). Fails when the server cannot be read or the file is malformed.
    std::shared_ptr<engine::AsyncResult<std::vector<std::string>>> CheckForCatalogUpdates();
    // Takes the fetched catalogue in place of the current one and saves it; its keys.
    std::shared_ptr<engine::AsyncResult<std::vector<ResourceLocator>>> UpdateCatalogs(const std::vector<std::string>& names);
    // Bytes still to download for `keys` (0 when everything is on the device); fails for an
    // unknown key.
    std::shared_ptr<engine::AsyncResult<std::int64_t>> GetDownloadSizeAsync(const std::vector<std::string>& keys);
    // Downloads every missing bundle that `keys` need; Progress() is the fraction of their bytes
    // received. Fails when a key is unknown or a download fails.
    std::shared_ptr<engine::AsyncOperation> DownloadDependenciesAsync(const std::vector<std::string>& keys);
    // The asset at `address`, its packages downloaded first when needed.
    std::shared_ptr<engine::AsyncResult<std::shared_ptr<engine::Asset>>> LoadAssetAsync(const std::string& address);

    int Version() const { return current_.version; }

    struct BundleInfo {
        std::string file;
        std::string hash;
        std::int64_t size = 0;
        std::vector<std::string> deps;
    };
    struct AddressInfo {
        std::string bundle;
        std::string asset;
        std::string kind;
    };
    struct Catalog {
        int version = 0;
        std::map<std::string, BundleInfo> bundles;
        std::map<std::string, AddressInfo> addresses;
        std::map<std::string, std::vector<std::string>> labels;
    };
    // Parses a catalogue text; none (with `error`) when malformed or naming unsafe files.
    static std::optional<Catalog> Parse(std::string_view text, std::string& error);

private:
    // The bundle names `keys` need, dependencies first; none (with `error`) for an unknown key.
    std::optional<std::vector<std::string>> BundlesFor(const std::vector<std::string>& keys, std::string& error) const;
    bool OnDevice(const std::string& bundle) const;
    std::string CachePathOf(const std::string& bundle) const;
    std::shared_ptr<AssetBundle> OpenBundle(const std::string& bundle);

    Catalog current_;
    std::optional<Catalog> fetched_;
    std::string fetchedText_;
    std::unordered_map<std::string, std::shared_ptr<AssetBundle>> open_;
};

}  // namespace assets
