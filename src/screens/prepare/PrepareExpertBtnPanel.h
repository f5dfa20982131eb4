#pragma once
// src/screens/prepare/PrepareExpertBtnPanel.h — the difficulty choice of the preparation window:
// the button of the song's difficulty class, the expert button of its unlocked level (or the
// locked one), the two lights and the row of items that slide in after each choice.
//
// Selecting a button switches the waiting level between its normal and its expert notes through
// the level controller, which rebuilds only on a change, and announces the switch with the
// difficulty-switch message followed by the panel-refresh message. The panel sets its buttons up
// when it starts and shows itself; it hides on both goods-button messages. The class and expert
// toggles form one group, so selecting one deselects the other. Main thread only.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SongData.h"
#include "src/screens/shop/CornerMark.h"
#include "src/ui/UIGradient.h"

namespace screens {

// The notes a button selects and a level is built from.
enum class NoteType : int { Null = 0, Normal = 1, Expert = 2 };

class PrepareDiffBtn : public engine::Component {
    ENGINE_COMPONENT(PrepareDiffBtn)
public:
    // How long a selection's animation runs, in scaled seconds.
    static constexpr float kAnimSeconds = 1.4f;

    engine::Ref<engine::ui::RectTransform> m_rts;
    std::vector<engine::Ref<engine::GameObject>> m_starArr;
    engine::Ref<engine::ui::Toggle> m_toggle;
    NoteType m_noteType = NoteType::Null;
    engine::Ref<engine::GameObject> m_redPoint;
    engine::Ref<ui::UIGradient> m_txtGradient;
    engine::Ref<engine::ui::Text> m_txt;
    engine::Ref<engine::ui::Image> m_bgImg;

    static void DeclareFields(engine::FieldList<PrepareDiffBtn>& f);

    void Awake() override;
    void OnDestroy() override;

    engine::ui::RectTransform* Rts() const { return m_rts.Get(); }
    // Shows or hides the button; a shown one refreshes its red point and its expert label.
    void SetActive(bool active);
    // From now on a change of the toggle runs OnSelectChanged (once per button).
    void SetClick();
    void SetIsOn(bool on);
    // Lights the first `num` stars; a count outside 0..stars lights none or all of them.
    void SetStars(int num);
    // Kept without a caller: replays the switch messages once the loading window has gone.
    void AutoPlayAnim();
    void OnSelectChanged(bool on);

    bool Animating() const { return animTask.IsRunning(); }

private:
    void RefreshRedPoint();
    void RefreshExpertLabel();
    void PlayAnimOnce();
    engine::Task AnimRoutine();
    engine::Task SelectRoutine();

    engine::Ref<engine::Animator> animator;
    engine::TaskHandle animTask;
    int clickToken_ = 0;
    bool clickBound_ = false;
};

class ExpertPanelLight : public engine::Component {
    ENGINE_COMPONENT(ExpertPanelLight)
public:
    static constexpr float kAnimSeconds = 2.2f;

    engine::Ref<engine::Animator> m_animator;

    static void DeclareFields(engine::FieldList<ExpertPanelLight>& f);

    void Start() override;
    // Shows the light and plays it from its start, restarting a light that still plays.
    void PlayAnim();

private:
    engine::Task AnimRoutine();
    engine::TaskHandle animTask;
};

class PrepareExpertBtnPanel : public engine::Component {
    ENGINE_COMPONENT(PrepareExpertBtnPanel)
public:
    // Screen height the expert effects are drawn for.
    static constexpr float kDesignHeight = 1920.0f;

    engine::Ref<PrepareDiffBtn> m_easyBtn;
    engine::Ref<PrepareDiffBtn> m_normalBtn;
    engine::Ref<PrepareDiffBtn> m_hardBtn;
    engine::Ref<PrepareDiffBtn> m_expertBtn;
    engine::Ref<PrepareDiffBtn> m_expertBtn2;
    engine::Ref<PrepareDiffBtn> m_expertBtn3;
    engine::Ref<engine::ui::Button> m_expertLockBtn;
    engine::Ref<CornerMark> m_cornerMark;
    engine::Ref<engine::GameObject> m_touchAnimGo;
    engine::Ref<engine::GameObject> m_lineAnimGo;
    engine::Ref<engine::ParticleSystem> m_changeDiffEffect;
    engine::Ref<engine::GameObject> m_expertLightGo;
    engine::Ref<ExpertPanelLight> m_notExpertLight;
    engine::Ref<ExpertPanelLight> m_expertLight;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_autoScrollGosRts;
    engine::Ref<engine::GameObject> m_expertEffectGo;
    engine::Ref<engine::GameObject> m_expertEffectUnlockLevelGo2;
    engine::Ref<engine::GameObject> m_expertEffectUnlockLevelGo3;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_expertEffectRtsArr;

    static void DeclareFields(engine::FieldList<PrepareExpertBtnPanel>& f);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    PrepareDiffBtn* ExpertBtnInUse() const { return expertBtnInUse.Get(); }
    PrepareDiffBtn* HardClassBtn() const { return hardClassBtn.Get(); }
    // The locked expert button's tap: a centred toast that expert play is still locked.
    void ShowExpertLockedToast();
    // Kept without a caller: whether the second saved expert flag still reads 1.
    static bool SecondExpertFlagSet();
    // The touch-hint flag: 1 while the hint is still due.
    static int TouchHintFlag();

private:
    void SetUpButtons();
    void HideAtStart();
    void CheckTouchHint();
    void RefreshExpertEffect();
    void FitEffectScale();
    void OnAnyObjClick();
    void OnDifficultyChanged();
    void OnPanelsRefresh();
    void PlayCurrentLight();
    engine::Task ShowItemsRoutine();

    engine::Ref<PrepareDiffBtn> expertBtnInUse;
    std::shared_ptr<data::SongData> song;
    engine::Ref<PrepareDiffBtn> hardClassBtn;
    std::vector<engine::TaskHandle> slideTasks;
    core::MessageHandler click_, switched_, refresh_, opened_, closed_;
    bool listening_ = false;
    int lockToken_ = 0;
};

}  // namespace screens
