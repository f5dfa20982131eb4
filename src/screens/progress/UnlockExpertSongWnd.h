#pragma once
// src/screens/progress/UnlockExpertSongWnd.h — the pop-up after an expert play that raised the
// song's expert level: the song with its new level, play it now in expert difficulty or decline.
// The result window opens it after a song, with GameState::PlaySong set. The background music
// plays while its view lives. Every opening is counted (saved) and tracked. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/SongData.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabUnlockExpertSongWnd = "Prefabs/UI/UnlockExpertSongWnd";

class UnlockExpertSongWnd : public ui::WindowBase<UnlockExpertSongWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabUnlockExpertSongWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

protected:
    void OnCreate() override;
};

// The window's view: the song of GameState::PlaySong, taken when the view starts.
class UnlockExpertSongWndMono : public engine::Component {
    ENGINE_COMPONENT(UnlockExpertSongWndMono)
public:
    static void DeclareFields(engine::FieldList<UnlockExpertSongWndMono>& f);

    engine::Ref<engine::ui::Image> m_songImg;
    engine::Ref<engine::ui::Text> m_songNameTxt;
    engine::Ref<engine::ui::Text> m_authTxt;
    engine::Ref<engine::ui::Text> m_expertTxt;
    engine::Ref<engine::ui::Button> m_playBtn;
    engine::Ref<engine::ui::Button> m_noThanksBtn;

    // The expert label with the suffix of `unlockExpertLevel` (2 and 3 have one, others none).
    static std::string ExpertText(int unlockExpertLevel);

    // Expert difficulty, the level restarts, the result window and this one close.
    void OnClickPlay();
    // Closes this window; the result window stays.
    void OnClickNoThanks();
    const std::shared_ptr<data::SongData>& Song() const { return song_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSongInfo();
    void ShowExpertText();
    std::shared_ptr<data::SongData> song_;
};

}  // namespace screens
