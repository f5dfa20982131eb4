#pragma once
// src/assets/ResourceFileInfo.h — one file of a resource group: where its copy lives, whether a
// newer one is due, and how to fetch and load it.
//
// The local version list owns these records (shared with the loader's callbacks while a request
// runs) and writes each as one line of its group's file: name|hash|size|code, where code is the
// state plus 16 when a newer copy is due; a record due for an update adds what the new copy must
// be: name|hash|size|code|expectedhash|expectedsize.
//
// A download is accepted only when it matches what the server's group file said of the file:
// its expected size and hash, kept here when the remote comparison sees the server's entry (a
// record listed only by the server carries them as its own size and hash). They are saved with
// the mark, so a file marked in an earlier run is fetched and checked at a later start without
// the server's group file (with updates off, or when the versions already agree). Main thread
// only; every completion runs inside the loader's per-frame step.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/assets/DownloadResult.h"

namespace assets {

class AssetBundle;

enum class ResState : std::int32_t {
    ResState_Error = 0,           // no usable copy; loading fails
    ResState_UseLocal = 1,        // the shipped copy is current
    ResState_UseDownloaded = 2,   // the downloaded copy in the cache folder is current
    ResState_UseRemote = 3,       // the file must come from the resource server
    ResState_NeedUpdate = 16,     // in a saved record's code only: a newer copy is due
    ResState_InUpdate = 32,       // declared; nothing assigns it
};

class ResourceFileInfo : public std::enable_shared_from_this<ResourceFileInfo> {
public:
    // `error` is empty on success.
    using DownloadDone = std::function<void(const std::shared_ptr<ResourceFileInfo>& file, const std::string& error)>;
    using BundleLoaded = std::function<void(const std::shared_ptr<AssetBundle>& bundle, const std::string& tag)>;
    // Empty bytes or text stand for "nothing".
    using BytesLoaded = std::function<void(const std::vector<std::uint8_t>& bytes, const std::string& tag)>;
    using TextLoaded = std::function<void(const std::string& text, const std::string& tag)>;

    // State UseLocal, no update due.
    ResourceFileInfo(std::string group, std::string name, std::string hash, std::int32_t size);

    // `pathname` with '\' read as '/', split at '/' (empty elements kept).
    static std::vector<std::string> GetPathList(std::string_view pathname);

    // The record's line of a local group file: name|hash|size|code, and while an update is due
    // and its expectation known, |expectedhash|expectedsize.
    std::string ToString() const;
    // group + path separator + name; also the default tag of a load.
    std::string ResourcePath() const;

    // ---- Fetching ----
    // Fetches the file from the resource server into the cache folder. `onDown` gets this record
    // and an empty error on success (size, hash and state then describe the new copy), or why it
    // failed (nothing of the record changed, the update stays due). With `updateVerInfo` a success
    // saves the group file and the version list.
    void Download(DownloadDone onDown, ProgressCallback onProgress, bool updateVerInfo);
    // What a download must turn out to be; unknown when no group file of this run gave it.
    ExpectedContent Expected() const;
    // Kept when the remote comparison sees the server's entry for this file (or a saved record
    // carries it).
    void SetExpected(std::string remoteHash, std::int32_t remoteSize);

    // ---- Loading from where the state says ----
    void BeginLoadAssetBundle(const std::string& tag, BundleLoaded onLoad);
    void BeginLoadAssetData(const std::string& tag, BytesLoaded onLoad);
    void BeginLoadTextAsset(const std::string& tag, TextLoaded onLoad);
    // As the text form, but calls back only with a non-empty text and never changes the state.
    void BeginLoadString(const std::string& tag, TextLoaded onLoad);

    // The parts of `name` (GetPathList) and the last of them. Worked out when asked: a start reads
    // thousands of records and asks this of few.
    std::vector<std::string> PathList() const { return GetPathList(name); }
    std::string_view FileName() const;

    // Fields, as the group file holds them.
    ResState state = ResState::ResState_UseLocal;
    bool needupdate = false;
    std::string group;
    std::string name;
    std::int32_t size = 0;
    std::string hash;

private:
    enum class Source { Shipped, Cached, None };
    Source SourceOfState() const;
    // Requests the copy the state names; false (logged) for a record without a usable copy.
    bool RequestCopy(const std::string& tag, RequestCallback handler);

    bool expectedSet_ = false;
    std::string expectedHash_;
    std::int32_t expectedSize_ = 0;
};

// The code of a saved record, and its reading back.
std::int32_t SavedCode(ResState state, bool needupdate);
void ReadSavedCode(std::int32_t code, ResState& state, bool& needupdate);

}  // namespace assets
