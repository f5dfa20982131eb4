#pragma once
// src/screens/songs/MusicWaver.h — rows of filled bars that move with the music player's song.
//
// MusicWaver stands with a challenge song card, MusicWaverSongItem with a song list entry; they
// differ only in where their own song comes from. Mode 0 (band mode) shows octave bands of
// whatever plays: bar i sums 2^i bins of a spectrum of 2^N values (at least 128; more than 11
// bars draw nothing). Any other mode (card mode) shows N equal bands of the lower half of a
// 256-value spectrum, and only while the preview of its own song plays. A band whose magnitudes
// sum to s gets the level trunc(2 × allSize × ln(1 + s)) and the bar eases to
// min(2.8 × level / allSize, 1). The spectrum is read every second frame by a task on the
// component itself, started on enable; disabling stops it and empties the bars at once.
//
// Bar i is drawn by image N - 1 - i of each left row (N is the left-top row's length) and of the
// right rows when both reach that far. Main thread only.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/data/SongData.h"
#include "src/ui/DragAreaHandle.h"

namespace ui {
class SongDataItem;
}

namespace screens {

class ChallengeSongCard;

using WaverRow = std::vector<engine::Ref<ui::ImageFilledGradation>>;

// The bar rules both visualisers share.
struct WaverBars {
    static constexpr int kMaxBandBars = 11;
    static constexpr int kMinBandSamples = 128;
    static constexpr int kCardSamples = 256;
    static constexpr float kGoalScale = 2.8f;
    using Bins = std::vector<std::pair<int, int>>;  // first and last bin of each bar, bar 0 first

    WaverRow& leftTop;
    WaverRow& leftBottom;
    WaverRow& rightTop;
    WaverRow& rightBottom;

    int Count() const { return static_cast<int>(leftTop.size()); }
    // The spectrum size of band mode for n bars (0 when over the limit), and each bar's bins.
    static int BandSamples(int n);
    static Bins BandBins(int n);
    // Each bar's bins in card mode over a spectrum of `length` values (none for no bars).
    static Bins CardBins(int n, int length);
    static int Level(float sum, int allSize);

    void SetBar(int i, float v);
    void ClearBar(int i);
    void ClearAll();
    // One read of each mode; BandStep is false when the bars are too many for band mode.
    bool BandStep(int allSize);
    void CardStep(int allSize, const data::SongData& own);

private:
    template <typename F>
    void ForBar(int i, F apply);
    void SetFromSums(const std::vector<float>& spectrum, const Bins& bins, int allSize);
};

class MusicWaver : public engine::Component {
    ENGINE_COMPONENT(MusicWaver)
public:
    WaverRow musicNoteImgsLeftTop;
    WaverRow musicNoteImgsLeftBottom;
    WaverRow musicNoteImgsRightTop;
    WaverRow musicNoteImgsRightBottom;
    engine::Ref<ChallengeSongCard> m_challengeSongCard;
    int mode = 0;
    int allSize = 1;
    static void DeclareFields(engine::FieldList<MusicWaver>& f);

    WaverBars Bars() { return {musicNoteImgsLeftTop, musicNoteImgsLeftBottom, musicNoteImgsRightTop, musicNoteImgsRightBottom}; }
    void SetBar(int i, float v) { Bars().SetBar(i, v); }
    void ClearBar(int i) { Bars().ClearBar(i); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The component's own song: the card's challenge song, or the entry's song; null while unset.
    const data::SongData* OwnSongOf() const;
    engine::Task BandRoutine();
    engine::Task CardSpectrumRoutine();

private:
    engine::TaskHandle task_;
};

class MusicWaverSongItem : public engine::Component {
    ENGINE_COMPONENT(MusicWaverSongItem)
public:
    WaverRow musicNoteImgsLeftTop;
    WaverRow musicNoteImgsLeftBottom;
    WaverRow musicNoteImgsRightTop;
    WaverRow musicNoteImgsRightBottom;
    engine::Ref<ui::SongDataItem> m_comListItem;
    int mode = 0;
    int allSize = 1;
    static void DeclareFields(engine::FieldList<MusicWaverSongItem>& f);

    WaverBars Bars() { return {musicNoteImgsLeftTop, musicNoteImgsLeftBottom, musicNoteImgsRightTop, musicNoteImgsRightBottom}; }
    void SetBar(int i, float v) { Bars().SetBar(i, v); }
    void ClearBar(int i) { Bars().ClearBar(i); }
    int GetLevel(float sum) const { return WaverBars::Level(sum, allSize); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The component's own song: the card's challenge song, or the entry's song; null while unset.
    const data::SongData* OwnSongOf() const;
    engine::Task BandRoutine();
    engine::Task CardSpectrumRoutine();

private:
    engine::TaskHandle task_;
};

}  // namespace screens
