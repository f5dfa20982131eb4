/*
 * Runs a repeating task that turns the playing music's spectrum into fill levels for rows of
 * images. SetSongData starts the task, Wave fetches a spectrum every second frame, and UpdateWave
 * spreads it over the bands through ForBand. The upper left row decides how many bands there are.
 * Without a spectrum, or once disabled, all bands are emptied.
 */
#include "src/ui/MusicWaverSongItem2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "src/gameplay/MusicPlayer.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(MusicWaverSongItem2, engine::Component)

void MusicWaverSongItem2::DeclareFields(engine::FieldList<MusicWaverSongItem2>& f) {
    f.Add("musicNoteImgsLeftTop", &MusicWaverSongItem2::musicNoteImgsLeftTop);
    f.Add("musicNoteImgsLeftBottom", &MusicWaverSongItem2::musicNoteImgsLeftBottom);
    f.Add("musicNoteImgsRightTop", &MusicWaverSongItem2::musicNoteImgsRightTop);
    f.Add("musicNoteImgsRightBottom", &MusicWaverSongItem2::musicNoteImgsRightBottom);
    f.Add("allSize", &MusicWaverSongItem2::allSize);
}

void MusicWaverSongItem2::SetSongData(std::shared_ptr<data::SongData> song) {
    songData = std::move(song);
    // One wave at a time: a task left running would pile up with every song handed over, put the
    // updates out of step, and keep waving after the item is disabled.
    waveTask_.Stop();
    waveTask_ = StartTask(Wave());
}

engine::Task MusicWaverSongItem2::Wave() {
    co_await engine::NextFrame();
    while (!songData) co_await engine::NextFrame();
    for (bool updateFrame = true;; updateFrame = !updateFrame) {
        // Checked again on each update because songData is a public field that may be cleared
        // while the task runs.
        if (updateFrame && songData) {
            gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance();
            // No player and no spectrum both end as a null pointer, which makes UpdateWave empty
            // the images.
            const auto spectrum = music != nullptr ? music->GetSpectrumData(kSpectrumSamples) : std::nullopt;
            UpdateWave(spectrum ? &*spectrum : nullptr);
        }
        co_await engine::NextFrame();
    }
}

template <typename F>
void MusicWaverSongItem2::ForBand(std::size_t j, F apply) {
    // Rows may be shorter than the band count or have unset entries; both are skipped.
    const auto at = [&](const std::vector<engine::Ref<ImageFilledGradation>>& row) {
        if (j < row.size() && row[j]) apply(*row[j]);
    };
    at(musicNoteImgsLeftTop);
    at(musicNoteImgsLeftBottom);
    // A lower right image is reached only where the upper right row has that position too.
    if (j < musicNoteImgsRightTop.size()) {
        at(musicNoteImgsRightTop);
        at(musicNoteImgsRightBottom);
    }
}

void MusicWaverSongItem2::EmptyAll() {
    for (std::size_t j = 0; j < musicNoteImgsLeftTop.size(); ++j) {
        ForBand(j, [](ImageFilledGradation& image) {
            image.SetFillAmount(0.0f);
            image.m_isMoving = false;  // empty at once: no glide under way carries on
        });
    }
}

void MusicWaverSongItem2::UpdateWave(const std::vector<float>* spectrum) {
    if (spectrum == nullptr) {
        EmptyAll();
        return;
    }
    const int n = static_cast<int>(musicNoteImgsLeftTop.size());
    // Without images the band width below would be a division by zero.
    if (n == 0) return;
    // The lower half of the spectrum, in equal bands; the highest bins left over are not used.
    const int perBand = (kSpectrumSamples / 2) / n;
    const int steps = std::max(allSize, 1);
    const int available = static_cast<int>(spectrum->size());
    // With 8 images a band has 16 bins: band 7 sums bins 112 to 127 and goes to image 0.
    for (int k = n - 1; k >= 0; --k) {
        float sum = 0.0f;
        // Bins missing from a short spectrum count as silence.
        for (int b = k * perBand; b < k * perBand + perBand && b < available; ++b) sum += (*spectrum)[static_cast<std::size_t>(b)];
        // With 10 steps, a sum of 0.1 gives 1.9, cut to 1, so the level is 0.1 and the fill 0.28.
        const float level = static_cast<float>(static_cast<int>(std::log(sum + 1.0f) * static_cast<float>(steps) * 2.0f)) /
                            static_cast<float>(steps);
        ForBand(static_cast<std::size_t>(n - 1 - k), [level](ImageFilledGradation& image) {
            image.ModifyFillAmountValue(level * 2.8f);
        });
    }
}

void MusicWaverSongItem2::OnDisable() {
    // Stopped before emptying, so that no later update fills the images again.
    waveTask_.Stop();
    EmptyAll();
}

void MusicWaverSongItem2::OnDestroy() { waveTask_.Stop(); }

}  // namespace ui
