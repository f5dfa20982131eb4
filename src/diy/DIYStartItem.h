#pragma once
// src/diy/DIYStartItem.h — the song list's entry that begins an own-song import.
//
// Two faces: the advert face (an advert, or an advert ticket when the player has one) while the
// player is not a member and has not started since the last import, the play face otherwise.
// Every start asks for the storage permission and then opens the song search window. Membership
// and ticket changes refresh the face through the message bus. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "src/core/MessageDispatcher.h"

namespace diy {

class DIYStartItem : public engine::Component {
    ENGINE_COMPONENT(DIYStartItem)
public:
    engine::Ref<engine::ui::Button> m_adBtn;
    engine::Ref<engine::ui::Button> m_playBtn;
    engine::Ref<engine::GameObject> m_adIcon;
    engine::Ref<engine::GameObject> m_adTicketGo;
    engine::Ref<engine::ui::RectTransform> m_authRts;
    engine::Ref<engine::Component> m_graphicRaycaster;

    static void DeclareFields(engine::FieldList<DIYStartItem>& f) {
        f.Add("m_adBtn", &DIYStartItem::m_adBtn);
        f.Add("m_playBtn", &DIYStartItem::m_playBtn);
        f.Add("m_adIcon", &DIYStartItem::m_adIcon);
        f.Add("m_adTicketGo", &DIYStartItem::m_adTicketGo);
        f.Add("m_authRts", &DIYStartItem::m_authRts);
        f.Add("m_graphicRaycaster", &DIYStartItem::m_graphicRaycaster);
    }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetDataToScanning();
    void VIPStateRefresh(core::Message& message);
    void OnAdTicketChanged(core::Message& message);
    void RefreshAdIcon();
    void OnAdClick();
    void OnPlayClick();
    // Runs only when the rewarded advert reported its reward.
    void OnRewardedAdDone();
    void StartScan();
    void OnLanguageChanged();

private:
    static engine::Task PermissionTask();
    int languageToken_ = 0;
};

}  // namespace diy
