#pragma once
// src/screens/shop/ChallengeSettlementWnd.h — the result window of a challenge song: its logic
// class, and its view ChallengeSettlement, where the behaviour lives. The view's cheer and
// picture tasks run on the view and end with it. Main thread only.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/GameServices.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/ui/WindowBase.h"

namespace data {
class ChallengeSongData;
}

namespace screens {

inline constexpr std::string_view kPrefabChallengeSettlementWnd = "Prefabs/UI/ChallengeSettlementWnd";

class ChallengeSettlement : public engine::Component {
    ENGINE_COMPONENT(ChallengeSettlement)
public:
    static void DeclareFields(engine::FieldList<ChallengeSettlement>& f);

    // Plays the two cheer bursts, and 0.8 s later the falling one.
    engine::Task CheerRoutine();
    // Waits frame by frame until the profile has its picture, then shows it as the top player's.
    engine::Task FriendHeadRoutine(std::shared_ptr<engine::PlayerProfile> profile);
    // A continue paid by a rewarded advert: revive at once, hide the banner, close the screen. The
    // screen hands it to the advert manager before it asks for the continue's advert; it needs no
    // screen of its own, so it is safe to run after the screen has gone.
    static void ContinueAfterAdvert();

    engine::Ref<engine::ui::RectTransform> m_bgRts;
    engine::Ref<engine::GameObject> m_successImgGo;
    engine::Ref<engine::GameObject> m_failImgGo;
    engine::Ref<engine::GameObject> m_newTxtGo;
    engine::Ref<engine::ui::Text> m_weeklyTxt;
    engine::Ref<engine::ui::Text> m_currentScoreTxt;
    engine::Ref<engine::ui::Text> m_weekBestScoreTxt;
    engine::Ref<engine::ui::Text> m_currPerScoreTxt;
    engine::Ref<engine::ui::Text> m_bestPerScoreTxt;
    engine::Ref<engine::ui::Text> m_currGoodScoreTxt;
    engine::Ref<engine::ui::Text> m_bestGoodScoreTxt;
    engine::Ref<engine::ui::Button> m_rankBtn;
    engine::Ref<engine::ui::Button> m_shareBtn;
    engine::Ref<engine::ui::Button> m_retryBtn;
    engine::Ref<engine::ui::Button> m_continueBtn;
    engine::Ref<engine::GameObject> m_adIcon;
    engine::Ref<engine::GameObject> m_adTicketGo;
    engine::Ref<engine::GameObject> m_iconPanelGo;
    engine::Ref<engine::ui::Button> m_backBtn;
    engine::Ref<engine::ui::Text> m_friendBestScoreTxt;
    engine::Ref<engine::ui::RawImage> m_friendHeadImg;
    engine::Ref<engine::GameObject> m_noNetworkPanel;
    engine::Ref<engine::ParticleSystem> CheerEffectDown;
    engine::Ref<engine::ParticleSystem> CheerEffect1;
    engine::Ref<engine::ParticleSystem> CheerEffect2;
    std::shared_ptr<data::ChallengeSongData> m_challengeSong;
    engine::Ref<engine::GameObject> _getFreeSongPanel;
    engine::Ref<engine::ui::Image> _getFreeSongProgressBar;
    engine::Ref<engine::ui::Text> _getFreeSongStarCountTxt;
};

class ChallengeSettlementWnd : public ui::WindowBase<ChallengeSettlementWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChallengeSettlementWnd;
    void OnReviveClick();
    void OnRestartClick();

    ChallengeSettlement* View() const { return view_.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<ChallengeSettlement> view_;
};

}  // namespace screens
