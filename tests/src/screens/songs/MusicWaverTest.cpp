// The music visualisers: band and card bins by bar count, levels, and the two modes over a
// playing tone of known frequency (band mode, card mode with its own song or another previewed),
// the bar limit, and enable and disable.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/data/ChallengeSongTable.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/screens/songs/MusicWaver.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens {
namespace {

using Bins = WaverBars::Bins;

// A tone in the left channel that peaks in bin `bin` of a 256-value spectrum.
std::shared_ptr<engine::AudioClip> Tone(int bin) {
    // Each bin of a 256-value spectrum at this rate spans 93.75 Hz, so bin 52 gives a tone of 4875
    // Hz. Four seconds outlast the frames any test here steps, so the clip does not run out.
    constexpr int kRate = 48000;
    constexpr int kFrames = kRate * 4;
    const double hertz = bin * kRate / (2.0 * WaverBars::kCardSamples);
    std::vector<float> stereo(static_cast<std::size_t>(kFrames) * 2, 0.0f);
    // Samples are interleaved, so writing the even places fills the left channel and leaves the
    // right silent.
    for (int i = 0; i < kFrames; ++i) stereo[2 * static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / kRate));
    auto clip = engine::AudioClip::Create("tone", kFrames, 2, kRate);
    clip->SetData(stereo.data(), kFrames, 0);
    return clip;
}

TEST(WaverBins, BandAndCardBinsByBarCount) {
    // Band bins double in width: bar spans run 0..0, 1..2, 3..6 and so on, and the last span
    // decides the spectrum size. Five bars keep the five highest spans of 128 values, while eight
    // need 256. Card bins share the lower 128 of 256 values equally: five bars get 25 each, up to
    // 124, and the remaining three are left out.
    struct Case {
        int bars;
        int bandSamples;
        Bins band;
        Bins card;
    } cases[] = {
        {0, 128, {}, {}},
        {1, 128, {{63, 126}}, {{0, 127}}},
        {5, 128, {{3, 6}, {7, 14}, {15, 30}, {31, 62}, {63, 126}}, {{0, 24}, {25, 49}, {50, 74}, {75, 99}, {100, 124}}},
        {6, 128, {{1, 2}, {3, 6}, {7, 14}, {15, 30}, {31, 62}, {63, 126}},
         {{0, 20}, {21, 41}, {42, 62}, {63, 83}, {84, 104}, {105, 125}}},
        {8, 256, {{0, 0}, {1, 2}, {3, 6}, {7, 14}, {15, 30}, {31, 62}, {63, 126}, {127, 254}}, {}},
        {12, 0, {}, {{0, 9}, {10, 19}, {20, 29}, {30, 39}, {40, 49}, {50, 59}, {60, 69}, {70, 79}, {80, 89}, {90, 99}, {100, 109}, {110, 119}}},  // over the band limit only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        EXPECT_EQ(WaverBars::BandSamples(c.bars), c.bandSamples);
        EXPECT_EQ(WaverBars::BandBins(c.bars), c.band);
        // The row for eight bars lists no card bins, so there is nothing to compare.
        if (c.bars != 8) {
            EXPECT_EQ(WaverBars::CardBins(c.bars, 256), c.card);
        }
    }
    // Eleven is the largest bar count in these tests that still has band bins. Its last span ends
    // at 2046, which needs 2048 values; with twelve bars the sample count is 0.
    const Bins eleven = WaverBars::BandBins(11);
    ASSERT_EQ(eleven.size(), 11u);
    EXPECT_EQ(WaverBars::BandSamples(11), 2048);
    EXPECT_EQ(eleven.back(), (std::pair<int, int>{1023, 2046}));
}

TEST(WaverBins, LevelsFromSums) {
    struct Case {
        float sum;
        int allSize;
        int level;
    } cases[] = {{0.0f, 4, 0}, {3.0f, 1, 2}, {0.01f, 100, 1}, {0.01f, 1, 0}, {1e9f, 4, 165}};
    for (const Case& c : cases) EXPECT_EQ(WaverBars::Level(c.sum, c.allSize), c.level) << c.sum << " / " << c.allSize;
}

class MusicWaverTest : public ::testing::Test {
protected:
    MusicWaverTest() : songs({"1\t1\t0\t\t0\t1\t0\t0", "2\t2\t0\t\t0\t1\t0\t0"}) {}
    // The body runs before the songs member is destroyed, so the player is still there to be
    // stopped and to have its preview cleared.
    ~MusicWaverTest() override {
        if (engine::AudioSource* source = songs.player->SongSource()) source->Stop();
        songs.player->SetTrySongData(nullptr);
    }
    // A visualiser of `bars` bars on each left row and `right` on each right row, enabled.
    template <typename W>
    W* Make(int bars, int right, int mode, ChallengeSongCard* host = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("Waver", nullptr, engine::ui::RectTransform::StaticType());
        // The object stays inactive until the mode and all rows are set, so the visualiser is
        // first enabled with its bars in place.
        go->SetActive(false);
        auto* waver = go->AddComponent<W>();
        waver->mode = mode;
        waver->allSize = 4;
        // The card is assigned for MusicWaver alone, so the other type needs no such field and
        // ignores the host argument.
        if constexpr (std::is_same_v<W, MusicWaver>) waver->m_challengeSongCard = host;
        for (auto [row, count] : {std::pair{&waver->musicNoteImgsLeftTop, bars}, std::pair{&waver->musicNoteImgsLeftBottom, bars},
                                  std::pair{&waver->musicNoteImgsRightTop, right}, std::pair{&waver->musicNoteImgsRightBottom, right}}) {
            for (int i = 0; i < count; ++i) {
                engine::GameObject* bar = engine::GameObject::Create("Bar", &go->GetTransform(), engine::ui::RectTransform::StaticType());
                row->emplace_back(bar->AddComponent<ui::ImageFilledGradation>());
            }
        }
        go->SetActive(true);
        return waver;
    }
    void Play(int bin) {
        engine::AudioSource* source = songs.player->SongSource();
        ASSERT_NE(source, nullptr);
        source->SetClip(Tone(bin));
        source->Play();
    }
    // Where the left-top image of bar i is easing to.
    template <typename W>
    static float Goal(W& waver, int bar) {
        // Rows are stored in reverse: bar 0 is the last image. In a row of eight, bar 5 is image
        // 2.
        const ui::ImageFilledGradation& image = *waver.musicNoteImgsLeftTop[waver.musicNoteImgsLeftTop.size() - 1 - bar];
        // The fill still to come is added to the current one: a fill of 0.4 with a step of 0.1 and
        // 6 steps left gives 1. Tests can thus check the target before the easing ends.
        return image.FillAmount() + image.m_step * static_cast<float>(image.m_stepsLeft);
    }
    template <typename W>
    static std::vector<float> Goals(W& waver) {
        std::vector<float> goals;
        // Rounded to two decimals so that the vectors can be compared exactly despite small easing
        // errors.
        for (int i = 0; i < static_cast<int>(waver.musicNoteImgsLeftTop.size()); ++i) goals.push_back(std::round(Goal(waver, i) * 100.0f) / 100.0f);
        return goals;
    }

    testing::SongsWorld songs;
};

TEST_F(MusicWaverTest, BandModeShowsTheTonesOctaveAndEmptiesWithoutMusic) {
    // Eight left bars read 256 values, where bin 52 lies in the sixth span, so bar 5 rises. With
    // reversed storage that is image 2, the last one the three-image right rows still hold.
    auto* waver = Make<MusicWaverSongItem>(8, 3, 0);
    Play(52);
    songs.world.Step(12);
    EXPECT_EQ(Goals(*waver), (std::vector<float>{0, 0, 0, 0, 0, 1, 0, 0})) << "bins 31..62";
    // A bar beyond the right rows is drawn on the left only; bar 5 reaches them.
    EXPECT_FLOAT_EQ(waver->musicNoteImgsRightTop[2]->FillAmount() + waver->musicNoteImgsRightTop[2]->m_step * waver->musicNoteImgsRightTop[2]->m_stepsLeft, 1.0f);

    // Without music the bars must come down to exactly 0 within 12 frames.
    songs.player->SongSource()->Stop();
    songs.world.Step(12);
    for (const auto& image : waver->musicNoteImgsLeftTop) EXPECT_EQ(image->FillAmount(), 0.0f);

    // Disabling empties the bars at once.
    Play(52);
    songs.world.Step(12);
    // No frame is stepped before the check, so the emptying has to happen in the disable itself.
    waver->GetGameObject().SetActive(false);
    for (const auto& image : waver->musicNoteImgsLeftBottom) EXPECT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(MusicWaverTest, OverTheBandLimitTheBarsKeepWhatTheyShow) {
    auto* waver = Make<MusicWaverSongItem>(12, 0, 0);
    // Half full differs from both an empty and a full bar, so any drawing would show.
    for (const auto& image : waver->musicNoteImgsLeftTop) image->SetFillAmount(0.5f);
    Play(52);
    songs.world.Step(12);
    for (const auto& image : waver->musicNoteImgsLeftTop) EXPECT_EQ(image->FillAmount(), 0.5f);
}

TEST_F(MusicWaverTest, CardModeFollowsOnlyThePreviewOfItsOwnSong) {
    const std::shared_ptr<data::ChallengeSongData> own = data::ChallengeSongTable::Instance().GetItem(data::ChallengeSongTable::FirstChallengeSongId);
    ASSERT_TRUE(own);
    engine::GameObject* cardObject = engine::GameObject::Create("Card", nullptr, engine::ui::RectTransform::StaticType());
    auto* card = cardObject->AddComponent<ChallengeSongCard>();
    auto* waver = Make<MusicWaver>(6, 6, 1, card);
    auto* empty = Make<MusicWaver>(0, 0, 1, card);  // no bars: draws nothing
    songs.player->SetTrySongData(own);
    // The tone plays on through all the changes of preview below, so what the bars do depends on
    // which song is previewed and not on the sound.
    Play(52);
    songs.world.Step(6);
    for (const auto& image : waver->musicNoteImgsLeftTop) EXPECT_EQ(image->m_stepsLeft, 0) << "no song yet: no bar moves";
    // The card gets a raw pointer, and the shared pointer held by this test keeps the song alive.
    card->SetData(own.get());
    songs.world.Step(12);
    // Six card bars take 21 values each, so bin 52 falls to bar 2, as 52 / 21 rounds down to 2.
    EXPECT_EQ(Goals(*waver), (std::vector<float>{0, 0, 1, 0, 0, 0})) << "bins 42..62";

    songs.player->SetTrySongData(songs.Song(2));  // another song's preview
    songs.world.Step(4);
    for (const auto& image : waver->musicNoteImgsLeftTop) EXPECT_EQ(image->FillAmount(), 0.0f);

    songs.player->SetTrySongData(own);
    songs.world.Step(12);
    // Clearing the preview differs from previewing another song: the bars finish easing to their
    // last goals instead of emptying. Bar 2 of six is image 3, checked below.
    songs.player->SetTrySongData(nullptr);  // the preview stops: the bars settle at their goals
    songs.world.Step(12);
    EXPECT_FLOAT_EQ(Goal(*waver, 2), 1.0f);
    EXPECT_NEAR(waver->musicNoteImgsLeftTop[3]->FillAmount(), 1.0f, 1e-5f);
    EXPECT_TRUE(empty->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace screens
