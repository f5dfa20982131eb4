/*
 * Draws the previewed music as rows of filling bars, for a challenge card (MusicWaver) and for a
 * song list item (MusicWaverSongItem). Both hand their work to the same templates: Restart picks a
 * task by mode, the task calls BandStep or CardStep every second frame, and that step turns a
 * spectrum from MusicPlayer into bin ranges, sums, stepped levels and fill amounts. Mode 0 follows
 * the player whatever its song; other modes show only the component's own song, found by
 * OwnSongOf. task_ holds the running task, which OnDisable stops before it clears the bars.
 */
#include "src/screens/songs/MusicWaver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/ui/SongDataItem.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(MusicWaver, engine::Component)
ENGINE_DEFINE_COMPONENT(MusicWaverSongItem, engine::Component)

// ---- Bars -----------------------------------------------------------------------------------

int WaverBars::BandSamples(int n) {
    // Checked before the shift, which needs a count in range; the 0 returned marks a count that
    // band mode cannot serve. Otherwise the size is 2^n, raised to kMinBandSamples when there are
    // few bars.
    if (n < 0 || n > kMaxBandBars) return 0;
    return std::max(1 << n, kMinBandSamples);
}

WaverBars::Bins WaverBars::BandBins(int n) {
    Bins bins;
    const int samples = BandSamples(n);
    if (samples == 0) return bins;
    // Fewer than seven bars skip the lowest bins: the widths start where 2^n reaches 128.
    int width = samples >> n;
    // The ranges are inclusive, each twice as wide as the one before and starting right after it.
    // Seven bars give 128 samples and width 1: 0-0, 1-2, 3-6, up to 63-126. Five bars start at
    // width 4: 3-6, 7-14, up to 63-126.
    for (int i = 0; i < n; ++i, width *= 2) bins.emplace_back(width - 1, 2 * width - 2);
    return bins;
}

WaverBars::Bins WaverBars::CardBins(int n, int length) {
    Bins bins;
    if (n <= 0) return bins;
    // Equal bands over the lower half of the spectrum, with the remainder dropped. For length 256
    // and 10 bars, 128 / 10 gives 12: 0-11, 12-23, up to 108-119, and bins 120 to 127 go unused.
    // With more bars than half the length the width is 0, and the empty ranges sum to 0.
    const int width = static_cast<int>(static_cast<float>(length) * 0.5f) / n;
    for (int i = 0; i < n; ++i) bins.emplace_back(width * i, width * i + width - 1);
    return bins;
}

// Whole steps, growing with the logarithm of the sum. For allSize 10 a sum of 0.5 gives 20 * ln
// 1.5 = 8.1, cut to 8; a sum of 1 gives 13, so the result can pass allSize.
int WaverBars::Level(float sum, int allSize) {
    return static_cast<int>(2.0 * allSize * std::log(1.0 + static_cast<double>(sum)));
}

template <typename F>
void WaverBars::ForBar(int i, F apply) {
    // Bars are numbered from the end of the rows: of seven, bar 0 is index 6. The left rows are
    // checked one by one, while the right pair is drawn only if both rows reach the index.
    const int at = Count() - 1 - i;
    if (at < 0) return;
    const auto index = static_cast<std::size_t>(at);
    const auto draw = [&](WaverRow& row) {
        if (index < row.size() && row[index]) apply(*row[index]);
    };
    draw(leftTop);
    draw(leftBottom);
    if (index < rightTop.size() && index < rightBottom.size()) {
        draw(rightTop);
        draw(rightBottom);
    }
}

void WaverBars::SetBar(int i, float v) {
    ForBar(i, [v](ui::ImageFilledGradation& image) { image.ModifyFillAmountValue(v * kGoalScale); });
}

// At once; a glide under way goes on from 0 with its remaining steps.
void WaverBars::ClearBar(int i) {
    ForBar(i, [](ui::ImageFilledGradation& image) { image.SetFillAmount(0.0f); });
}

void WaverBars::ClearAll() {
    for (int i = 0; i < Count(); ++i) ClearBar(i);
}

void WaverBars::SetFromSums(const std::vector<float>& spectrum, const Bins& bins, int allSize) {
    // At least 1, because the level is divided by it below: level 8 of 10 steps becomes 0.8.
    const int steps = std::max(allSize, 1);
    // The card's bands are set from the highest down; the order shows nowhere but is kept.
    for (int i = static_cast<int>(bins.size()) - 1; i >= 0; --i) {
        // A range includes its last bin; one that reaches past the spectrum adds only the bins
        // that exist.
        float sum = 0.0f;
        for (int b = bins[static_cast<std::size_t>(i)].first;
             b <= bins[static_cast<std::size_t>(i)].second && b < static_cast<int>(spectrum.size()); ++b) {
            sum += spectrum[static_cast<std::size_t>(b)];
        }
        SetBar(i, static_cast<float>(Level(sum, steps)) / static_cast<float>(steps));
    }
}

// False only for a bar count out of range, which ends BandTask. A missing player or spectrum
// clears the bars but returns true, so the task keeps asking and the bars come back with the
// music.
bool WaverBars::BandStep(int allSize) {
    const int n = Count();
    const int samples = BandSamples(n);
    if (samples == 0) return false;
    gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    const auto spectrum = player != nullptr ? player->GetSpectrumData(samples) : std::nullopt;
    if (!spectrum) ClearAll();
    else SetFromSums(*spectrum, BandBins(n), allSize);
    return true;
}

void WaverBars::CardStep(int allSize, const data::SongData& own) {
    if (Count() == 0) return;
    gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    const auto& previewed = player != nullptr ? player->TrySongData() : nullptr;
    // With nothing previewed the bars keep what they show; only a missing spectrum or a song of
    // another id clears them. A song implies a player, so player needs no second check below.
    if (!previewed) return;
    const auto spectrum = player->GetSpectrumData(kCardSamples);
    if (!spectrum || previewed->SongId != own.SongId) {
        ClearAll();
        return;
    }
    SetFromSums(*spectrum, CardBins(Count(), static_cast<int>(spectrum->size())), allSize);
}

// ---- Tasks ----------------------------------------------------------------------------------

namespace {

const std::shared_ptr<data::SongData>& Previewed() {
    // Static, so the reference returned when there is no player stays valid after the call.
    static const std::shared_ptr<data::SongData> none;
    gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    return player != nullptr ? player->TrySongData() : none;
}

// The tasks run on the visualiser itself, which outlives them.
template <typename W>
engine::Task BandTask(W& waver) {
    while (waver.Bars().BandStep(waver.allSize)) {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
}

template <typename W>
engine::Task CardTask(W& waver) {
    co_await engine::NextFrame();
    while (waver.OwnSongOf() == nullptr) co_await engine::NextFrame();
    // Holds the bars empty while another song is previewed. The wait ends when the ids match,
    // nothing is previewed or the own song is gone.
    while (Previewed() && waver.OwnSongOf() != nullptr && Previewed()->SongId != waver.OwnSongOf()->SongId) {
        waver.Bars().ClearAll();
        co_await engine::NextFrame();
    }
    // Ends only when the task is stopped. The own song is fetched anew for each step, because the
    // pointer is borrowed and the song may change or go during the wait.
    for (;;) {
        if (const data::SongData* own = waver.OwnSongOf()) waver.Bars().CardStep(waver.allSize, *own);
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
}

template <typename W>
void Restart(W& waver, engine::TaskHandle& task, engine::Task (W::*band)(), engine::Task (W::*card)()) {
    // The old task goes first, so two never draw the same bars. On an inactive object the handle
    // stays empty. Only the chosen routine is called, so no task is made for the other mode.
    task.Stop();
    task = {};
    if (!waver.GetGameObject().ActiveInHierarchy()) return;
    task = waver.StartTask(waver.mode == 0 ? (waver.*band)() : (waver.*card)());
}

}  // namespace

// ---- MusicWaver -----------------------------------------------------------------------------

void MusicWaver::DeclareFields(engine::FieldList<MusicWaver>& f) {
    f.Add("musicNoteImgsLeftTop", &MusicWaver::musicNoteImgsLeftTop);
    f.Add("musicNoteImgsLeftBottom", &MusicWaver::musicNoteImgsLeftBottom);
    f.Add("musicNoteImgsRightTop", &MusicWaver::musicNoteImgsRightTop);
    f.Add("musicNoteImgsRightBottom", &MusicWaver::musicNoteImgsRightBottom);
    f.Add("m_challengeSongCard", &MusicWaver::m_challengeSongCard);
    f.Add("mode", &MusicWaver::mode);
    f.Add("allSize", &MusicWaver::allSize);
}

// Null, for an unset card or one without a song, keeps CardTask waiting.
const data::SongData* MusicWaver::OwnSongOf() const {
    const ChallengeSongCard* card = m_challengeSongCard.Get();
    return card != nullptr ? card->Song() : nullptr;
}

engine::Task MusicWaver::BandRoutine() { return BandTask(*this); }
engine::Task MusicWaver::CardSpectrumRoutine() { return CardTask(*this); }
void MusicWaver::OnEnable() { Restart(*this, task_, &MusicWaver::BandRoutine, &MusicWaver::CardSpectrumRoutine); }

void MusicWaver::OnDisable() {
    // Stopped first, so that no later step fills the bars again after the clearing.
    task_.Stop();
    Bars().ClearAll();
}

void MusicWaver::OnDestroy() { task_.Stop(); }

// ---- MusicWaverSongItem ---------------------------------------------------------------------

void MusicWaverSongItem::DeclareFields(engine::FieldList<MusicWaverSongItem>& f) {
    f.Add("musicNoteImgsLeftTop", &MusicWaverSongItem::musicNoteImgsLeftTop);
    f.Add("musicNoteImgsLeftBottom", &MusicWaverSongItem::musicNoteImgsLeftBottom);
    f.Add("musicNoteImgsRightTop", &MusicWaverSongItem::musicNoteImgsRightTop);
    f.Add("musicNoteImgsRightBottom", &MusicWaverSongItem::musicNoteImgsRightBottom);
    f.Add("m_comListItem", &MusicWaverSongItem::m_comListItem);
    f.Add("mode", &MusicWaverSongItem::mode);
    f.Add("allSize", &MusicWaverSongItem::allSize);
}

const data::SongData* MusicWaverSongItem::OwnSongOf() const {
    const ui::SongDataItem* item = m_comListItem.Get();
    return item != nullptr ? item->SongData().get() : nullptr;
}

engine::Task MusicWaverSongItem::BandRoutine() { return BandTask(*this); }
engine::Task MusicWaverSongItem::CardSpectrumRoutine() { return CardTask(*this); }
void MusicWaverSongItem::OnEnable() {
    Restart(*this, task_, &MusicWaverSongItem::BandRoutine, &MusicWaverSongItem::CardSpectrumRoutine);
}

void MusicWaverSongItem::OnDisable() {
    task_.Stop();
    Bars().ClearAll();
}

// The task works through a reference to this component, so it must not outlive it.
void MusicWaverSongItem::OnDestroy() { task_.Stop(); }

}  // namespace screens
