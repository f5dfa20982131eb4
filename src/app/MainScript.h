#pragma once
// src/app/MainScript.h — the start-up component: lives for the whole run on one persistent
// object, starts the resource update, loads every table, builds the interface root and declares
// itself Ready; runs the daily reset on each new calendar day and hosts the frame-spanning tasks
// that must survive scene loads.
//
//     app::MainScript::Instance();          // made from its template (or bare) on first use
//     co_await app::MainScript::WaitForReady();
//
// Lifecycle: creation (Init) counts the day's start and takes the update settings; the first
// Start sets the log threshold and runs Initialize (once a run: new-day check, frame rate, screen
// sleep, the resource update, the "vk_open" event). The resource updater calls UpdateFinish at the
// latest 5 s later; the initialisation sequence then runs as a task on this component.
//
// Frame chain of a start on a fresh folder without a server (1/60 s frames, frame 1 is the first
// Step after the start-up scene was loaded, or after Instance when there is none). With the
// network off: frame 1 Start runs Initialize and the update begins by asking the loader for the
// shipped version list; frames 2-4 ask for and read the two group files, one request a frame;
// frame 5 finds nothing to download and hands over: UpdateFinish starts the sequence, every
// built-in table answers in the call, and the data initialisation begins with its first wait;
// frame 6 initialises the game state and analytics and waits again; frame 7 sets isTableInited,
// builds the interface root's common components and turns Ready. With the network on and the
// server's port closed the update's refused request takes three frames more: Ready in frame 10.
// Meanwhile the start-up window's first Start (frame 1) loads the home scene beside the start-up
// scene (in by frame 3); the home controller waits for Ready and runs its loading step in the
// next frame (11 with the network on), reporting at once.
//   First day: the home scene starts the first song: the level scene replaces it (in by frame
//   13), sets up for 0.1 s plus its loads, the environment scene (two frames) and the scenery
//   (two frames), makes the level controller, which builds the level a frame later: the level is
//   entered and reported in frame 26, with no loading window (the start-up window covers it).
//   Later day: the home scene opens the song list in frame 11; the start-up window sees it in
//   frame 12 and ends the cold start (no level scene, nothing merged). A level entered from the
//   list is in 53 frames later (0.15 s, the list's fade, the two frames of the level scene, then
//   as above) behind the loading window, which goes 66 frames after the level's report.
// A table the loader reports as failed counts as done (logged by name); tables never answered
// stop being awaited after 10 s of frame time, and the missing names are logged.
//
// IsNoFirstGame answers, for the whole run, whether an earlier run has started before: its first
// read looks at a saved day of the year (0 when never saved) and saves today's. Main thread only.

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"
#include "src/core/GameLog.h"

namespace app {

class SceneBase;

class MainScript : public core::BehaviourSingleton<MainScript> {
    ENGINE_COMPONENT(MainScript)
public:
    static void DeclareFields(engine::FieldList<MainScript>& f);

    // ---- The instance -------------------------------------------------------------------------
    // The live component; when none is known, Create runs first (a bare component when the
    // template is missing too).
    static MainScript* Instance();
    // Makes the component from its template; logs and leaves Instance empty when it is missing.
    static void Create();

    // ---- Start-up -----------------------------------------------------------------------------
    // Counts the day's start, records the last interstitial close as now, takes the update settings.
    void Init() override;
    // First run: the log threshold (saved level when 1 or more), Initialize, the first-open time.
    void Start() override;
    // The one-time initialisation of the run; later calls return at once.
    void Initialize();
    // Called by the resource update when it ends: starts the initialisation sequence.
    void UpdateFinish();
    // A task that ends in the first frame in which Ready is true.
    static engine::Task WaitForReady();
    // True from the end of the initialisation sequence for the rest of the run.
    bool Ready() const { return ready_; }
    // Whether the resource update has handed over (UpdateFinish was called).
    bool UpdateFinished() const { return updateFinished_; }

    // ---- Scenes -------------------------------------------------------------------------------
    // A scene controller's scene has loaded: 0.1 s later (a frame more while not Ready) the
    // loading window is shown for the home scene (not when the report came during a cold start)
    // or hidden for the level. When the home scene started the first level itself, the task then
    // waits (5 s each at most) for the level's controller and its entry, and without limit for
    // the character, hides the loading window, and goes home when no level came and no level
    // set-up is still running.
    void LevelLoadFinish(SceneBase* scene);
    // Shows or hides the loading window for the entered scene controller.
    static void OnEnterLevel(const SceneBase& scene);
    // How many home scene entries have been handled so far in the run.
    static int HomeEntries() { return homeEntries_; }

    // ---- Days ---------------------------------------------------------------------------------
    // On a new day stamp (year * 1000 + day of the year) runs the daily reset and saves the stamp;
    // then makes sure an install date is saved.
    static void CheckNewDay();
    // The daily reset of the game state's daily values (and, once the tables are in, the tables').
    static void ResetDailyData();
    static bool IsNoFirstGame();

    // ---- Tables and local files ----------------------------------------------------------------
    // The names of every text table, read once from the built-in list; empty when it is unreadable.
    static const std::vector<std::string>& AllTables();
    // Whether the local file list read with AllTables names `file`; false before AllTables is read.
    static bool FileExistLocal(const std::string& file);
    // Replaces both lists for the rest of the run (tools and tests that load their own tables).
    static void SetTableLists(std::vector<std::string> tables, std::vector<std::string> localFiles);
    // Forgets the run's start-up state (initialised once, the lists, the first-game answer), as a
    // new process would; for tests that start the game more than once.
    static void ResetRunState();

    // ---- Play time, audio and input -------------------------------------------------------------
    // Foreground seconds so far plus the real seconds since the last resume (or Initialize).
    float PlayDuration() const;
    // Mutes (true) or restores (false) the master volume; repeats of one state change nothing.
    void PauseOverride(bool pause);
    // Switch all touch input to the interface on or off (the template's event system).
    void StartEventSystem();
    void StopEventSystem();
    void OnApplicationPause(bool paused) override;

    static inline bool isTableInited = false;

    core::EDebugLevel DebugLevel = core::EDebugLevel::Debug;
    std::string RemoteUrl;              // the server's address, "{0}" standing for a file's path
    std::vector<std::string> ResGroup;  // the main group, then the second
    int MaxTaskCount = 5;
    bool CheckUpdate = true;
    engine::Ref<engine::Component> m_eventSystem;
    engine::Ref<engine::GameObject> m_trackerGo;

    // Frame time after which tables never answered are no longer awaited.
    static constexpr float kTableWaitSeconds = 10.0f;
    // Frame time the entered-scene task waits for the level's controller, then for its entry.
    static constexpr float kLevelWaitSeconds = 5.0f;

private:
    engine::Task InitSequence();
    engine::Task EnteredSceneTask(std::string sceneName, bool coldStart);
    static void OnEnterScene(const std::string& name, bool coldStart);
    engine::Task DataInitTask();
    engine::Task RootTask();
    static engine::Task DailyTableResetTask();
    // Time since Initialize, in whole milliseconds.
    long long ElapsedMilliseconds() const;
    static void LoadLists();

    bool ready_ = false;
    bool initialized_ = false;
    bool updateFinished_ = false;
    bool pauseOverride_ = false;
    float foregroundSeconds_ = 0.0f;
    engine::DateTime initStartTime_;
    engine::DateTime resumeTime_;

    static inline bool startUpObjectCreated_ = false;
    static inline bool listsLoaded_ = false;
    static inline std::vector<std::string> allTables_;
    static inline std::vector<std::string> localFiles_;
    static inline bool noFirstGameRead_ = false;
    static inline bool noFirstGame_ = false;
    static inline int homeEntries_ = 0;
};

}  // namespace app
