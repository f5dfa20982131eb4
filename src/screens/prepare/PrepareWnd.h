#pragma once
// src/screens/prepare/PrepareWnd.h — the song preparation window over the built level (first
// version): the start step and the difficulty buttons.

#include <string_view>

#include "engine/core/Task.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabPrepareWnd = "Prefabs/UI/PrepareWnd";

class PrepareWnd : public ui::WindowBase<PrepareWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabPrepareWnd;

    // The start button: waits for the rings to be shown, then starts the level.
    void OnStartClick();
    // The difficulty buttons.
    void SetNormalNoteDataList();
    void SetExpertNoteDataList();
    // The main panel opens over the level: the camera looks down at the rings.
    void OnMainPanelOpen();

protected:
    void OnCreate() override {
        OnMainPanelOpen();
        CloseTransitionSoon();
    }

private:
    static engine::Task StartRoutine();
    // The transition window that covered the way here goes 0.3 s after this window's view starts.
    static void CloseTransitionSoon();
    static engine::Task CloseTransitionRoutine();
};

}  // namespace screens
