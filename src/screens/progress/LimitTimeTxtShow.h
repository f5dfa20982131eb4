#pragma once
// src/screens/progress/LimitTimeTxtShow.h — the count-down of the day's limited-time free period
// on a screen that advertises it: while the period runs it shows hours, minutes and seconds left
// once a frame and a touch opens LimitTimeFreeSongWnd; once the period is over it resets the
// locked songs once and hides itself for good. The period never runs in this game
// (GameState::IsLimitTimeDuring is false), so the component hides itself when it starts; the
// PeriodRunning seam lets tests run the other branch. Carried by the preparation window's
// template. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace screens {

class LimitTimeTxtShow : public engine::Component {
    ENGINE_COMPONENT(LimitTimeTxtShow)
public:
    static void DeclareFields(engine::FieldList<LimitTimeTxtShow>& f);

    // Whether the period runs: GameState::IsLimitTimeDuring; replaced only by tests.
    static inline bool (*PeriodRunning)() = nullptr;

    engine::Ref<engine::ui::Text> timeTxt;
    // Hidden while the song list window exists.
    bool isMainHide = false;

    void RefreshTime();
    void OnClickOpen();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool Running();
    engine::Ref<engine::ui::Button> openBtn_;
};

}  // namespace screens
