#pragma once
// src/screens/prepare/PrepareWndMono.h — the view on the preparation window's object: the song's
// best score with its stars, the tablet layout, and the hand-over from the transition window
// that covered the scene change.
//
// The view hides the character tab panel and the card reward button when it starts; the window
// shows neither. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/ui/lists/LoopSpinnerView.h"

namespace screens {

class PrepareWndMono : public engine::Component {
    ENGINE_COMPONENT(PrepareWndMono)
public:
    engine::Ref<HumanTabPanel> m_humanTabPanel;
    engine::Ref<ui::LoopSpinnerView> m_loopSpinnerView;
    engine::Ref<engine::GameObject> m_animLineGo;
    engine::Ref<engine::GameObject> m_bestScorePanelGo;
    engine::Ref<engine::GameObject> m_cardRewardBtn;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_moveRtsArray;
    engine::Ref<engine::GameObject> m_starInfoBanner;
    engine::Ref<engine::ui::Text> m_bestTxt;
    engine::Ref<engine::ui::Text> m_bestScoreTxt;
    engine::Ref<engine::GameObject> m_starRoot;

    // The x of the centre line, in the items' anchored units.
    float centerX = 0.0f;

    static void DeclareFields(engine::FieldList<PrepareWndMono>& f);

    void Start() override;
    void OnEnable() override;

    // The label is localised again and the star row laid out anew (after a language change).
    void ResizeFontSize();
    engine::GameObject* BestScorePanelGo() const { return m_bestScorePanelGo.Get(); }

private:
    void ShowBestScore();
    engine::Task FitFontRoutine();
    engine::Task WaitWindowRoutine();
};

}  // namespace screens
