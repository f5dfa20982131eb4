#pragma once
// engine/store/Paths.h — the roots of the file system the game reads and writes.
//
// What it is for
//   Every file the game touches lives under one of four folders:
//   - persistent data: per-user, survives updates (saved settings, downloaded resources, own songs);
//   - temporary cache: per-user, may be wiped by the system at any time;
//   - shipped resources: the read-only `resources/` folder that ships with the game;
//   - application data: the folder of the executable.
//
// Where each root comes from (first match wins)
//   PersistentDataPath   SetPersistentDataPath, $GAME_PERSISTENT_DIR, $XDG_DATA_HOME/tunnelbeat,
//                        ~/.local/share/tunnelbeat
//   TemporaryCachePath   SetTemporaryCachePath, $GAME_CACHE_DIR, $XDG_CACHE_HOME/tunnelbeat,
//                        ~/.cache/tunnelbeat
//   ResourcesPath        SetResourcesPath, $GAME_RESOURCES_DIR, <executable dir>/resources,
//                        <source tree>/resources
//   ApplicationDataPath  the executable's folder
//   The two per-user roots are created when first asked for; a folder that cannot be created
//   is logged ("[store] ...") and its path is still returned, so callers fail on their own file.
//
// Lifetime and threads
//   Each root is resolved once, on first use, and kept until its setter is called again.
//   Any thread may call these; a lock guards the cached roots. Setters are meant for start-up
//   and tests, before anything has opened a file under the old root.
//
// Index
//   [SECTION] Per-user roots
//   [SECTION] Shipped roots

#include <filesystem>

namespace engine {

class Paths {
public:
    // ---- [SECTION] Per-user roots -------------------------------------------------------------

    // The per-user folder for saved data; created if missing.
    static std::filesystem::path PersistentDataPath();
    // Overrides the persistent root and creates it; an empty path goes back to the default.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // The per-user folder for throwaway files; created if missing.
    static std::filesystem::path TemporaryCachePath();
    // Overrides the cache root and creates it; an empty path goes back to the default.
    static void SetTemporaryCachePath(const std::filesystem::path& path);

    // ---- [SECTION] Shipped roots --------------------------------------------------------------

    // The shipped, read-only data folder (`resources/`). Never created: if no candidate exists,
    // a warning is logged once and the source-tree candidate is returned.
    static std::filesystem::path ResourcesPath();
    // Same folder as ResourcesPath; kept as its own name for callers that ask for streamed assets.
    static std::filesystem::path StreamingAssetsPath() { return ResourcesPath(); }
    // Overrides the resources root; an empty path goes back to the default lookup.
    static void SetResourcesPath(const std::filesystem::path& path);

    // The folder of the running executable (the current folder if it cannot be found).
    static std::filesystem::path ApplicationDataPath();
};

}  // namespace engine
