#pragma once
// src/assets/ResourceVersionList.h — the local version list and its resource groups.
//
// Three copies describe the resource groups: the shipped one (read-only, in the shipped folder),
// the saved one (in the cache folder) and the server's (RemoteVersionList.h). Formats, all UTF-8
// text split into lines at either line break, empty lines dropped, a line starting with the
// header marker being a header:
//   version list           header: marker + version; records: group|grouphash|groupfilecount
//   local group file       header: marker + listverid + header separator + file count;
//                          records: name|hash|size|code, a record due for an update with
//                          |expectedhash|expectedsize after it (ResourceFileInfo::ToString)
//   shipped or server      header as the local one; records: name|hash|size, each separator
//   group file             '|' or '@'
// A group name or file name that is not a plain relative path (CachePath.h) is skipped with a
// warning; the rest of the file is read. The saved list and the local group files are replaced
// atomically (FileUtil's safe writes), so a crash leaves the old or the new file, never a part.
//
// Log lines go to the engine's log. Main thread only; reads and writes of the cache folder are
// synchronous, the shipped files arrive through the resource loader's queue.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "src/assets/ResourceFileInfo.h"

namespace assets {

class DownloadResult;
class RemoteGroupInfo;

class ResourceGroupInfo {
public:
    ResourceGroupInfo(std::string group, std::string hash, std::int32_t filecount);

    // Writes the group as a local group file at `filename` (replacing it); false (logged) when
    // it cannot be written, the old file then stays.
    bool SaveLocal(const std::filesystem::path& filename) const;
    // Adds the records of the local group file at `filename`, sets listverid and groupfilecount
    // from its header; true when the group then holds a file. Never fails outward. With `newer`
    // (the shipped group it is merged over), a record that `newer` also lists while this group's
    // version is below newer's is taken from `newer` at once, as the merge would replace it. With
    // `newerPrefix` too, records that are exactly newer's first ones, in its order, are not added
    // but counted there (the group then holds no file of its own; the merge takes newer's list).
    bool ReadLocal(const std::filesystem::path& filename, const ResourceGroupInfo* newer = nullptr,
                   std::size_t* newerPrefix = nullptr);
    // Records the shipped or server group-file text (header and name|hash|size records) into
    // the group; false with `error` set on a format failure (records before it stay).
    bool ParseShipped(std::string_view text, int listVersion, std::string& error);
    // Takes the server's group (its hash, `remoteVersion` as listverid): files whose hash or size
    // differ are marked for an update, files only the server lists are added as to come from it,
    // and every file due for an update keeps the server's entry as what a download must match.
    // Adds to the counts of added and changed files.
    void MergeRemote(const RemoteGroupInfo& remote, std::int32_t remoteVersion, int& added, int& changed);

    std::string group;
    std::string grouphash;
    std::int32_t groupfilecount = 0;
    std::int32_t listverid = 0;
    engine::OrderedMap<std::string, std::shared_ptr<ResourceFileInfo>> listfiles;
};

class ResourceVersionList : public std::enable_shared_from_this<ResourceVersionList> {
public:
    using InitDone = std::function<void()>;

    // Reads the shipped list and group files of `groups`, then the saved copy over them; calls
    // `onInit` once when done (also when something could not be read).
    void BeginInit(InitDone onInit, std::vector<std::string> groups);
    // Writes the saved list and the local group files of the groups given to BeginInit.
    bool Save();
    bool Save(const std::vector<std::string>& groups);
    // Writes one group's local group file; false (logged) for an unknown group.
    bool SaveGroup(const std::string& group);
    // The files of one group folder: "main/music" gives every file of group main under music/.
    std::vector<std::shared_ptr<ResourceFileInfo>> GetResInfoList(std::string_view path) const;

    ResourceGroupInfo* FindGroup(const std::string& group);
    const ResourceGroupInfo* FindGroup(const std::string& group) const;

    std::int32_t ver() const { return ver_; }
    void SetVer(std::int32_t ver) { ver_ = ver; }

    engine::OrderedMap<std::string, std::shared_ptr<ResourceGroupInfo>> groups;
    std::vector<std::string> mGroups;

    // The version list text: a header line, then records (ParseShippedList); false with `error`
    // on a format failure.
    bool ParseShippedList(std::string_view text, std::string& error);
    // The shipped group file's answer for `group` (OnShippedGroup of the start-up read).
    void ReadShippedGroup(const std::string& group, const DownloadResult& result);
    // The merge of the saved copy into what is in memory (completes with true), and the write of
    // the saved copy.
    void LoadSavedList(const std::filesystem::path& path, const std::filesystem::path& filename,
                       const std::vector<std::string>& groups);
    bool MergeSavedList(const std::filesystem::path& path, const std::filesystem::path& filename, std::string& error);
    bool WriteList(const std::filesystem::path& path, const std::filesystem::path& filename,
                   const std::vector<std::string>& groups);

private:
    void FinishInit();

    std::int32_t ver_ = 0;
    int pending_ = 0;
    InitDone onInit_;
};

// ---- Shared by the readers and writers of the three copies ----

// Lines of a text, split at either line break, empty lines dropped, one at a time:
//     std::string_view line;
//     for (ListLineReader lines(text); lines.Next(line);) ...
class ListLineReader {
public:
    explicit ListLineReader(std::string_view text) : rest_(text) {}
    // The next non-empty line; false at the end.
    bool Next(std::string_view& line);

private:
    std::string_view rest_;
    std::string_view piece_;
};
// The text without one leading U+FEFF.
std::string_view DropByteOrderMark(std::string_view text);
bool IsHeaderLine(std::string_view line);
// Records to make room for when a header announces `count` in a text of `textSize` bytes.
std::size_t RecordsRoomFor(std::int32_t count, std::size_t textSize);
// Reads a version list's text: the header's version into `version`, each line to `onLine` (may be
// empty), and each group record (name, hash, file count) to `onGroup`; a record whose name is not
// a safe cache name is skipped with a warning. False with `error` set on a malformed line.
bool ReadVersionList(std::string_view text, std::int32_t& version,
                     const std::function<void(std::string_view line)>& onLine,
                     const std::function<void(std::string group, std::string hash, std::int32_t count)>& onGroup,
                     std::string& error);
// A group file header's version and file count; false when they do not parse.
bool ParseGroupHeader(std::string_view line, std::int32_t& version, std::int32_t& count);
// A shipped or server group-file record; false with `error` when too short or not a number.
bool ParseGroupRecord(std::string_view line, std::string& name, std::string& hash, std::int32_t& size,
                      std::string& error);

}  // namespace assets
