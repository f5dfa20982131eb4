#pragma once
// src/ui/MusicWaverSongItem2.h — a song entry's note images that rise and fall with the music's
// spectrum, like a small equaliser.
//
// The upper left row has one image per band (n); image j of every row shows band n - 1 - j, so a
// row runs from the highest band to the lowest. The right rows may be shorter; the lower rows
// follow their upper ones. Once a song is set the wave task updates every second frame from the
// lower half of a 256-sample spectrum of whatever the music player plays: each band's loudness,
// ln(sum + 1) × 2, rounded down to steps of 1 / allSize, is eased to (× 2.8, at most 1). No music:
// every image empties at once. Disabling stops the wave and empties the images until the next
// SetSongData. Main thread only.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/data/SongData.h"
#include "src/ui/DragAreaHandle.h"

namespace ui {

class MusicWaverSongItem2 : public engine::Component {
    ENGINE_COMPONENT(MusicWaverSongItem2)
public:
    static constexpr int kSpectrumSamples = 256;

    std::vector<engine::Ref<ImageFilledGradation>> musicNoteImgsLeftTop;
    std::vector<engine::Ref<ImageFilledGradation>> musicNoteImgsLeftBottom;
    std::vector<engine::Ref<ImageFilledGradation>> musicNoteImgsRightTop;
    std::vector<engine::Ref<ImageFilledGradation>> musicNoteImgsRightBottom;
    std::shared_ptr<data::SongData> songData;
    // Steps per unit of fill into which a band's loudness is rounded; read as 1 when below.
    int allSize = 1;

    // Stores the song and (re)starts the wave task.
    void SetSongData(std::shared_ptr<data::SongData> song);
    // One wave update from a spectrum of kSpectrumSamples samples; none empties every image.
    void UpdateWave(const std::vector<float>* spectrum);

    void OnDisable() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<MusicWaverSongItem2>& f);

private:
    engine::Task Wave();
    // Runs `apply` on the images of the band shown at position j of the rows.
    template <typename F>
    void ForBand(std::size_t j, F apply);
    void EmptyAll();

    engine::TaskHandle waveTask_;
};

}  // namespace ui
