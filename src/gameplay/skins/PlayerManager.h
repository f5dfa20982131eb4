#pragma once
// src/gameplay/skins/PlayerManager.h — the character manager: the current character, its models
// and where they are shown. Lives for the whole run.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Math.h"
#include "src/core/BehaviourSingleton.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/skins/SkinBuff.h"

namespace data {
class ShopItemData;
}
namespace gameplay::rings {
class CharacterCombine;
}

namespace gameplay::skins {

class PlayerManager : public core::BehaviourSingleton<PlayerManager> {
    ENGINE_COMPONENT(PlayerManager)
public:
    engine::Ref<IPlayer> player;                        // the current character, or none
    // The shown human character's commands, built anew whenever a human model becomes the player.
    std::shared_ptr<PlayerAnimCommands> playerHandle;
    engine::Ref<RotateController> playerRotater;        // the player's rotating parent
    engine::Vector3 playerOriginalPos{0.0f, 0.0f, 0.0f}; // set and read by the level
    bool isPlayGame = false;                            // true while a level is played
    std::vector<engine::Ref<engine::GameObject>> m_actorModels;  // the loaded actor models
    engine::Ref<engine::Transform> playerParent;        // where the models hang outside a preview
    engine::Ref<engine::Transform> ModelTs;             // the models' turning root
    engine::TaskHandle m_rotateTask;                    // the preview's turning, while it runs
    engine::Ref<rings::CharacterCombine> CharacterCombine;  // of the loaded human character
    // The worn items' buffs by item kind (data::SkinType as int); a new one replaces the old.
    std::map<int, std::unique_ptr<SkinBuff>> SkinBuffDic;

    // Shows the actor model `modelName` (made from its template on first use, kept across scene
    // loads; the other actor models are hidden) and binds it as the player. After a change of
    // model the running level takes the new character. Nothing when the model cannot be made.
    void LoadPlayer(const std::string& modelName, const data::ShopItemData& actor, bool show, bool inLevel);
    // Applies the actor's buff to the current player, replacing the actor buff worn before.
    void ChangeBuff(const data::ShopItemData& actor);

    // Ends the preview of the character: a moment later the models hang under the player parent
    // again (keeping their world placement), the turning stops and the models face forward.
    // Nothing without a current character.
    void UnViewPlayer();

private:
    engine::Task RestorePlayer();
    void PutPlayerBack();
};

}  // namespace gameplay::skins
