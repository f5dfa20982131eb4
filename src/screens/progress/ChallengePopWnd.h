#pragma once
// src/screens/progress/ChallengePopWnd.h — the pop-up that invites a new player to the first
// challenge song: the song's framed cover, the first challenge award and a go button that starts
// the song. The song result window opens it and holds back its free-song check until it closes.
// Main thread only.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/ChallengeRewardTable.h"
#include "src/data/ChallengeSongTable.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChallengePopWnd = "Prefabs/UI/ChallengePopWnd";

// One award: its amount and the icon of its kind (1 flash, 2 diamond, 3 shield, 10 advert ticket).
class ChallengePopItem : public engine::Component {
    ENGINE_COMPONENT(ChallengePopItem)
public:
    engine::Ref<engine::ui::Text> m_numTxt;
    engine::Ref<engine::GameObject> m_flashImgGo;
    engine::Ref<engine::GameObject> m_diamondImgGo;
    engine::Ref<engine::GameObject> m_shieldImgGo;
    engine::Ref<engine::GameObject> m_adTicketImgGo;
    static void DeclareFields(engine::FieldList<ChallengePopItem>& f);

    // A kind outside the four hides every icon.
    void SetData(int kind, int amount);
};

class ChallengePopWndMono : public engine::Component {
    ENGINE_COMPONENT(ChallengePopWndMono)
public:
    engine::Ref<ChallengePopItem> m_ChallengePopItem;
    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::Button> m_goBtn;
    engine::Ref<engine::ui::Image> _songCover;
    engine::Ref<engine::GameObject> _coverBg;
    std::shared_ptr<data::ChallengeRewardData> m_rewardData;
    std::shared_ptr<data::ChallengeSongData> m_songData;
    static void DeclareFields(engine::FieldList<ChallengePopWndMono>& f);

    // The first challenge award into the reward item; none for an empty reward table.
    void ShowFirstReward();
    // The first challenge song's cover, only while a song to play is set.
    void ShowFirstSong();
    // Starts the first challenge song; without one it logs and enters nothing.
    void OnClickGo();
    // Closes the pop-up, then lets an existing result window run its free-song check.
    void OnClickClose();

    void Start() override;
    void OnDestroy() override;
};

class ChallengePopWnd : public ui::WindowBase<ChallengePopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChallengePopWnd;

    ChallengePopWndMono* View() const { return m_view.Get(); }
    engine::Ref<ChallengePopWndMono> m_view;

    // The result window's free-song check, installed by the result window's folder; the pop-up
    // runs it after closing, and only while the result window exists.
    static inline std::function<void()> ResultFreeSongCheck;

protected:
    void OnCreate() override;
};

}  // namespace screens
