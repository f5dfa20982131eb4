// The small template behaviours: decoration lines sized to a text, delayed and repeated
// animations, rotators, the fever end count-down, the frame-rate meter and the receiver of
// exported song files (which takes only a decodable file inside the export folder).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/progress/ChestContinueWnd.h"
#include "src/ui/WidgetHelpers.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/Wav.h"
#include "tests/src/ui/RectObject.h"

namespace ui {
namespace {

using testing::Rect;
using testing::RectObject;

// The world member is built before the constructor's body runs, so its root folder can be used
// there.
class WidgetHelpersTest : public ::testing::Test {
protected:
    // The sizers measure text in the default font, which comes only from the shipped fonts.
    WidgetHelpersTest() {
        // Throws if the link can't be made, for instance when the world has no resources folder or
        // already has a Fonts entry in it.
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / "Fonts",
                                                  world.Root() / "resources" / "Fonts");
        // Drops a default font left from an earlier test, so the text here is measured with the
        // linked fonts. The destructor clears it again, so the font doesn't carry over to the next
        // test.
        engine::ui::FontLibrary::SetDefault(nullptr);
    }
    ~WidgetHelpersTest() override {
        WindowRegistry::CloseAll();
        engine::ui::FontLibrary::SetDefault(nullptr);
    }
    core::testing::TestWorld world;
};

// Each decoration stands half the text's width plus the offset from the middle, with the width
// capped by the rectangle. For a text 300 wide, a rectangle of 200 gives -110 and 110, and one of
// 400 gives -160 and 160.
TEST_F(WidgetHelpersTest, LinePointsSizerPlacesDecorationsByTheCappedTextWidth) {
    // Measure the text once to pick rectangles narrower and wider than it.
    engine::GameObject* probe = RectObject("probe", {2000.0f, 100.0f});
    auto* probeText = probe->AddComponent<engine::ui::Text>();
    probeText->SetText("A rather long hint line, longer");
    probeText->CalculateLayoutInputHorizontal();
    const float preferred = probeText->PreferredWidth();
    // Keeps the narrower rectangle, 100 less than the text, at a sensible width above 50.
    ASSERT_GT(preferred, 150.0f);

    struct Case {
        float rectWidth, expectedWidth;
    };
    for (const Case& c : {Case{preferred - 100.0f, preferred - 100.0f}, Case{preferred + 100.0f, preferred}}) {
        SCOPED_TRACE(c.rectWidth);
        engine::GameObject* go = RectObject("hint", {c.rectWidth, 100.0f});
        auto* text = go->AddComponent<engine::ui::Text>();
        auto* sizer = go->AddComponent<LinePointsSizer>();
        engine::GameObject* left = RectObject("left", {10.0f, 10.0f}, go);
        engine::GameObject* right = RectObject("right", {10.0f, 10.0f}, go);
        sizer->leftPoint = &Rect(left);
        sizer->rightPoint = &Rect(right);
        sizer->offset = 10.0f;
        world.Step();  // started: listens, nothing placed yet
        EXPECT_FLOAT_EQ(Rect(left).AnchoredPosition().x, 0.0f);
        // Setting the text places both decorations within the call; no frame is stepped before
        // they are read.
        text->SetText("A rather long hint line, longer");
        EXPECT_NEAR(Rect(left).AnchoredPosition().x, -c.expectedWidth / 2.0f - 10.0f, 1e-3f);
        EXPECT_NEAR(Rect(right).AnchoredPosition().x, c.expectedWidth / 2.0f + 10.0f, 1e-3f);
        EXPECT_FLOAT_EQ(Rect(right).AnchoredPosition().y, 0.0f);
        engine::DestroyImmediate(go);
    }
}

TEST_F(WidgetHelpersTest, GetSizeIsZeroWithoutTextAndCapsTheHeight) {
    engine::GameObject* bare = RectObject("bare", {100.0f, 100.0f});
    auto* none = bare->AddComponent<LinePointsSizer>();
    world.Step();
    // With no text on the object the size is zero and not that of its rectangle.
    EXPECT_EQ(none->GetSize(), (engine::Vector2{0.0f, 0.0f}));

    // Wide enough for the word but lower than it, so only the height is capped: the width stays
    // the text's own and the height becomes 4.
    engine::GameObject* go = RectObject("short", {400.0f, 4.0f});
    auto* text = go->AddComponent<engine::ui::Text>();
    text->SetText("Tall");
    auto* sizer = go->AddComponent<LinePointsSizer>();
    world.Step();
    const engine::Vector2 size = sizer->GetSize();
    ASSERT_GT(text->PreferredHeight(), 4.0f);
    EXPECT_GT(size.x, 0.0f);
    EXPECT_FLOAT_EQ(size.x, text->PreferredWidth());
    EXPECT_FLOAT_EQ(size.y, 4.0f);
}

TEST_F(WidgetHelpersTest, LineGetSizeFollowsTheTextFromCreationAndStopsWhenDestroyed) {
    engine::GameObject* go = RectObject("title", {2000.0f, 50.0f});
    // Inactive until the line is assigned, because the component sizes it as soon as it is
    // created, before any frame.
    go->SetActive(false);
    auto* text = go->AddComponent<engine::ui::Text>();
    text->SetText("Hi");
    engine::GameObject* line = RectObject("line", {1.0f, 3.0f});
    auto* sizer = go->AddComponent<LineGetSize>();
    sizer->LinePoint = &Rect(line);
    go->SetActive(true);  // created: placed at once
    ASSERT_GT(text->PreferredWidth(), 0.0f);
    EXPECT_FLOAT_EQ(Rect(line).SizeDelta().x, text->PreferredWidth());
    // Only the width follows the text; the thickness of 3 must survive.
    EXPECT_FLOAT_EQ(Rect(line).SizeDelta().y, 3.0f);
    const float shorter = Rect(line).SizeDelta().x;
    text->SetText("Hello there, a longer title");
    const float longer = text->PreferredWidth();
    EXPECT_GT(longer, shorter);
    EXPECT_FLOAT_EQ(Rect(line).SizeDelta().x, longer);
    // Only the sizer goes and the text stays, so the next change of text would still reach a
    // listener left behind. The line keeping the longer width shows that none is.
    engine::DestroyImmediate(sizer);
    text->SetText("Hi");
    EXPECT_FLOAT_EQ(Rect(line).SizeDelta().x, longer);
}

// The target is hidden during activation itself, even for a delay of 0, which still waits for a
// frame before it is shown again.
TEST_F(WidgetHelpersTest, DelayEnableAnimHidesOnCreationAndShowsAfterTheDelay) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        engine::GameObject* target = engine::GameObject::Create("target");
        engine::GameObject* go = engine::GameObject::Create("host");
        go->SetActive(false);
        auto* anim = go->AddComponent<DelayEnableAnim>();
        anim->target = target;
        anim->delay = delay;
        go->SetActive(true);
        EXPECT_FALSE(target->ActiveSelf());
        world.Step(2);  // started, and a frame for the zero wait
        EXPECT_EQ(target->ActiveSelf(), delay == 0.0f);
        // With the two frames before, this makes 42 frames or 0.7 s, past the delay of 0.5 s.
        world.Step(40);
        EXPECT_TRUE(target->ActiveSelf());
    }
}

// Each enable hides the animator's object, waits for the delay and then shows it with the set
// speed. The random shift belongs to the first round only, or the dot would wander further with
// each enable.
TEST_F(WidgetHelpersTest, AnimatorDelayerRestartsOnEveryEnableAndScattersOnce) {
    engine::GameObject* animObject = engine::GameObject::Create("anim");
    auto* animator = animObject->AddComponent<engine::Animator>();
    engine::GameObject* dot = RectObject("dot", {1.0f, 1.0f});
    Rect(dot).SetAnchoredPosition({100.0f, 100.0f});
    engine::GameObject* go = engine::GameObject::Create("host");
    go->SetActive(false);
    auto* delayer = go->AddComponent<AnimatorDelayer>();
    delayer->animator = animator;
    delayer->delay = 2.0f;
    delayer->speed = 3.0f;
    delayer->randomTransforms = {&Rect(dot)};
    delayer->randomX = 5.0f;
    delayer->randomY = 7.0f;

    engine::Vector2 scattered;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        go->SetActive(true);
        // In the second round the object was left visible by the first, so this shows that
        // enabling hides it again.
        EXPECT_FALSE(animObject->ActiveSelf());
        world.Step(60, 1.0f / 60.0f);  // 1 s
        EXPECT_FALSE(animObject->ActiveSelf());
        // 122 frames in all, about 2.03 s, just past the delay of 2 s.
        world.Step(62, 1.0f / 60.0f);  // past 2 s
        EXPECT_TRUE(animObject->ActiveSelf());
        EXPECT_FLOAT_EQ(animator->Speed(), 3.0f);
        const engine::Vector2 at = Rect(dot).AnchoredPosition();
        if (round == 0) {
            // The shift may go either way, by at most 5 in x and 7 in y from the starting place.
            EXPECT_LE(std::abs(at.x - 100.0f), 5.0f);
            EXPECT_LE(std::abs(at.y - 100.0f), 7.0f);
        }
        if (round == 0) scattered = at;
        else EXPECT_EQ(at, scattered);  // no second scatter
        go->SetActive(false);
        // Back to 1, so the speed of 3 in the next round must have been set anew.
        animator->SetSpeed(1.0f);
    }
}

// RotateObj and SongCoverRotate turn by a fixed angle each frame, while Rotator turns on a
// repeating timed call.
TEST_F(WidgetHelpersTest, RotatorsTurnPerFrameOrPerTickAndRotatorStopsWhenDisabled) {
    engine::GameObject* spin = engine::GameObject::Create("spin");
    auto* obj = spin->AddComponent<RotateObj>();
    obj->z = 2.0f;
    engine::GameObject* cover = engine::GameObject::Create("cover");
    cover->AddComponent<SongCoverRotate>()->speed = 1.0f;
    engine::GameObject* tick = engine::GameObject::Create("tick");
    auto* rotator = tick->AddComponent<Rotator>();
    rotator->z = 1.0f;

    world.Step(10, 0.5f);  // frame rate doesn't matter to the per-frame rotators
    EXPECT_NEAR(spin->GetTransform().LocalEulerAngles().z, 20.0f, 1e-2f);
    // The cover turns the other way: ten frames at speed 1 make -10 degrees, read back as 350.
    EXPECT_NEAR(cover->GetTransform().LocalEulerAngles().z, 350.0f, 1e-2f);
    const float turned = tick->GetTransform().LocalEulerAngles().z;
    // Only a lower bound, so the test doesn't depend on the length of a tick.
    EXPECT_GE(turned, 1.0f);  // once at once, then on its repeating ticks
    rotator->SetEnabled(false);
    world.Step(10);
    EXPECT_FLOAT_EQ(tick->GetTransform().LocalEulerAngles().z, turned);
    // Disabling has to cancel the repeating call as well, not just leave it without effect.
    EXPECT_FALSE(rotator->IsInvoking());
}

// The interval ends at 1 s: three frames of 0.25 s are not enough and the fourth ends it. A
// quarter is exact in binary, so the sum reaches 1 without rounding.
TEST_F(WidgetHelpersTest, SetFeverEndEndsInTheFirstFrameWithTheIntervalGathered) {
    engine::GameObject* go = engine::GameObject::Create("fever");
    auto* end = go->AddComponent<SetFeverEnd>();
    world.Step(3, 0.25f);
    EXPECT_FALSE(end->Running());  // nothing before CountDown
    // The 0.75 s stepped before this call must not count, or the count-down would be over in its
    // first frame.
    end->CountDown();
    world.Step(3, 0.25f);
    end->CountDown();  // keeps the 0.75 s gathered
    EXPECT_TRUE(end->Running());
    // Had the second call started over, only 0.25 s would be gathered here and it would still be
    // running.
    world.Step(1, 0.25f);
    EXPECT_FALSE(end->Running());
}

TEST_F(WidgetHelpersTest, ShowFpsMeasuresOverItsInterval) {
    engine::GameObject* go = engine::GameObject::Create("fps");
    auto* fps = go->AddComponent<ShowFPS>();
    world.Step(1, 1.0f / 60.0f);
    world.Step(31, 1.0f / 60.0f);  // a little past 0.5 s of real time
    // The rate is frames over elapsed time, 31 in about 0.52 s. One frame more or less over half a
    // second changes it by about 2, which the tolerance covers.
    EXPECT_NEAR(fps->Fps(), 60.0f, 2.5f);
    const float shown = fps->Fps();
    // Five frames at 100 a second add only 0.05 s. The shown rate has to hold until the next
    // interval is full and must not move towards 100.
    world.Step(5, 0.01f);  // before the next measurement
    EXPECT_FLOAT_EQ(fps->Fps(), shown);
}

// ---- The song receiver ----

void WriteWav(const std::filesystem::path& path) {
    // A tenth of a second of sound: 800 samples at 8000 a second. The ramp peaks at 799 * 40 =
    // 31960, which still fits into 16 bits.
    test_support::WriteFile(path, test_support::MonoWav16(800, 8000, [](int i) { return static_cast<std::int16_t>(i * 40); }));
}

TEST_F(WidgetHelpersTest, SongImporterTakesOnlyADecodableFileInTheExportFolder) {
    // An accepted file opens this window, so its template must exist, with the Text child that is
    // read at the end.
    world.WriteResource("Prefabs/UI/ChestContinueWnd.json",
                        R"({"name": "ChestContinueWnd", "transform": {"type": "RectTransform"}, "children": [)"
                        R"({"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]})");
    // Moves the export folder into the test's world, so it has to come before the folder is asked
    // for.
    engine::Paths::SetTemporaryCachePath(world.Root() / "cache");
    const std::filesystem::path folder = SongImporter::ExportFolder();
    WriteWav(folder / "song.wav");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is tried.
    std::ofstream(folder / "notes.txt") << "not audio";
    // A folder with an audio ending: the name alone must not be enough.
    std::filesystem::create_directories(folder / "dir.wav");
    std::filesystem::create_directories(world.Root() / "elsewhere");
    WriteWav(world.Root() / "elsewhere/outside.wav");
    // The link lies in the export folder and leads to a decodable file, but that file is outside,
    // so the real location has to decide.
    std::filesystem::create_symlink(world.Root() / "elsewhere/outside.wav", folder / "link.wav");

    SongImporter::Initialize();
    ASSERT_TRUE(SongImporter::_Instance);
    engine::GameObject* receiverObject = &SongImporter::_Instance->GetGameObject();
    SongImporter::Import();  // a second call keeps the receiver
    EXPECT_EQ(&SongImporter::_Instance->GetGameObject(), receiverObject);

    const std::string dir = folder.string();
    // Covers the marker for nothing exported, an empty path, a file that is no audio, a missing
    // one, a folder, ways out of the export folder and a relative name. The last entry needs its
    // explicit length of 11: without it the string would end at the zero byte and name the valid
    // song.wav.
    for (const std::string& path :
         {std::string(str::kSongExportNothing), std::string(), dir + "/notes.txt", dir + "/missing.wav", dir + "/dir.wav",
          dir + "/link.wav", dir + "/../elsewhere/outside.wav", (world.Root() / "elsewhere/outside.wav").string(),
          std::string("song.wav"), dir + "/..", dir + std::string("/song.wav\0x", 11)}) {
        SCOPED_TRACE(path);
        SongImporter::_Instance->onSongExportFinish(path);
        // Checked after each path, so a wrongly accepted one is reported under its own name.
        EXPECT_FALSE(screens::ChestContinueWnd::Exist());
    }

    // The dot step stays inside the folder, so this spelling is still accepted. The label then
    // shows just the file name, not the path.
    SongImporter::_Instance->onSongExportFinish(dir + "/./song.wav");
    ASSERT_TRUE(screens::ChestContinueWnd::Exist());
    auto* label = screens::ChestContinueWnd::Instance().Control("Text")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(label->GetText(), "song.wav");
    EXPECT_TRUE(static_cast<bool>(screens::ChestContinueWnd::Instance().continueEvent));
    // The path is a static setting and would otherwise go on pointing into this test's world.
    engine::Paths::SetTemporaryCachePath({});
}

}  // namespace
}  // namespace ui
