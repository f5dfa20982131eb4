#pragma once
// src/screens/progress/ChallengeWnd.h — the challenge window: the chain of challenge songs as one
// list (a top entry, a card per song, the bottom bar). It opens from the main menu's challenge tab
// and when a challenge level ends.
//
// Every opening rebuilds the list, asks the leaderboards for each song's weekly best while signed
// in, and positions the list: at its end on the very first opening ever, else hidden until the
// card holding the player's star progress reaches the middle line. The card in the preview band
// plays its song's preview, and the preview follows the list when a drag comes to rest.
// Leaderboard answers, profiles and picture waits are the view's: they end with it. Main thread.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/RectTransform.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ChallengeSongTable.h"
#include "src/ui/WindowBase.h"
#include "src/ui/lists/ScrollViewMultipleChallengePrefabs.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace screens {

inline constexpr std::string_view kPrefabChallengeWnd = "Prefabs/UI/ChallengeWnd";

class ChallengeWndMono : public engine::Component {
    ENGINE_COMPONENT(ChallengeWndMono)
public:
    engine::Ref<ui::ScrollViewMultipleChallengePrefabs> m_scrollView;
    engine::Ref<engine::Transform> m_middleTs;
    engine::Ref<engine::Transform> m_auditionTopTs;
    engine::Ref<engine::Transform> m_auditionBottomTs;
    // The star target: a weak handle, so a destroyed card's transform reads as none.
    engine::Ref<engine::Transform> m_sliderTopTs;
    bool m_canSetSliderTop = false;
    engine::TaskHandle m_settleRoutine;
    static void DeclareFields(engine::FieldList<ChallengeWndMono>& f);

    // `transform` becomes the star target when forced or while offers are open.
    void SetSliderTop(engine::Transform* transform, bool forceSet);
    void PlayPreview(const std::shared_ptr<data::SongData>& song);
    void OnPreviewReady(core::Message& message);
    void PreviewCardInBand();
    void OnListEndDrag();

    void LoadTopScores();
    void BuildListModels();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Task FriendImageRoutine(std::shared_ptr<engine::PlayerProfile> profile, std::shared_ptr<data::ChallengeSongData> song);
    engine::Task LoadCardsRoutine(std::vector<std::shared_ptr<ui::ChallengeItemModel>> models);
    engine::Task ShowListRoutine();
    engine::Task AutoScrollRoutine();
    engine::Task ScrollSettleRoutine();
    void AskProfile(const std::string& userId, const std::shared_ptr<data::ChallengeSongData>& song);

};

class ChallengeWnd : public ui::WindowBase<ChallengeWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChallengeWnd;

    ChallengeWndMono* View() const { return m_view.Get(); }
    void SetSliderTop(engine::Transform* transform, bool forceSet) {
        if (ChallengeWndMono* view = View()) view->SetSliderTop(transform, forceSet);
    }
    engine::Ref<ChallengeWndMono> m_view;

protected:
    void OnCreate() override;
};

}  // namespace screens
