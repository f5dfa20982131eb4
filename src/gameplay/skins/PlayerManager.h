#pragma once
// src/gameplay/skins/PlayerManager.h — the character manager: the live character and the models
// behind it, outside the rules of a level. Lives for the whole run (kept across scene loads).
//
// Caches (keys are the records' Model, nothing is ever evicted): actor templates not yet made
// live, the live actor models (inactive when not in use), and the templates of downloaded skates
// and swords (LoadMode 1 only; built-in ones load when worn). An actor template leaves its map
// when it is made live; switching back to an actor reuses its live model, so switching loads
// nothing. The preloads are frame-spanning tasks, one load at a time within a task: a LoadMode 1
// item is loaded only when the asset store has nothing left to download for it (else its
// downloaded flag is cleared). LoadPlayer never loads on demand: a model with neither a live
// instance nor a template is logged and the current character stays.
//
// Placement and previews: SetSkateParent poses the skate attachment point per actor and skate
// (riding or standing), ViewPlayer/UnViewPlayer show the character large beside a window and put
// it back, RotatePlayer turns it (one turning task at most). Main thread only.
//
// Sections:
//   [Character]  caches, preloads, loading and switching actors, skins and buff
//   [Placement]  skate poses, scale, previews, turning, layout anchor

#include <map>
#include <memory>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "src/core/BehaviourSingleton.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/RotateController.h"

namespace data {
class ShopItemData;
class ActorData;
}
namespace engine::ui {
class RectTransform;
}
namespace gameplay::rings {
class CharacterCombine;
}

namespace gameplay::skins {

class PlayerManager : public core::BehaviourSingleton<PlayerManager> {
    ENGINE_COMPONENT(PlayerManager)
public:
    using TemplateMap = std::map<std::string, std::shared_ptr<engine::Template>>;

    PlayerManager();

    // ---- [Character] ---------------------------------------------------------------------------

    engine::Ref<IPlayer> player;                            // the current character, or none
    engine::Ref<rings::CharacterCombine> CharacterCombine;  // of the last loaded human actor
    engine::Ref<RotateController> playerRotater;
    std::shared_ptr<PlayerAnimCommands> playerHandle;       // rebuilt on every human load
    TemplateMap m_actorTemplates;                           // actor templates not yet made live
    TemplateMap allSkates;                                  // downloaded skate templates
    TemplateMap allSwords;                                  // downloaded sword templates
    engine::Vector3 playerOriginalPos{0.0f, 0.0f, 0.0f};    // set and read by the level
    bool isPlayGame = false;                                // true while a song is played
    std::map<std::string, engine::Ref<engine::GameObject>> m_actorModels;  // live actor models
    float m_playScale = 1.0f;
    engine::Ref<engine::Transform> m_previewParent;
    engine::TaskHandle m_rotateTask;

    // The templates of the selected actor, sword and skate.
    engine::Task PreloadAllInUseItem();
    // Every downloaded skate (sword) whose downloaded flag is set.
    engine::Task PreLoadAllSkate();
    engine::Task PreloadAllSword();
    // Every actor template still missing.
    engine::Task PreloadAllNewDownloadedPlayer();
    // Loads one item's template from the asset store after its download; reports its id.
    void PreloadNewPlayer(data::ShopItemData& shopItemData, std::function<void(int)> callback,
                          std::function<void(int)> failCallback);
    // Makes the actor with that model the live character (see the header notes).
    void LoadPlayer(const std::string& name, const data::ActorData& actorData, bool setPos, bool playChangeEffect);
    void ChangeHumanModel(int actorId);
    void ReviewHumanModel(int actorId, bool forceView, bool playChangeEffect);
    void UnlockHuman2(int playerid);
    // Puts the saved cloth, skate and sword on the current human actor.
    void ResetSkin(bool playChangeEffect);
    // Installs the actor's buff, replacing the previous actor buff.
    void ChangeBuff(const data::ActorData& data);

    // ---- [Placement] ---------------------------------------------------------------------------

    void SetSkateParent(bool isRunAnim, bool isselectid);
    void SetPlayScale(float scale);
    // The character at world (pos.x, pos.y, −3.56).
    void MovePlayer(const engine::Vector3& pos);
    void ViewPlayer(const engine::Vector3& pos, bool active, bool rotate, engine::Transform* parent);
    // Ends a preview: at once while the shop exists, else 0.05 s later.
    void UnViewPlayer();
    void RotatePlayer();
    void StopRotatePlayer();
    void ChangePlayerPosAnchorPosition(engine::ui::RectTransform* playerPosRts);

    // The song-list offset of a skate (x of the model under the root).
    static float SongListOffset(int skateId);
    // The standing size factor of a skate.
    static float SizeFactor(int skateId);

private:
    void SwitchActor(int actorId, bool previewRules, bool playChangeEffect);
    engine::Task RestorePlayer();
    void PutPlayerBack();
    engine::Task RotateTask(float speed);
    // Waits for the asset store's download size of `model`: true when it is on the device.
    engine::Task DownloadCheck(data::ShopItemData& item, bool& onDevice);
    engine::Task LoadInto(const std::string& model, TemplateMap& target, bool onlyWhenAbsent);
    engine::Task PreloadDownloaded(bool skates);
    bool AddBuiltinActor(const std::string& model);
};

}  // namespace gameplay::skins
