#pragma once
// engine/platform/Permissions.h — runtime permissions, and the device's audio files with the
// storage permission that guards them.
//
// The desktop permissions answer from a policy (by permission name, or a default) after a short
// delay, as a system prompt would; what the player granted or refused for good is kept in
// platform/permissions.json, as a phone keeps it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

// ---- Runtime permissions -------------------------------------------------------------------------

enum class PermissionResult : std::uint8_t {
    Granted,
    Denied,    // refused for good: later requests answer Denied without asking
    AskAgain,  // refused this time; a later request asks again
};

struct PermissionAnswer {
    std::string permission;
    PermissionResult result = PermissionResult::Denied;
};

// Succeeds with one answer a permission asked for, in the order asked.
using PermissionRequest = AsyncResult<std::vector<PermissionAnswer>>;

class IPermissions : public PlatformService {
public:
    // Whether the permission is granted now.
    virtual bool Check(const std::string& permission) const = 0;
    // Asks for all of them at once; the operation completes in a later Poll. An empty list
    // completes with no answers.
    virtual std::shared_ptr<PermissionRequest> Request(const std::vector<std::string>& permissions) = 0;
    // Opens the application's settings page, where the player can change them.
    virtual void OpenSettings() = 0;
};

class DesktopPermissions final : public IPermissions {
public:
    // Loads what earlier runs granted or refused for good.
    DesktopPermissions();

    float answerDelay = 0.3f;  // seconds (scaled) the prompt takes
    // What the player answers when asked for `permission`; others get the default (Granted).
    void SetAnswer(const std::string& permission, PermissionResult result) { answers_[permission] = result; }
    void SetDefaultAnswer(PermissionResult result) { defaultAnswer_ = result; }
    // How many times a prompt was shown (once a request that asked anything).
    int Prompts() const { return prompts_; }

    bool Check(const std::string& permission) const override;
    std::shared_ptr<PermissionRequest> Request(const std::vector<std::string>& permissions) override;
    void OpenSettings() override;
    void Poll() override { delays_.Run(); }

private:
    void Save() const;

    std::map<std::string, PermissionResult> answers_;
    PermissionResult defaultAnswer_ = PermissionResult::Granted;
    std::map<std::string, PermissionResult> decided_;  // Granted or Denied for good
    int prompts_ = 0;
    platform_detail::Delays delays_;
};

// ---- Audio files on the device -------------------------------------------------------------------

// Succeeds with how many audio files the scan found; the list is then AudioFilePath's.
using AudioFileScan = AsyncResult<int>;

class IMediaLibrary : public PlatformService {
public:
    static constexpr int kNeverAsked = -1;
    static constexpr int kDenied = 0;
    static constexpr int kGranted = 1;

    // Looks for audio files again, on the calling thread; returns how many were found.
    virtual int ScanAudioFiles() = 0;
    // Looks for audio files again off the main thread; the operation completes on the main thread
    // in a later Poll, and the list changes only then. While one runs, the same one is returned;
    // a ScanAudioFiles meanwhile cancels it.
    virtual std::shared_ptr<AudioFileScan> ScanAudioFilesAsync() = 0;
    // Files found by the last scan.
    virtual int AudioFileCount() const = 0;
    // Full path of the file at `index` of the last scan; "" (logged) out of range.
    virtual std::string AudioFilePath(int index) const = 0;
    // kNeverAsked, kDenied or kGranted.
    virtual int StoragePermissionState() const = 0;
    // Asks for the storage permission; the state changes in a later Poll.
    virtual void RequestStoragePermission() = 0;
};

// Scans one folder and its sub-folders for the files the audio decoder reads (.mp3, .wav, .ogg,
// .flac, any case), sorted by path. The folder is the setting media.audio_folder, else ~/Music.
// The asynchronous scan walks on the engine's workers (Workers::kMediaScan); the main thread only
// takes the finished list. Log lines name the folder by its role, never by its path.
class DesktopMediaLibrary final : public IMediaLibrary {
public:
    DesktopMediaLibrary();
    ~DesktopMediaLibrary() override;

    float answerDelay = 0.3f;  // seconds (scaled) of the permission prompt
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& Folder() const { return folder_; }
    // The state the permission prompt leaves (default kGranted).
    void SetPermissionAnswer(int state) { answer_ = state; }
    void SetPermissionState(int state) { state_ = state; }

    int ScanAudioFiles() override;
    std::shared_ptr<AudioFileScan> ScanAudioFilesAsync() override;
    int AudioFileCount() const override { return static_cast<int>(files_.size()); }
    std::string AudioFilePath(int index) const override;
    int StoragePermissionState() const override { return state_; }
    void RequestStoragePermission() override;
    void Poll() override;

private:
    struct Walk;
    // Hands a finished walk's list over and completes its operation.
    void Take(Walk& walk);

    std::filesystem::path folder_;
    std::vector<std::string> files_;
    std::shared_ptr<Walk> walk_;
    std::shared_ptr<AudioFileScan> scan_;
    int state_ = kNeverAsked;
    int answer_ = kGranted;
    platform_detail::Delays delays_;
};

}  // namespace engine
