/*
 * Keeps a remaining-time text current and does the closing work when the period ends. Start
 * connects the object's own button and decides the first visibility. Update then asks Running() at
 * each call and either rewrites the text or refreshes the songs and deactivates the object. The
 * end time and the text format come from the functions of LimitTimeFreeSongWnd.
 */
#include "src/screens/progress/LimitTimeTxtShow.h"

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/SongManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/LimitTimeFreeSongWnd.h"
#include "src/screens/songs/SongListWnd.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(LimitTimeTxtShow, engine::Component)

void LimitTimeTxtShow::DeclareFields(engine::FieldList<LimitTimeTxtShow>& f) {
    f.Add("timeTxt", &LimitTimeTxtShow::timeTxt);
    f.Add("isMainHide", &LimitTimeTxtShow::isMainHide);
}

bool LimitTimeTxtShow::Running() { return PeriodRunning != nullptr ? PeriodRunning() : data::GameState::IsLimitTimeDuring(); }

void LimitTimeTxtShow::Start() {
    openBtn_ = GetGameObject().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = openBtn_.Get()) button->onClick.AddListener([this] { OnClickOpen(); }, this);
    bool visible = Running();
    // Decided once, here: a song list window that opens or closes later does not change the
    // visibility.
    if (isMainHide && visible) visible = !SongListWnd::Exist();
    GetGameObject().SetActive(visible);
}

void LimitTimeTxtShow::Update() {
    // Without a text nothing below runs, the work at the period's end included.
    if (!timeTxt) return;
    if (Running()) {
        RefreshTime();
        return;
    }
    // The songs are refreshed before the settlement window is asked for its next song, so that
    // request follows the refresh. Deactivating the object makes this branch a one-time step.
    data::SongManager::Instance().RefreshAllSong();
    GetGameObject().SetActive(false);
    if (SettlementWnd::Exist()) {
        if (SettlementBottom* bottom = SettlementWnd::Instance().Bottom()) bottom->GetNextSong();
    }
}

void LimitTimeTxtShow::RefreshTime() {
    const engine::DateTime end = LimitTimeEnd();
    const engine::DateTime now = data::Now();
    // Running() and this clock check are separate conditions; when they disagree, the last text
    // stays.
    if (!(end > now)) return;
    if (engine::ui::Text* t = timeTxt.Get()) t->SetText(LimitTimeLeftText(end.SecondsSince(now)));
}

void LimitTimeTxtShow::OnClickOpen() {
    gameplay::MusicPlayer::Instance()->PlaySound(core::GameConst::Tap_MainMenu_Sound);
    app::GameHelper::OpenWnd<LimitTimeFreeSongWnd>();
}

void LimitTimeTxtShow::OnDestroy() {
    // The listener captures this component, so it must not outlast it.
    if (engine::ui::Button* button = openBtn_.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace screens
