#pragma once
// src/screens/progress/SongRecommendWnd.h — the free-song reward: the result window's free-song
// check opens it; it picks one locked song, unlocks it at once, previews it in a loop and offers
// to play it. Main thread only.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSongRecommendWnd = "Prefabs/UI/SongRecommendWnd";

class SongRecommendWnd : public ui::WindowBase<SongRecommendWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSongRecommendWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

protected:
    void OnCreate() override {
        mWinStyle = mWinStyle + ui::WindowOptions::KeepOriginal;
        WindowBase::OnCreate();
    }
};

}  // namespace screens
