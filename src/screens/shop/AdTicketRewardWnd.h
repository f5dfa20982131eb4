#pragma once
// src/screens/shop/AdTicketRewardWnd.h — one advert ticket for the player's second result screen,
// and the offer to play the next song at once. The ticket is granted as the view starts, whatever
// is pressed after; the close button appears only after 3 s. Main thread only.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabAdTicketRewardWnd = "Prefabs/UI/AdTicketRewardWnd";

class AdTicketRewardWndMono : public engine::Component {
    ENGINE_COMPONENT(AdTicketRewardWndMono)
public:
    static void DeclareFields(engine::FieldList<AdTicketRewardWndMono>& f);

    // Plays on with the next song, closing this window and the result screen.
    void OnClickGet();
    // Closes this window; the result screen stays.
    void OnClickClose();

    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::Button> m_getBtn;

    void Start() override;

private:
    engine::Task CloseButtonRoutine();
};

class AdTicketRewardWnd : public ui::WindowBase<AdTicketRewardWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabAdTicketRewardWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }

    AdTicketRewardWndMono* View() const { return view_.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<AdTicketRewardWndMono> view_;
};

}  // namespace screens
