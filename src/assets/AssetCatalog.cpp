/*
 * Keeps one parsed catalogue in memory and turns its keys into bundles, downloads and loaded
 * assets. Parse is the gate: the saved and the fetched text both pass through it, and later code
 * indexes current_ with at() on the strength of its checks. A fetched catalogue waits in fetched_
 * until UpdateCatalogs moves it into current_, so CheckForCatalogUpdates has to come first.
 * LoadAssetAsync resolves an address, runs DownloadDependenciesAsync, then opens the bundle from
 * the cache and asks it for the asset. Sizes and downloads both go through BundlesFor and
 * OnDevice, so they agree on what is missing.
 */
#include "src/assets/AssetCatalog.h"

#include <functional>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/assets/ResourceLoader.h"
#include "src/core/FileUtil.h"
#include "src/core/GameLog.h"

namespace assets {

namespace {

// Function-local, so it is built on first use; Reset empties it and the next Instance() starts
// again with version 0 and no keys.
std::unique_ptr<AssetCatalog>& Slot() {
    static std::unique_ptr<AssetCatalog> catalog;
    return catalog;
}

// Gives for example catalog/fx.bundle. The request and the cache lookup both use this path, so a
// bundle is looked for under the name it was requested by.
std::string RemotePathOf(const AssetCatalog::BundleInfo& bundle) {
    return std::string(str::kCatalogFolder) + std::string(str::kPathSeparator) + bundle.file;
}

std::string SavedCatalogPath() {
    return (std::filesystem::path(ResourceLoader::Instance().cacheurl()) / std::string(str::kCatalogFileName)).string();
}

// The result has already failed when it is returned, so a caller learns of a bad key through the
// same kind of object as of a failed request.
template <typename T>
std::shared_ptr<engine::AsyncResult<T>> FailedResult(const std::string& error) {
    auto result = std::make_shared<engine::AsyncResult<T>>();
    result->Fail(error);
    return result;
}

}  // namespace

AssetCatalog& AssetCatalog::Instance() {
    auto& catalog = Slot();
    if (!catalog) catalog = std::make_unique<AssetCatalog>();
    return *catalog;
}

// References obtained from Instance() dangle after this.
void AssetCatalog::Reset() { Slot().reset(); }

std::optional<AssetCatalog::Catalog> AssetCatalog::Parse(std::string_view text, std::string& error) {
    // The default reason, for text that parses to something other than an object, such as a list.
    error = std::string(str::kWhyNotJsonObject);
    const nlohmann::json doc = engine::ParseJson(text, &error).value_or(nlohmann::json());
    if (!doc.is_object()) return std::nullopt;
    error.clear();
    Catalog catalog;
    // A missing field makes at() throw and a wrong type makes get() throw; the catch below turns
    // both into an error text, so one bad entry rejects the whole catalogue.
    try {
        // An absent version stays 0; one that is present must be a whole number that fits the
        // field.
        if (const auto version = doc.find("version"); version != doc.end()) {
            const auto number = engine::JsonInteger<decltype(catalog.version)>(*version);
            if (!number) {
                error = std::string(str::kWhyBadNumber) + "version";
                return std::nullopt;
            }
            catalog.version = *number;
        }
        // An absent section counts as empty, but one present with another type, null included,
        // reaches the shape check and is refused.
        const nlohmann::json bundles = doc.value("bundles", nlohmann::json::object());
        const nlohmann::json addresses = doc.value("addresses", nlohmann::json::object());
        const nlohmann::json labels = doc.value("labels", nlohmann::json::object());
        if (!bundles.is_object() || !addresses.is_object() || !labels.is_object()) {
            error = std::string(str::kWhyCatalogShape);
            return std::nullopt;
        }
        for (const auto& [name, item] : bundles.items()) {
            BundleInfo bundle;
            bundle.file = item.at("file").get<std::string>();
            bundle.hash = item.at("hash").get<std::string>();
            const auto size = engine::JsonInteger<std::int64_t>(item.at("size"));
            if (!size) {
                error = std::string(str::kWhyBadNumber) + "bundles." + name + ".size";
                return std::nullopt;
            }
            bundle.size = *size;
            bundle.deps = item.value("deps", std::vector<std::string>{});
            // Refusing sizes of 0 and below keeps the total that DownloadDependenciesAsync divides
            // by above zero.
            if (!CachePath::IsSafe(bundle.file) || bundle.size <= 0) {
                error = std::string(str::kWhyBadBundleFile) + name;
                return std::nullopt;
            }
            catalog.bundles[name] = std::move(bundle);
        }
        for (const auto& [address, item] : addresses.items()) {
            AddressInfo info{item.at("bundle").get<std::string>(), item.at("asset").get<std::string>(),
                             item.at("kind").get<std::string>()};
            // Bundles are read before addresses to make this lookup possible. BundlesFor later
            // calls at() with the same name.
            if (!catalog.bundles.contains(info.bundle)) {
                error = std::string(str::kWhyUnknownBundle) + address;
                return std::nullopt;
            }
            catalog.addresses[address] = std::move(info);
        }
        // The addresses inside a label are not looked up here; BundlesFor reports an unknown one
        // when the label is used.
        for (const auto& [label, list] : labels.items()) {
            catalog.labels[label] = list.get<std::vector<std::string>>();
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    // Dependencies need a pass of their own: entries come in name order, so fx is read before the
    // shared bundle it may depend on.
    for (const auto& [name, bundle] : catalog.bundles) {
        for (const std::string& dep : bundle.deps) {
            if (!catalog.bundles.contains(dep)) {
                error = engine::Format(str::kWhyUnknownDependency, dep, name);
                return std::nullopt;
            }
        }
    }
    return catalog;
}

// A missing saved file leaves the current catalogue as it is, silently; a malformed one does the
// same with a warning. The operation has already succeeded when it is returned.
std::shared_ptr<engine::AsyncOperation> AssetCatalog::InitializeAsync() {
    auto op = std::make_shared<engine::AsyncOperation>();
    if (auto text = core::FileUtil::SafeReadAllText(SavedCatalogPath())) {
        std::string error;
        if (auto saved = Parse(*text, error)) {
            current_ = std::move(*saved);
        } else {
            core::GameLog::Warn(str::kWarnCatalogSaved, error);
        }
    }
    op->Succeed();
    return op;
}

std::shared_ptr<engine::AsyncResult<std::vector<std::string>>> AssetCatalog::CheckForCatalogUpdates() {
    auto op = std::make_shared<engine::AsyncResult<std::vector<std::string>>>();
    ResourceLoader::Instance().RequestRemote(
        std::string(str::kCatalogFileName), std::string(str::kCatalogId),
        [this, op](const DownloadResult& result, const std::string&) {
            if (!result.Succeeded()) return op->Fail(result.Error());
            std::string error;
            const std::string text = result.Text();
            auto fetched = Parse(text, error);
            if (!fetched) {
                core::GameLog::Warn(str::kWarnCatalogFormat, error);
                return op->Fail(error);
            }
            std::vector<std::string> names;
            // Any difference counts, so a server that went back from version 3 to 2 also offers an
            // update.
            if (fetched->version != current_.version) names.emplace_back(str::kCatalogId);
            fetched_ = std::move(fetched);
            // The text is kept beside the parsed form because UpdateCatalogs saves it as received
            // instead of serialising the catalogue again.
            fetchedText_ = text;
            op->Succeed(std::move(names));
        },
        nullptr, false, {}, RequestLimits::List());
    return op;
}

std::shared_ptr<engine::AsyncResult<std::vector<ResourceLocator>>> AssetCatalog::UpdateCatalogs(
    const std::vector<std::string>& names) {
    const bool asked = std::find(names.begin(), names.end(), str::kCatalogId) != names.end();
    // The names from a check that found the same version are empty and end here. So does a second
    // call after a successful one, since fetched_ is emptied below until the next check.
    if (!asked || !fetched_) return FailedResult<std::vector<ResourceLocator>>(std::string(str::kErrNoCatalogUpdate));
    current_ = std::move(*fetched_);
    fetched_.reset();
    // Makes OpenBundle read the files anew under the new catalogue. A bundle still held elsewhere
    // lives on through its shared_ptr.
    open_.clear();
    core::FileUtil::SafeWriteAllText(SavedCatalogPath(), fetchedText_);
    ResourceLocator locator{std::string(str::kCatalogId), {}};
    // Addresses come first in sorted order, then labels: Fx/Spark, then preload. A name used for
    // both appears twice.
    for (const auto& [address, info] : current_.addresses) locator.keys.push_back(address);
    for (const auto& [label, list] : current_.labels) locator.keys.push_back(label);
    auto op = std::make_shared<engine::AsyncResult<std::vector<ResourceLocator>>>();
    op->Succeed({std::move(locator)});
    return op;
}

// An address wins over a label of the same name. With fx depending on shared, a label that lists
// Fx/Spark gives shared, fx; asking for the address as well adds nothing.
std::optional<std::vector<std::string>> AssetCatalog::BundlesFor(const std::vector<std::string>& keys,
                                                                  std::string& error) const {
    std::vector<std::string> order;
    std::set<std::string> seen;
    // Dependencies first, each bundle once; a cycle in the catalogue stops at the repeat.
    std::function<void(const std::string&)> add = [&](const std::string& bundle) {
        // Marked before its dependencies are visited: if a needs b and b needs a, the second visit
        // to a returns at once and the order is b, a.
        if (!seen.insert(bundle).second) return;
        for (const std::string& dep : current_.bundles.at(bundle).deps) add(dep);
        order.push_back(bundle);
    };
    for (const std::string& key : keys) {
        if (auto it = current_.addresses.find(key); it != current_.addresses.end()) {
            add(it->second.bundle);
        } else if (auto label = current_.labels.find(key); label != current_.labels.end()) {
            for (const std::string& address : label->second) {
                auto found = current_.addresses.find(address);
                if (found == current_.addresses.end()) {
                    error = engine::Format(str::kErrCatalogKey, address);
                    return std::nullopt;
                }
                add(found->second.bundle);
            }
        } else {
            error = engine::Format(str::kErrCatalogKey, key);
            return std::nullopt;
        }
    }
    return order;
}

std::string AssetCatalog::CachePathOf(const std::string& bundle) const {
    auto path = ResourceLoader::Instance().CachedFilePath(RemotePathOf(current_.bundles.at(bundle)));
    return path ? path->string() : std::string();
}

// Compares the cached file's length with the listed size. A missing file sets ec instead of
// throwing, and && makes sure file_size has run before ec is read.
bool AssetCatalog::OnDevice(const std::string& bundle) const {
    const std::string path = CachePathOf(bundle);
    std::error_code ec;
    return !path.empty() && std::filesystem::file_size(path, ec) == static_cast<std::uintmax_t>(current_.bundles.at(bundle).size) &&
           !ec;
}

// A shared dependency counts once: two missing bundles of 2048 and 1024 bytes that both need a
// missing one of 500 give 3572.
std::shared_ptr<engine::AsyncResult<std::int64_t>> AssetCatalog::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    std::string error;
    auto bundles = BundlesFor(keys, error);
    if (!bundles) return FailedResult<std::int64_t>(error);
    std::int64_t size = 0;
    for (const std::string& bundle : *bundles) {
        if (!OnDevice(bundle)) size += current_.bundles.at(bundle).size;
    }
    auto op = std::make_shared<engine::AsyncResult<std::int64_t>>();
    op->Succeed(size);
    return op;
}

std::shared_ptr<engine::AsyncOperation> AssetCatalog::DownloadDependenciesAsync(const std::vector<std::string>& keys) {
    auto op = std::make_shared<engine::AsyncOperation>();
    std::string error;
    auto bundles = BundlesFor(keys, error);
    if (!bundles) {
        op->Fail(error);
        return op;
    }
    // Shared by all callbacks of one call, which keep it alive after the function has returned.
    // Finished bundles are summed in done; running ones have their received bytes in partial, by
    // bundle name.
    struct Progress {
        std::int64_t total = 0;
        std::int64_t done = 0;
        int pending = 0;
        std::string error;
        std::unordered_map<std::string, float> partial;
    };
    auto state = std::make_shared<Progress>();
    std::vector<std::string> missing;
    for (const std::string& bundle : *bundles) {
        if (OnDevice(bundle)) continue;
        missing.push_back(bundle);
        state->total += current_.bundles.at(bundle).size;
    }
    if (missing.empty()) {
        op->Succeed();
        return op;
    }
    // Set in full before the first request, so answers that arrive while the loop still runs
    // cannot bring the count to zero early.
    state->pending = static_cast<int>(missing.size());
    auto report = [op, state] {
        // With bundles of 2048 and 1024 bytes, the first finished and the second half received,
        // this gives (2048 + 512) / 3072, about 0.83.
        double received = static_cast<double>(state->done);
        for (const auto& [name, fraction] : state->partial) received += fraction;
        op->SetProgress(static_cast<float>(received / static_cast<double>(state->total)));
    };
    for (const std::string& bundle : missing) {
        const BundleInfo& info = current_.bundles.at(bundle);
        const std::int64_t size = info.size;
        ResourceLoader::Instance().RequestRemote(
            RemotePathOf(info), bundle,
            [op, state, size, report](const DownloadResult& result, const std::string& tag) {
                // Dropped before the full size is added to done, or the bundle's bytes would count
                // twice.
                state->partial.erase(tag);
                if (result.Succeeded()) {
                    state->done += size;
                } else if (state->error.empty()) {
                    // The first error is the one reported. A failed bundle does not stop the
                    // others: the operation completes only when the last request has answered.
                    state->error = result.Error();
                }
                report();
                if (--state->pending > 0) return;
                if (state->error.empty()) {
                    op->Succeed();
                } else {
                    op->Fail(state->error);
                }
            },
            [state, bundle, size, report](float progress) {
                state->partial[bundle] = progress * static_cast<float>(size);
                report();
            },
            true, ExpectedContent{static_cast<std::uint64_t>(info.size), info.hash});
    }
    return op;
}

// A bundle that is in the table but no longer loaded is opened again. A failed open is not stored,
// so the next call tries the file once more.
std::shared_ptr<AssetBundle> AssetCatalog::OpenBundle(const std::string& bundle) {
    if (auto it = open_.find(bundle); it != open_.end() && it->second->IsLoaded()) return it->second;
    auto opened = AssetBundle::LoadFromFile(CachePathOf(bundle));
    if (opened) {
        // What the package's assets refer to (a template's model) loads from the package.
        opened->MountFiles();
        open_[bundle] = opened;
    }
    return opened;
}

std::shared_ptr<engine::AsyncResult<std::shared_ptr<engine::Asset>>> AssetCatalog::LoadAssetAsync(
    const std::string& address) {
    using Result = engine::AsyncResult<std::shared_ptr<engine::Asset>>;
    auto found = current_.addresses.find(address);
    if (found == current_.addresses.end()) {
        return FailedResult<std::shared_ptr<engine::Asset>>(engine::Format(str::kErrCatalogKey, address));
    }
    // A copy, because the download may finish frames later, when UpdateCatalogs may have replaced
    // the map that found points into.
    const AddressInfo info = found->second;
    auto op = std::make_shared<Result>();
    auto download = DownloadDependenciesAsync({address});
    download->OnCompleted([this, op, info, address](engine::AsyncOperation& done) {
        if (!done.Succeeded()) return op->Fail(done.Error());
        auto bundle = OpenBundle(info.bundle);
        auto asset = bundle ? bundle->LoadAsset(info.asset, info.kind) : nullptr;
        // A bundle that does not open and an asset it cannot supply give the same error, naming
        // the address.
        if (!asset) return op->Fail(engine::Format(str::kErrCatalogAsset, address));
        op->Succeed(std::move(asset));
    });
    return op;
}

}  // namespace assets
