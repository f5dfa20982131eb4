#pragma once
// src/screens/songs/SongWindowBase.h — what the song selection windows share: fading in when they
// are opened as the main window.

#include "src/core/AppConst.h"
#include "src/ui/WindowBase.h"
#include "src/ui/internal/Fader.h"

namespace screens {

template <typename T>
class SongWindowBase : public ui::WindowBase<T> {
public:
    // Fades the window object in from transparent over the interface fade time.
    void FadeShow() {
        engine::GameObject* object = this->WndObject();
        if (object == nullptr) return;
        ui::internal::FadeGroupTo(*object, 0.0f, 0.0f, {});
        ui::internal::FadeGroupTo(*object, 1.0f, core::AppConst::UI_Fade_Time, {});
    }
};

}  // namespace screens
