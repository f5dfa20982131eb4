/*
 * Fetches the server's version list, then the group files that are newer than the local ones, and
 * reports through one callback when all have answered. BeginInit sends the list request,
 * OnListLoaded parses the answer and sets pending_ to the number of group requests, and the
 * OnGroupLoaded call that brings it back to 0 finishes the job. A failed list ends the job with an
 * error, while a failed group file is only logged and leaves its group not loaded.
 */
#include "src/assets/RemoteVersionList.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/assets/DownloadResult.h"
#include "src/assets/ResourceLoader.h"
#include "src/assets/ResourceVersionList.h"
#include "src/core/AppConst.h"

namespace assets {

RemoteGroupInfo::RemoteGroupInfo(std::string group_, std::string hash_, std::int32_t filecount_)
    : group(std::move(group_)), hash(std::move(hash_)), filecount(filecount_) {}

bool RemoteGroupInfo::Read(std::string_view text, std::string& error) {
    std::string_view line;
    for (ListLineReader lines(text); lines.Next(line);) {
        if (IsHeaderLine(line)) {
            // Overwrites the filecount taken from the version list, so the later count check
            // compares the records with the group file's own header.
            if (!ParseGroupHeader(line, ver, filecount)) {
                error = engine::Format(str::kErrBadNumber, line);
                return false;
            }
            // The text size goes in with the count, because a header can claim far more records
            // than the text holds.
            files.Reserve(RecordsRoomFor(filecount, text.size()));
            continue;
        }
        RemoteFileEntry entry;
        if (!ParseGroupRecord(line, entry.name, entry.hash, entry.length, error)) return false;
        // An unsafe name costs only its own record, whereas a malformed record fails the whole
        // file. The skipped record also leaves files smaller than filecount, which OnGroupLoaded
        // logs as a mismatch.
        if (!CachePath::IsSafe(entry.name)) {
            engine::Log::Warning(engine::Format(str::kWarnUnsafeRecord, group + std::string(str::kGroupFileExtension),
                                                entry.name, CachePath::WhyUnsafe(entry.name)));
            continue;
        }
        // The key is a string of its own because entry is moved in the same call; passing
        // entry.name could read it after the move.
        std::string name = entry.name;
        files.Assign(std::move(name), std::move(entry));
    }
    return true;
}

RemoteGroupInfo* RemoteVersionList::FindGroup(const std::string& group) {
    auto* found = groups.Find(group);
    return found ? found->get() : nullptr;
}

void RemoteVersionList::BeginInit(Done onload, std::vector<std::string> requested) {
    onload_ = std::move(onload);
    requested_ = std::move(requested);
    pending_ = 0;
    // Needs a shared_ptr that already owns this object, otherwise shared_from_this throws. The
    // copy in the callback keeps the object alive until the answer comes.
    auto self = shared_from_this();
    ResourceLoader::Instance().RequestRemote(
        core::AppConst::FILE_VERSION(), std::string(str::kPlaceholder),
        [self](const DownloadResult& result, const std::string&) { self->OnListLoaded(result); }, nullptr, false, {},
        RequestLimits::List());
}

bool RemoteVersionList::ParseList(std::string_view text, std::string& error) {
    const bool read = ReadVersionList(
        text, ver_, [](std::string_view line) { engine::Log::Info(engine::Format(str::kLogRemoteLine, line)); },
        [this](std::string group, std::string hash, std::int32_t count) {
            const std::string key = group;
            groups.Assign(key, std::make_shared<RemoteGroupInfo>(std::move(group), std::move(hash), count));
        },
        error);
    if (!read) return false;
    for (const auto& [name, group] : groups) {
        engine::Log::Info(engine::Format(str::kLogRemoteGroup, name, group->filecount, group->hash, ver_));
    }
    return true;
}

void RemoteVersionList::OnListLoaded(const DownloadResult& result) {
    engine::Log::Info(engine::Format(str::kLogRemoteResponse, result.Error()));
    if (!result.Succeeded()) {
        // The callback is taken out and the member cleared before the call, so a callback that
        // starts BeginInit again does not get its new onload_ wiped afterwards.
        auto done = std::move(onload_);
        onload_ = nullptr;
        if (done) done(result.Error().empty() ? std::string(str::kErrNoResponse) : result.Error());
        return;
    }
    const std::string raw = result.Text();
    if (!raw.empty()) {
        const std::string_view text = DropByteOrderMark(raw);
        engine::Log::Info(engine::Format(str::kLogRemoteText, text));
        std::string error;
        if (!ParseList(text, error)) {
            engine::Log::Error(engine::Format(str::kErrRemoteListFormat, error));
            auto done = std::move(onload_);
            onload_ = nullptr;
            if (done) done(error);
            return;
        }
        const ResourceVersionList& local = ResourceLoader::Instance().verLocal();
        std::vector<std::string> fetch;
        for (const std::string& name : requested_) {
            const RemoteGroupInfo* remote = FindGroup(name);
            if (remote == nullptr) {
                engine::Log::Warning(engine::Format(str::kWarnMissingRemoteGroup, name));
                continue;
            }
            const ResourceGroupInfo* mine = local.FindGroup(name);
            engine::Log::Info(engine::Format(str::kLogVersions, name, ver_, mine ? mine->listverid : -1));
            // With ver_ 12, a local group at 12 or 13 is skipped; one at 11, or one missing
            // locally (logged as -1), is fetched.
            if (mine != nullptr && mine->listverid >= ver_) {
                engine::Log::Info(engine::Format(str::kLogUpToDate, name));
                continue;
            }
            engine::Log::Info(engine::Format(str::kLogFetching, name, str::kGroupFileExtension));
            // Find cannot come back empty here, since FindGroup found the same name above.
            groups.Find(name)->get()->SetFetched(true);
            fetch.push_back(name);
        }
        // Set to the full count before the first request goes out; counting up inside the loop
        // could let an early answer bring it to 0 while requests are still to be sent.
        pending_ = static_cast<int>(fetch.size());
        auto self = shared_from_this();
        for (const std::string& name : fetch) {
            ResourceLoader::Instance().RequestRemote(
                name + std::string(str::kGroupFileExtension), name,
                [self](const DownloadResult& answer, const std::string& tag) { self->OnGroupLoaded(answer, tag); },
                nullptr, false, {}, RequestLimits::List());
        }
    }
    // With nothing to fetch, no group answer will come to finish the job, so it ends here.
    if (pending_ == 0) {
        auto done = std::move(onload_);
        onload_ = nullptr;
        if (done) done({});
    }
}

void RemoteVersionList::OnGroupLoaded(const DownloadResult& result, const std::string& name) {
    RemoteGroupInfo* group = FindGroup(name);
    if (!result.Succeeded()) {
        engine::Log::Warning(engine::Format(str::kWarnRemoteGroupFailed, result.Url(), result.Error()));
    } else if (group != nullptr) {
        const auto& bytes = result.Bytes();
        // Hashes the bytes as received, before the byte order mark is dropped for parsing.
        const std::string actual = ResourceLoader::Instance().sha1().ComputeBase64(bytes);
        const std::string raw = result.Text();
        std::string error;
        if (actual != group->hash) {
            engine::Log::Warning(engine::Format(str::kWarnRemoteGroupHash, name, group->hash, actual));
        } else if (!raw.empty()) {
            engine::Log::Info(engine::Format(str::kLogRemoteGroupReceived, name));
            if (!group->Read(DropByteOrderMark(raw), error)) {
                engine::Log::Warning(engine::Format(str::kWarnRemoteGroupFormat, name, error));
                // Read may have stored records before it met the bad line; clearing them keeps a
                // partial file list out of a group that is not loaded.
                group->files.Clear();
            } else {
                group->SetLoaded(true);
                // A differing version or record count is only logged: the hash has matched, so the
                // group stays loaded.
                if (group->ver != ver_) engine::Log::Info(engine::Format(str::kLogGroupVersionMismatch, name));
                if (group->filecount != static_cast<std::int32_t>(group->files.Size())) {
                    engine::Log::Info(engine::Format(str::kLogGroupCountMismatch, name));
                }
            }
        }
    }
    // Failures must reach this line too. An early return above would leave pending_ over 0, and
    // the final callback would never run.
    pending_ -= 1;
    engine::Log::Info(engine::Format(str::kLogPending, pending_, name));
    if (pending_ == 0) {
        auto done = std::move(onload_);
        onload_ = nullptr;
        if (done) done({});
    }
}

}  // namespace assets
