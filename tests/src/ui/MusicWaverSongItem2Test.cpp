// The song entry's note wave: band sums, rounding and caps over hand-worked spectra; rows of
// unequal lengths; the update rhythm of the wave task with no music playing; disabling; and the
// shipped template's rows.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/data/SongData.h"
#include "src/ui/MusicWaverSongItem2.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/WidgetWorld.h"

namespace ui {
namespace {

using Row = std::vector<engine::Ref<ImageFilledGradation>>;

class MusicWaverTest : public ::testing::Test {
protected:
    // An item with `left` images in each left row and `right` in each right row.
    MusicWaverSongItem2* Item(int left, int right, int allSize) {
        engine::GameObject* go = engine::GameObject::Create("Entry", nullptr, engine::ui::RectTransform::StaticType());
        go->SetActive(false);
        auto* item = go->AddComponent<MusicWaverSongItem2>();
        item->allSize = allSize;
        for (auto [row, count] : {std::pair{&item->musicNoteImgsLeftTop, left}, std::pair{&item->musicNoteImgsLeftBottom, left},
                                  std::pair{&item->musicNoteImgsRightTop, right}, std::pair{&item->musicNoteImgsRightBottom, right}}) {
            for (int i = 0; i < count; ++i) {
                engine::GameObject* note = engine::GameObject::Create("Note", &go->GetTransform(), engine::ui::RectTransform::StaticType());
                row->emplace_back(note->AddComponent<ImageFilledGradation>());
            }
        }
        go->SetActive(true);
        world.Step();
        return item;
    }
    // Where an image is easing to.
    static float Target(const ImageFilledGradation& image) {
        return image.FillAmount() + image.m_step * static_cast<float>(image.m_stepsLeft);
    }
    static void FillAll(MusicWaverSongItem2& item, float fill) {
        for (Row* row : {&item.musicNoteImgsLeftTop, &item.musicNoteImgsLeftBottom, &item.musicNoteImgsRightTop,
                         &item.musicNoteImgsRightBottom}) {
            for (auto& image : *row) image->SetFillAmount(fill);
        }
    }
    core::testing::TestWorld world;
};

TEST_F(MusicWaverTest, EachBandSumsItsBinsRoundsDownToStepsAndCapsAtFull) {
    // ln(s + 1) x 2, down to steps of 1 / allSize, x 2.8, at most 1.
    struct Case {
        const char* what;
        int allSize;
        float perBin;      // every bin of the band holds this
        float expected;
    };
    const Case cases[] = {
        {"silence", 4, 0.0f, 0.0f},
        {"quiet: ln(1.25) x 2 = 0.446, steps of 0.25 -> 0.25", 4, 0.01f, 0.7f},
        {"loud", 4, 1.0f, 1.0f},
        {"fine steps: ln(1.1) x 2 = 0.1906 -> 0.19", 100, 0.004f, 0.19f * 2.8f},
        {"below one step", 1, 0.01f, 0.0f},
        {"allSize 0 reads as 1", 0, 0.01f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MusicWaverSongItem2* item = Item(5, 5, c.allSize);
        std::vector<float> spectrum(256, 0.0f);
        // Band 2 (bins 50..74) holds the case, and the unused bins 125..127 and the upper half are loud.
        for (int b = 50; b < 75; ++b) spectrum[static_cast<std::size_t>(b)] = c.perBin;
        for (int b = 125; b < 256; ++b) spectrum[static_cast<std::size_t>(b)] = 100.0f;
        item->UpdateWave(&spectrum);
        for (int k = 0; k < 5; ++k) {
            const std::size_t j = static_cast<std::size_t>(4 - k);  // image j shows band 4 - j
            const float expected = k == 2 ? c.expected : 0.0f;
            for (const Row* row : {&item->musicNoteImgsLeftTop, &item->musicNoteImgsLeftBottom, &item->musicNoteImgsRightTop,
                                   &item->musicNoteImgsRightBottom}) {
                EXPECT_NEAR(Target(*(*row)[j]), expected, 1e-5f) << "band " << k;
            }
        }
        engine::DestroyImmediate(&item->GetGameObject());
    }
}

TEST_F(MusicWaverTest, ShortRightRowsKeepTheirMissingPositionsAndLeftRowsGetEveryBand) {
    MusicWaverSongItem2* item = Item(4, 2, 1);
    engine::GameObject* extra = engine::GameObject::Create("Extra", &item->GetGameObject().GetTransform());
    item->musicNoteImgsRightBottom.emplace_back(extra->AddComponent<ImageFilledGradation>());  // longer than its upper row
    std::vector<float> spectrum(256, 1.0f);  // 32 bins a band: every band full
    item->UpdateWave(&spectrum);
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(Target(*item->musicNoteImgsLeftTop[j]), 1.0f) << j;
        EXPECT_FLOAT_EQ(Target(*item->musicNoteImgsLeftBottom[j]), 1.0f) << j;
    }
    for (std::size_t j = 0; j < 2; ++j) EXPECT_FLOAT_EQ(Target(*item->musicNoteImgsRightTop[j]), 1.0f) << j;
    EXPECT_FALSE(item->musicNoteImgsRightBottom[2]->m_isMoving);  // beyond the upper right row: untouched

    // No music: every shown image empties at once, a glide under way included.
    item->UpdateWave(nullptr);
    EXPECT_FLOAT_EQ(item->musicNoteImgsLeftTop[3]->FillAmount(), 0.0f);
    EXPECT_FALSE(item->musicNoteImgsLeftTop[3]->m_isMoving);
    world.Step(3);
    EXPECT_FLOAT_EQ(item->musicNoteImgsLeftTop[3]->FillAmount(), 0.0f);
}

TEST_F(MusicWaverTest, TheWaveRunsEverySecondFrameOnceASongIsSetAndStopsWhenDisabled) {
    MusicWaverSongItem2* item = Item(3, 3, 4);
    FillAll(*item, 0.5f);
    world.Step(4);
    EXPECT_FLOAT_EQ(item->musicNoteImgsLeftTop[0]->FillAmount(), 0.5f);  // no song: no wave

    item->SetSongData(std::make_shared<data::SongData>());
    // Nothing plays: update frames empty the images, the frames between leave them.
    std::vector<float> seen;
    for (int frame = 0; frame < 5; ++frame) {
        world.Step();
        seen.push_back(item->musicNoteImgsRightBottom[2]->FillAmount());
        FillAll(*item, 0.5f);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 0.0f, 0.5f, 0.0f}));
    // Handing the song over again restarts the wave: one task, still every second frame.
    item->SetSongData(item->songData);
    seen.clear();
    for (int frame = 0; frame < 4; ++frame) {
        world.Step();
        seen.push_back(item->musicNoteImgsLeftTop[0]->FillAmount());
        FillAll(*item, 0.5f);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 0.0f, 0.5f}));

    item->songData.reset();  // cleared: the update frames do nothing
    world.Step(3);
    EXPECT_FLOAT_EQ(item->musicNoteImgsLeftTop[0]->FillAmount(), 0.5f);

    item->SetSongData(std::make_shared<data::SongData>());
    item->SetEnabled(false);  // empties at once and stops the wave
    EXPECT_FLOAT_EQ(item->musicNoteImgsLeftTop[1]->FillAmount(), 0.0f);
    FillAll(*item, 0.5f);
    item->SetEnabled(true);  // enabling does not restart it
    world.Step(6);
    EXPECT_FLOAT_EQ(item->musicNoteImgsLeftTop[1]->FillAmount(), 0.5f);
    item->SetSongData(item->songData);
    world.Step(1);
    EXPECT_FLOAT_EQ(item->musicNoteImgsLeftTop[1]->FillAmount(), 0.0f);
}

TEST_F(MusicWaverTest, TheShippedEntryWiresItsRows) {
    const char* file = "Prefabs/UI/Common/MusicWaverSongItem2.json";
    world.WriteResource(file, testing::WidgetWorld::Shipped(file));
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/Common/MusicWaverSongItem2");
    ASSERT_NE(prefab, nullptr);
    auto* item = prefab->Instantiate(nullptr, false)->GetComponent<MusicWaverSongItem2>();
    ASSERT_NE(item, nullptr);
    EXPECT_GE(item->allSize, 1);
    const std::size_t n = item->musicNoteImgsLeftTop.size();
    EXPECT_GT(n, 0u);
    EXPECT_GE(item->musicNoteImgsLeftBottom.size(), n);
    EXPECT_GE(item->musicNoteImgsRightBottom.size(), item->musicNoteImgsRightTop.size());
    for (const Row* row : {&item->musicNoteImgsLeftTop, &item->musicNoteImgsLeftBottom, &item->musicNoteImgsRightTop,
                           &item->musicNoteImgsRightBottom}) {
        for (const auto& image : *row) EXPECT_TRUE(image);
    }
}

}  // namespace
}  // namespace ui
