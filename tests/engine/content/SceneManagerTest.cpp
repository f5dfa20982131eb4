/*
 * Drives SceneManager through small scene files and checks single, additive, merged, asynchronous
 * and failing loads. Probe components in those files append their lifecycle calls to one shared
 * log, which the tests compare with the expected order. That log is static, so SetUp empties it
 * before each test. Asynchronous loads and unloads complete during a later frame, so their tests
 * hold the returned operation and advance frames with Step or StepUntil before looking at the
 * outcome.
 */
#include "engine/content/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"

#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using testing::ContentFixture;
using testing::ExpectedErrors;

// Returned by reference so that the probes write to the same vector the tests read. It lives as
// long as the program, so entries stay until someone clears them.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records its lifecycle, and whether its peer (another object of the scene) was there at Awake.
class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    std::string label;
    // Filled from a {"ref": id} in the scene file. Home's menu probe points at the Logo object,
    // which wakes later than Menu does.
    Ref<GameObject> peer;
    // The "+peer" suffix shows that references are resolved before the first Awake, since menu
    // sees logo although logo has not woken yet.
    void Awake() override { Calls().push_back(label + ".Awake" + (peer ? "+peer" : "")); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void Start() override { Calls().push_back(label + ".Start"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
    // These names are the keys the scene files use under "fields", so renaming one here means
    // changing the JSON as well.
    static void DeclareFields(FieldList<Probe>& f) { f.Add("label", &Probe::label).Add("peer", &Probe::peer); }
};
ENGINE_DEFINE_COMPONENT(Probe, Component)

class SceneManagerTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Calls().clear();
        // Two roots, the first referring to the second's child, so Awake order and references show.
        Write("Scenes/Home.json", R"({"settings": {"ambientColor": [0.5, 0.5, 1], "fog": true}, "objects": [
            {"name": "Menu", "components": [{"type": "Probe", "fields": {"label": "menu", "peer": {"ref": "logo"}}}]},
            {"name": "Backdrop", "components": [{"type": "Probe", "fields": {"label": "backdrop"}}],
             "children": [{"name": "Logo", "id": "logo", "components": [{"type": "Probe", "fields": {"label": "logo"}}]}]}
        ]})");
        // Its single probe has a label that Home does not use, so a log entry tells which scene it
        // came from.
        Write("Scenes/Level.json", R"({"objects": [
            {"name": "Player", "components": [{"type": "Probe", "fields": {"label": "player"}}]}]})");
        // Sky carries no Probe, so loading or merging this scene adds nothing to the call log.
        Write("Scenes/Extra.json", R"({"objects": [{"name": "Sky"}]})");
    }
};

TEST_F(SceneManagerTest, SingleLoadReplacesTheScenesAndMakesTheNewOneActive) {
    Scene* home = SceneManager::LoadScene("Home");

    ASSERT_NE(home, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), home);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // Menu and Backdrop are the roots. Logo is a child of Backdrop, so it is not counted and is
    // found by its path below.
    EXPECT_EQ(home->RootCount(), 2);
    ASSERT_NE(GameObject::Find("Backdrop/Logo"), nullptr);
    EXPECT_EQ(GameObject::Find("Backdrop/Logo")->GetScene(), home);
    // The file gives three numbers for the colour, and the missing alpha is read as 1.
    EXPECT_EQ(SceneManager::GetSettings(home)->ambientColor, Color(0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(SceneManager::GetSettings(home)->values["fog"], true);
}

TEST_F(SceneManagerTest, EveryAwakeAndOnEnableOfASceneRunsBeforeAnyStart) {
    SceneManager::LoadScene("Home");
    Step();
    // Each object gets Awake and OnEnable together, in file order with a parent before its child.
    // The Start calls follow as a group in the same order.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"menu.Awake+peer", "menu.OnEnable", "backdrop.Awake",
                                                 "backdrop.OnEnable", "logo.Awake", "logo.OnEnable", "menu.Start",
                                                 "backdrop.Start", "logo.Start"}));
}

TEST_F(SceneManagerTest, SingleLoadKeepsSurvivorsAndDestroysTheRest) {
    SceneManager::LoadScene("Home");
    GameObject* keeper = GameObject::Create("Keeper");
    // Moves the object to the scene that a single load leaves alone. Without this, Keeper would go
    // the way of Menu.
    DontDestroyOnLoad(keeper);
    Write("Prefabs/Kept.json", R"({"name": "Kept"})");
    auto kept = Resources::Load<Template>("Prefabs/Kept");
    // A Ref turns false once its object is destroyed, so it can still be tested after the load,
    // where a raw pointer would dangle.
    Ref<GameObject> menu = GameObject::Find("Menu");

    // Drops the entries from loading Home, so that the front of the log is the first event of the
    // switch.
    Calls().clear();
    Scene* level = SceneManager::LoadScene("Level", LoadSceneMode::Single);

    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(SceneManager::IsLoaded("Home"));
    EXPECT_EQ(SceneManager::GetActiveScene(), level);
    ASSERT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(keeper->GetScene(), Scene::DontDestroyOnLoadScene());
    // Loaded templates live outside the loaded scenes and are not unloaded with them.
    ASSERT_NE(kept->Root(), nullptr);
    EXPECT_NE(kept->Instantiate(), nullptr);
    // The old scene is gone before the new one wakes.
    EXPECT_EQ(Calls().front(), "menu.OnDestroy");
    // No frame has run since the load, so the log ends with player.Awake and player.OnEnable, and
    // Awake is the last but one.
    EXPECT_EQ(Calls()[Calls().size() - 2], "player.Awake");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndMergeFoldsOneIntoAnother) {
    Scene* home = SceneManager::LoadScene("Home");
    Scene* extra = SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), home);
    EXPECT_TRUE(SceneManager::IsLoaded("Extra"));
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), extra);

    // Extra is made active first so that the merge below has to hand the active role over to home.
    EXPECT_TRUE(SceneManager::SetActiveScene("Extra"));
    EXPECT_EQ(SceneManager::GetActiveScene(), extra);

    // The first scene is emptied into the second and stops being loaded, so the extra pointer is
    // not used after this call.
    EXPECT_TRUE(SceneManager::MergeScenes(extra, home));
    EXPECT_FALSE(SceneManager::IsLoaded("Extra"));
    EXPECT_EQ(GameObject::Find("Sky")->GetScene(), home);
    EXPECT_EQ(SceneManager::GetActiveScene(), home);
}

// The operation is taken by value so the coroutine keeps it alive while suspended. The frame
// number is written through a plain pointer, so its target must outlive the task.
Task LoadAndRecord(std::shared_ptr<SceneLoadOperation> op, int* resumedFrame) {
    co_await op;
    *resumedFrame = Time::FrameCount();
}

// Has no behaviour of its own; it gives the test a component on which StartTask can be called.
class TaskHost : public Component {
    ENGINE_COMPONENT(TaskHost)
};
ENGINE_DEFINE_COMPONENT(TaskHost, Component)

TEST_F(SceneManagerTest, AsyncLoadFinishesOverTwoFramesAndWakesWaitingTasks) {
    SceneManager::LoadScene("Home");
    GameObject* host = GameObject::Create("Host");
    // The task runs on this object, and the single load of Level would otherwise destroy it
    // together with Home before the task could resume.
    DontDestroyOnLoad(host);
    std::vector<std::string> loaded;
    // The token is what Remove needs at the end of the test. The entries take the form
    // "Level/single" or "Level/add".
    const int token = SceneManager::SceneLoaded.Add(
        [&](Scene* s, LoadSceneMode mode) { loaded.push_back(s->Name() + (mode == LoadSceneMode::Single ? "/single" : "/add")); });

    auto op = SceneManager::LoadSceneAsync("Level");
    int resumed = 0;
    host->AddComponent<TaskHost>()->StartTask(LoadAndRecord(op, &resumed));
    EXPECT_EQ(op->Progress(), 0.0f);
    Step();
    EXPECT_EQ(op->Progress(), 0.5f);
    // Halfway through, the old scene is still complete and the new one does not count as loaded.
    // The exchange takes place in the second frame.
    EXPECT_TRUE(SceneManager::IsLoaded("Home"));
    EXPECT_FALSE(SceneManager::IsLoaded("Level"));
    Step();
    ASSERT_TRUE(op->Succeeded());
    EXPECT_EQ(op->GetScene(), SceneManager::GetSceneByName("Level"));
    EXPECT_FALSE(SceneManager::IsLoaded("Home"));
    // The waiting task resumes within frame 2, the same frame that completes the load, and not one
    // frame later.
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level/single"}));
    // Scenes activated before the Update slot start in the same frame.
    EXPECT_EQ(Calls().back(), "player.Start");
    // The handler refers to the local list, so it is taken off the static event before that list
    // goes out of scope.
    SceneManager::SceneLoaded.Remove(token);
}

TEST_F(SceneManagerTest, AsyncUnloadHappensNextFrame) {
    SceneManager::LoadScene("Home");
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    auto unload = SceneManager::UnloadSceneAsync("Extra");
    // The call merely queues the unload; the scene stays loaded until the next Step.
    EXPECT_TRUE(SceneManager::IsLoaded("Extra"));
    Step();
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_FALSE(SceneManager::IsLoaded("Extra"));

    ExpectedErrors errors;
    // Unloading a scene that is not loaded still returns an operation, and the failure is reported
    // through it as well as in the log.
    auto again = SceneManager::UnloadSceneAsync("Extra");
    Step();
    EXPECT_TRUE(again->Failed());
    EXPECT_TRUE(errors.Contains("[content] cannot unload scene: Extra (not loaded)")) << errors.All();
}

// A long run of loads keeps nothing of the scenes it left: no scene record, no settings, and a
// finished load answers no scene once its scene is gone.
TEST_F(SceneManagerTest, ScenesLeftBehindKeepNoRecordOrSettings) {
    SceneManager::LoadScene("Home");
    // The baseline is taken with one scene loaded. The later comparisons are also made with one
    // scene loaded, so equal counts mean that nothing piled up.
    const int records = Scene::RecordCount();
    ASSERT_EQ(SceneManager::SettingsCount(), 1);
    // Each round replaces the main scene, adds Extra and unloads it again, so 50 rounds leave 100
    // scenes to forget. The last round, i = 49, ends on Home.
    for (int i = 0; i < 50; ++i) {
        SceneManager::LoadScene(i % 2 == 0 ? "Level" : "Home");
        SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
        SceneManager::UnloadSceneAsync("Extra");
        Step();
    }
    auto op = SceneManager::LoadSceneAsync("Level");
    ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
    ASSERT_NE(op->GetScene(), nullptr);
    EXPECT_EQ(op->GetScene()->Name(), "Level");
    EXPECT_EQ(Scene::RecordCount(), records);
    EXPECT_EQ(SceneManager::SettingsCount(), 1);
    // The handle is saved as a plain number because the scene cannot be asked for it once it is
    // gone.
    const int handle = op->GetScene()->Handle();
    SceneManager::LoadScene("Home");
    // The operation outlives its scene and then answers null instead of a stale pointer.
    EXPECT_EQ(op->GetScene(), nullptr);
    EXPECT_EQ(Scene::FindByHandle(handle), nullptr);
    EXPECT_EQ(Scene::RecordCount(), records);
    EXPECT_NE(SceneManager::GetSettings(SceneManager::GetActiveScene()), nullptr);
}

TEST_F(SceneManagerTest, BrokenSceneFilesFailAndUnloadNothing) {
    Write("Scenes/Broken.json", R"({"objects": [)");
    Write("Scenes/Odd.json", R"({"objects": {"name": "not a list"}})");
    // Pairs a scene name with the message it must produce. The last case would resolve to the
    // existing Home.json, yet a name that climbs out with ".." is reported as not found.
    struct Case {
        std::string name, expected;
    } cases[] = {
        {"Nowhere", "[content] scene not found: Scenes/Nowhere.json"},
        {"Broken", "[content] cannot parse scene: Scenes/Broken.json ([json.exception.parse_error"},
        {"Odd", "[content] cannot parse scene: Scenes/Odd.json (\"objects\" is not a list)"},
        {"../Scenes/Home", "[content] scene not found: Scenes/../Scenes/Home.json"},
    };
    Scene* home = SceneManager::LoadScene("Home");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so a message from an earlier case cannot satisfy this one.
        ExpectedErrors errors;
        EXPECT_EQ(SceneManager::LoadScene(c.name), nullptr);
        EXPECT_TRUE(errors.Contains(c.expected)) << errors.All();

        // The same name goes through the asynchronous path, which must fail too and leave home
        // active, alone and with its objects intact.
        auto op = SceneManager::LoadSceneAsync(c.name);
        ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
        EXPECT_TRUE(op->Failed());
        EXPECT_EQ(op->GetScene(), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene(), home);
        EXPECT_EQ(SceneManager::SceneCount(), 1);
        ASSERT_NE(GameObject::Find("Menu"), nullptr);
    }
}

TEST_F(SceneManagerTest, BadObjectsInsideASceneAreLoggedAndTheRestLoads) {
    // Bad has an unknown component type and a number where a text is expected. Both are logged,
    // and the object itself still becomes a root.
    Write("Scenes/Rough.json", R"({"objects": [
        {"name": "Good", "components": [{"type": "Probe", "fields": {"label": "good"}}]},
        {"name": "Bad", "components": [{"type": "NoSuchThing"}, {"type": "Probe", "fields": {"label": 4}}]}]})");
    ExpectedErrors errors;
    Scene* rough = SceneManager::LoadScene("Rough");
    ASSERT_NE(rough, nullptr);
    EXPECT_EQ(rough->RootCount(), 2);
    EXPECT_TRUE(errors.Contains("[content] unknown component type: Scenes/Rough.json Bad (NoSuchThing)"));
    EXPECT_TRUE(errors.Contains("[content] bad field: Scenes/Rough.json Bad Probe.label (expected a text)"));
    EXPECT_EQ(Calls().front(), "good.Awake");
}

}  // namespace
}  // namespace engine
