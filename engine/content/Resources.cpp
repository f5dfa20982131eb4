/*
 * Loads assets by path and kind, and caches them so that repeated loads share one object. LoadNow
 * is the core: it tries the cache, then built-ins, then parts of a container ('#' paths), and last
 * a file that is located, read and decoded by the loader of its kind. Load, TryLoad and LoadAll
 * run it at once, while LoadAsync queues a request that PollResources advances step by step. They
 * share one process-wide Registry reached through R(), which also holds the registered loaders and
 * mounted file sources. Loaders may call back in here, so pointers into the registry must not be
 * kept across a loader call.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/content/internal/ContentState.h"
#include "engine/content/internal/Loaders.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Extensions are tried in the order given, so when two files share a path, the earlier extension
// wins.
struct KindEntry {
    std::string kind;
    std::vector<std::string> extensions;
    Resources::Loader loader;
    bool holdsSceneObjects = false;
};

// Assets of this kind live inside an asset of containerKind and are addressed as "container#name".
struct PartEntry {
    std::string kind;
    std::string containerKind;
    Resources::PartLoader loader;
};

// Made by a function instead of read from a file; found by exact kind and path.
struct BuiltinEntry {
    std::string kind;
    std::string path;
    std::function<std::shared_ptr<Asset>()> make;
};

// The flag is copied from the kind when the asset is cached, so DropSceneBoundAssets can decide
// without looking the kind up.
struct CacheEntry {
    std::shared_ptr<Asset> asset;
    bool holdsSceneObjects = false;
};

// Why a load failed; Line() is the log line, Reason() the part a caller with its own context keeps.
struct Failure {
    std::string what, where, detail;
    std::string Line() const { return "[content] " + what + ": " + where + " (" + detail + ")"; }
    std::string Reason() const { return what + ", " + detail; }
};

struct Registry {
    Registry() {
        // Cached templates touch the object registry when they are freed at exit; making sure it
        // exists first makes it outlive this cache.
        detail::ObjectSlots();
    }
    std::vector<KindEntry> kinds;
    std::vector<PartEntry> parts;
    std::vector<BuiltinEntry> builtins;
    // Files that belong to another file, never loaded as resources of their own.
    std::vector<std::string> sidecars{".sprite.json"};
    // Set by the first R() call, so the engine's own loaders are registered once, before the
    // registry is handed out.
    bool builtinsDone = false;
    fs::path root;
    std::vector<std::pair<std::string, Resources::FileSource>> mounts;
    std::unordered_map<std::string, CacheEntry> cache;
    // Keys being loaded now, to catch a template that asks for itself.
    std::vector<std::string> loading;
};

// The flag is set before registering because RegisterLoader and its siblings call R() themselves;
// set afterwards, they would start the registration again without end.
Registry& R() {
    static Registry registry;
    if (!registry.builtinsDone) {
        registry.builtinsDone = true;
        content_detail::RegisterBuiltinLoaders();
        content_detail::RegisterAudioLoader();
    }
    return registry;
}

// The cache holds paths relative to one root; a new root starts it afresh.
void CheckRoot(Registry& r) {
    // Only cached assets go when the root changes; loaders, built-ins and mounts do not depend on
    // it and stay.
    fs::path now = Paths::ResourcesPath();
    if (now != r.root) {
        r.cache.clear();
        r.root = std::move(now);
    }
}

// The kind is part of the key, so one path can be cached under two kinds. The line break keeps the
// two parts from running together.
std::string CacheKey(const std::string& kind, const std::string& path) { return kind + '\n' + path; }

// The pointer leads into r.kinds and is good only until a kind is registered, which can move the
// entries.
const KindEntry* FindKind(const Registry& r, const std::string& kind) {
    for (const auto& k : r.kinds) {
        if (k.kind == kind) return &k;
    }
    return nullptr;
}

// Keeps paths inside the resource root and gives each resource one spelling. For "ui/icon" the
// loop checks "ui" (0 to 2), then "icon" (3 to 7), and ends with start at 8; "ui//icon" fails on
// its empty middle part.
bool ValidPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool InFolder(const Registry& r, const std::string& file) {
    std::error_code ec;
    // The error_code overload does not throw; a file that cannot be examined counts as absent.
    return fs::is_regular_file(r.root / file, ec);
}

// Mounts are asked in the order they were added, and the first that has the file serves it.
const Resources::FileSource* MountHolding(const Registry& r, const std::string& file) {
    for (const auto& [name, source] : r.mounts) {
        if (source.has && source.has(file)) return &source;
    }
    return nullptr;
}

// The folder comes before the mounts, the same order ReadBytes follows, so a file on disk hides a
// mounted one of the same name.
bool FileExists(const Registry& r, const std::string& file) { return InFolder(r, file) || MountHolding(r, file) != nullptr; }

// The file of `entry`'s kind at `path`, or empty.
std::string FindFile(const Registry& r, const KindEntry& entry, const std::string& path) {
    for (const auto& ext : entry.extensions) {
        if (FileExists(r, path + ext)) return path + ext;
    }
    return {};
}

// "ui/icons/star" gives "star"; a path without '/' is returned whole. It serves as the name of an
// asset whose loader set none.
std::string Leaf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* const kPathRule = "relative, '/' between names, no '.' or '..'";

// Finds the file of the kind at the path; empty with `error` set otherwise.
std::string Locate(Registry& r, const std::string& path, const std::string& kind, const KindEntry*& entry,
                   Failure& error) {
    if (!ValidPath(path)) {
        error = {"bad resource path", "'" + path + "'", kPathRule};
        return {};
    }
    entry = FindKind(r, kind);
    if (entry == nullptr) {
        error = {"no loader for resource kind", path, kind};
        return {};
    }
    std::string file = FindFile(r, *entry, path);
    if (!file.empty()) return file;
    // The load has failed by now; this search only tells a wrong kind from a missing file in the
    // message.
    for (const auto& other : r.kinds) {
        if (&other == entry) continue;
        if (!FindFile(r, other, path).empty()) {
            error = {"wrong resource kind", path, "is a " + other.kind + ", not a " + kind};
            return {};
        }
    }
    error = {"resource not found", path, "no " + kind + " file"};
    return {};
}

bool ReadBytes(const Registry& r, const std::string& file, std::vector<std::uint8_t>& bytes) {
    // An empty file on disk still reads as success with no bytes; judging the content is left to
    // the loader.
    if (!InFolder(r, file)) {
        const Resources::FileSource* source = MountHolding(r, file);
        return source != nullptr && source->read && source->read(file, bytes);
    }
    std::ifstream in(r.root / file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::shared_ptr<Asset> CachedAsset(Registry& r, const std::string& kind, const std::string& path) {
    auto it = r.cache.find(CacheKey(kind, path));
    return it == r.cache.end() ? nullptr : it->second.asset;
}

// Runs the kind's loader on the bytes and caches the result; null with `error` set on failure.
std::shared_ptr<Asset> Decode(Registry& r, const KindEntry& entry, const std::string& path, const std::string& file,
                              const std::vector<std::uint8_t>& bytes, Failure& error) {
    const std::string key = CacheKey(entry.kind, path);
    // The key stays in `loading` while its loader runs, so a template that reaches itself through
    // other assets fails here instead of recursing until the stack is used up.
    if (std::find(r.loading.begin(), r.loading.end(), key) != r.loading.end()) {
        error = {"cannot load " + entry.kind, file, "it refers to itself"};
        return nullptr;
    }
    r.loading.push_back(key);
    // The loader may load other resources (a sprite its texture, a template its assets), so
    // nothing of the registry is held across the call.
    const Resources::Loader loader = entry.loader;
    const std::string kind = entry.kind;
    const bool holdsSceneObjects = entry.holdsSceneObjects;
    std::shared_ptr<Asset> asset;
    try {
        asset = loader(file, std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    } catch (const std::exception& e) {
        Log::Error("[content] exception in the " + kind + " loader: " + file + " (" + e.what() + ")");
    }
    // Runs after a caught exception too; a key left behind would make later loads of this path
    // fail as self-references.
    std::erase(r.loading, key);
    if (!asset) {
        error = {"cannot load " + kind, file, "its loader failed; the line before says why"};
        return nullptr;
    }
    // Path and name are set before the asset is cached, so later users see them complete. A name
    // given by the loader is kept.
    asset->SetPath(path);
    if (asset->Name().empty()) asset->SetName(Leaf(path));
    r.cache[key] = {asset, holdsSceneObjects};
    return asset;
}

// Declared ahead because LoadPart loads its container through LoadNow, which itself calls
// LoadPart.
std::shared_ptr<Asset> LoadNow(const std::string& path, const std::string& kind, Failure& error);

// Caches an asset made without a file of its own (a part or a built-in).
std::shared_ptr<Asset> Keep(Registry& r, const std::string& kind, const std::string& path, std::shared_ptr<Asset> asset) {
    asset->SetPath(path);
    if (asset->Name().empty()) asset->SetName(Leaf(path));
    // The false flag means DropSceneBoundAssets leaves parts and built-ins in the cache.
    r.cache[CacheKey(kind, path)] = {asset, false};
    return asset;
}

const BuiltinEntry* FindBuiltin(const Registry& r, const std::string& kind, const std::string& path) {
    for (const auto& b : r.builtins) {
        if (b.kind == kind && b.path == path) return &b;
    }
    return nullptr;
}

std::shared_ptr<Asset> LoadPart(Registry& r, const std::string& path, const std::string& kind, Failure& error) {
    // The first '#' divides the path, so "a#b#c" is part "b#c" of "a".
    const std::size_t hash = path.find('#');
    const PartEntry* entry = nullptr;
    // At most one entry matches, since RegisterPartLoader removes the earlier one of the same
    // kind.
    for (const auto& p : r.parts) {
        if (p.kind == kind) entry = &p;
    }
    if (entry == nullptr) {
        error = {"bad resource path", "'" + path + "'", kind + " has no parts ('#')"};
        return nullptr;
    }
    std::string container = path.substr(0, hash);
    const std::string name = path.substr(hash + 1);
    if (name.empty()) {
        error = {"bad resource path", "'" + path + "'", "no part name after '#'"};
        return nullptr;
    }
    // If the container kind uses ".atlas.json", then "ui/main.atlas.json#star" and "ui/main#star"
    // both become "ui/main#star" and share one cache entry.
    if (const KindEntry* containerKind = FindKind(r, entry->containerKind)) {
        for (const auto& ext : containerKind->extensions) {
            if (container.ends_with(ext)) container.resize(container.size() - ext.size());
        }
    }
    // One asset, whether or not the path spells the container's extension.
    const std::string canonical = container + "#" + name;
    if (auto cached = CachedAsset(r, kind, canonical)) return cached;
    // Both are copied: loading the container may register kinds and move the entries.
    const std::string containerKind = entry->containerKind;
    const Resources::PartLoader loader = entry->loader;
    // The container is cached under its own kind as well, so further parts of it need no second
    // decode. On failure `error` already tells why.
    std::shared_ptr<Asset> whole = LoadNow(container, containerKind, error);
    if (!whole) return nullptr;
    std::string detail;
    std::shared_ptr<Asset> part = loader(*whole, name, detail);
    if (!part) {
        // The part loader's own explanation is preferred; the general text is used when it gave
        // none.
        error = {"resource part not found", path, detail.empty() ? "no " + kind + " named '" + name + "'" : detail};
        return nullptr;
    }
    return Keep(r, kind, canonical, std::move(part));
}

// The order of the steps matters: a cached asset costs no file access, and a built-in hides a file
// of the same kind and path.
std::shared_ptr<Asset> LoadNow(const std::string& path, const std::string& kind, Failure& error) {
    Registry& r = R();
    CheckRoot(r);
    if (auto cached = CachedAsset(r, kind, path)) return cached;
    // Built-ins are matched before the path is checked, so their names need not follow the path
    // rule.
    if (const BuiltinEntry* builtin = FindBuiltin(r, kind, path)) {
        // The function is copied because making the asset may register further built-ins and move
        // the entry it came from.
        const auto make = builtin->make;
        std::shared_ptr<Asset> made = make();
        if (!made) {
            error = {"cannot load " + kind, path, "the built-in could not be made"};
            return nullptr;
        }
        return Keep(r, kind, path, std::move(made));
    }
    if (path.find('#') != std::string::npos) {
        if (!ValidPath(path)) {
            error = {"bad resource path", "'" + path + "'", kPathRule};
            return nullptr;
        }
        return LoadPart(r, path, kind, error);
    }
    const KindEntry* entry = nullptr;
    const std::string file = Locate(r, path, kind, entry, error);
    if (file.empty()) return nullptr;
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(r, file, bytes)) {
        error = {"cannot read resource", file, "unreadable file"};
        return nullptr;
    }
    return Decode(r, *entry, path, file, bytes, error);
}

}  // namespace

// Failure is logged here and not in LoadNow, so that TryLoad can hand the reason to its caller
// instead.
std::shared_ptr<Asset> Resources::Load(const std::string& path, const std::string& kind) {
    Failure error;
    auto asset = LoadNow(path, kind, error);
    if (!asset) Log::Error(error.Line());
    return asset;
}

// `error` is written only on failure and leaves out the place, which the caller can add. A loader
// may still log lines of its own.
std::shared_ptr<Asset> Resources::TryLoad(const std::string& path, const std::string& kind, std::string& error) {
    Failure failure;
    auto asset = LoadNow(path, kind, failure);
    if (!asset) error = failure.Reason();
    return asset;
}

// Returns a request in each case. Without an Engine it has already failed; otherwise no work is
// done here, and even a cached asset is delivered by PollResources.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, const std::string& kind) {
    auto request = std::make_shared<ResourceRequest>(path, kind);
    content_detail::State* state = content_detail::Current();
    if (state == nullptr) {
        Log::Error("[content] cannot load asynchronously: " + path + " (no Engine exists)");
        request->Fail("no Engine exists");
        return request;
    }
    auto load = std::make_unique<content_detail::ResourceLoad>();
    load->request = request;
    state->loads.push_back(std::move(load));
    return request;
}

// Spreads a file load over two calls: the first locates and reads the file, the next decodes it.
// Failures are logged and also passed to the request.
void content_detail::PollResources(State& state) {
    if (state.loads.empty()) return;
    Registry& r = R();
    CheckRoot(r);
    // Requests made by callbacks during this step wait for the next frame.
    const std::size_t count = state.loads.size();
    // Completing a request may run callbacks that add loads and make the vector reallocate. The
    // references below stay good because the ResourceLoad sits behind a pointer, and entries are
    // removed only after the loop.
    for (std::size_t i = 0; i < count; ++i) {
        ResourceLoad& load = *state.loads[i];
        ResourceRequest& request = *load.request;
        if (request.IsDone()) continue;
        const std::string& path = request.Path();
        const std::string& kind = request.Kind();
        // Looked up at each step, so when two requests name the same resource, the second takes
        // the asset the first has decoded, even if it has already read the bytes itself.
        if (auto cached = CachedAsset(r, kind, path)) {
            request.Complete(std::move(cached));
            continue;
        }
        Failure error;
        if (path.find('#') != std::string::npos || FindBuiltin(r, kind, path) != nullptr) {
            // Made from assets already in memory or soon loaded: nothing to spread over frames.
            if (auto asset = LoadNow(path, kind, error)) {
                request.Complete(std::move(asset));
            } else {
                Log::Error(error.Line());
                request.Fail(error.Reason());
            }
            continue;
        }
        if (load.stage == 0) {
            const KindEntry* entry = nullptr;
            load.file = Locate(r, path, kind, entry, error);
            if (!load.file.empty() && !ReadBytes(r, load.file, load.bytes)) {
                error = {"cannot read resource", load.file, "unreadable file"};
                // Clearing the name lets the one test below handle a file not found and a file not
                // readable alike.
                load.file.clear();
            }
            if (load.file.empty()) {
                Log::Error(error.Line());
                request.Fail(error.Reason());
                continue;
            }
            // The bytes wait in `load` until the next call; 0.5 marks the reading as done and the
            // decoding as open.
            load.stage = 1;
            request.SetProgress(0.5f);
            continue;
        }
        // Found again instead of remembered from the first step, since registrations between the
        // two calls may have moved the entry.
        const KindEntry* entry = FindKind(r, kind);
        std::shared_ptr<Asset> asset;
        if (entry == nullptr) {
            error = {"no loader for resource kind", path, kind};
        } else {
            asset = Decode(r, *entry, path, load.file, load.bytes, error);
        }
        if (!asset) {
            Log::Error(error.Line());
            request.Fail(error.Reason());
            continue;
        }
        request.Complete(std::move(asset));
    }
    std::erase_if(state.loads, [](const auto& load) { return load->request->IsDone(); });
}

// A bad folder path or unknown kind is logged and gives an empty list. Assets come back in file
// name order.
std::vector<std::shared_ptr<Asset>> Resources::LoadAll(const std::string& folder, const std::string& kind) {
    std::vector<std::shared_ptr<Asset>> out;
    Registry& r = R();
    CheckRoot(r);
    const KindEntry* entry = FindKind(r, kind);
    if (entry == nullptr) {
        Log::Error(Failure{"no loader for resource kind", folder, kind}.Line());
        return out;
    }
    if (!folder.empty() && !ValidPath(folder)) {
        Log::Error(Failure{"bad resource path", "'" + folder + "'", kPathRule}.Line());
        return out;
    }
    std::error_code ec;
    std::vector<std::string> names;
    // Only files directly in the folder are listed, not those in subfolders. A folder that cannot
    // be opened yields none, without an exception.
    for (const auto& item : fs::directory_iterator(r.root / folder, ec)) {
        if (item.is_regular_file(ec)) names.push_back(item.path().filename().string());
    }
    // Directory listing order is unspecified; sorting makes the result the same from run to run.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> wanted = entry->extensions;
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        // The longest extension decides what a file is ("x.atlas.json" is an atlas, not JSON).
        std::string best;
        auto consider = [&](const std::string& ext) {
            // The name must be longer than the extension, so a file called just ".png" does not
            // become a resource with an empty name.
            if (ext.size() > best.size() && name.size() > ext.size() && name.ends_with(ext)) best = ext;
        };
        for (const auto& k : r.kinds) {
            for (const auto& ext : k.extensions) consider(ext);
        }
        for (const auto& ext : r.sidecars) consider(ext);
        // When ".json" is wanted, "hero.sprite.json" first matches ".json" (5 characters), then
        // the sidecar ".sprite.json" (12). The longer one is not wanted, so the file is skipped.
        if (best.empty() || std::find(wanted.begin(), wanted.end(), best) == wanted.end()) continue;
        std::string path = name.substr(0, name.size() - best.size());
        if (!folder.empty()) path = folder + "/" + path;
        // Two files differing only in a wanted extension give the same path, which is loaded once;
        // the extension order of the kind then picks the file.
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
    for (const std::string& path : paths) {
        // A file that fails is logged by Load and left out, so the result can be shorter than the
        // folder's list.
        if (auto asset = Load(path, kind)) out.push_back(std::move(asset));
    }
    return out;
}

// Looks for files only; built-ins and parts are found by the overload that takes a kind.
bool Resources::Exists(const std::string& path) {
    Registry& r = R();
    CheckRoot(r);
    if (!ValidPath(path)) return false;
    return std::any_of(r.kinds.begin(), r.kinds.end(),
                       [&](const KindEntry& k) { return !FindFile(r, k, path).empty(); });
}

bool Resources::Exists(const std::string& path, const std::string& kind) {
    Registry& r = R();
    CheckRoot(r);
    // Built-ins come first and skip the path check, as in LoadNow.
    if (FindBuiltin(r, kind, path) != nullptr) return true;
    if (const std::size_t hash = path.find('#'); hash != std::string::npos) {
        // A part exists when its container does; the part's name is only checked by loading.
        for (const auto& p : r.parts) {
            if (p.kind == kind) return Exists(path.substr(0, hash), p.containerKind);
        }
        return false;
    }
    const KindEntry* entry = FindKind(r, kind);
    return entry != nullptr && ValidPath(path) && !FindFile(r, *entry, path).empty();
}

// A source mounted again under its name is replaced in place and so keeps its rank in the search
// order.
void Resources::Mount(const std::string& name, FileSource source) {
    Registry& r = R();
    for (auto& [existing, held] : r.mounts) {
        if (existing == name) {
            held = std::move(source);
            return;
        }
    }
    r.mounts.emplace_back(name, std::move(source));
}

// Assets already loaded from the source stay cached, and an unknown name changes nothing.
void Resources::Unmount(const std::string& name) {
    std::erase_if(R().mounts, [&](const auto& mount) { return mount.first == name; });
}

// Only the cache lets go; other holders keep the asset alive. The next load of that path makes a
// new object beside it. False when the asset is null or was not cached.
bool Resources::Release(const std::shared_ptr<Asset>& asset) {
    if (!asset) return false;
    Registry& r = R();
    return std::erase_if(r.cache, [&](const auto& item) { return item.second.asset == asset; }) > 0;
}

int Resources::UnloadUnusedAssets() {
    Registry& r = R();
    int dropped = 0;
    // Dropping one asset can leave another unused (a sprite held its texture), so repeat.
    for (;;) {
        std::vector<std::shared_ptr<Asset>> unused;
        for (auto it = r.cache.begin(); it != r.cache.end();) {
            // A count of 1 means the cache is the only owner. Take a sprite that alone holds its
            // texture: round one drops the sprite while the texture still counts 2, round two
            // drops the texture, round three finds nothing, and the result is 2.
            if (it->second.asset.use_count() == 1) {
                // Moved out so that assets are freed at the end of the round, not while the cache
                // is being walked.
                unused.push_back(std::move(it->second.asset));
                it = r.cache.erase(it);
            } else {
                ++it;
            }
        }
        if (unused.empty()) break;
        dropped += static_cast<int>(unused.size());
    }
    return dropped;
}

int Resources::CachedCount() { return static_cast<int>(R().cache.size()); }

void Resources::RegisterLoader(const std::string& kind, std::vector<std::string> extensions, Loader loader,
                               bool holdsSceneObjects) {
    Registry& r = R();
    if (kind.empty() || !loader) {
        Log::Error("[content] cannot register a loader: '" + kind + "' (no kind name or no function)");
        return;
    }
    // A bad extension is logged and dropped while the rest of the registration goes ahead. At
    // least two characters are required, so a lone "." is refused.
    std::erase_if(extensions, [&](const std::string& ext) {
        if (ext.size() >= 2 && ext.front() == '.') return false;
        Log::Error("[content] bad extension for a loader: " + kind + " ('" + ext + "' does not start with '.')");
        return true;
    });
    for (auto& k : r.kinds) {
        if (k.kind == kind) {
            Log::Warning("[content] loader replaced: " + kind);
            // Replaced in place, so no kind is listed twice. Assets made by the former loader stay
            // cached.
            k = {kind, std::move(extensions), std::move(loader), holdsSceneObjects};
            return;
        }
    }
    r.kinds.push_back({kind, std::move(extensions), std::move(loader), holdsSceneObjects});
}

// The newest registration for a kind wins without a warning; removing the old entry first keeps
// the single match LoadPart relies on.
void Resources::RegisterPartLoader(const std::string& kind, const std::string& containerKind, PartLoader loader) {
    Registry& r = R();
    std::erase_if(r.parts, [&](const PartEntry& p) { return p.kind == kind; });
    r.parts.push_back({kind, containerKind, std::move(loader)});
}

// Replaces an earlier built-in of the same kind and path, but one already made is served from the
// cache until it is dropped there.
void Resources::RegisterBuiltin(const std::string& kind, const std::string& path,
                                std::function<std::shared_ptr<Asset>()> make) {
    Registry& r = R();
    std::erase_if(r.builtins, [&](const BuiltinEntry& b) { return b.kind == kind && b.path == path; });
    r.builtins.push_back({kind, path, std::move(make)});
}

bool Resources::HasLoader(const std::string& kind) { return FindKind(R(), kind) != nullptr; }

// Takes the full file name with its extension and returns the raw bytes, with no loader or asset
// cache involved.
bool Resources::ReadFile(const std::string& file, std::vector<std::uint8_t>& bytes) {
    Registry& r = R();
    CheckRoot(r);
    return ValidPath(file) && FileExists(r, file) && ReadBytes(r, file, bytes);
}

// Takes assets of kinds registered with holdsSceneObjects out of the cache, whoever else still
// holds them. They are gathered in `dropped` and let go on return, so a destructor that reaches
// the cache cannot upset the walk.
void content_detail::DropSceneBoundAssets() {
    std::vector<std::shared_ptr<Asset>> dropped;
    auto& cache = R().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.holdsSceneObjects) {
            dropped.push_back(std::move(it->second.asset));
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
