/*
 * Offers the song just played again in expert difficulty. The window class only counts and tracks
 * the opening; the component does the rest. Its Start begins the music, connects the buttons and
 * copies GameState::PlaySong into song_, from which the texts and cover are filled. Play passes
 * the choice on through GameState::UseExpert and a RestartGame message, while declining only
 * closes the window.
 */
#include "src/screens/progress/UnlockExpertSongWnd.h"

#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SpriteManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/services/AnalyticDataHelper.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(UnlockExpertSongWndMono, engine::Component)

void UnlockExpertSongWnd::OnCreate() {
    data::GameState::SetUnlockExpertWndPopTimes(data::GameState::UnlockExpertWndPopTimes() + 1);
    services::AnalyticDataHelper::Track(str::kTrackExpertShow);
    WindowBase::OnCreate();
}

// The quoted names are separate from the members: renaming a member does not change the name its
// field is declared under.
void UnlockExpertSongWndMono::DeclareFields(engine::FieldList<UnlockExpertSongWndMono>& f) {
    f.Add("m_songImg", &UnlockExpertSongWndMono::m_songImg);
    f.Add("m_songNameTxt", &UnlockExpertSongWndMono::m_songNameTxt);
    f.Add("m_authTxt", &UnlockExpertSongWndMono::m_authTxt);
    f.Add("m_expertTxt", &UnlockExpertSongWndMono::m_expertTxt);
    f.Add("m_playBtn", &UnlockExpertSongWndMono::m_playBtn);
    f.Add("m_noThanksBtn", &UnlockExpertSongWndMono::m_noThanksBtn);
}

// Level 2 gives the label plus kExpertSuffix2; level 0, 1 or 4 gives the bare label.
std::string UnlockExpertSongWndMono::ExpertText(int unlockExpertLevel) {
    std::string text = data::TextLookup::Name(str::kExpertLabelKey);
    if (unlockExpertLevel == 2) text += str::kExpertSuffix2;
    if (unlockExpertLevel == 3) text += str::kExpertSuffix3;
    return text;
}

void UnlockExpertSongWndMono::Start() {
    if (data::GameState::PlaySong) app::GameHelper::PlayBackMusic();
    if (engine::ui::Button* b = m_playBtn.Get()) b->onClick.AddListener([this] { OnClickPlay(); }, this);
    if (engine::ui::Button* b = m_noThanksBtn.Get()) b->onClick.AddListener([this] { OnClickNoThanks(); }, this);
    // Must come before ShowExpertText, which reads the song_ set here.
    ShowSongInfo();
    ShowExpertText();
}

void UnlockExpertSongWndMono::OnDestroy() { app::GameHelper::StopBackMusic(); }

void UnlockExpertSongWndMono::ShowSongInfo() {
    // A shared pointer of its own, so the view keeps this song even if PlaySong changes while it
    // is open.
    song_ = data::GameState::PlaySong;
    if (!song_) {
        engine::Log::Warning(std::string(str::kLogExpertNoSong));
        return;
    }
    if (engine::ui::Image* img = m_songImg.Get()) {
        if (data::SpriteManager* sprites = data::SpriteManager::Instance()) sprites->SetCoverImage(song_->Cover, *img);
    }
    if (engine::ui::Text* t = m_songNameTxt.Get()) t->SetText(song_->Name);
    if (engine::ui::Text* t = m_authTxt.Get()) t->SetText(song_->Author);
}

void UnlockExpertSongWndMono::ShowExpertText() {
    // Without a song the level counts as 0, so the label still appears, with no suffix.
    if (engine::ui::Text* t = m_expertTxt.Get()) t->SetText(ExpertText(song_ ? song_->UnlockExpertLevel() : 0));
}

void UnlockExpertSongWndMono::OnClickPlay() {
    services::AnalyticDataHelper::Track(str::kTrackExpertPlay);
    gameplay::MusicPlayer::Instance()->PlaySound(core::GameConst::Tap_MainMenu_Sound);
    // Set before the message goes out, so whoever handles RestartGame already finds expert
    // difficulty chosen.
    data::GameState::UseExpert = true;
    core::MessageDispatcher::SendMessage(core::EventNames::RestartGame);
    if (SettlementWnd::Exist()) SettlementWnd::Instance().Close();
    // This component's own window closes last, and no member is used after it.
    if (UnlockExpertSongWnd::Exist()) UnlockExpertSongWnd::Instance().Close();
}

void UnlockExpertSongWndMono::OnClickNoThanks() {
    if (UnlockExpertSongWnd::Exist()) UnlockExpertSongWnd::Instance().Close();
}

}  // namespace screens
