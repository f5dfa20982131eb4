/*
 * Reads, merges and writes the text lists that say which files each resource group has and in what
 * state. At start-up BeginInit requests the shipped list, then the shipped group files, and
 * FinishInit merges the copy saved in the cache folder with them; the order matters because the
 * merge compares both versions of a group in memory. Parsing works on views into one text, which
 * has to outlive them. MergeRemote marks what differs from the server's list, and the save methods
 * write the groups back in the form that ReadLocal and MergeSavedList read.
 */
#include "src/assets/ResourceVersionList.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/assets/DownloadResult.h"
#include "src/assets/RemoteVersionList.h"
#include "src/assets/ResourceLoader.h"
#include "src/core/AppConst.h"
#include "src/core/FileUtil.h"
#include "src/core/GameLog.h"

namespace assets {

// ---- Formats ---------------------------------------------------------------------------------

bool ListLineReader::Next(std::string_view& line) {
    // memchr finds line ends a vector at a time; group files run to thousands of lines.
    for (;;) {
        // A piece is the text up to a line feed and is cut again at each carriage return below, so
        // either line end works, and so does the pair. Empty lines are skipped: "a\r\n\nb" gives
        // "a" and "b".
        if (piece_.empty()) {
            if (rest_.empty()) return false;
            const void* lf = std::memchr(rest_.data(), '\n', rest_.size());
            const std::size_t at = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - rest_.data()) : rest_.size();
            piece_ = rest_.substr(0, at);
            // Without a line feed `at` is the size of the rest, and at + 1 would step past its
            // end. The minimum leaves an empty rest instead, which ends the reading once the piece
            // is used up.
            rest_.remove_prefix(std::min(at + 1, rest_.size()));
            continue;
        }
        const void* cr = std::memchr(piece_.data(), '\r', piece_.size());
        const std::size_t at = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - piece_.data()) : piece_.size();
        line = piece_.substr(0, at);
        piece_.remove_prefix(std::min(at + 1, piece_.size()));
        if (!line.empty()) return true;
    }
}

std::string_view DropByteOrderMark(std::string_view text) {
    if (engine::StartsWith(text, str::kByteOrderMark)) text.remove_prefix(str::kByteOrderMark.size());
    return text;
}

std::size_t RecordsRoomFor(std::int32_t count, std::size_t textSize) {
    // A header may claim any count: no more records fit than the text has room for ("a|b|1").
    constexpr std::size_t kShortestRecord = 6;
    // The count is raised to 0 before the cast, as a negative one would turn into a huge size. A
    // header that claims 1000000 records in a text of 600 bytes gets room for 100.
    return std::min(static_cast<std::size_t>(std::max(count, 0)), textSize / kShortestRecord);
}

bool IsHeaderLine(std::string_view line) { return engine::StartsWith(line, str::kHeaderMarker); }

// The marker is turned into a separator, so the two numbers are simply the first two non-empty
// pieces, and later pieces are ignored. The version is parsed before the count, so it may have
// changed even when the result is false.
bool ParseGroupHeader(std::string_view line, std::int32_t& version, std::int32_t& count) {
    // Pieces between markers and header separators; empty ones do not count.
    const std::string pieces = engine::Replace(line, str::kHeaderMarker, str::kHeaderSeparator);
    std::vector<std::string_view> numbers;
    for (std::string_view piece : engine::Split(pieces, str::kHeaderSeparator[0])) {
        if (!piece.empty()) numbers.push_back(piece);
    }
    return numbers.size() >= 2 && engine::TryParseInt(numbers[0], version) && engine::TryParseInt(numbers[1], count);
}

namespace {

// The fields of a record line split at any of `separators`, empty fields kept: at most
// `Fields::kMax` are kept (later ones are ignored anyway).
struct Fields {
    // Six covers the longest record read here: a saved file's name, hash, size, state code,
    // expected hash and expected size. The fields are views into the line and last only as long as
    // its text.
    static constexpr std::size_t kMax = 6;
    std::string_view at[kMax];
    std::size_t count = 0;
    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t i) const { return at[i]; }
};

// `separators` must not be empty, and only its first two characters count. Empty fields keep their
// place: split at '|', "a||3" gives "a", "" and "3", so the size is still the third field.
Fields SplitFields(std::string_view line, std::string_view separators) {
    // Records are short: a plain scan beats a library search per field.
    Fields fields;
    const char first = separators[0];
    const char second = separators.size() > 1 ? separators[1] : first;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != first && line[i] != second) continue;
        fields.at[fields.count++] = line.substr(start, i - start);
        // Returning here keeps the array in bounds: the loop can only run to its end with five
        // fields or fewer, which leaves a place for the last one.
        if (fields.count == Fields::kMax) return fields;
        start = i + 1;
    }
    fields.at[fields.count++] = line.substr(start);
    return fields;
}

std::string GroupFileName(const std::string& group) { return group + std::string(str::kGroupFileExtension); }

// The whole file in one read; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
    // Opened at the end, so that the position is the file's size. Binary mode keeps that size
    // equal to the number of bytes read on platforms that translate line ends in text mode.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(out.data(), size)) || size == 0;
}

void Line(std::string& text, std::string_view line) {
    text += line;
    text += str::kLineBreak;
}

}  // namespace

// Fields after the third are ignored. `name` and `hash` are set only when the record is good;
// `error` is set only when it is not.
bool ParseGroupRecord(std::string_view line, std::string& name, std::string& hash, std::int32_t& size,
                      std::string& error) {
    const auto fields = SplitFields(line, str::kShippedFieldSeparators);
    if (fields.size() < 3) {
        error = engine::Format(str::kErrShortRecord, line);
        return false;
    }
    if (!engine::TryParseInt(fields[2], size)) {
        error = engine::Format(str::kErrBadNumber, line);
        return false;
    }
    name = std::string(fields[0]);
    hash = std::string(fields[1]);
    return true;
}

// ---- ResourceGroupInfo -----------------------------------------------------------------------

ResourceGroupInfo::ResourceGroupInfo(std::string group_, std::string hash, std::int32_t filecount)
    : group(std::move(group_)), grouphash(std::move(hash)), groupfilecount(filecount) {}

// The files go out in list order, which ReadLocal profits from: a group saved in the shipped order
// can later be recognised by a mere count. The header carries groupfilecount, not the number of
// lines written.
bool ResourceGroupInfo::SaveLocal(const std::filesystem::path& filename) const {
    std::string text;
    Line(text, std::string(str::kHeaderMarker) + std::to_string(listverid) + std::string(str::kHeaderSeparator) +
                   std::to_string(groupfilecount));
    for (const auto& [name, file] : listfiles) Line(text, file->ToString());
    if (!core::FileUtil::SafeWriteAllText(filename.string(), text)) {
        engine::Log::Error(engine::Format(str::kErrGroupWrite, group, filename.string()));
        return false;
    }
    return true;
}

// Reads a saved group file; false when it is unreadable, malformed or leaves no record. While the
// file's version is below that of `newer`, a record that both have is taken from `newer`, as
// MergeSavedList would replace it anyway. If the whole file is just the start of `newer`, only the
// number of records goes out through `newerPrefix` and the list stays empty. With a, b, c in
// `newer`, a file with a, b gives 2. A file with a, c gives 0: c breaks the run, so a is copied
// and c assigned.
bool ResourceGroupInfo::ReadLocal(const std::filesystem::path& filename, const ResourceGroupInfo* newer,
                                  std::size_t* newerPrefix) {
    // Kept for the second read below, which has to start from the values of the version list and
    // not from a header met on the way.
    const std::int32_t firstVersion = listverid;
    const std::int32_t firstCount = groupfilecount;
    if (newerPrefix != nullptr) *newerPrefix = 0;
    std::string text;
    if (!ReadWholeFile(filename, text)) return false;
    // Records were taken from `newer` (while this group's version was below newer's).
    bool took = false;
    // So far the records are newer's first `prefix` ones, in its order, each to be replaced by
    // newer's: they are kept only as that count until some other record comes.
    bool inPrefix = newer != nullptr && newerPrefix != nullptr;
    std::size_t prefix = 0;
    std::size_t room = 0;
    // Turns the count into real entries. It has to run before the record that breaks the run is
    // added, or the order of the file would be lost; later calls do nothing.
    auto leavePrefix = [&] {
        if (!inPrefix) return;
        inPrefix = false;
        listfiles.Reserve(std::max(room, prefix));
        for (auto it = newer->listfiles.begin(); it != newer->listfiles.begin() + static_cast<std::ptrdiff_t>(prefix); ++it) {
            listfiles.Assign(it->first, it->second);
        }
        prefix = 0;
    };
    std::string_view line;
    for (ListLineReader lines(text); lines.Next(line);) {
        if (IsHeaderLine(line)) {
            if (!ParseGroupHeader(line, listverid, groupfilecount)) return false;
            // Example: `newer` has version 5, records under a header with version 4 were taken
            // from it, and then a header with version 5 follows. MergeSavedList would now keep the
            // saved records, so the ones taken are wrong. The second read gets no `newer`, so it
            // cannot come here again.
            if (took && listverid >= newer->listverid) {
                // A later header turned the comparison round: read again without shortcuts.
                listfiles.Clear();
                listverid = firstVersion;
                groupfilecount = firstCount;
                return ReadLocal(filename);
            }
            room = RecordsRoomFor(groupfilecount, text.size());
            // During the run nothing enters the list, which may even stay empty, so leavePrefix
            // reserves the room when it is needed.
            if (!inPrefix) listfiles.Reserve(room);
            continue;
        }
        const auto fields = SplitFields(line, str::kFieldSeparator);
        std::int32_t size = 0;
        std::int32_t code = 0;
        std::int32_t expectedSize = 0;
        // One malformed record fails the whole file, and MergeSavedList then stays with the
        // shipped group.
        if (fields.size() < 4 || !engine::TryParseInt(fields[2], size) || !engine::TryParseInt(fields[3], code)) {
            return false;
        }
        // The last two fields are optional, and they count only as a pair: a record with five
        // fields is read as one without an expectation.
        const bool expectation = fields.size() >= 6;
        if (expectation && !engine::TryParseInt(fields[5], expectedSize)) return false;
        if (newer != nullptr && listverid < newer->listverid) {
            // The merge replaces such a record by the newer one: take that one now.
            if (inPrefix && prefix < newer->listfiles.Size() &&
                (newer->listfiles.begin() + static_cast<std::ptrdiff_t>(prefix))->first == fields[0]) {
                took = true;
                ++prefix;
                continue;
            }
            if (const auto* replacement = newer->listfiles.FindView(fields[0])) {
                leavePrefix();
                took = true;
                listfiles.Assign((*replacement)->name, *replacement);
                continue;
            }
        }
        if (!CachePath::IsSafe(fields[0])) {
            engine::Log::Warning(engine::Format(str::kWarnUnsafeRecord, filename.string(), fields[0],
                                                CachePath::WhyUnsafe(fields[0])));
            continue;
        }
        leavePrefix();
        auto file = std::make_shared<ResourceFileInfo>(group, std::string(fields[0]), std::string(fields[1]), size);
        ReadSavedCode(code, file->state, file->needupdate);
        if (expectation && file->needupdate) file->SetExpected(std::string(fields[4]), expectedSize);
        // The order in which function arguments are evaluated is not fixed, so reading the name
        // through `file` could come after the move. The reference goes to the object itself, which
        // stays where it is when the pointer moves.
        const ResourceFileInfo& record = *file;
        listfiles.Assign(record.name, std::move(file));
    }
    if (inPrefix && prefix > 0) {
        *newerPrefix = prefix;
        return true;
    }
    return !listfiles.Empty();
}

// The version is taken from the group's own header, while the count stays that of the version
// list; a difference is only logged. With 7 in the header and 8 in the list the group goes on as
// 7, and that is what the merge compares. A bad record ends the read but leaves the records before
// it in the list.
bool ResourceGroupInfo::ParseShipped(std::string_view text, int listVersion, std::string& error) {
    std::string_view line;
    for (ListLineReader lines(text); lines.Next(line);) {
        if (IsHeaderLine(line)) {
            std::int32_t count = 0;
            if (!ParseGroupHeader(line, listverid, count)) {
                error = engine::Format(str::kErrBadNumber, line);
                return false;
            }
            listfiles.Reserve(RecordsRoomFor(count, text.size()));
            if (listverid != listVersion) engine::Log::Info(engine::Format(str::kLogGroupVersionMismatch, group));
            if (count != groupfilecount) engine::Log::Info(engine::Format(str::kLogGroupCountMismatch, group));
            continue;
        }
        std::string name;
        std::string hash;
        std::int32_t size = 0;
        if (!ParseGroupRecord(line, name, hash, size, error)) return false;
        if (!CachePath::IsSafe(name)) {
            engine::Log::Warning(engine::Format(str::kWarnUnsafeRecord, GroupFileName(group), name, CachePath::WhyUnsafe(name)));
            continue;
        }
        auto file = std::make_shared<ResourceFileInfo>(group, std::move(name), std::move(hash), size);
        const ResourceFileInfo& record = *file;
        listfiles.Assign(record.name, std::move(file));
    }
    return true;
}

// Group hash and version become the server's before any file is downloaded, so from here on only
// the needupdate marks tell what is still due. A changed file keeps its own hash and size here and
// gets the server's values as its expectation. Files that the server does not list stay untouched.
void ResourceGroupInfo::MergeRemote(const RemoteGroupInfo& remote, std::int32_t remoteVersion, int& added, int& changed) {
    grouphash = remote.hash;
    listverid = remoteVersion;
    for (const auto& [fileName, entry] : remote.files) {
        if (auto* found = listfiles.Find(fileName)) {
            ResourceFileInfo& file = **found;
            core::GameLog::Debug(str::kLogFileState, fileName, static_cast<int>(file.state));
            // A file that was due already and matches the server's values is not counted as
            // changed, but it still gets its expectation renewed below.
            if (file.hash != entry.hash || file.size != entry.length) {
                file.needupdate = true;
                changed += 1;
            }
            // A file that is current and not due is checked against its own values already.
            if (file.needupdate) file.SetExpected(entry.hash, entry.length);
        } else {
            // Its own hash and size are the server's from the start, so it needs no separate
            // expectation.
            auto file = std::make_shared<ResourceFileInfo>(group, entry.name, entry.hash, entry.length);
            file->state = ResState::ResState_UseRemote;
            file->needupdate = true;
            core::GameLog::Debug(str::kLogFileAdded, fileName);
            groupfilecount += 1;
            const ResourceFileInfo& record = *file;
            listfiles.Assign(record.name, std::move(file));
            added += 1;
        }
    }
}

// ---- ResourceVersionList: the start-up read ----------------------------------------------------

ResourceGroupInfo* ResourceVersionList::FindGroup(const std::string& group) {
    auto* found = groups.Find(group);
    return found ? found->get() : nullptr;
}

const ResourceGroupInfo* ResourceVersionList::FindGroup(const std::string& group) const {
    const auto* found = groups.Find(group);
    return found ? found->get() : nullptr;
}

// The list must be owned by a shared_ptr: the callbacks hold `self`, which keeps it alive until
// the last answer. Each way through them ends in FinishInit, even when the shipped list is
// unreadable, so `onInit` does not depend on success.
void ResourceVersionList::BeginInit(InitDone onInit, std::vector<std::string> requested) {
    mGroups = std::move(requested);
    onInit_ = std::move(onInit);
    pending_ = 0;
    auto self = shared_from_this();
    ResourceLoader::Instance().RequestShipped(
        core::AppConst::FILE_VERSION(), std::string(str::kPlaceholder),
        [self](const DownloadResult& result, const std::string&) {
            if (!result.Succeeded()) {
                engine::Log::Warning(engine::Format(str::kWarnShippedListUnreadable, result.Url(), result.Error()));
                self->FinishInit();
                return;
            }
            const std::string text = result.Text();
            std::string error;
            // A bad line ends the parse, but the groups before it are kept and their files are
            // still requested.
            if (!self->ParseShippedList(DropByteOrderMark(text), error)) {
                engine::Log::Error(engine::Format(str::kErrShippedListFormat, error));
            }
            std::vector<std::string> toRead;
            for (const std::string& group : self->mGroups) {
                if (self->groups.Contains(group)) toRead.push_back(group);
            }
            // The full count is set before the first request, so an answer that came within the
            // call could not bring it to zero while other groups are still to be requested. Two
            // groups count 2, 1, 0, and a group that failed to load counts down as well, or the
            // start-up would never finish.
            self->pending_ = static_cast<int>(toRead.size());
            if (self->pending_ == 0) {
                self->FinishInit();
                return;
            }
            for (const std::string& group : toRead) {
                ResourceLoader::Instance().RequestShipped(
                    GroupFileName(group), group, [self](const DownloadResult& answer, const std::string& tag) {
                        self->ReadShippedGroup(tag, answer);
                        if (--self->pending_ == 0) {
                            engine::Log::Info(str::kLogShippedDone);
                            self->FinishInit();
                        }
                    });
            }
        });
}

bool ResourceVersionList::ParseShippedList(std::string_view text, std::string& error) {
    return ReadVersionList(
        text, ver_, {},
        [this](std::string group, std::string hash, std::int32_t count) {
            // Copied first, because the same statement moves `group` into the new object.
            const std::string key = group;
            groups.Assign(key, std::make_shared<ResourceGroupInfo>(std::move(group), std::move(hash), count));
        },
        error);
}

// `onLine` may be empty, `onGroup` may not. `onLine` gets a line before it is checked, so it sees
// headers, skipped records and the line that makes the read fail. When the result is false, the
// groups before that line have already been handed out. Without a header line `version` keeps the
// caller's value.
bool ReadVersionList(std::string_view text, std::int32_t& version,
                     const std::function<void(std::string_view line)>& onLine,
                     const std::function<void(std::string group, std::string hash, std::int32_t count)>& onGroup,
                     std::string& error) {
    std::string_view line;
    for (ListLineReader lines(text); lines.Next(line);) {
        if (onLine) onLine(line);
        if (IsHeaderLine(line)) {
            if (!engine::TryParseInt(line.substr(str::kHeaderMarker.size()), version)) {
                error = engine::Format(str::kErrBadNumber, line);
                return false;
            }
            continue;
        }
        const auto fields = SplitFields(line, str::kFieldSeparator);
        std::int32_t count = 0;
        if (fields.size() < 3) {
            error = engine::Format(str::kErrShortRecord, line);
            return false;
        }
        if (!engine::TryParseInt(fields[2], count)) {
            error = engine::Format(str::kErrBadNumber, line);
            return false;
        }
        if (!CachePath::IsSafe(fields[0])) {
            engine::Log::Warning(engine::Format(str::kWarnUnsafeRecord, core::AppConst::FILE_VERSION(), fields[0],
                                                CachePath::WhyUnsafe(fields[0])));
            continue;
        }
        onGroup(std::string(fields[0]), std::string(fields[1]), count);
    }
    return true;
}

// When the request failed, the group stays listed without files. A hash that does not match is
// only logged, and the records are used all the same.
void ResourceVersionList::ReadShippedGroup(const std::string& group, const DownloadResult& result) {
    ResourceGroupInfo* info = FindGroup(group);
    if (info == nullptr) return;
    if (!result.Succeeded()) {
        engine::Log::Warning(engine::Format(str::kWarnShippedGroupUnreadable, group, result.Error()));
        return;
    }
    const auto& bytes = result.Bytes();
    // Computed over the bytes as received, before a byte order mark is dropped from the text.
    const std::string actual = ResourceLoader::Instance().sha1().ComputeBase64(bytes);
    if (actual != info->grouphash) engine::Log::Info(engine::Format(str::kLogGroupHashMismatch, group));
    const std::string text = result.Text();
    std::string error;
    if (!info->ParseShipped(DropByteOrderMark(text), ver_, error)) {
        engine::Log::Error(engine::Format(str::kErrGroupFormat, group, error));
    }
}

void ResourceVersionList::FinishInit() {
    const std::filesystem::path cache = ResourceLoader::Instance().cacheurl();
    core::FileUtil::CheckDirAndCreateWhenNeeded(cache.string());
    LoadSavedList(cache, cache / std::string(str::kSavedListFileName), mGroups);
    // Moved out before the call, so that `done` runs once and may start another BeginInit without
    // its callback being cleared afterwards. A moved-from std::function is in an unspecified
    // state, hence the explicit null.
    if (auto done = std::move(onInit_)) {
        onInit_ = nullptr;
        done();
    }
}

// ---- ResourceVersionList: the saved copy -------------------------------------------------------

void ResourceVersionList::LoadSavedList(const std::filesystem::path& path, const std::filesystem::path& filename,
                                        const std::vector<std::string>& requested) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code ec;
    const bool exists = std::filesystem::exists(filename, ec);
    engine::Log::Info(engine::Format(str::kLogSavedListExists, filename.string(), exists));
    if (exists) {
        std::string error;
        // A good merge stays in memory and is not written here. After a failed one, the groups
        // merged before the bad line stay merged, and the list is written anew from what memory
        // holds.
        if (MergeSavedList(path, filename, error)) return;
        engine::Log::Error(engine::Format(str::kErrMergeFailed, error));
    }
    std::string names;
    for (const std::string& group : requested) {
        if (!names.empty()) names += str::kFieldSeparator;
        names += group;
    }
    engine::Log::Info(engine::Format(str::kLogSavedListWrite, path.string(), filename.string(), names));
    WriteList(path, filename, requested);
}

// Puts a merged group in the place of each shipped one that has a usable saved file. Example: the
// saved group has version 4 with a and b, the shipped one version 6 with a and c. The result takes
// a from the shipped group, keeps b, adds c and gets version 6. Had the saved version been 7, its
// own a and the 7 would stay, and c would still be added. The list's own version is only compared
// for the log.
bool ResourceVersionList::MergeSavedList(const std::filesystem::path& path, const std::filesystem::path& filename,
                                         std::string& error) {
    std::string text;
    if (!ReadWholeFile(filename, text)) {
        error = engine::Format(str::kErrUnreadable, filename.string());
        return false;
    }
    std::string_view line;
    for (ListLineReader lines(text); lines.Next(line);) {
        if (IsHeaderLine(line)) {
            std::int32_t savedVer = 0;
            if (!engine::TryParseInt(line.substr(str::kHeaderMarker.size()), savedVer)) {
                error = engine::Format(str::kErrBadNumber, line);
                return false;
            }
            if (savedVer < ver_) engine::Log::Info(engine::Format(str::kLogSavedOlder, savedVer, ver_));
            if (savedVer > ver_) engine::Log::Info(engine::Format(str::kLogSavedNewer, savedVer, ver_));
            continue;
        }
        const auto fields = SplitFields(line, str::kFieldSeparator);
        std::int32_t count = 0;
        if (fields.size() < 3 || !engine::TryParseInt(fields[2], count)) {
            error = engine::Format(str::kErrShortRecord, line);
            return false;
        }
        const std::string group(fields[0]);
        if (!CachePath::IsSafe(group)) {
            engine::Log::Warning(engine::Format(str::kWarnUnsafeRecord, filename.string(), group, CachePath::WhyUnsafe(group)));
            continue;
        }
        // The count from the list is only a start value, which a header in the group file replaces
        // during ReadLocal.
        auto saved = std::make_shared<ResourceGroupInfo>(group, std::string(fields[1]), count);
        ResourceGroupInfo* shipped = FindGroup(group);
        std::size_t shippedPrefix = 0;
        const bool read = saved->ReadLocal(path / GroupFileName(group), shipped, &shippedPrefix);
        // A shipped group stays as it is when its saved file cannot be used, and a saved group
        // that is not among the shipped ones is left out.
        if (!read || shipped == nullptr) {
            engine::Log::Info(engine::Format(str::kLogSkippedGroup, group));
            continue;
        }
        // Example: 100 saved records are the first 100 of 120 shipped ones, so the count rises by
        // 20. The list can be moved out of the shipped group because the merged one replaces it
        // below.
        if (shippedPrefix > 0) {
            // The saved records were the shipped group's first ones, in its order, and older:
            // the merge gives the shipped files as they stand, the rest of them added.
            saved->groupfilecount += static_cast<std::int32_t>(shipped->listfiles.Size() - shippedPrefix);
            saved->listfiles = std::move(shipped->listfiles);
        } else {
            const bool shippedNewer = saved->listverid < shipped->listverid;
            saved->listfiles.Reserve(saved->listfiles.Size() + shipped->listfiles.Size());
            for (const auto& [name, file] : shipped->listfiles) {
                if (auto* mine = saved->listfiles.Find(name)) {
                    if (shippedNewer) *mine = file;
                } else {
                    saved->listfiles.Insert(name, file);
                    saved->groupfilecount += 1;
                }
            }
        }
        // Read before Assign puts the merged group in the shipped one's place, as that may end the
        // object `shipped` points to.
        const std::int32_t shippedVer = shipped->listverid;
        groups.Assign(group, saved);
        engine::Log::Info(engine::Format(str::kLogMergedGroup, group, saved->listverid, shippedVer));
        // Raised last, since the comparison above and the log line need the version as saved. The
        // group ends with the higher of the two.
        if (saved->listverid < shippedVer) saved->listverid = shippedVer;
    }
    return true;
}

// Writes the same three fields per group that MergeSavedList reads back. An unknown group is left
// out with a warning and is no failure. When a group file cannot be written, the list file stays
// as it was, though group files written earlier in this call are already replaced.
bool ResourceVersionList::WriteList(const std::filesystem::path& path, const std::filesystem::path& filename,
                                    const std::vector<std::string>& requested) {
    std::string text;
    Line(text, std::string(str::kHeaderMarker) + std::to_string(ver_));
    const std::string sep(str::kFieldSeparator);
    for (const std::string& group : requested) {
        const ResourceGroupInfo* info = FindGroup(group);
        if (info == nullptr) {
            engine::Log::Warning(engine::Format(str::kWarnUnknownGroup, group));
            continue;
        }
        // The group file first: a list never names a group file older than itself.
        if (!info->SaveLocal(path / GroupFileName(group))) return false;
        Line(text, info->group + sep + info->grouphash + sep + std::to_string(info->groupfilecount));
    }
    if (!core::FileUtil::SafeWriteAllText(filename.string(), text)) return false;
    engine::Log::Info(engine::Format(str::kLogListSaved, filename.string()));
    return true;
}

bool ResourceVersionList::Save() { return Save(mGroups); }

bool ResourceVersionList::Save(const std::vector<std::string>& requested) {
    const std::filesystem::path cache = ResourceLoader::Instance().cacheurl();
    core::FileUtil::CheckDirAndCreateWhenNeeded(cache.string());
    return WriteList(cache, cache / std::string(str::kSavedListFileName), requested);
}

// Writes the group file alone; the saved list keeps its earlier line for the group. Its count may
// then lag behind, which does no harm to the merge, as ReadLocal takes the count from the group
// file's header.
bool ResourceVersionList::SaveGroup(const std::string& group) {
    const std::filesystem::path cache = ResourceLoader::Instance().cacheurl();
    core::FileUtil::CheckDirAndCreateWhenNeeded(cache.string());
    const ResourceGroupInfo* info = FindGroup(group);
    if (info == nullptr) {
        engine::Log::Error(engine::Format(str::kWarnUnknownGroup, group));
        return false;
    }
    return info->SaveLocal(cache / GroupFileName(group));
}

// The first element of `path` names the group, and the others must equal the first elements of a
// file's own path. Whole elements are compared: g, ui, icon finds ui/icon/a but not ui/icons/a.
// The group's name alone gives all its files, in list order.
std::vector<std::shared_ptr<ResourceFileInfo>> ResourceVersionList::GetResInfoList(std::string_view path) const {
    const std::vector<std::string> parts = ResourceFileInfo::GetPathList(path);
    std::vector<std::shared_ptr<ResourceFileInfo>> found;
    const ResourceGroupInfo* info = parts.empty() ? nullptr : FindGroup(parts[0]);
    if (info == nullptr) {
        engine::Log::Info(engine::Format(str::kLogUnknownPath, path));
        return found;
    }
    for (const auto& [name, file] : info->listfiles) {
        const std::vector<std::string> fileParts = file->PathList();
        // `parts` has at least one element here, or `info` would be null, so the subtraction
        // cannot wrap. Skipping shorter paths keeps the index below in range.
        if (fileParts.size() < parts.size() - 1) continue;
        bool match = true;
        for (std::size_t i = 1; i < parts.size() && match; ++i) match = fileParts[i - 1] == parts[i];
        if (match) found.push_back(file);
    }
    return found;
}

}  // namespace assets
