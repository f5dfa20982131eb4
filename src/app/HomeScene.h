#pragma once
// src/app/HomeScene.h — the home (menu) scene's controller: looks the player's country up, makes
// sure the start-up component has initialised, preloads the character in use and then either
// starts the first song's level (first day of use) or opens the song list (later days).
//
// Instance is a weak handle: it reads null once the last home scene is gone. IsLoadGame and
// loadActorComplete are run state of the whole game, not of one controller: the start-up
// component reads them when any scene reports (the level's too), also after the home scene has
// been unloaded. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/app/SceneBase.h"

namespace app {

class HomeScene : public SceneBase {
    ENGINE_COMPONENT(HomeScene)
public:
    // The last home scene controller while it exists, else null.
    static HomeScene* Instance() { return instance_.Get(); }
    // True from the moment the home scene starts the first song itself (first day) until the
    // song list routine ends.
    static inline bool IsLoadGame = false;
    // False while the character in use is being preloaded.
    static inline bool loadActorComplete = false;

    std::string SceneName() const override;
    engine::Task LoadRoutine() override;
    void Initialize() override;

    // The country lookups by IP address; the second runs only when the first fails.
    engine::Task CountryByIpRoutine();
    engine::Task CountryByIpFallbackRoutine();
    // Loads the character once a run, opens the song list and waits for the loading window to go.
    engine::Task ShowSongListRoutine();

    // The upper-case code under `member` of a lookup's JSON body; none unless it is an object
    // whose member is two ASCII letters.
    static std::optional<std::string> ParseCountryCode(std::string_view body, std::string_view member);
    // Forgets the run state (tests that start the game more than once).
    static void ResetRunState();

    // Seconds a lookup may take.
    static constexpr double kLookupTimeoutSeconds = 10.0;

private:
    // One lookup: the address under `urlKey` (default `defaultUrl`); true when a code was stored.
    // `failed` tells a request error from a body without a code.
    engine::Task Lookup(std::string_view urlKey, std::string_view defaultUrl, std::string_view member, bool& failed);

    int entriesBefore_ = 0;
    static inline engine::Ref<HomeScene> instance_;
    // The tracking prompt is considered once a run, by the first home scene.
    static inline bool trackingPromptChecked_ = false;
};

}  // namespace app
