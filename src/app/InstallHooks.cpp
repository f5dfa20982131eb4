/*
 * Fills the hook tables of core, data and assets with functions that forward to the windows,
 * services and gameplay above them. Most hooks are one-line forwards; showing a reward and
 * dressing the character are long enough to have functions of their own. The hooks fetch
 * singletons when they are called, not when they are installed, so InstallHooks may run before
 * those objects exist. Nothing is kept here between calls: the state a hook touches belongs to the
 * object it forwards to.
 */
#include "src/app/InstallHooks.h"

#include "engine/core/Object.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/app/MainScript.h"
#include "src/app/StartUpWndMono.h"
#include "src/assets/AssetHooks.h"
#include "src/core/CoreHooks.h"
#include "src/core/GameConst.h"
#include "src/data/DataHooks.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinHelper.h"
#include "src/data/SpriteManager.h"
#include "src/diy/DIYSongData.h"
#include "src/diy/DiySongPrefsRecord.h"
#include "src/diy/SearchWnd.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SkinUtils.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/DelayTimer.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIGradient.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"

namespace app {

namespace {

void InstallCoreHooks() {
    namespace h = core::hooks;
    h::PhoneCountryCode.Install([] { return GameHelper::GetCountryCode(); });
    h::SimCountryCode.Install([] { return GameHelper::GetSimCountryCode(); });
    // The return type is spelled out so that the UI root is handed over as a plain component;
    // callers in core need not know its type.
    h::TaskRunner.Install([]() -> engine::Component* { return ui::UIRoot::Instance(); });
    h::StartUpShown.Install([] { return StartUpWndMono::Instance() != nullptr; });
    h::OpenLoadingWindow.Install([] { GameHelper::OpenWnd<LoadingWnd>(); });
    h::OpenSearchWindow.Install([] { GameHelper::OpenWnd<diy::SearchWnd>(); });
    // No active window gives an empty optional, which callers can tell apart from a window whose
    // prefab name is an empty string.
    h::ActiveWindowPrefab.Install([]() -> std::optional<std::string> {
        ui::IWindow* active = ui::WindowRegistry::ActiveWindow();
        if (active == nullptr) return std::nullopt;
        return active->PrefabName();
    });
    h::UpdateResourceBar.Install([](int kind) { GameHelper::UpdateResourceBar(kind); });
    h::FlyRewardToBar.Install(
        [](int kind, int count, engine::Vector3 from, std::function<void()> done, bool playSound) {
            ui::FlyEffectManager::Instance()->CreateDiamondOrReviveCoinTrackMover(kind, count, from, std::move(done),
                                                                                  playSound);
        });
    h::HideMenuCharacter.Install([] { gameplay::skins::PlayerManager::Instance()->UnViewPlayer(); });
    h::LeaveMenusForScene.Install([](std::string scene) {
        // The inner callback holds its own copy of the scene name, because the parameter is gone
        // once this hook returns and the menus may finish leaving later.
        screens::SongListWnd::LeaveMenus([scene] { GameHelper::LoadScene(scene); });
    });
    h::LoadScene.Install([](std::string scene) { GameHelper::LoadScene(scene); });
    h::ReportPlayButton.Install([](engine::Properties& data) {
        services::AnalyticHelper::FireEvent(services::AnalyticEvent::vk_button_play, &data, true, false);
    });
    // Gives null both for an object without a PlayerHuman and for one whose weapon parent is not
    // set, so callers need a single check.
    h::CharacterWeaponParent.Install([](engine::GameObject& character) -> engine::Transform* {
        auto* human = character.GetComponent<gameplay::PlayerHuman>();
        return human != nullptr && human->WeaponParent ? human->WeaponParent.Get() : nullptr;
    });
}

// The pop-up of a reward item: continuing takes the menu's character aside and dresses it.
void PopRewardWindow(data::RewardPopUp popUp) {
    screens::ChestRewardWnd& window = screens::ChestRewardWnd::EnsureInstance();
    // The icon strings and the type are read before the pop-up is moved into the callable below.
    // After the move, popUp.item may no longer point at the item.
    const std::string iconKey = popUp.item->IconPath();
    const std::string iconName = popUp.item->IconImageName();
    const ui::PopListType type = popUp.type;
    // The window's handlers, button and icon are set inside the callable, so nothing on the window
    // changes until the registry runs it. The callable owns the pop-up's data, since this function
    // will have returned by then if the registry defers the call.
    ui::WindowRegistry::AddPopWnd(&window, type, [popUp = std::move(popUp), iconKey, iconName, &window] {
        // The handler copies the item and the action it needs instead of referring to the pop-up,
        // so it still works after the callable that set it has been destroyed.
        window.continueEvent = [item = popUp.item, continueAction = popUp.continueAction] {
            gameplay::skins::PlayerManager* players = gameplay::skins::PlayerManager::Instance();
            if (players != nullptr && players->player) {
                // The character is moved 10000 units along x to take it out of the menu's view.
                // Without a manager or a player only this move is skipped; the skin change and the
                // continue action still run.
                players->player->GetTransform().SetLocalPosition(engine::Vector3(10000.0f, 0.0f, 0.0f));
            }
            data::SkinHelper::ChangeSkin(*item);
            if (continueAction) continueAction();
        };
        window.closeEvent = popUp.closeAction;
        window.clickBtnEvent = popUp.buttonAction;
        const engine::Color purple = core::GameConst::PurpleBtn;
        window.SetButtonData(popUp.buttonKey, popUp.kind, purple.r, purple.g, purple.b, purple.a, popUp.adPosition,
                             popUp.adPositionType);
        window.SetCloseCanShow(true);
        data::SpriteManager* sprites = data::SpriteManager::Instance();
        window.SetIconImgData(sprites != nullptr ? sprites->GetSprite(iconKey, iconName) : nullptr);
        // Runs last, so the caller can override any of the button, close or icon settings made
        // above.
        if (popUp.openAction) popUp.openAction(window);
    });
}

// Puts a skin on the current character by kind. False means that there is no character to dress; a
// kind without a case changes nothing and still returns true, so true does not prove that a skin
// was put on.
bool DressCharacter(data::SkinType kind, int id, const std::string& model) {
    gameplay::PlayerHuman* human = gameplay::skins::CurrentHuman();
    if (human == nullptr) return false;
    switch (kind) {
        case data::SkinType::Cloth: GameHelper::ChangeCloth(id, model, human, true); break;
        case data::SkinType::Skate: {
            auto& changer = gameplay::skins::SkateSkinChanger::Instance();
            // The scope object lives until the end of this case's block and so spans the whole
            // ChangeSkin call. Made as an unnamed temporary, it would end before the change began.
            const gameplay::skins::SkinUtilScope bracket(changer);
            changer.ChangeSkin(id, std::string(core::GameConst::SkateFolderName), model, human->SkateParent.Get(),
                               [](int chosen) { data::SkateTable::Instance().ChangeId(chosen); }, true);
            break;
        }
        case data::SkinType::Sword:
            GameHelper::ChangeSword(id, model, human->WeaponParent.Get(), true, false);
            break;
        default: break;
    }
    return true;
}

void InstallDataHooks() {
    namespace h = data::hooks;
    using services::AnalyticDataHelper;
    h::TrackEvent.Install([](std::string_view event, const engine::Properties& properties) {
        AnalyticDataHelper::Track(event, properties);
    });
    h::SetLastSongProperty.Install([](int songId) {
        AnalyticDataHelper::SetUserProperty(services::UserPropertyType::last_Song_id, static_cast<std::int32_t>(songId));
    });
    h::SetLevelProperty.Install([](int level) {
        AnalyticDataHelper::SetUserProperty(services::UserPropertyType::lv, static_cast<std::int32_t>(level));
    });
    h::SetTotalDiamond.Install([](int diamonds) { AnalyticDataHelper::SetTotalDiamond(diamonds); });
    h::AddTotalSong.Install([](int songs) { AnalyticDataHelper::SetAddTotalSong(songs); });
    h::InternetReachable.Install([] { return GameHelper::InternetReachability(); });
    h::SetPlatformChannel.Install([](std::string_view channel) { GameHelper::SetChannelJava(channel); });
    h::IsNoFirstGame.Install([] { return MainScript::IsNoFirstGame(); });
    h::TablesInited.Install([] { return MainScript::isTableInited; });
    h::DateTimeSetting.Install([](std::string_view key) { return GameHelper::GetDateTimeInSettings(key); });
    h::SaveDateTimeSetting.Install(
        [](std::string_view key, const engine::DateTime& value) { GameHelper::SaveDateTimeInSettings(key, value); });
    // A lambda without a stated return type returns by value, so callers get a copy of the groups
    // as they stand at the call.
    h::ThemeGroups.Install([] { return GameHelper::GroupSort; });
    h::CurrentTheme.Install([] { return GameHelper::CurrentTheme(); });
    // False tells the caller that the object has no gradient component and that nothing was
    // painted.
    h::PaintGradient.Install([](engine::GameObject& on, const engine::Gradient& gradient) {
        auto* effect = on.GetComponent<ui::UIGradient>();
        if (effect == nullptr) return false;
        effect->SetEffectGradient(gradient);
        return true;
    });
    h::OpenSongList.Install([] { GameHelper::OpenWnd<screens::SongListWnd>(); });
    h::ResultWindowShown.Install([] { return screens::SettlementWnd::IsVisible(); });
    h::RefreshBarLevel.Install([] {
        if (auto* root = engine::FindObjectOfType<ui::UIRoot>()) root->ResourceBar().OnUpdateLv();
    });
    // Existence is tested first, so a loading window that was never made answers false: hidden
    // here means made and not visible.
    h::LoadingWindowHidden.Install([] { return LoadingWnd::Exist() && !LoadingWnd::Instance().Visible(); });
    h::PopRewardWindow.Install(PopRewardWindow);
    h::DressCharacter.Install(DressCharacter);
    h::PlayChangeSkinSound.Install([] {
        if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Change_Skin);
    });
    h::DiySongRecord.Install([](const std::string& name) {
        const diy::DiySongPrefsRecord record = diy::DiySongPrefsRecord::GetFromPresis(name);
        // The braces fill the fields by position, so this order must follow the member order of
        // DiySongFields.
        return data::DiySongFields{record.songName, record.songId, record.audioPath, record.noteName, record.speed};
    });
    // The stated return type turns the own-song object into a pointer to its base, so data can
    // create one without knowing the derived class.
    h::NewDiySong.Install([](const std::string& songName) -> std::shared_ptr<data::SongData> {
        return std::make_shared<diy::DIYSongData>(songName);
    });
}

void InstallAssetHooks() {
    namespace h = assets::hooks;
    h::ResourceUpdateFinished.Install([] { MainScript::Instance()->UpdateFinish(); });
    // True only while a game is being played and the level is not waiting for its song. In play
    // with no level yet gives true; in play with a level that awaits its song gives false, so
    // loading can go on for it.
    h::LoaderStandsStill.Install([] {
        auto* players = gameplay::skins::PlayerManager::Instance();
        if (players == nullptr || !players->isPlayGame) return false;
        const gameplay::Gamer* level = gameplay::Gamer::Instance();
        return level == nullptr || !level->AwaitsSong();
    });
    h::After.Install([](float seconds, std::function<void()> callback) { services::DelayTimer::In(seconds, std::move(callback)); });
    h::ShowToast.Install([](std::string message) { ui::ToastWnd::Show(std::move(message), false); });
}

}  // namespace

void InstallHooks() {
    InstallCoreHooks();
    InstallDataHooks();
    InstallAssetHooks();
}

}  // namespace app
