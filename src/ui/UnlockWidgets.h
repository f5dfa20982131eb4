#pragma once
// src/ui/UnlockWidgets.h — item panel pieces: the count-down of a time-limited unlock, which
// hides itself when the time has passed (whole days are not shown), and the skin picture that
// follows the selected actor (one for the female actor, one for the others), listening for
// actor changes from its start to its destruction. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"

namespace ui {

class UnlockTimingPanel : public engine::Component {
    ENGINE_COMPONENT(UnlockTimingPanel)
public:
    engine::Ref<engine::ui::Text> m_text;
    // A later end than now is kept and shows the panel; otherwise the panel hides, the end stays.
    void SetEndDateTime(const engine::DateTime& endTime);
    const engine::DateTime& EndTime() const { return endTime_; }
    void Update() override;
    static void DeclareFields(engine::FieldList<UnlockTimingPanel>& f) { f.Add("m_text", &UnlockTimingPanel::m_text); }

private:
    engine::DateTime endTime_ = engine::DateTime::MinValue();
};

class UnlockSkinItem : public engine::Component {
    ENGINE_COMPONENT(UnlockSkinItem)
public:
    static constexpr int kFemaleActor = 3001;
    engine::Ref<engine::GameObject> m_womanImgGo;
    engine::Ref<engine::GameObject> m_manImgGo;
    void Start() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<UnlockSkinItem>& f) {
        f.Add("m_womanImgGo", &UnlockSkinItem::m_womanImgGo);
        f.Add("m_manImgGo", &UnlockSkinItem::m_manImgGo);
    }

private:
    void Refresh();
    void OnActorChanged(core::Message&) { Refresh(); }
    bool listening_ = false;
};

}  // namespace ui
