/*
 * Opens zip archives whose manifest lists named assets, and decodes those assets on demand. Open
 * sets up the archive over the bundle's own bytes and fills the entry table; LoadAsset then looks
 * a name up, reads the member through ReadMember, hands the bytes to Decode and keeps the result.
 * Once mounted, the members also answer engine::Resources, which LoadAsset uses for kinds that
 * Decode does not build. Asynchronous creation runs the same Open and ReadMember from a per-frame
 * engine system.
 */
#include "src/assets/AssetBundle.h"

#include <zip.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Mesh.h"
#include "src/assets/AssetStrings.h"

namespace assets {

namespace {

constexpr std::size_t kMembersVerifiedPerFrame = 8;

zip_t* Archive(void* handle) { return static_cast<zip_t*>(handle); }

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads a flat number array of `width` numbers per item into vectors of that width.
template <typename V, int Width>
bool ReadVectors(const nlohmann::json& doc, const char* key, std::vector<V>& out) {
    // A missing key counts as success and leaves the output empty, which is how DecodeMesh tells
    // that normals or uv are absent.
    if (!doc.contains(key)) return true;
    const auto& values = doc[key];
    if (!values.is_array() || values.size() % Width != 0) return false;
    out.resize(values.size() / Width);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i].is_number()) return false;
        // With a Width of 3, value 4 of a six-number array goes to component 1 of vector 1.
        out[i / Width][static_cast<int>(i % Width)] = values[i].get<float>();
    }
    return true;
}

std::shared_ptr<engine::Asset> DecodeMesh(std::string_view text, const std::string& where) {
    std::string error;
    const nlohmann::json doc = engine::ParseJson(text, &error).value_or(nlohmann::json());
    if (!doc.is_object()) {
        if (!error.empty()) engine::Log::Error(engine::Format(str::kErrBundleMesh, where, error));
        return nullptr;
    }
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    if (!ReadVectors<engine::Vector3, 3>(doc, "vertices", vertices) || !ReadVectors<engine::Vector3, 3>(doc, "normals", normals) ||
        !ReadVectors<engine::Vector2, 2>(doc, "uv", uv)) {
        return nullptr;
    }
    std::vector<std::uint32_t> triangles;
    if (doc.contains("triangles")) {
        if (!doc["triangles"].is_array()) return nullptr;
        for (const auto& index : doc["triangles"]) {
            // An index past the vertices would be read beyond them when the mesh is drawn.
            const auto number = engine::JsonInteger<std::uint32_t>(index);
            // With four vertices the indices 0 to 3 pass and 4 is refused, which is why the
            // vertices are read first.
            if (!number || *number >= vertices.size()) return nullptr;
            triangles.push_back(*number);
        }
    }
    auto mesh = engine::Mesh::Create(where);
    mesh->SetVertices(std::move(vertices));
    if (!normals.empty()) mesh->SetNormals(std::move(normals));
    if (!uv.empty()) mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// The requested kind can differ from the entry's own: LoadAsset also asks for a TextAsset of any
// entry. Null means a failed decode or a kind with no branch here.
std::shared_ptr<engine::Asset> Decode(const std::string& kind, const std::vector<std::uint8_t>& bytes,
                                      const std::string& where) {
    if (kind == engine::TextAsset::StaticKind()) return std::make_shared<engine::TextAsset>(std::string(AsText(bytes)));
    if (kind == engine::DataAsset::StaticKind()) return engine::DataAsset::Parse(AsText(bytes), where);
    if (kind == engine::Texture::StaticKind()) return engine::Texture::LoadFromMemory(bytes.data(), bytes.size(), where);
    if (kind == engine::Sprite::StaticKind()) {
        auto texture = engine::Texture::LoadFromMemory(bytes.data(), bytes.size(), where);
        if (!texture) return nullptr;
        const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        return engine::Sprite::Create(texture, rect);
    }
    if (kind == engine::AudioClip::StaticKind()) {
        return engine::AudioClip::LoadFromMemory(std::as_bytes(std::span(bytes)), where);
    }
    if (kind == engine::Template::StaticKind()) return engine::Template::FromJson(AsText(bytes), where);
    if (kind == engine::Mesh::StaticKind()) return DecodeMesh(AsText(bytes), where);
    return nullptr;
}

// Must name the same kinds as Decode. A kind handled there but left out here would go through
// engine::Resources once the bundle is mounted.
bool DecodesItself(const std::string& kind) {
    return kind == engine::TextAsset::StaticKind() || kind == engine::DataAsset::StaticKind() ||
           kind == engine::Texture::StaticKind() || kind == engine::Sprite::StaticKind() ||
           kind == engine::AudioClip::StaticKind() || kind == engine::Template::StaticKind() ||
           kind == engine::Mesh::StaticKind();
}

// A member's resource path: its archive path without the extension, which starts at the first
// '.' of the last name ("Textures/Swords/4120/1.mat.json" is "Textures/Swords/4120/1").
std::string ResourcePathOf(const std::string& file) {
    // The search for the dot starts after the last slash, so dots in folder names do not cut the
    // path: "v1.2/x.png" gives "v1.2/x".
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.find('.', slash == std::string::npos ? 0 : slash + 1);
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// The driver of async creations: it lives in the closure of a system of the current Engine, so
// it goes with that Engine (this weak view then expires).
struct CreationState {
    engine::Engine* engine = nullptr;
    std::vector<std::shared_ptr<AssetBundleCreateRequest>> pending;
};
std::weak_ptr<CreationState> g_creations;

// Finds the current Engine's creation state, or makes it and registers its system; null without an
// Engine. A state made for a different Engine is not reused, as its system belongs to that one.
std::shared_ptr<CreationState> CurrentCreations() {
    engine::Engine* engine = engine::Engine::Instance();
    if (engine == nullptr) return nullptr;
    auto state = g_creations.lock();
    if (state && state->engine == engine) return state;
    state = std::make_shared<CreationState>();
    state->engine = engine;
    g_creations = state;
    // The closure holds the lasting strong reference, since g_creations is weak; it must therefore
    // capture state by value.
    engine->AddSystem(engine::FrameSlot::MainThreadQueue, std::string(str::kBundleSystemName), [state] {
        // The list is taken out first because a Step may lead to another LoadFromMemoryAsync call,
        // whose push would invalidate the iterators of a loop over state->pending itself. Such a
        // request gets its first Step on the next run.
        auto pending = std::move(state->pending);
        state->pending.clear();
        for (auto& request : pending) {
            if (!request->Step()) state->pending.push_back(request);
        }
    });
    return state;
}

}  // namespace

// ---- Making ----------------------------------------------------------------------------------

AssetBundle::AssetBundle(PrivateTag, std::vector<std::uint8_t> bytes, std::string where)
    : bytes_(std::move(bytes)), where_(std::move(where)) {
    SetName(where_);
}

// The mount's callbacks hold a raw pointer to this bundle, so unmounting matters here as much as
// closing the archive. The body runs before bytes_ is destroyed, which the open archive still
// refers to.
AssetBundle::~AssetBundle() { Unload(false); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, const std::string& where) {
    return LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), where);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, const std::string& where) {
    auto bundle = std::make_shared<AssetBundle>(PrivateTag{}, std::move(bytes), where);
    if (!bundle->Open()) return nullptr;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error(engine::Format(str::kErrBundleOpen, path.string(), str::kWhyUnreadable));
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(std::move(bytes), path.string());
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes,
                                                                          std::string where) {
    auto request = std::make_shared<AssetBundleCreateRequest>(std::move(bytes), std::move(where));
    auto state = CurrentCreations();
    if (!state) {
        // Without an Engine nothing would call Step, so the request is failed at once instead of
        // staying pending.
        request->Fail(std::string(str::kErrNoEngine));
        return request;
    }
    state->pending.push_back(request);
    return request;
}

// Sets archive_ first, as ReadMember needs it, then fills entries_ in manifest order. Each failure
// after that goes through Unload(false), so a false result leaves IsLoaded() false.
bool AssetBundle::Open() {
    if (bytes_.empty()) {
        engine::Log::Error(engine::Format(str::kErrBundleOpen, where_, str::kWhyNoBytes));
        return false;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: bytes_ stays the owner and must not be changed or
    // resized while the archive is open, as members are read from it on demand.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (archive == nullptr) {
        engine::Log::Error(engine::Format(str::kErrBundleOpen, where_, zip_error_strerror(&error)));
        // A successful open hands the source to the archive, so it is freed by hand only on this
        // failed path.
        if (source != nullptr) zip_source_free(source);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    source_ = source;
    archive_ = archive;
    std::vector<std::uint8_t> manifest;
    if (!ReadMember(std::string(str::kBundleManifest), manifest)) {
        Unload(false);
        return false;
    }
    std::string why(str::kWhyNoAssetList);
    nlohmann::json doc = engine::ParseJson(AsText(manifest), &why).value_or(nlohmann::json());
    // A failed parse arrives here as a null JSON value and is caught by the same test.
    if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
        engine::Log::Error(engine::Format(str::kErrBundleManifest, where_, why));
        Unload(false);
        return false;
    }
    for (const auto& item : doc["assets"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("kind") ||
            !item["kind"].is_string() || !item.contains("file") || !item["file"].is_string()) {
            engine::Log::Error(engine::Format(str::kErrBundleManifest, where_, str::kWhyBadAssetEntry));
            Unload(false);
            return false;
        }
        Entry entry{item["name"].get<std::string>(), item["kind"].get<std::string>(), item["file"].get<std::string>()};
        // FindEntry sees only the entries taken so far, so the second of two equal names is the
        // one refused. Two names may share one file.
        if (FindEntry(entry.name) != nullptr || zip_name_locate(Archive(archive_), entry.file.c_str(), 0) < 0) {
            engine::Log::Error(engine::Format(str::kErrBundleManifest, where_, std::string(str::kWhyDuplicateOrMissing) + entry.name));
            Unload(false);
            return false;
        }
        entries_.push_back(std::move(entry));
    }
    return true;
}

// Needs an open archive, which the callers make sure of. The old content of out is replaced, and
// it can hold partial data after a false result.
bool AssetBundle::ReadMember(const std::string& file, std::vector<std::uint8_t>& out) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(Archive(archive_), file.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        engine::Log::Error(engine::Format(str::kErrBundleMember, where_, file, str::kWhyMissing));
        return false;
    }
    zip_file_t* member = zip_fopen(Archive(archive_), file.c_str(), 0);
    if (member == nullptr) {
        engine::Log::Error(engine::Format(str::kErrBundleMember, where_, file, zip_strerror(Archive(archive_))));
        return false;
    }
    out.resize(static_cast<std::size_t>(stat.size));
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < out.size()) {
        // One call may deliver less than asked, so reading continues from done. A 0 before the
        // buffer is full means the member ended early, a negative result an error.
        const zip_int64_t got = zip_fread(member, out.data() + done, out.size() - done);
        if (got <= 0) {
            ok = false;
        } else {
            done += static_cast<std::size_t>(got);
        }
    }
    // One more read reaches the end, where libzip checks the member's CRC.
    std::uint8_t probe = 0;
    // Only 0, the end of the member, passes: 1 would mean data beyond the stated size, and -1 a
    // read or checksum error. An empty member skips the loop but still takes this test.
    if (ok && zip_fread(member, &probe, 1) != 0) ok = false;
    if (!ok) engine::Log::Error(engine::Format(str::kErrBundleMember, where_, file, zip_file_strerror(member)));
    zip_fclose(member);
    return ok;
}

// ---- Using -----------------------------------------------------------------------------------

const AssetBundle::Entry* AssetBundle::FindEntry(const std::string& name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Still answers from the entry table after Unload, so true does not promise that LoadAsset will
// succeed.
bool AssetBundle::Contains(const std::string& name) const { return FindEntry(name) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

std::shared_ptr<engine::Asset> AssetBundle::LoadAsset(const std::string& name, const std::string& kind) {
    if (!IsLoaded()) return nullptr;
    const Entry* entry = FindEntry(name);
    if (entry == nullptr) return nullptr;
    const bool raw = kind == engine::TextAsset::StaticKind();
    const bool spriteOfTexture = kind == engine::Sprite::StaticKind() && entry->kind == engine::Texture::StaticKind();
    if (kind != entry->kind && !raw && !spriteOfTexture) return nullptr;
    // The kind is part of the key because one entry can be held in several forms, such as a
    // Texture entry loaded as Texture, Sprite and TextAsset.
    const std::string key = kind + std::string(str::kBundleKeySeparator) + name;
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    const std::string where = where_ + std::string(str::kBundleKeySeparator) + entry->file;
    std::shared_ptr<engine::Asset> asset;
    // Kinds that Decode cannot build are left to engine::Resources, which can reach the mounted
    // members. Before MountFiles they fall through to Decode and end as a logged decode error.
    if (!mount_.empty() && !DecodesItself(kind)) {
        std::string why;
        asset = engine::Resources::TryLoad(ResourcePathOf(entry->file), kind, why);
        if (!asset) {
            engine::Log::Error(engine::Format(str::kErrBundleMember, where_, entry->file, why));
            return nullptr;
        }
        loaded_[key] = asset;
        return asset;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadMember(entry->file, bytes)) return nullptr;
    asset = Decode(kind, bytes, where);
    if (!asset) {
        engine::Log::Error(engine::Format(str::kErrBundleDecode, where_, name, kind));
        return nullptr;
    }
    asset->SetName(name);
    asset->SetPath(where);
    loaded_[key] = asset;
    return asset;
}

void AssetBundle::MountFiles() {
    if (!IsLoaded() || !mount_.empty()) return;
    mount_ = std::string(str::kBundleMountPrefix) + where_;
    // Both callbacks capture this as a raw pointer, so Unload has to unmount before the bundle
    // goes. They test IsLoaded because libzip must not be called with a closed archive.
    engine::Resources::Mount(mount_, {[this](const std::string& file) {
                                          return IsLoaded() && zip_name_locate(Archive(archive_), file.c_str(), 0) >= 0;
                                      },
                                      [this](const std::string& file, std::vector<std::uint8_t>& bytes) {
                                          return IsLoaded() && ReadMember(file, bytes);
                                      }});
}

// Unmounts first, so that file requests stop before the archive goes. Each part tests or clears
// its own state, so a call on a bundle that failed in Open works too.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!mount_.empty()) {
        engine::Resources::Unmount(mount_);
        mount_.clear();
    }
    if (unloadAllLoadedObjects) {
        // Only templates still in the table are reached: after an Unload(false) it is empty, so a
        // later Unload(true) destroys nothing.
        for (auto& [key, asset] : loaded_) {
            if (auto prefab = std::dynamic_pointer_cast<engine::Template>(asset)) {
                if (engine::GameObject* root = prefab->Root()) engine::DestroyImmediate(root);
            }
        }
    }
    loaded_.clear();
    if (archive_ != nullptr) {
        // Discarding the archive also frees its source.
        zip_discard(Archive(archive_));
        archive_ = nullptr;
        source_ = nullptr;
    }
}

// ---- Across frames ---------------------------------------------------------------------------

AssetBundleCreateRequest::AssetBundleCreateRequest(std::vector<std::uint8_t> bytes, std::string where)
    : bundle_(std::make_shared<AssetBundle>(AssetBundle::PrivateTag{}, std::move(bytes), std::move(where))) {}

// Opens the archive on the first call and verifies members on later ones, so even a bundle with no
// entries takes two calls. With 20 entries: open at progress 0.5, 8 verified at 0.7, 16 at 0.9,
// then the last 4 and success.
bool AssetBundleCreateRequest::Step() {
    if (IsDone()) return true;
    if (!opened_) {
        opened_ = true;
        if (!bundle_->Open()) {
            Fail(engine::Format(str::kErrBundleLoad, bundle_->where_));
            return true;
        }
        SetProgress(0.5f);
        return false;
    }
    const auto& entries = bundle_->entries_;
    std::vector<std::uint8_t> scratch;
    for (std::size_t n = 0; n < kMembersVerifiedPerFrame && verified_ < entries.size(); ++n, ++verified_) {
        // The bytes are thrown away: reading to the end is what tests the checksum, and LoadAsset
        // reads the member again.
        if (!bundle_->ReadMember(entries[verified_].file, scratch)) {
            bundle_->Unload(false);
            Fail(engine::Format(str::kErrBundleLoad, bundle_->where_));
            return true;
        }
    }
    if (verified_ < entries.size()) {
        SetProgress(0.5f + 0.5f * static_cast<float>(verified_) / static_cast<float>(entries.size()));
        return false;
    }
    // Moved before Succeed, so that Bundle() is already set when the request turns successful.
    // bundle_ is null from here on, and the IsDone test at the top keeps later calls away from it.
    done_ = std::move(bundle_);
    Succeed();
    return true;
}

}  // namespace assets
