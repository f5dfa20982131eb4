/*
 * Works out the game's root folders on demand and keeps the answers in one mutex-guarded state. A
 * getter takes the lock, fills its slot if that is empty, and returns a copy of the path.
 * Environment variables are consulted first for the per-user and resources roots, then the home or
 * executable folder. Setters write to the same slots, so an override looks to the getter like a
 * root already resolved.
 */
#include "engine/store/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

#ifndef GAME_SOURCE_DIR
#error "GAME_SOURCE_DIR must be defined by the build (the repository root)"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "tunnelbeat";

struct PathState {
    std::mutex mutex;
    std::optional<fs::path> persistent;
    std::optional<fs::path> cache;
    std::optional<fs::path> resources;
    std::optional<fs::path> application;
};

// A function-local static is built on the first call, and C++ makes that thread-safe, so even code
// running during static initialisation can ask for a path.
PathState& State() {
    static PathState state;
    return state;
}

// An unset or empty variable counts as absent, so `VAR= game` does not point a root at "".
std::optional<fs::path> EnvPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

fs::path HomeDir() {
    if (auto home = EnvPath("HOME")) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0') {
        return fs::path(pw->pw_dir);
    }
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : tmp;
}

// The XDG base-directory rules ignore relative values of the variables.
fs::path XdgRoot(const char* variable, const fs::path& fallbackUnderHome) {
    // With XDG_DATA_HOME=/data this gives /data/tunnelbeat; with it unset or relative and
    // HOME=/home/u, the result is /home/u/.local/share/tunnelbeat.
    if (auto dir = EnvPath(variable); dir && dir->is_absolute()) return *dir / kAppFolder;
    return HomeDir() / fallbackUnderHome / kAppFolder;
}

void EnsureFolder(const fs::path& path, const char* what) {
    std::error_code ec;
    // A folder that already exists is not an error here, and the error_code overload reports
    // failures without throwing.
    fs::create_directories(path, ec);
    if (ec) {
        Log::Error("[store] cannot create " + std::string(what) + " folder: " + path.string() + " (" +
                   ec.message() + ")");
    }
}

fs::path ExecutableDir() {
    std::error_code ec;
    // On Linux this link names the running binary, so the result does not depend on the folder the
    // game was started from.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path(".") : cwd;
}

fs::path FindResources() {
    // Taken as given, with no check that the folder exists.
    if (auto dir = EnvPath("GAME_RESOURCES_DIR")) return *dir;
    std::error_code ec;
    fs::path besideExe = ExecutableDir() / "resources";
    if (fs::is_directory(besideExe, ec)) return besideExe;
    // Running from a build folder of a checkout: the source tree holds the shipped data.
    fs::path sourceTree = fs::path(GAME_SOURCE_DIR) / "resources";
    if (!fs::is_directory(sourceTree, ec)) {
        Log::Warning("[store] no resources folder found: " + besideExe.string() + " or " + sourceTree.string() +
                     " (set GAME_RESOURCES_DIR)");
    }
    return sourceTree;
}

// Takes the lock itself, and std::mutex is not recursive, so callers must not already hold it.
// Emptying the slot makes the next getter read the environment again.
void SetOverride(std::optional<fs::path>& slot, const fs::path& path) {
    std::lock_guard lock(State().mutex);
    if (path.empty()) {
        slot.reset();
    } else {
        slot = path;
    }
}

}  // namespace

fs::path Paths::PersistentDataPath() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.persistent) {
        auto env = EnvPath("GAME_PERSISTENT_DIR");
        // The game's own variable is used as it stands, while the XDG route appends the app
        // folder.
        s.persistent = env ? *env : XdgRoot("XDG_DATA_HOME", fs::path(".local") / "share");
        EnsureFolder(*s.persistent, "persistent data");
    }
    return *s.persistent;
}

void Paths::SetPersistentDataPath(const fs::path& path) {
    SetOverride(State().persistent, path);
    if (!path.empty()) {
        // Created now rather than on first use so the override behaves like the default root.
        EnsureFolder(path, "persistent data");
    }
}

fs::path Paths::TemporaryCachePath() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.cache) {
        auto env = EnvPath("GAME_CACHE_DIR");
        s.cache = env ? *env : XdgRoot("XDG_CACHE_HOME", ".cache");
        EnsureFolder(*s.cache, "cache");
    }
    return *s.cache;
}

void Paths::SetTemporaryCachePath(const fs::path& path) {
    SetOverride(State().cache, path);
    if (!path.empty()) EnsureFolder(path, "cache");
}

fs::path Paths::ResourcesPath() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    // The source-tree fallback is cached even when missing, so a folder that appears later goes
    // unnoticed until SetResourcesPath is called.
    if (!s.resources) s.resources = FindResources();
    return *s.resources;
}

void Paths::SetResourcesPath(const fs::path& path) { SetOverride(State().resources, path); }

fs::path Paths::ApplicationDataPath() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.application) s.application = ExecutableDir();
    return *s.application;
}

}  // namespace engine
