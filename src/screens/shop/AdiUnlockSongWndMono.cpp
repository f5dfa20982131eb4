/*
 * Offers one song in a window made of two parts. The window looks up its view as it is created,
 * forwards the song to it, and sends a message on opening and on closing; the view passes the song
 * to its cover piece and wires the close button. The song must be set after creation, since
 * without a view it is dropped.
 */
#include "src/screens/shop/AdiUnlockSongWndMono.h"

#include <any>
#include <utility>

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/Gamer.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(AdiUnlockSongWndMono, engine::Component)

void AdiUnlockSongWndMono::DeclareFields(engine::FieldList<AdiUnlockSongWndMono>& f) {
    f.Add("m_songCD", &AdiUnlockSongWndMono::m_songCD);
    f.Add("m_closeBtn", &AdiUnlockSongWndMono::m_closeBtn);
}

void AdiUnlockSongWndMono::Start() {
    if (engine::ui::Button* close = m_closeBtn.Get()) {
        close->onClick.AddListener([] {
            if (AdiUnlockSongWnd::Exist()) AdiUnlockSongWnd::Instance().Close();
        }, this);
    }
}

void AdiUnlockSongWndMono::SetSongData(std::shared_ptr<data::SongData> song) {
    if (SongCD* cd = m_songCD.Get()) cd->SetSongData(std::move(song));
}

void AdiUnlockSongWndMono::LeaveLevel() {
    // GameOver goes out before the gamer clears its data, so listeners served at once still find
    // the level's data in place.
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::GameOver, -1.0f, core::MessageDelay::IMMEDIATE);
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->ClearGameDataAndCloseInGameWnd();
}

void AdiUnlockSongWnd::SetSongData(std::shared_ptr<data::SongData> song) {
    if (AdiUnlockSongWndMono* view = view_.Get()) view->SetSongData(std::move(song));
}

void AdiUnlockSongWnd::OnCreate() {
    if (engine::GameObject* wnd = WndObject()) view_ = wnd->GetComponentInChildren<AdiUnlockSongWndMono>(true);
    core::MessageDispatcher::SendMessage(core::EventNames::OpenAdiUnlockWnd);
    WindowBase::OnCreate();
}

void AdiUnlockSongWnd::OnClose() {
    core::MessageDispatcher::SendMessage(core::EventNames::CloseAdiUnlockWnd);
    WindowBase::OnClose();
}

}  // namespace screens
