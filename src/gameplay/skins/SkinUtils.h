#pragma once
// src/gameplay/skins/SkinUtils.h — the short-lived skin model loader, the interface of the
// changers that put a model under a parent, and the bracket every skin change runs in.
//
// LoadSkinModel clears the parent (children destroyed at frame end), finds the template of the
// item (the character manager's downloaded-skate or -sword cache for LoadMode 1 skates and swords,
// the built-in resources at "<prefix><folder>/<model>" otherwise) and puts a fresh instance under
// the parent at zero with no rotation. A record's Model is data that a download can replace: it
// is used only as one file-name element (no separator, no ".."), anything else is logged and
// loads nothing. ChangeBuff installs the buff of one worn item kind on the current player,
// replacing that kind's previous buff. SkinChangerBase<T> gives each changer its singleton, the
// id it last equipped or previewed, the loader of the running change (StartSkinUtil ..
// EndSkinUtil) and, when a change ends, the antler decision. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/core/Singleton.h"
#include "src/data/ShopItemData.h"
#include "src/gameplay/skins/SkinBuff.h"

namespace gameplay {
class IPlayer;
class PlayerHuman;
}

namespace gameplay::skins {

using ChangeAction = std::function<void(int)>;

class ISkinChanger {
public:
    virtual ~ISkinChanger() = default;
    virtual engine::GameObject* ShowSkin(int changeId, const std::string& folderName, const std::string& model,
                                         engine::Transform* parent, bool playSound, bool playEffect) = 0;
    virtual engine::GameObject* RresetSkin(int changeId, const std::string& folderName, const std::string& model,
                                           engine::Transform* parent) = 0;
    virtual engine::GameObject* ChangeSkin(int changeId, const std::string& folderName, const std::string& model,
                                           engine::Transform* parent, const ChangeAction& changeAction,
                                           bool playEffect) = 0;
    virtual engine::GameObject* ChangeSkinInCache(int savedChangeId, const std::string& folderName,
                                                  const std::string& model, engine::Transform* parent,
                                                  const ChangeAction& changeAction, bool playEffect) = 0;
};

// AddNum + LvAddNum × (CurrentLv − 1) of the record, in integer arithmetic.
int BuffAmount(const data::ShopItemData& record);
// True when `name` can stand as one file-name element of a path or key; otherwise logs `where`.
bool IsPlainModelName(const std::string& name, std::string_view where);
// The current player of the character manager; null without one.
IPlayer* CurrentPlayer();
// The current player when it is a human one; null otherwise.
PlayerHuman* CurrentHuman();

class SkinUtils final : public ISkinChanger {
public:
    // The new instance's object; null when the record, the name or the template is missing.
    engine::GameObject* LoadSkinModel(int changeId, const std::string& folderName, const std::string& model,
                                      engine::Transform* parent);
    // Destroys every child of `parent` (at the end of the frame), last first.
    static void ClearParent(engine::Transform* parent);
    // Installs the buff of an item of `kind` (replacing that kind's previous one); a sword record
    // also sets the player's skill text. Nothing without a player.
    void ChangeBuff(data::SkinType kind, int addType, int addNum, const data::ShopItemData* record);
    // The live buff of `addType` on `player`; null for another type.
    static std::unique_ptr<SkinBuff> CreateBuff(IPlayer& player, int addType, int addNum);

    engine::GameObject* ShowSkin(int changeId, const std::string& folderName, const std::string& model,
                                 engine::Transform* parent, bool playSound, bool playEffect) override;
    engine::GameObject* RresetSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent) override;
    engine::GameObject* ChangeSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent, const ChangeAction& changeAction, bool playEffect) override;
    engine::GameObject* ChangeSkinInCache(int savedChangeId, const std::string& folderName, const std::string& model,
                                          engine::Transform* parent, const ChangeAction& changeAction,
                                          bool playEffect) override;
};

// Shows the antlers as the change that ends says (a cloth preview of 3110, else the festive
// cloth in use); nothing without a player.
void RefreshAntlersFor(bool isPreview, int savedChangeId);

template <typename T>
class SkinChangerBase : public core::Singleton<T> {
public:
    int savedChangeId = -1;

    // The loader of the running change; null outside a bracket.
    SkinUtils* GetSkinUtils() const { return skinUtils_.get(); }
    void StartSkinUtil() { skinUtils_ = std::make_unique<SkinUtils>(); }
    void EndSkinUtil() {
        skinUtils_.reset();
        RefreshAntlers();
        m_isPreview = false;
    }
    bool IsPreview() const { return m_isPreview; }

protected:
    virtual void RefreshAntlers() { RefreshAntlersFor(m_isPreview, savedChangeId); }
    // The loader of the running change; outside a bracket a shared one (the loader keeps no
    // state), so that a caller that forgot the bracket loads and buffs all the same.
    SkinUtils& Utils() {
        static SkinUtils unbracketed;
        return skinUtils_ ? *skinUtils_ : unbracketed;
    }

    bool m_isPreview = false;
    std::unique_ptr<SkinUtils> skinUtils_;
};

// One change of a skin changer, bracketed for the scope: StartSkinUtil now, EndSkinUtil (the
// antler decision, the preview flag) when the scope ends, whichever way it ends.
template <typename Changer>
class SkinUtilScope {
public:
    explicit SkinUtilScope(Changer& changer) : changer_(changer) { changer_.StartSkinUtil(); }
    ~SkinUtilScope() { changer_.EndSkinUtil(); }
    SkinUtilScope(const SkinUtilScope&) = delete;
    SkinUtilScope& operator=(const SkinUtilScope&) = delete;

private:
    Changer& changer_;
};

}  // namespace gameplay::skins
