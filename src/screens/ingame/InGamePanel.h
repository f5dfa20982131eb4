#pragma once
// src/screens/ingame/InGamePanel.h — a self-contained heads-up panel: score, progress bar with
// star marks, health icons with a flying lost-health number, a judgement pop text with its
// backgrounds, a full-screen miss flash, the fever percentage with its double-score tip, flying
// add-score and surplus texts and a three-step count-down. Nothing in the game calls it; its
// start-up wires the pause button and its operations are public for a template to bind. Flying
// texts are pooled clones, given back when their tween ends. Main thread only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace screens {

class ComStar;

class InGamePanel : public engine::Component {
    ENGINE_COMPONENT(InGamePanel)
public:
    engine::Ref<engine::ui::Slider> processBar;
    engine::Ref<engine::ui::Text> popText, bossSurplusTimesTxt, scoreText, ferverText, countDownText, diamondAddScoreTxt, hpTxt,
        hpTxtView, hpReduceTxt;
    engine::Ref<engine::ui::Image> perfectBG, missBG, goodBG, missAllScreen, hpBgRightBottom;
    engine::Ref<engine::ParticleSystem> feverEnergyEffect;
    engine::Ref<engine::GameObject> pauseBtn, countDownPanel, notMissLine, notGoodObj, notGoodLine, hpTemplate;
    engine::Ref<engine::Animator> doubleScoreTips;
    engine::Ref<engine::Transform> hpParent;
    std::vector<engine::Ref<ComStar>> stars;
    std::vector<engine::Ref<engine::GameObject>> flyTexts, surplusTexts;
    std::vector<engine::Ref<engine::ui::Image>> hpObjs;
    engine::TweenPtr popTween, missScreenTween;
    float maxSize = 1.2f, zoomInTime = 0.2f, zoomOutTime = 0.3f, delayTime = 0.5f, fadeTime = 1.0f;
    bool isFeverOn = false;
    engine::Color hpEmptyColor{1.0f, 1.0f, 1.0f, 0.3f};
    engine::Color hpLowColor{247.0f / 255.0f, 74.0f / 255.0f, 99.0f / 255.0f, 1.0f};
    engine::Color hpNormalColor{27.0f / 255.0f, 245.0f / 255.0f, 247.0f / 255.0f, 1.0f};

    void PauseEvent();
    void OnResume();
    void UpdateScoreText(const std::string& str);
    void SetStarPos(int index, float value);
    void RefreshHp(const std::string& hpStr);
    void RefreshHpObjs(int now, int total);
    void SetReduceHpTxtAni(int num, engine::Transform* parentTF);
    void SetAddScoreText(const std::string& strData);
    void ShowSurplusTxt(const std::string& str);
    void ShowText(const std::string& text);
    std::shared_ptr<engine::Sequence> StartPlayTextAnimation(engine::ui::Text& text);
    void ShowNotMissLine();
    void ShowNotGood();
    void UpdateFever(int num);
    void StopFever(bool isOver);
    void PauseFever();
    void ResumeFever();
    void HideAllScreen();
    void ShowCountDown();
    void FeverStart() {}
    void DestroyEvent() {}

    void Start() override;
    static void DeclareFields(engine::FieldList<InGamePanel>& f);

private:
    // The staggered fade and rise of a flying text: `delay`, 0.75 s, 43 units, back to the pool.
    void FlyAndRecycle(engine::ui::Text& text, std::vector<engine::Ref<engine::GameObject>>& alive, float delay,
                       float duration, float rise);
    engine::ui::Text* SpawnText(const engine::ui::Text& original, engine::Transform* parent);
    engine::Task CountDownRoutine();
};

}  // namespace screens
