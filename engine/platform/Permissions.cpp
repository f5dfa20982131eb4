#include "engine/platform/Permissions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Platform.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

namespace fs = std::filesystem;

// ---- Runtime permissions -------------------------------------------------------------------------

namespace {
constexpr const char* kPermissionsFile = "permissions.json";

// A missing key is accepted and treated as an empty list; the constructor matches this by reading
// with an empty array as the fallback. A key that is present must hold nothing but strings.
bool TextList(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) return false;
    return std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_string(); });
}
}  // namespace

DesktopPermissions::DesktopPermissions() {
    const auto kept = platform_detail::LoadState(kPermissionsFile, [](const nlohmann::json& doc, std::string& error) {
        if (!doc.is_object() || !TextList(doc, "granted") || !TextList(doc, "denied")) {
            error = "expected lists of granted and denied permission names";
            return false;
        }
        return true;
    });
    if (!kept) return;
    for (const auto& name : kept->value("granted", nlohmann::json::array())) decided_[name.get<std::string>()] = PermissionResult::Granted;
    // Denied names are applied second, so a name that appears in both lists ends up Denied.
    for (const auto& name : kept->value("denied", nlohmann::json::array())) decided_[name.get<std::string>()] = PermissionResult::Denied;
}

void DesktopPermissions::Save() const {
    nlohmann::json doc = {{"granted", nlohmann::json::array()}, {"denied", nlohmann::json::array()}};
    for (const auto& [name, result] : decided_) {
        // Two lists are enough because decided_ holds only Granted and Denied; Request keeps
        // AskAgain out of it.
        doc[result == PermissionResult::Granted ? "granted" : "denied"].push_back(name);
    }
    platform_detail::SaveState(kPermissionsFile, doc);
}

bool DesktopPermissions::Check(const std::string& permission) const {
    auto it = decided_.find(permission);
    return it != decided_.end() && it->second == PermissionResult::Granted;
}

std::shared_ptr<PermissionRequest> DesktopPermissions::Request(const std::vector<std::string>& permissions) {
    auto request = std::make_shared<PermissionRequest>();
    std::vector<PermissionAnswer> answers;
    bool asks = false;
    for (const std::string& p : permissions) {
        // A decided permission is answered from memory without a prompt. For one granted and one
        // undecided name, the request counts as a single prompt and the whole of it waits
        // answerDelay.
        if (auto it = decided_.find(p); it != decided_.end()) {
            answers.push_back({p, it->second});
            continue;
        }
        auto answer = answers_.find(p);
        answers.push_back({p, answer != answers_.end() ? answer->second : defaultAnswer_});
        asks = true;
    }
    if (asks) ++prompts_;
    // The answers are fixed now, but decided_ changes only when the delay ends, so Check stays
    // false for a new permission until then. Decisions are stored before Succeed, so whoever
    // reacts to the result already sees them in Check.
    delays_.After(asks ? answerDelay : 0.0f, [this, request, answers] {
        for (const PermissionAnswer& a : answers) {
            if (a.result != PermissionResult::AskAgain) decided_[a.permission] = a.result;
        }
        Save();
        request->Succeed(answers);
    });
    return request;
}

void DesktopPermissions::OpenSettings() { Platform::App().OpenSettingsPage(); }

// ---- Audio files on the device -------------------------------------------------------------------

DesktopMediaLibrary::DesktopMediaLibrary() {
    // The setting wins over the home folder. With neither, folder_ stays empty, which a scan
    // reports as a missing folder.
    const std::string configured = Platform::Setting("media.audio_folder");
    if (!configured.empty()) {
        folder_ = configured;
    } else if (const char* home = std::getenv("HOME"); home != nullptr) {
        folder_ = fs::path(home) / "Music";
    }
}

// One walk of the folder; the worker fills it, the main thread takes it in Poll.
struct DesktopMediaLibrary::Walk {
    fs::path folder;
    std::mutex mutex;
    bool done = false;
    std::vector<std::string> files;
    std::string warning;  // the folder is missing
    std::string error;    // the walk broke off

    // Works on local variables and takes the lock only to publish, so Poll never waits for the
    // disk. done is set under the same lock as the results, so a reader that sees it true also
    // sees the complete list.
    void Run() {
        std::vector<std::string> found;
        std::string missing, failed;
        std::error_code ec;
        if (folder.empty() || !fs::is_directory(folder, ec)) {
            missing = "[platform] the music folder is not there: ScanAudioFiles";
        } else {
            // What the audio decoder reads (AudioClip); other audio files would only fail later.
            static const char* kinds[] = {".mp3", ".wav", ".ogg", ".flac"};
            fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
            for (; !ec && it != end; it.increment(ec)) {
                // An entry whose type cannot be read is skipped: increment sets ec anew, so that
                // error does not end the loop. A failing increment does end it, and the files
                // found so far are kept along with the error.
                if (!it->is_regular_file(ec)) continue;
                std::string ext = it->path().extension().string();
                // The unsigned char parameter matters, since tolower is undefined for negative
                // char values. "Song.MP3" yields ".mp3" and matches.
                std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
                if (std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return ext == k; })) {
                    found.push_back(it->path().string());
                }
            }
            if (ec) failed = "[platform] cannot scan the music folder: ScanAudioFiles (" + ec.message() + ")";
            // Directory order is unspecified; sorting gives the same indices for the same set of
            // files.
            std::sort(found.begin(), found.end());
        }
        std::lock_guard lock(mutex);
        files = std::move(found);
        warning = std::move(missing);
        error = std::move(failed);
        done = true;
    }
};

DesktopMediaLibrary::~DesktopMediaLibrary() = default;

// Replaces the previous list even when the walk found nothing or failed. Completing the operation
// is left to Poll.
void DesktopMediaLibrary::Take(Walk& walk) {
    std::lock_guard lock(walk.mutex);
    files_ = std::move(walk.files);
    if (!walk.warning.empty()) Log::Warning(walk.warning);
    if (!walk.error.empty()) Log::Error(walk.error);
}

int DesktopMediaLibrary::ScanAudioFiles() {
    if (scan_) {
        // Dropping walk_ keeps Poll from later overwriting this scan's list with the older walk.
        // The worker holds its own reference and finishes unobserved.
        walk_.reset();
        std::exchange(scan_, nullptr)->Cancel();
    }
    Walk walk;
    walk.folder = folder_;
    walk.Run();
    Take(walk);
    return static_cast<int>(files_.size());
}

std::shared_ptr<AudioFileScan> DesktopMediaLibrary::ScanAudioFilesAsync() {
    if (scan_) return scan_;
    scan_ = std::make_shared<AudioFileScan>();
    walk_ = std::make_shared<Walk>();
    // The folder is copied, so a SetFolder during the walk affects only later scans.
    walk_->folder = folder_;
    // The walk is shared: a library replaced or destroyed meanwhile leaves it to end alone.
    Workers::Run(Workers::kMediaScan, [walk = walk_] { walk->Run(); });
    return scan_;
}

void DesktopMediaLibrary::Poll() {
    delays_.Run();
    if (!walk_) return;
    {
        // This lock must be released before Take, which locks the same non-recursive mutex and
        // would otherwise deadlock.
        std::lock_guard lock(walk_->mutex);
        if (!walk_->done) return;
    }
    std::shared_ptr<Walk> walk = std::exchange(walk_, nullptr);
    Take(*walk);
    // scan_ is cleared before Succeed runs, so a scan requested in response starts a new walk
    // instead of getting the finished one back.
    std::exchange(scan_, nullptr)->Succeed(static_cast<int>(files_.size()));
}

std::string DesktopMediaLibrary::AudioFilePath(int index) const {
    // With 3 files, indices 0 to 2 are valid; -1 and 3 are logged and give an empty string.
    if (index < 0 || index >= static_cast<int>(files_.size())) {
        Log::Error("[platform] audio file index out of range: AudioFilePath (" + std::to_string(index) + " of " +
                   std::to_string(files_.size()) + ")");
        return {};
    }
    return files_[static_cast<std::size_t>(index)];
}

void DesktopMediaLibrary::RequestStoragePermission() {
    if (state_ == kGranted) return;
    // answer_ is read when the delay ends, so a SetPermissionAnswer made in the meantime still
    // counts. After a denial the player can be asked again.
    delays_.After(answerDelay, [this] { state_ = answer_; });
}

}  // namespace engine
