/*
 * Shows one skin record in a card window and borrows the shared player character for its preview.
 * SetData stores the record, fills in the texts and panels, then either dresses the character or
 * hides it and places a sword or skate model. Later skin messages come back through RefreshDetail,
 * which reads the stored record again without loading the preview anew. Closing runs as a task:
 * the character is moved away, given back the selected look a frame later, and the window closes
 * last. The preview_ flag, set while the character is hidden, decides how much has to be restored.
 */
#include "src/screens/shop/CardDetailWnd.h"

#include <any>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/ParticleSystem.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/assets/AssetCatalog.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/ActorTable.h"
#include "src/data/CardRuleTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/data/SkinBonus.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/FlyEffectManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(CardDetailOtherInfo, engine::Component)
ENGINE_DEFINE_COMPONENT(CardDetailCardInfo, engine::Component)
ENGINE_DEFINE_COMPONENT(CardDetailWndMono, engine::Component)

namespace {

using gameplay::skins::PlayerManager;

// Accepts null, so callers can pass the Get() of an unset reference straight in.
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Null when there is no manager or it has no player, so each caller tests the result. It is asked
// for afresh at every use rather than kept, because previews can change the model between frames.
gameplay::IPlayer* Player() {
    auto* manager = PlayerManager::Instance();
    return manager != nullptr ? manager->player.Get() : nullptr;
}
// Also null when the current player is some other kind of IPlayer.
gameplay::PlayerHuman* Human() { return dynamic_cast<gameplay::PlayerHuman*>(Player()); }

// Picks the idle command for true and the run command for false; without a manager, a handle or
// the command itself, nothing happens.
void RunCommand(bool idle) {
    auto* manager = PlayerManager::Instance();
    if (manager == nullptr || !manager->playerHandle) return;
    auto& command = idle ? manager->playerHandle->idleNormalCmd : manager->playerHandle->runCmd;
    if (command) command->Excute();
}

// Turns the model's own transform, not the player's root, whose position and scale are set
// separately by the preview and closing routines.
void SetModelRotation() {
    gameplay::IPlayer* player = Player();
    if (player != nullptr && player->ModelTs) player->ModelTs->SetLocalRotation(core::GameUtils::Degree2Quaternion(180.0f, 0.0f, 90.0f));
}

// Switches the weapon and skate holders together. A cloth preview hides them; an actor preview and
// the way back from a cloth show them again.
void ShowParents(bool shown) {
    gameplay::PlayerHuman* human = Human();
    if (human == nullptr) return;
    if (human->WeaponParent) SetShown(&human->WeaponParent->GetGameObject(), shown);
    if (human->SkateParent) SetShown(&human->SkateParent->GetGameObject(), shown);
}

// The pose is local, so the object must already hang under its preview slot when this runs.
void PlaceUnder(engine::GameObject& made, const data::ShopItemData& record) {
    engine::Transform& t = made.GetTransform();
    t.SetLocalPosition(record.ShopLocalPosition);
    t.SetLocalRotation(record.ShopLocalRotation);
    t.SetLocalScale(record.ShopLocalScale);
}

// The property line's label, separator and suffix of a bonus kind.
struct PropertyText {
    // A lookup key, not the text to show; left empty, the line starts with its separator.
    std::string_view label;
    std::string_view separator;
    std::string_view suffix;
};

}  // namespace

// ---- Property lines ---------------------------------------------------------------------------

void CardDetailOtherInfo::DeclareFields(engine::FieldList<CardDetailOtherInfo>& f) {
    f.Add("m_diamondGo", &CardDetailOtherInfo::m_diamondGo);
    f.Add("m_hpGo", &CardDetailOtherInfo::m_hpGo);
    f.Add("m_scoreGo", &CardDetailOtherInfo::m_scoreGo);
    f.Add("m_cardGo", &CardDetailOtherInfo::m_cardGo);
    f.Add("m_addTxt", &CardDetailOtherInfo::m_addTxt);
    f.Add("m_lvAddTxt", &CardDetailOtherInfo::m_lvAddTxt);
}

// Builds the line as label, separator, value and suffix. The kind picks the words and the one mark
// that stays visible, and the value grows with the skin's level.
void CardDetailOtherInfo::SetData(std::shared_ptr<data::ShopItemData> record) {
    SetShown(&GetGameObject(), true);
    record_ = std::move(record);
    if (!record_) return;
    const int kind = record_->AddType;
    PropertyText text{{}, str::kCardPropertySeparator, {}};
    engine::GameObject* shown = nullptr;
    switch (kind) {
        case 1: text = {str::kKeyPropertyHp, str::kCardHpSeparator, {}}; shown = m_hpGo.Get(); break;
        case 2: text = {str::kKeyPropertyScore, str::kCardPropertySeparator, str::kBonusSuffix}; shown = m_scoreGo.Get(); break;
        case 3: text = {str::kKeyPropertyDiamond, str::kCardPropertySeparator, str::kBonusSuffix}; shown = m_diamondGo.Get(); break;
        case 4: text = {str::kKeyPropertyCard, str::kCardPropertySeparator, {}}; shown = m_cardGo.Get(); break;
        default: break;
    }
    // A kind outside 1 to 4 leaves the marks as they stand and gets a line without label or
    // suffix.
    if (kind >= 1 && kind <= 4) {
        for (engine::GameObject* mark : {m_hpGo.Get(), m_scoreGo.Get(), m_diamondGo.Get(), m_cardGo.Get()}) SetShown(mark, mark == shown);
    }
    SetShown(m_lvAddTxt.Get(), false);
    const std::string label = text.label.empty() ? std::string() : data::TextLookup::Name(text.label);
    // Level 1 gives AddNum alone, and each further level adds LvAddNum. With AddNum 10, LvAddNum 2
    // and level 3 this is 10 + 2 * 2 = 14, which ShownBonus then turns into the number shown for
    // the kind.
    const int value = data::ShownBonus(kind, record_->AddNum + record_->LvAddNum * (record_->CurrentLv() - 1));
    SetText(m_addTxt.Get(), label + std::string(text.separator) + std::to_string(value) + std::string(text.suffix));
}

void CardDetailCardInfo::DeclareFields(engine::FieldList<CardDetailCardInfo>& f) {
    f.Add("m_addTxt", &CardDetailCardInfo::m_addTxt);
    f.Add("m_lvAddTxt", &CardDetailCardInfo::m_lvAddTxt);
}

// Hides itself for a null record or any kind but 4, and in that case keeps the record it had
// before.
void CardDetailCardInfo::SetData(std::shared_ptr<data::ShopItemData> record) {
    if (!record || record->AddType != 4) {
        SetShown(&GetGameObject(), false);
        return;
    }
    SetShown(&GetGameObject(), true);
    record_ = std::move(record);
    const int value = record_->AddNum + record_->LvAddNum * (record_->CurrentLv() - 1);
    // The combo needed comes first, then the cards added at the current level: AddNum 2 and
    // LvAddNum 1 at level 3 give 2 + 1 * 2 = 4 after the separator.
    SetText(m_addTxt.Get(), std::to_string(data::CardRuleTable::Instance().NeedCombo()) +
                                std::string(str::kCardComboSeparator) + std::to_string(value));
    // The gain of the next level is shown only for an unlocked skin with enough cards to upgrade:
    // 10 cards of 10 needed show it, 9 do not.
    if (record_->IsUnlock() && record_->CurrentCardNum() >= record_->UpgradeNeedCardNum) {
        SetShown(m_lvAddTxt.Get(), true);
        SetText(m_lvAddTxt.Get(), std::string(str::kCardLevelGainPrefix) + std::to_string(record_->LvAddNum));
    } else {
        SetShown(m_lvAddTxt.Get(), false);
    }
}

// ---- View -------------------------------------------------------------------------------------

void CardDetailWndMono::DeclareFields(engine::FieldList<CardDetailWndMono>& f) {
    f.Add("m_closeBtn", &CardDetailWndMono::m_closeBtn);
    f.Add("m_nameTxt", &CardDetailWndMono::m_nameTxt);
    f.Add("m_lvTxt", &CardDetailWndMono::m_lvTxt);
    f.Add("m_gradeSGo", &CardDetailWndMono::m_gradeSGo);
    f.Add("m_gradeAGo", &CardDetailWndMono::m_gradeAGo);
    f.Add("m_gradeBGo", &CardDetailWndMono::m_gradeBGo);
    f.Add("m_detailTxt1", &CardDetailWndMono::m_detailTxt1);
    f.Add("m_shopUnlockPanel", &CardDetailWndMono::m_shopUnlockPanel);
    f.Add("m_shopUpgradePanel", &CardDetailWndMono::m_shopUpgradePanel);
    f.Add("m_shopEquipPanel", &CardDetailWndMono::m_shopEquipPanel);
    f.Add("m_swordPos", &CardDetailWndMono::m_swordPos);
    f.Add("m_skatePos", &CardDetailWndMono::m_skatePos);
    f.Add("m_upgradeEffect", &CardDetailWndMono::m_upgradeEffect);
    f.Add("m_cardDetailOtherInfo", &CardDetailWndMono::m_cardDetailOtherInfo);
    f.Add("m_cardNotEnoughGo", &CardDetailWndMono::m_cardNotEnoughGo);
    f.Add("m_lvTxtRts", &CardDetailWndMono::m_lvTxtRts);
    f.Add("m_addTxtRts", &CardDetailWndMono::m_addTxtRts);
    f.Add("m_lvAddTxtRts", &CardDetailWndMono::m_lvAddTxtRts);
    f.Add("m_otherInfoIconPanelRts", &CardDetailWndMono::m_otherInfoIconPanelRts);
    f.Add("m_txtLayoutGo", &CardDetailWndMono::m_txtLayoutGo);
    f.Add("m_tipTxtGo", &CardDetailWndMono::m_tipTxtGo);
}

// Sets up what OnDestroy takes back: the shop's stage effect is hidden, the banner shown and the
// listeners added. A change to one of the two needs its counterpart in the other.
void CardDetailWndMono::Start() {
    // The card can also be open without the shop, so Instance() is asked for only after Exist().
    if (ShopWnd::Exist()) {
        if (ShopWndMono* shop = ShopWnd::Instance().View()) SetShown(shop->m_stageBgEffect.Get(), false);
    }
    SetShown(m_cardNotEnoughGo.Get(), false);
    if (engine::ui::Button* close = m_closeBtn.Get()) {
        // Closing spans two frames and therefore runs as a task. The owner given as the second
        // argument is what OnDestroy uses to remove this listener.
        close->onClick.AddListener([this] { StartTask(CloseRoutine()); }, this);
    }
    AddListeners();
    services::AdsManager::Instance().ShowBanner();
}

// The shop may have gone in the meantime, so it is looked up again before its stage effect is
// brought back.
void CardDetailWndMono::OnDestroy() {
    if (ShopWnd::Exist()) {
        if (ShopWndMono* shop = ShopWnd::Instance().View()) SetShown(shop->m_stageBgEffect.Get(), true);
    }
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.RemoveListeners(this);
    RemoveListeners();
    services::AdsManager::Instance().HideBanner();
}

// The handlers capture this, so they must be removed before the view goes. They are kept in fields
// because RemoveListeners has to pass the same handlers, with the same last argument, as were
// added here.
void CardDetailWndMono::AddListeners() {
    // listening_ keeps a second call from replacing handlers that are still registered.
    if (listening_) return;
    unlocked_ = core::MessageHandler([this](core::Message&) { RefreshDetail(); });
    used_ = core::MessageHandler([this](core::Message&) { RefreshDetail(); });
    upgraded_ = core::MessageHandler([this](core::Message&) {
        // The effect object is shown before Play, since a particle system on an inactive object
        // would not run.
        if (engine::GameObject* effect = m_upgradeEffect.Get()) {
            SetShown(effect, true);
            if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
        // Refreshed first, so the texts that grow in the celebration already carry the new level.
        RefreshDetail();
        PlayUpgradeCelebration();
    });
    vip_ = core::MessageHandler([this](core::Message&) {
        // Only gaining VIP refreshes the card; a change that leaves the player without VIP is
        // ignored here.
        if (data::GameState::IsVIP()) RefreshDetail();
    });
    refused_ = core::MessageHandler([this](core::Message&) { OnUpgradeRefused(); });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_ChangeSkin, used_, true);
    core::MessageDispatcher::AddListener(core::EventNames::VIPStateChanged, vip_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_ClickUpgradeBtn, refused_, true);
    listening_ = true;
}

// Does nothing unless AddListeners ran before it, so calling it twice is harmless.
void CardDetailWndMono::RemoveListeners() {
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_ChangeSkin, used_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::VIPStateChanged, vip_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_ClickUpgradeBtn, refused_, true);
    listening_ = false;
}

// The record is stored before anything else because every step below reads record_ instead of a
// parameter. A null record clears it and stops there, leaving the texts and preview already on
// screen.
void CardDetailWndMono::SetData(std::shared_ptr<data::ShopItemData> record) {
    record_ = std::move(record);
    if (!record_) return;
    engine::Properties properties;
    // The view is tracked once per SetData, not on the refreshes that follow an unlock or upgrade.
    properties.Assign(std::string(str::kParamSkinId), record_->Id);
    services::AnalyticDataHelper::Track(str::kEventCardDetail, properties);
    SetText(m_nameTxt.Get(), data::TextLookup::Name(record_->Itemname));
    ShowGradeMarks();
    RefreshDetail();
    ShowPreview();
}

// Needs a record. A grade other than the three known ones returns early and leaves the marks as
// the prefab or the last record set them.
void CardDetailWndMono::ShowGradeMarks() {
    const std::string& grade = record_->Grade;
    if (grade != str::kGradeS && grade != str::kGradeA && grade != str::kGradeB) return;
    SetShown(m_gradeSGo.Get(), grade == str::kGradeS);
    SetShown(m_gradeAGo.Get(), grade == str::kGradeA);
    SetShown(m_gradeBGo.Get(), grade == str::kGradeB);
}

// Brings level, property line, panel and skill text up to date with the stored record; the
// messages call it after the record has changed. Name, grade and model do not depend on the level,
// so SetData alone handles those.
void CardDetailWndMono::RefreshDetail() {
    if (!record_) return;
    if (CardDetailOtherInfo* info = m_cardDetailOtherInfo.Get()) info->SetData(record_);
    SetText(m_lvTxt.Get(), std::string(str::kLevelText) + std::to_string(record_->CurrentLv()));
    SetShown(m_tipTxtGo.Get(), false);
    ShowActionPanel();
    ShowSkillText();
    // Starts the run again on each refresh of an actor's card, a frame later.
    if (record_->SkinType() == data::SkinType::Actor) StartTask(ActorRunRoutine());
}

// Shows one of the three panels and hides the other two. A locked skin gets the unlock panel; an
// unlocked one gets upgrade or equip, never both.
void CardDetailWndMono::ShowActionPanel() {
    ShopUnlockPanel* unlock = m_shopUnlockPanel.Get();
    ShopUpgradePanel* upgrade = m_shopUpgradePanel.Get();
    ShopEquipPanel* equip = m_shopEquipPanel.Get();
    if (!record_->IsUnlock()) {
        SetShown(unlock, true);
        if (unlock != nullptr) unlock->SetTableState(record_);
        SetShown(upgrade, false);
        SetShown(equip, false);
        return;
    }
    SetShown(unlock, false);
    // Upgrading needs a level below the maximum and no timed unlock still running. Level 3 of 5
    // with an end time in the past gives the upgrade panel; level 5 of 5, or an end time still
    // ahead, gives the equip panel.
    const bool upgradable = record_->CurrentLv() < record_->Lv && record_->TimeUnlockEndTime() < data::Now();
    SetShown(upgrade, upgradable);
    SetShown(equip, !upgradable);
    if (upgradable && upgrade != nullptr) upgrade->SetTableState(record_);
    if (!upgradable && equip != nullptr) equip->SetTableState(record_);
}

// Tests the looked-up text, not just the key, so a key whose text is empty hides the line as well.
void CardDetailWndMono::ShowSkillText() {
    const std::string text = record_->Skill.empty() ? std::string() : data::TextLookup::Name(record_->Skill);
    SetShown(m_txtLayoutGo.Get(), true);
    if (text.empty()) {
        SetText(m_detailTxt1.Get(), std::string(str::kSkillPlaceholder));
        SetShown(m_detailTxt1.Get(), false);
    } else {
        SetShown(m_detailTxt1.Get(), true);
        SetText(m_detailTxt1.Get(), text);
    }
}

// Actors and cloths are shown on the character itself, swords and skates as separate models with
// the character hidden. Needs a record, which SetData has checked.
void CardDetailWndMono::ShowPreview() {
    switch (record_->SkinType()) {
        case data::SkinType::Actor:
            PreviewActor(record_->Id, false);
            StartTask(ActorRunRoutine());
            break;
        case data::SkinType::Cloth:
            if (const auto* cloth = dynamic_cast<const data::ClothData*>(record_.get())) {
                // A cloth belongs to one actor, so that actor is previewed even if another is
                // selected.
                PreviewActor(cloth->PlayerId, false);
                if (auto* manager = PlayerManager::Instance()) manager->RotatePlayer();
                ShowPlayerIdle();
            }
            break;
        case data::SkinType::Sword:
            HidePlayer();
            LoadSwordPreview();
            break;
        case data::SkinType::Skate:
            HidePlayer();
            LoadSkatePreview();
            break;
        default: break;
    }
}

// Swaps the character's model at once and leaves position, scale and clothing to
// ClothPreviewRoutine on the next frame. Clearing preview_ makes RestorePlayer take the full way
// back, since the model has now been changed.
void CardDetailWndMono::PreviewActor(int actorId, bool effect) {
    preview_ = false;
    if (auto* manager = PlayerManager::Instance()) manager->ReviewHumanModel(actorId, false, effect);
    SetModelRotation();
    StartTask(ClothPreviewRoutine(actorId));
}

// Finishes an actor or cloth preview after the model swap: one frame later it places the
// character, then it dresses it. A cloth waits one more frame before it is put on.
engine::Task CardDetailWndMono::ClothPreviewRoutine(int actorId) {
    co_await engine::NextFrame();
    if (gameplay::IPlayer* player = Player()) {
        // This position and scale belong to the card alone; CloseRoutine replaces both.
        player->GetTransform().SetPosition({540.0f, 963.0f, -3.56f});
        player->GetTransform().SetLocalScale(engine::Vector3(1.28f));
    }
    if (record_ && record_->SkinType() == data::SkinType::Cloth) {
        co_await engine::NextFrame();
        // Checked again after the wait, because SetData may have cleared the record during that
        // frame.
        if (!record_) co_return;
        app::GameHelper::ShowCloth(record_->Id, record_->Model, Human(), true, false);
        ShowParents(false);
        co_return;
    }
    // Only the selected actor is dressed in the cloth found for it in the actor table; any other
    // keeps what the model swap gave it. A cloth missing from its table is passed on with an empty
    // model name.
    if (data::GameState::SelectedPlayerId() == actorId) {
        const int clothId = data::ActorTable::Instance().GetClothId(actorId);
        const auto cloth = data::ClothTable::Instance().GetItem(clothId);
        app::GameHelper::ChangeCloth(clothId, cloth ? cloth->Model : std::string(), Human(), false);
    }
    ShowParents(true);
}

// Counterpart of ShowPlayerIdle: the character is shown running, with the skate parent switched
// the other way. The frame's wait lets a model swap started in the same call come first.
engine::Task CardDetailWndMono::ActorRunRoutine() {
    co_await engine::NextFrame();
    if (gameplay::IPlayer* player = Player()) SetShown(&player->GetGameObject(), true);
    RunCommand(false);
    if (auto* manager = PlayerManager::Instance()) manager->SetSkateParent(true, false);
}

// Setting preview_ records that the character was merely hidden, so RestorePlayer can show it
// again without loading a model.
void CardDetailWndMono::HidePlayer() {
    preview_ = true;
    if (gameplay::IPlayer* player = Player()) SetShown(&player->GetGameObject(), false);
    RunCommand(true);
}

void CardDetailWndMono::ShowPlayerIdle() {
    if (gameplay::IPlayer* player = Player()) SetShown(&player->GetGameObject(), true);
    RunCommand(true);
    if (auto* manager = PlayerManager::Instance()) manager->SetSkateParent(false, false);
}

// LoadMode 1 loads through the asset catalog and places the model in a callback; any other value
// loads from Resources and places it before returning.
void CardDetailWndMono::LoadSwordPreview() {
    if (record_->LoadMode == 1) {
        // The callback holds a Ref and the record it was started for, not a bare this. A load that
        // finishes after the view is gone, or after SetData has moved on to another record, is
        // then dropped instead of showing the wrong sword.
        engine::Ref<CardDetailWndMono> self(this);
        std::shared_ptr<data::ShopItemData> record = record_;
        auto load = assets::AssetCatalog::Instance().LoadAssetAsync(record_->Model);
        load->OnCompleted([self, record, load](engine::AsyncOperation&) {
            CardDetailWndMono* view = self.Get();
            if (view == nullptr || view->record_ != record) return;
            // A result that is not a Template becomes null in the cast, and PlaceSwordPreview
            // ignores null.
            view->PlaceSwordPreview(std::dynamic_pointer_cast<engine::Template>(load->Value()));
        });
        return;
    }
    const std::string path = std::string(app::str::kModelPathPrefix) + std::string(core::GameConst::SwordFolderName) +
                             std::string(app::str::kModelPathSeparator) + record_->Model;
    auto prefab = engine::Resources::Load<engine::Template>(path);
    // A missing model is logged with its folder and name, and the card stays open without a
    // preview.
    if (!prefab) {
        engine::Log::Error(std::string(str::kErrCardPreview) + std::string(core::GameConst::SwordFolderName) +
                           std::string(str::kErrCardPreviewModel) + record_->Model);
        return;
    }
    PlaceSwordPreview(prefab);
}

// Both load paths end here. The slot and the record are tested again, as the callback may come
// much later than the request.
void CardDetailWndMono::PlaceSwordPreview(const std::shared_ptr<engine::Template>& prefab) {
    if (!prefab || !m_swordPos || !record_) return;
    engine::GameObject* made = prefab->Instantiate(&m_swordPos->GetTransform(), false);
    if (made == nullptr) return;
    PlaceUnder(*made, *record_);
    auto* sword = made->GetComponentInChildren<gameplay::skins::ISword>(true);
    if (sword != nullptr) sword->ChangeDefaultSprite();
    // The previous recolouring is stopped before a new one starts, because colourTask_ can hold
    // only one and the old task would otherwise go on unheld.
    colourTask_.Stop();
    // The tint is looked for on the sword's own object, which may lie below the instantiated root;
    // without a sword, a null reference is passed on.
    engine::Ref<gameplay::skins::ModifyColorObj> tint =
        sword != nullptr ? sword->GetGameObject().GetComponent<gameplay::skins::ModifyColorObj>() : nullptr;
    colourTask_ = StartTask(gameplay::skins::SwordSkinChanger::Instance()._DelayChangeColor(record_->Id, tint));
}

// Works as the sword loader does, with the same test for a late callback. LoadMode 0 loads from
// Resources; every other value goes through the catalog.
void CardDetailWndMono::LoadSkatePreview() {
    if (record_->LoadMode != 0) {
        engine::Ref<CardDetailWndMono> self(this);
        std::shared_ptr<data::ShopItemData> record = record_;
        auto load = assets::AssetCatalog::Instance().LoadAssetAsync(record_->Model);
        load->OnCompleted([self, record, load](engine::AsyncOperation&) {
            CardDetailWndMono* view = self.Get();
            if (view == nullptr || view->record_ != record) return;
            // Catalog models have their colour reset after placing; those from Resources are
            // placed with the colour they come with.
            view->PlaceSkatePreview(std::dynamic_pointer_cast<engine::Template>(load->Value()), true);
        });
        return;
    }
    // Skate models ship in their own folder, as sword models do.
    auto prefab = engine::Resources::Load<engine::Template>(std::string(app::str::kModelPathPrefix) +
                                                            std::string(core::GameConst::SkateFolderName) +
                                                            std::string(app::str::kModelPathSeparator) + record_->Model);
    if (!prefab) {
        engine::Log::Error(std::string(str::kErrCardPreview) + std::string(core::GameConst::SkateFolderName) +
                           std::string(str::kErrCardPreviewModel) + record_->Model);
        return;
    }
    PlaceSkatePreview(prefab, false);
}

void CardDetailWndMono::PlaceSkatePreview(const std::shared_ptr<engine::Template>& prefab, bool resetColour) {
    if (!prefab || !m_skatePos || !record_) return;
    engine::GameObject* made = prefab->Instantiate(&m_skatePos->GetTransform(), false);
    if (made == nullptr) return;
    PlaceUnder(*made, *record_);
    if (!resetColour) return;
    if (auto* skate = made->GetComponentInChildren<gameplay::skins::ISkate>(true)) skate->ChangeDefaultColor();
}

// The message tells only that an upgrade was clicked, so the cards are counted here: 9 of 10 shows
// the mark, 10 of 10 returns.
void CardDetailWndMono::OnUpgradeRefused() {
    if (!record_ || record_->CurrentCardNum() >= record_->UpgradeNeedCardNum) return;
    // Stopping the earlier timer gives each refusal its full time. With clicks at 0 s and 1.5 s
    // the mark goes at 3.5 s; the first timer, left running, would hide it at 2 s.
    tipTask_.Stop();
    SetShown(m_cardNotEnoughGo.Get(), true);
    tipTask_ = StartTask(CardTipRoutine());
}

engine::Task CardDetailWndMono::CardTipRoutine() {
    co_await engine::WaitForSeconds(2.0f);
    SetShown(m_cardNotEnoughGo.Get(), false);
}

// Pops up the upgrade text, then swells the level, bonus and icon pieces to 1.25 in 0.3 s and
// brings them back to 1 in another 0.3 s, 0.6 s in all.
void CardDetailWndMono::PlayUpgradeCelebration() {
    if (ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance()) {
        // The sword slot serves as the anchor for every skin type; the view's own position stands
        // in when the slot is unset.
        const engine::Vector3 at = m_swordPos ? m_swordPos->GetTransform().Position() : GetTransform().Position();
        fly->CreatePopStrTxt(data::TextLookup::Name(str::kKeyUpgradeDone), at);
    }
    engine::ui::RectTransform* rects[] = {m_lvTxtRts.Get(), m_addTxtRts.Get(), m_otherInfoIconPanelRts.Get(), m_lvAddTxtRts.Get()};
    // The callback runs 0.3 s later, so it keeps references and tests each one, skipping pieces
    // destroyed in between.
    std::vector<engine::Ref<engine::ui::RectTransform>> all;
    for (engine::ui::RectTransform* rect : rects) {
        if (rect != nullptr) all.emplace_back(rect);
    }
    for (engine::ui::RectTransform* rect : rects) {
        if (rect == nullptr) continue;
        auto grow = engine::Tweens::Scale(*rect, engine::Vector3(1.25f), 0.3f);
        grow->SetTarget(rect);
        // One completion shrinks all the pieces together, and it hangs on the tween of
        // m_lvAddTxtRts. That piece must therefore be set for the others to return to their size.
        if (rect != m_lvAddTxtRts.Get()) continue;
        grow->OnComplete([all] {
            for (const auto& back : all) {
                if (engine::ui::RectTransform* r = back.Get()) engine::Tweens::Scale(*r, engine::Vector3(1.0f), 0.3f)->SetTarget(r);
            }
        });
    }
}

// The order matters: the character leaves the card's spot, a frame passes, its look and place are
// restored, and the window closes last, while record_ and preview_ are still there to be read.
engine::Task CardDetailWndMono::CloseRoutine() {
    // Far outside the scene for the one frame until the restoring begins, so the previewed pose
    // does not linger on screen.
    if (gameplay::IPlayer* player = Player()) player->GetTransform().SetPosition(engine::Vector3(100000.0f));
    ShowPlayerIdle();
    co_await engine::NextFrame();
    RestorePlayer();
    // Fetched again after the wait and the restoring, since the pointer from before may no longer
    // be the current player. The scale of 1.5 replaces the 1.28 used by the preview.
    if (gameplay::IPlayer* player = Player()) {
        player->GetTransform().SetPosition(data::GameState::PlayerPos);
        player->GetTransform().SetLocalScale(engine::Vector3(1.5f));
    }
    if (CardDetailWnd::Exist()) CardDetailWnd::Instance().Close();
}

// Has two ways back. After a sword or skate the character was only hidden, so showing it, stopping
// its turning and placing it is enough; after an actor or cloth the selected model has to be
// loaded again.
void CardDetailWndMono::RestorePlayer() {
    SetModelRotation();
    auto* manager = PlayerManager::Instance();
    if (preview_) {
        ShowPlayerIdle();
        if (manager != nullptr) manager->StopRotatePlayer();
        if (gameplay::IPlayer* player = Player()) player->GetTransform().SetPosition(data::GameState::PlayerPos);
        return;
    }
    // A cloth preview also changed the clothing and hid the weapon and skate holders, so the
    // selected actor's own cloth goes back on and the holders are shown before the model is reset.
    if (record_ && record_->SkinType() == data::SkinType::Cloth) {
        const int clothId = data::ActorTable::Instance().GetClothId(data::GameState::SelectedPlayerId());
        const auto cloth = data::ClothTable::Instance().GetItem(clothId);
        app::GameHelper::ShowCloth(clothId, cloth ? cloth->Model : std::string(), Human(), true, false);
        ShowParents(true);
    }
    if (manager != nullptr) manager->ReviewHumanModel(data::GameState::SelectedPlayerId(), false, false);
    // Comes after the model reset, so the idle command and the skate setting apply to the restored
    // character.
    ShowPlayerIdle();
    if (manager != nullptr) manager->StopRotatePlayer();
}

// ---- Window -----------------------------------------------------------------------------------

void CardDetailWnd::OnCreate() {
    engine::GameObject* object = WndObject();
    view_ = object != nullptr ? object->GetComponent<CardDetailWndMono>() : nullptr;
    rect_ = object != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::package);
    ScaleIn(rect_.Get());
    WindowBase::OnCreate();
}

// Must follow creation: before the view is found, the record is dropped without notice.
void CardDetailWnd::SetData(std::shared_ptr<data::ShopItemData> record) {
    if (CardDetailWndMono* view = View()) view->SetData(std::move(record));
}

}  // namespace screens
