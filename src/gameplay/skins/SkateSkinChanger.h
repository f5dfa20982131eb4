#pragma once
// src/gameplay/skins/SkateSkinChanger.h — puts a board under the character's skate parent.
//
// ChangeSkin equips the available id (the default skate when the model is not on the device):
// buff, effect, skate-parent placement, model (the record's, not the `model` argument), the
// change callback with that id, then the board handed to a human player. ShowSkin previews,
// RresetSkin re-creates, ChangeSkinInCache equips the remembered id with the given model. The
// effect hides the parent for 0.2 s, and only while a level controller exists. Callers bracket
// each call with StartSkinUtil .. EndSkinUtil.

#include <string>

#include "src/gameplay/skins/SkinUtils.h"

namespace gameplay::skins {

class SkateSkinChanger final : public SkinChangerBase<SkateSkinChanger>, public ISkinChanger {
public:
    engine::GameObject* ChangeSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent, const ChangeAction& changeAction, bool playEffect) override;
    engine::GameObject* ShowSkin(int changeId, const std::string& folderName, const std::string& model,
                                 engine::Transform* parent, bool playSound, bool playEffect) override;
    engine::GameObject* RresetSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent) override;
    engine::GameObject* ChangeSkinInCache(int savedChangeId, const std::string& folderName, const std::string& model,
                                          engine::Transform* parent, const ChangeAction& changeAction,
                                          bool playEffect) override;
    void ResetSkin();
    void ResetSkinInSongList();
    void PlaySkateEffect(engine::Transform* parent, bool playSound);

private:
    friend class core::Singleton<SkateSkinChanger>;
    SkateSkinChanger() = default;
};

}  // namespace gameplay::skins
