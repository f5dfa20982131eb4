#pragma once
// src/screens/shop/AdiUnlockSongWndMono.h — the window that unlocks a song for an advert and its
// view: the view shows the song on its cover piece, and taking the window over a level leaves the
// level without a result. While the window is up the revive count-down stands still: it announces
// its opening and its closing.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "src/data/SongData.h"
#include "src/screens/shop/SongCD.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabAdiUnlockSongWnd = "Prefabs/UI/AdiUnlockSongWnd";

class AdiUnlockSongWndMono : public engine::Component {
    ENGINE_COMPONENT(AdiUnlockSongWndMono)
public:
    static void DeclareFields(engine::FieldList<AdiUnlockSongWndMono>& f);

    // The song offered, shown on the cover piece.
    void SetSongData(std::shared_ptr<data::SongData> song);
    // The level ends without a result (game over −1) and its data is cleared.
    void LeaveLevel();

    engine::Ref<SongCD> m_songCD;
    engine::Ref<engine::ui::Button> m_closeBtn;

    void Start() override;
};

class AdiUnlockSongWnd : public ui::WindowBase<AdiUnlockSongWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabAdiUnlockSongWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    AdiUnlockSongWndMono* View() const { return view_.Get(); }
    void SetSongData(std::shared_ptr<data::SongData> song);

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    engine::Ref<AdiUnlockSongWndMono> view_;
};

}  // namespace screens
