/*
 * Checks that repeated sharing leaves a single screenshot behind and that slider values keep to a
 * fixed number of decimals. The share test runs two shares and looks at both the cache folder and
 * the desktop platform's record of what was shared. The slider tests take the rounding function
 * alone first, then a slider that carries the component.
 */
#include "src/services/ShareHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/store/Paths.h"
#include "engine/ui/Slider.h"
#include "src/services/SliderDecimalPrecision.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

namespace fs = std::filesystem;

TEST(ShareHelperTest, TwoSharesLeaveOnePicture) {
    core::testing::TestWorld world;
    // The cache lies in the world's own folder, so the listing below shows only what this test
    // wrote.
    engine::Paths::SetTemporaryCachePath(world.Root() / "cache");
    ShareHelper::ForgetInit();
    ShareHelper::Instance()->Share("first");
    world.Step(2);
    ShareHelper::Instance()->Share("second");
    world.Step(60);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(world.Root() / "cache")) files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"share_screenshot.png"});
    const auto& shared = static_cast<engine::DesktopShare&>(engine::Platform::Share()).Shared();
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].text, "first");
    EXPECT_EQ(shared[1].text, "second");
    EXPECT_EQ(shared[1].filePath, ShareHelper::ScreenshotPath());
    EXPECT_FALSE(shared[1].subject.empty());
    EXPECT_FALSE(shared[1].url.empty());
    engine::Paths::SetTemporaryCachePath({});
}

TEST(SliderDecimalPrecisionTest, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        float value;
        int decimals;
        float rounded;
    };
    // 0.25 to one decimal is 2.5 tenths, which goes to the even 2 and gives 0.2; 0.75 is 7.5
    // tenths and gives 0.8. These values are exact in binary, so they are true halves.
    for (const Case c : {Case{0.25f, 1, 0.2f}, Case{0.75f, 1, 0.8f}, Case{0.26f, 1, 0.3f}, Case{0.24f, 1, 0.2f},
                         Case{2.5f, 0, 2.0f}, Case{3.5f, 0, 4.0f}, Case{-2.5f, 0, -2.0f}, Case{-0.75f, 1, -0.8f},
                         Case{0.125f, 2, 0.12f}, Case{1.537f, 2, 1.54f}}) {
        EXPECT_FLOAT_EQ(SliderDecimalPrecision::Round(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
    }
}

TEST(SliderDecimalPrecisionTest, TheSliderStaysOnItsDecimals) {
    core::testing::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Slider");
    auto* slider = object->AddComponent<engine::ui::Slider>();
    slider->SetMinValue(0.25f);
    slider->SetMaxValue(9.75f);
    slider->SetValue(0.75f);
    // Added after the limits and the value are set, so it has to correct what it finds: 9.75
    // becomes 9.8.
    object->AddComponent<SliderDecimalPrecision>();
    world.Step();
    EXPECT_FLOAT_EQ(slider->MinValue(), 0.2f);
    EXPECT_FLOAT_EQ(slider->MaxValue(), 9.8f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    for (const float moved : {0.25f, 1.26f, 3.36f}) {
        slider->SetValue(moved);
        // No step is run in between, so the value must be rounded within SetValue itself.
        EXPECT_FLOAT_EQ(slider->Value(), SliderDecimalPrecision::Round(moved, 1)) << moved;
    }
    EXPECT_FLOAT_EQ(slider->Value(), 3.4f);
}

}  // namespace
}  // namespace services
