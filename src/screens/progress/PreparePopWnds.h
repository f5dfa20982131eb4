#pragma once
// src/screens/progress/PreparePopWnds.h — the two pop-ups over the preparation window that start
// the level, and the guide's small views.
//
// The guide pop-up (the preparation window's creation opens it on a first play) reports vk_guide
// at every opening, hides the banner while it is open and, one frame after it is made, tells the
// song list's seasonal button to hide; its start control closes it and starts the level. The
// start-game pop-up's button does the same. Each closes itself first; the preparation window
// takes one start however often it is asked.
//
// The guide's template carries TutorialWndMono (its panel pops open once the loading window is
// gone, then the go button slides and fades in) and FlashImage (the hint blinks every 0.6 s of
// frame time). Main thread only.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabGuidePopWnd = "Prefabs/UI/GuidePopWnd";
inline constexpr std::string_view kPrefabStartGamePopWnd = "Prefabs/UI/StartGamePopWnd";

class GuidePopWnd : public ui::WindowBase<GuidePopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabGuidePopWnd;
    // The start control: closes, then starts the level when the preparation window exists.
    void Back();
    // Asks for the banner unless the preparation window shows its skin list, then closes.
    void Close() override;
    // Fires vk_guide (the base's open report, at every opening).
    void EventSubmit(engine::Properties* data = nullptr) override;
    engine::GameObject* Hint() const { return hint_.Get(); }
    engine::ui::RectTransform* Content() const { return content_.Get(); }

protected:
    void OnCreate() override;

private:
    static engine::Task MessageRoutine(engine::Ref<engine::GameObject> window);
    engine::Ref<engine::GameObject> hint_;
    engine::Ref<engine::ui::RectTransform> content_;
};

class StartGamePopWnd : public ui::WindowBase<StartGamePopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabStartGamePopWnd;
    void OnStartClick();

protected:
    void OnCreate() override;
};

// The tutorial panel: waits for the loading window to go, pops the panel open with a sound, then
// slides and fades the go button in from (0, -1200).
class TutorialWndMono : public engine::Component {
    ENGINE_COMPONENT(TutorialWndMono)
public:
    static void DeclareFields(engine::FieldList<TutorialWndMono>& f);
    static constexpr float kGoBtnStartY = -1200.0f;

    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::ui::RectTransform> m_goBtnRts;
    engine::Ref<engine::ui::CanvasGroup> m_goBtnCG;
    engine::Vector2 Home() const { return home_; }

protected:
    void Start() override;

private:
    engine::Task ShowRoutine();
    engine::Task HintTweenRoutine();
    engine::Vector3 PanelScale() const;
    void SetPanelScale(const engine::Vector3& s);
    engine::Vector2 ButtonPosition() const;
    void SetButtonPosition(const engine::Vector2& p);
    float ButtonAlpha() const;
    void SetButtonAlpha(const float& a);
    engine::Vector2 home_;
};

// Blinks the image of its object: hidden at start, then switched every 0.6 s of frame time.
class FlashImage : public engine::Component {
    ENGINE_COMPONENT(FlashImage)
public:
    static constexpr float kInterval = 0.6f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task BlinkRoutine();
    engine::Ref<engine::ui::Image> image_;
};

}  // namespace screens
