#pragma once
// src/assets/RemoteVersionList.h — the resource server's version list and group files.
//
// The server's list is fetched first; then, for each requested group, the server's group file
// when the local group is older than the server's list or the local list lacks the group.
// A group file counts only when it arrived, parsed, and its Base64 SHA-1 equals the hash the
// server's list gives for the group: only such a group (Loaded()) is merged into the local list,
// so a group whose file failed is fetched again at the next start. Main thread only; answers
// arrive through the resource loader's queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace assets {

class DownloadResult;

struct RemoteFileEntry {
    std::string name;
    std::string hash;
    std::int32_t length = 0;
};

class RemoteGroupInfo {
public:
    RemoteGroupInfo(std::string group, std::string hash, std::int32_t filecount);

    // Parses a server group file into the record; false with `error` set on a format failure.
    bool Read(std::string_view text, std::string& error);
    // The group file arrived, matched the list's hash and parsed.
    bool Loaded() const { return loaded_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    // The group file was asked for (the local group was older or missing); false for a group
    // already up to date.
    bool Fetched() const { return fetched_; }
    void SetFetched(bool fetched) { fetched_ = fetched; }

    std::string group;
    std::string hash;
    std::int32_t filecount = 0;
    std::int32_t ver = 0;
    engine::OrderedMap<std::string, RemoteFileEntry> files;

private:
    bool loaded_ = false;
    bool fetched_ = false;
};

class RemoteVersionList : public std::enable_shared_from_this<RemoteVersionList> {
public:
    // `error` is empty when the list (and every group file it needed) has answered.
    using Done = std::function<void(const std::string& error)>;

    // Fetches the server's list and the group files that `groups` need; `onload` once at the end.
    void BeginInit(Done onload, std::vector<std::string> groups);
    // The version list text; false with `error` set on a format failure.
    bool ParseList(std::string_view text, std::string& error);

    RemoteGroupInfo* FindGroup(const std::string& group);

    std::int32_t ver() const { return ver_; }
    void SetVer(std::int32_t ver) { ver_ = ver; }

    engine::OrderedMap<std::string, std::shared_ptr<RemoteGroupInfo>> groups;

private:
    void OnListLoaded(const DownloadResult& result);
    void OnGroupLoaded(const DownloadResult& result, const std::string& group);

    std::int32_t ver_ = 0;
    int pending_ = 0;
    std::vector<std::string> requested_;
    Done onload_;
};

}  // namespace assets
