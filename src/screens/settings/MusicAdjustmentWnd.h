#pragma once
// src/screens/settings/MusicAdjustmentWnd.h — the audio delay calibration window: holds the
// slider panel (MusicAdjustment.h), which closes it when it ends; closing it over the song list
// resumes the menu music. Main thread only.

#include <string_view>

#include "src/screens/settings/MusicAdjustment.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabMusicAdjustmentWnd = "Prefabs/UI/MusicAdjustmentWnd";

class MusicAdjustmentWnd : public ui::WindowBase<MusicAdjustmentWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabMusicAdjustmentWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Common; }
    void SetCanStart(bool canStart);
    SliderMusicAdjustmentPanel* Panel() const { return panel_.Get(); }

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    engine::Ref<SliderMusicAdjustmentPanel> panel_;
};

}  // namespace screens
