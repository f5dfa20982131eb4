#pragma once
// src/gameplay/skins/SwordSkinChanger.h — puts a sword in the character's hand and keeps the
// colour assets of the sword shown last.
//
// After an equip it loads the sword's four colour textures (keys 1 to 4: colour index + 1) and its
// default texture, or for swords coloured by material four colour materials and a default one,
// then hands the sword to the player and raises OnSwordSpriteLoaded; InChangeSkin is true from the
// equip until then, so the player's colour changes leave the sword alone meanwhile. A new equip
// stops the running load (its finish never runs). An equip that loads no model ends the change at
// once (InChangeSkin cleared, the load stopped), so later colour changes reach the sword again.
// Tasks run on the interface root. Callers bracket each call with StartSkinUtil .. EndSkinUtil.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene3d/Material.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/skins/SkinUtils.h"

namespace gameplay::skins {

class ISword;
class ModifyColorObj;

class SwordSkinChanger final : public SkinChangerBase<SwordSkinChanger>, public ISkinChanger {
public:
    std::map<int, std::shared_ptr<engine::Texture>> ColorSpriteDic;
    std::shared_ptr<engine::Texture> ColorSpriteDefault;
    std::vector<std::shared_ptr<engine::Material>> ColorMaterials;
    std::shared_ptr<engine::Material> ColorMaterialDefault;
    engine::Event<> OnSwordSpriteLoaded;

    bool InChangeSkin() const { return inChangeSkin_; }
    void SetInChangeSkin(bool value) { inChangeSkin_ = value; }

    engine::GameObject* ChangeSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent, const ChangeAction& changeAction, bool playEffect) override;
    engine::GameObject* ShowSkin(int changeId, const std::string& folderName, const std::string& model,
                                 engine::Transform* parent, bool playSound, bool playEffect) override;
    engine::GameObject* RresetSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent) override;
    engine::GameObject* ChangeSkinInCache(int savedChangeId, const std::string& folderName, const std::string& model,
                                          engine::Transform* parent, const ChangeAction& changeAction,
                                          bool playEffect) override;
    void ResetSkinInSongList();
    // Tints the sword targets with the colour of `id` once `modifyColorObj` has registered (at
    // once without one).
    engine::Task _DelayChangeColor(int id, engine::Ref<ModifyColorObj> modifyColorObj);
    // The colour index a sword id tints with.
    static int ColorIndexOf(int id);
    // The id whose built-in colour textures a sword id uses.
    static int TextureIdOf(int id);

private:
    friend class core::Singleton<SwordSkinChanger>;
    SwordSkinChanger() { ColorMaterials.reserve(4); }

    void RestartLoad(int id, ISword* sword);
    void RestartDelayColor(int id, engine::GameObject* model);
    void Position(ISword* sword) const;
    void HandOver(ISword* sword) const;
    void FinishLoad(engine::Ref<ISword> sword);
    engine::Task LoadColorTextures(int changeId, engine::Ref<ISword> sword);
    engine::Task LoadColorMaterials(int changeId, engine::Ref<ISword> sword, std::shared_ptr<data::SwordData> record);
    engine::Task SetDefaultColorWhenReady(engine::Ref<ModifyColorObj> modifyColorObj);
    // Colour assets 1 to 4 of the record, then its default (handed to `put` as 0), one at a time:
    // from the asset store for LoadMode 1, built in under the id `assetId` for LoadMode 0.
    engine::Task LoadColorAssets(std::shared_ptr<data::SwordData> record, int assetId, std::string kind,
                                 std::function<void(int, std::shared_ptr<engine::Asset>)> put);
    void PlaySwordEffect(engine::Transform* parent, bool playSound);

    bool inChangeSkin_ = false;
    engine::TaskHandle m_delayColorTask;
    engine::TaskHandle m_resetColorTask;
    engine::TaskHandle m_loadColorTask;
};

}  // namespace gameplay::skins
