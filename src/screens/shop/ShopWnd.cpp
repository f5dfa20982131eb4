/*
 * Runs the skin shop: a window object switches tabs, fills and scrolls the grid and places the
 * character, while a view keeps the picked skins and shows the panels and property rows for them.
 * Switching a tab on gives the view the saved skin of that kind, then starts a task that reloads
 * the grid a frame later. Skin messages lead back to the view's RefreshAll. The tasks run on the
 * interface root, not on the shop, so they look the shop up again after a wait before they touch
 * it. Message handlers capture the window and must be removed before it goes.
 */
#include "src/screens/shop/ShopWnd.h"

#include <any>
#include <cmath>
#include <string>

#include "engine/scene3d/Screen.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/NativeAdManager.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopWndMono, engine::Component)

namespace {

using gameplay::skins::PlayerManager;

// Null in gives null out, so a control missing from the template becomes an empty reference, which
// the users of that reference test for.
template <typename T>
T* ComponentOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// An object with a plain transform gives null too: the cast succeeds only for an interface
// rectangle.
engine::ui::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
}

// Without an interface root the task is dropped and its work does not happen.
void StartOnRoot(engine::Task task) {
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(std::move(task));
}

// Sends with no sender and no delay. OnShow uses it to announce a selection, which this shop's own
// handler answers with a refresh.
void SendNow(std::string_view name, std::any data = {}) {
    core::MessageDispatcher::SendMessage(std::any(), core::MessageRecipient(std::string()), name, std::move(data),
                                         core::MessageDelay::IMMEDIATE);
}

void PlayTap() {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Tap_MainMenu_Sound);
}

// The manager, its handle or the command may be missing, and then nothing runs. PlayerViewRoutine
// calls this both before and after it places the character.
void RunCommand() {
    auto* manager = PlayerManager::Instance();
    if (manager != nullptr && manager->playerHandle && manager->playerHandle->runCmd) manager->playerHandle->runCmd->Excute();
}

// Null when there is no player or when the player is of another class, so ChangeSkin can be handed
// a null character.
gameplay::PlayerHuman* Human() {
    auto* manager = PlayerManager::Instance();
    return manager != nullptr ? dynamic_cast<gameplay::PlayerHuman*>(manager->player.Get()) : nullptr;
}

// Height over width, less 1.77. A 1080 x 1920 screen gives about 0.008, which the callers treat as
// nothing because it is under their 0.01 threshold; 1080 x 2400 gives about 0.452. A wider screen
// gives a negative value, and a zero width gives 0 instead of a division by zero.
float ScreenRatioExcess() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    return w > 0.0f ? h / w - 1.77f : 0.0f;
}

// The view of the open shop, or null: tasks on the interface root act only on the view they
// were started for.
ShopWnd* ShopOf(const engine::Ref<ShopWndMono>& view) {
    // An empty reference means the view is gone, and a view other than the current one means the
    // shop was built again since the task started. Either way the caller gets null and must stop.
    if (!view || !ShopWnd::Exist()) return nullptr;
    ShopWnd& shop = ShopWnd::Instance();
    return shop.m_shopWndMono.Get() == view.Get() ? &shop : nullptr;
}

// The table's records, count and index of an id, for a tab's kind (skates, swords, else actors).
struct KindTable {
    std::vector<std::shared_ptr<data::TableRecord>> records;
    int index = 0;
};

KindTable TableOf(data::SkinType kind, int id) {
    KindTable t;
    // The tables may hold different record classes; the generic lambda copies each one's rows into
    // pointers to the common base, so the grid code handles one type.
    auto fill = [&t](const auto& rows) { t.records.assign(rows.begin(), rows.end()); };
    switch (kind) {
        case data::SkinType::Skate:
            fill(data::SkateTable::Instance().TableData());
            t.index = data::SkateTable::Instance().GetIndexById(id);
            break;
        case data::SkinType::Sword:
            fill(data::SwordTable::Instance().TableData());
            t.index = data::SwordTable::Instance().GetIndexById(id);
            break;
        default:
            fill(data::ActorTable::Instance().TableData());
            t.index = data::ActorTable::Instance().GetIndexById(id);
            break;
    }
    // An id the table does not know falls back to the first record, so that RowPosition is not
    // given a negative index.
    if (t.index < 0) t.index = 0;
    return t;
}

// The default covers the skate tab. The scroll toggle has no kind of its own, and it does not
// reach currentTab_ because it is bound to OnScrollToggle instead of OnTab.
data::SkinType KindOfTab(int tab) {
    switch (tab) {
        case ShopWnd::ActorTab: return data::SkinType::Actor;
        case ShopWnd::SwordTab: return data::SkinType::Sword;
        default: return data::SkinType::Skate;
    }
}

// The messages the shop listens to, in the order of its handlers.
constexpr std::array<std::string_view, 6> kShopMessages{
    core::EventNames::VIPStateChanged, core::EventNames::Skin_ChangeSkin, core::EventNames::Skin_SelectSkinItem,
    core::EventNames::Skin_UnlockSkinItem, core::EventNames::Skin_UpgradeSkinItem, core::EventNames::SelectActor};

// The cells of a table of `n` records: whole rows of three.
int CellCount(int n) { return n % 3 == 0 ? n : n + 3 - n % 3; }

}  // namespace

// ---- View -------------------------------------------------------------------------------------

void ShopWndMono::DeclareFields(engine::FieldList<ShopWndMono>& f) {
    // Each string is the name under which the engine knows the field, so renaming a member does
    // not change it. A field may remain empty, hence the null tests throughout; an empty m_grid is
    // filled by ShopWnd::OnCreate with the grid it finds by name.
    f.Add("m_grid", &ShopWndMono::m_grid);
    f.Add("m_shopPropertyHp", &ShopWndMono::m_shopPropertyHp);
    f.Add("m_shopPropertyScore", &ShopWndMono::m_shopPropertyScore);
    f.Add("m_shopPropertyDiamond", &ShopWndMono::m_shopPropertyDiamond);
    f.Add("m_shopUnlockPanel", &ShopWndMono::m_shopUnlockPanel);
    f.Add("m_shopUpgradePanel", &ShopWndMono::m_shopUpgradePanel);
    f.Add("m_shopEquipPanel", &ShopWndMono::m_shopEquipPanel);
    f.Add("m_changePlayerBtn", &ShopWndMono::m_changePlayerBtn);
    f.Add("m_changePlayerBtnEffect", &ShopWndMono::m_changePlayerBtnEffect);
    f.Add("m_xmasLightRts", &ShopWndMono::m_xmasLightRts);
    f.Add("m_xmasLightMaxRts", &ShopWndMono::m_xmasLightMaxRts);
    f.Add("m_stageBgEffect", &ShopWndMono::m_stageBgEffect);
    f.Add("m_previewPicture", &ShopWndMono::m_previewPicture);
}

void ShopWndMono::Start() {
    if (engine::ui::Button* button = m_changePlayerBtn.Get()) {
        // The second argument marks the listener as this view's, which lets OnDestroy remove it
        // without touching other listeners. The lambda captures the view, so it must not outlive
        // it.
        button->onClick.AddListener([this] { OnChangePlayerClick(); }, this);
    }
    SizeLightStrip();
    RefreshAll();
    preview_.Make(GetTransform());
    preview_.Frame(m_previewPicture.Get(), previewAnchor_.Get());
}

// Framing is repeated every frame, so a moved anchor, or one set after Start, is still followed.
void ShopWndMono::LateUpdate() { preview_.Frame(m_previewPicture.Get(), previewAnchor_.Get()); }

void ShopWndMono::OnDestroy() {
    if (engine::ui::Button* button = m_changePlayerBtn.Get()) button->onClick.RemoveListeners(this);
    preview_.Release(m_previewPicture.Get());
}

// The item is stored before the null test: passing null clears the selection but leaves the panels
// and the picks as they are. The field pointer chooses which pick to write, and stays null for a
// kind that has none, such as cloths.
void ShopWndMono::SetSelectData(std::shared_ptr<data::ShopItemData> item, bool showModel) {
    m_selectShopItem = item;
    if (!item) return;
    RefreshActionPanel();
    int* field = nullptr;
    switch (item->SkinType()) {
        case data::SkinType::Skate: field = &selectSkateId; break;
        case data::SkinType::Sword: field = &selectSwordId; break;
        case data::SkinType::Actor: field = &selectPlayerId; break;
        default: break;
    }
    if (showModel) {
        if (field != nullptr) *field = item->Id;
        app::GameHelper::ChangeSkin(item->SkinType(), item->Id, item->Model, Human(), true, true);
    } else if (field != nullptr && *field == 0) {
        *field = item->Id;
    }
}

// The argument is ignored: the panel is chosen again from the selection already held, and nothing
// happens without one.
void ShopWndMono::SetData(std::shared_ptr<data::ShopItemData> /*item*/) {
    if (m_selectShopItem) RefreshActionPanel();
}

// At most one of the three panels is left shown: unlock for a locked skin, upgrade for one below
// its top level with no countdown running, equip for the rest. Without a selection the panels keep
// their state.
void ShopWndMono::RefreshActionPanel() {
    const std::shared_ptr<data::ShopItemData>& item = m_selectShopItem;
    if (!item) return;
    ShopUnlockPanel* unlock = m_shopUnlockPanel.Get();
    ShopUpgradePanel* upgrade = m_shopUpgradePanel.Get();
    ShopEquipPanel* equip = m_shopEquipPanel.Get();
    if (!item->IsUnlock()) {
        SetShown(unlock, true);
        if (unlock != nullptr) unlock->SetTableState(item);
        SetShown(upgrade, false);
        SetShown(equip, false);
        return;
    }
    SetShown(unlock, false);
    // A running timed unlock shows its countdown on the equip panel, below the top level too.
    if (item->CurrentLv() < item->Lv && item->TimeUnlockEndTime() < data::Now()) {
        SetShown(upgrade, true);
        if (upgrade != nullptr) upgrade->SetTableState(item);
        SetShown(equip, false);
    } else {
        SetShown(upgrade, false);
        SetShown(equip, true);
        if (equip != nullptr) equip->SetTableState(item);
    }
}

// Zero is the mark for no pick, so the saved current skin stands in until the player chooses one.
// TabSwitchRoutine, ScrollToSelected and RefreshAll all go through here and thus agree on the
// skin.
int ShopWndMono::SelectedId(data::SkinType kind) const {
    switch (kind) {
        case data::SkinType::Skate: return selectSkateId != 0 ? selectSkateId : data::SkateTable::Instance().SkateId();
        case data::SkinType::Sword: return selectSwordId != 0 ? selectSwordId : data::SwordTable::Instance().SwordId();
        default: return selectPlayerId != 0 ? selectPlayerId : data::GameState::SelectedPlayerId();
    }
}

void ShopWndMono::ClearSelection() {
    m_selectShopItem.reset();
    selectPlayerId = selectSwordId = selectSkateId = 0;
}

void ShopWndMono::RefreshAll() {
    RefreshActionPanel();
    const std::shared_ptr<data::ShopItemData> sword = data::SwordTable::Instance().GetItem(SelectedId(data::SkinType::Sword));
    const std::shared_ptr<data::ShopItemData> skate = data::SkateTable::Instance().GetItem(SelectedId(data::SkinType::Skate));
    const auto actor = data::ActorTable::Instance().GetItem(SelectedId(data::SkinType::Actor));
    // AddType decides which row a record feeds, not whether it is a sword, a skate or an actor. If
    // two share a type, both update the same row, the actor last. A row whose type none of the
    // three has is not updated here.
    for (const std::shared_ptr<data::ShopItemData>& record : {sword, skate, std::shared_ptr<data::ShopItemData>(actor)}) {
        if (!record) continue;
        IShopProperty* row = nullptr;
        switch (record->AddType) {
            case 3: row = m_shopPropertyDiamond.Get(); break;
            case 2: row = m_shopPropertyScore.Get(); break;
            case 1: row = m_shopPropertyHp.Get(); break;
            default: break;
        }
        if (row != nullptr) row->UpdateAddNum(record);
    }
    // The highlight needs an unlocked actor, enough cards for the next upgrade and a level still
    // below the top. With 10 cards needed, 9 leave it off and 10 turn it on.
    const bool upgradable = actor && actor->IsUnlock() && actor->CurrentCardNum() >= actor->UpgradeNeedCardNum &&
                            actor->CurrentLv() < actor->Lv;
    SetShown(m_changePlayerBtnEffect.Get(), upgradable);
}

void ShopWndMono::OnChangePlayerClick() {
    PlayTap();
    services::AnalyticDataHelper::Track(str::kEventShopChangePlayer);
    StartTask(ScrollHintRoutine());
}

// The position is counted in a local variable, not read back from the grid, so a drag cannot slow
// or stop the run. From 1.0 it takes 13 steps of 0.08; the last reaches -0.04, which the final
// call replaces with 0.0001. The grid reference is read again on each step because it may empty
// between frames.
engine::Task ShopWndMono::ScrollHintRoutine() {
    ui::GridViewPrefab* grid = m_grid.Get();
    if (grid == nullptr) co_return;
    double p = grid->GetNormalizedPosition();
    while (p > 0.001) {
        p -= 0.08;
        if (ui::GridViewPrefab* g = m_grid.Get()) g->SetNormalizedPosition(p);
        co_await engine::NextFrame();
    }
    if (ui::GridViewPrefab* g = m_grid.Get()) g->SetNormalizedPosition(0.0001);
}

// One of two strips is shown, by device. Its size is multiplied by wanted width over current
// width, in both directions, so a 540 wide strip on a phone doubles in height as well. A strip
// with no width yet is left alone, as it would divide by zero.
void ShopWndMono::SizeLightStrip() {
    const bool pad = core::GameUtils::IsPad();
    SetShown(m_xmasLightRts.Get(), !pad);
    SetShown(m_xmasLightMaxRts.Get(), pad);
    engine::ui::RectTransform* strip = pad ? m_xmasLightMaxRts.Get() : m_xmasLightRts.Get();
    if (strip == nullptr) return;
    const float width = pad ? static_cast<float>(engine::Screen::Width()) : 1080.0f;
    const float current = strip->GetRect().width;
    if (current <= 0.0f) return;
    strip->SetSizeDelta(strip->SizeDelta() * (width / current));
}

// ---- Window -----------------------------------------------------------------------------------

float ShopWnd::ExtraHeight() {
    const float a = ScreenRatioExcess();
    return a < 0.01f ? 0.0f : a * 200.0f;
}

// Works out as 1 - r / rows, with the first row pinned to 1 and the last to 0. For 12 cells there
// are 4 rows: index 4 is in row 1 and gives 0.75, index 9 is in row 3 and gives 0. An empty table
// returns 1 before any division. Cells must be a multiple of 3, as CellCount makes them, or the
// test for the last row fails.
double ShopWnd::RowPosition(int index, int cells) {
    const double rows = static_cast<double>(cells) / 3.0;
    const int r = index / 3;
    if (r == 0) return 1.0;
    if (static_cast<double>(r + 1) == rows) return 0.0;
    return (1.0 - (r + 1) / rows) + 1.0 / rows;
}

// The order matters: the view must be found before the grid and anchor are handed to it, and the
// toggles bound before the opening tab switch, which looks up the actor toggle and is given the
// view.
void ShopWnd::OnCreate() {
    if (auto* manager = PlayerManager::Instance()) manager->SetPlayScale(kPreviewScale);
    data::GameState::SetDayShopWndOpenTimes(data::GameState::DayShopWndOpenTimes() + 1);
    data::GameState::SetShopWndOpenTimes(data::GameState::ShopWndOpenTimes() + 1);
    AddListeners();
    WinStyle() = WinStyle() + ui::WindowOptions::ShowResources + ui::WindowOptions::Background + ui::WindowOptions::MainMenu;
    m_shopWndMono = ComponentOf<ShopWndMono>(WndObject());
    engine::GameObject* gridObject = Control(std::string(kShopSkinGrid));
    grid_ = ComponentOf<ui::GridViewPrefab>(gridObject);
    gridGroup_ = ComponentOf<engine::ui::CanvasGroup>(gridObject);
    if (ShopWndMono* view = m_shopWndMono.Get(); view != nullptr && !view->m_grid) view->m_grid = grid_;
    previewAnchor_ = RectOf(Control(std::string(str::kShopPreviewAnchor)));
    if (ShopWndMono* view = m_shopWndMono.Get()) view->SetPreviewAnchor(previewAnchor_.Get());
    if (ui::GridViewPrefab* grid = grid_.Get()) grid->DragAction = [](engine::ui::PointerEventData&) {};
    ApplyLayout();
    BindToggles();
    StartTabSwitch(-1.0f, data::SkinType::Actor);
    WindowBase::OnCreate();
}

// The block and the grid's top edge move down by the same amount, keeping 19 units between their
// two offsets, while the grid's bottom edge stays at 302. With 90 extra units they go to -920 and
// -939, so the grid gives up that height.
void ShopWnd::ApplyLayout() {
    const float extra = ExtraHeight();
    if (engine::ui::RectTransform* block = RectOf(Control(std::string(str::kShopLayoutBlock)))) {
        block->SetAnchoredPosition({0.0f, -830.0f - extra});
    }
    if (engine::ui::RectTransform* rect = grid_ ? dynamic_cast<engine::ui::RectTransform*>(&grid_->GetTransform()) : nullptr) {
        rect->SetOffsetMax({0.0f, -(849.0f + extra)});
        rect->SetOffsetMin({0.0f, 302.0f});
    }
}

void ShopWnd::BindToggles() {
    static constexpr std::array<std::string_view, 4> kNames{str::kShopActorToggle, str::kShopSwordToggle,
                                                            str::kShopSkateToggle, str::kShopScrollToggle};
    static constexpr std::array<std::string_view, 4> kMarkers{str::kShopActorMarker, str::kShopSwordMarker,
                                                              str::kShopSkateMarker, std::string_view()};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        engine::GameObject* object = Control(std::string(kNames[i]));
        toggles_[i] = ComponentOf<engine::ui::Toggle>(object);
        plainImages_[i] = Control(std::string(str::kShopTabPlainImage), object);
        if (!kMarkers[i].empty()) markerImages_[i] = Control(std::string(kMarkers[i]), object);
        engine::ui::Toggle* toggle = toggles_[i].Get();
        if (toggle == nullptr) continue;
        // Clearing first keeps a second binding from calling the handlers twice. The window is
        // captured raw, so the toggles must not fire after it is gone.
        toggle->onValueChanged.RemoveAllListeners();
        const Tab tab = static_cast<Tab>(i);
        if (tab == ScrollTab) toggle->onValueChanged.AddListener([this](bool on) { OnScrollToggle(on); });
        else toggle->onValueChanged.AddListener([this, tab](bool on) { OnTab(tab, on); });
    }
}

// Only the first three tabs come here, which keeps the index inside kEvents. The toggle going off
// restores its plain image; the one coming on selects the saved skin of its kind and starts the
// grid rebuild.
void ShopWnd::OnTab(Tab tab, bool on) {
    const std::size_t i = static_cast<std::size_t>(tab);
    if (!on) {
        SetShown(markerImages_[i].Get(), false);
        SetShown(plainImages_[i].Get(), true);
        return;
    }
    if (currentTab_ == tab) return;
    currentTab_ = tab;
    const data::SkinType kind = KindOfTab(tab);
    std::shared_ptr<data::ShopItemData> record;
    switch (kind) {
        case data::SkinType::Sword: record = data::SwordTable::Instance().GetItem(data::SwordTable::Instance().SwordId()); break;
        case data::SkinType::Skate: record = data::SkateTable::Instance().GetItem(data::SkateTable::Instance().SkateId()); break;
        default: record = data::ActorTable::Instance().GetItem(data::GameState::SelectedPlayerId()); break;
    }
    // This runs before StartTabSwitch so that the pick is settled when the task asks SelectedId
    // for the row to scroll to.
    if (ShopWndMono* view = View()) view->SetSelectData(record, false);
    if (!rebuilding_) services::NativeAdManager::Instance().ShowNativeIfExistWidthTimeExpand(std::string(str::kShopNativePlacement));
    static constexpr std::array<std::string_view, 3> kEvents{str::kEventShopTabActor, str::kEventShopTabSword,
                                                             str::kEventShopTabSkate};
    services::AnalyticDataHelper::Track(kEvents[i]);
    // The sound flag is off while a switch is in progress, so toggles set by the code stay silent.
    if (tapSound_) PlayTap();
    if (tab == ActorTab) services::AnalyticDataHelper::Track(str::kEventShopActorShown);
    SetShown(markerImages_[i].Get(), true);
    SetShown(plainImages_[i].Get(), false);
    StartTabSwitch(1.0f, kind);
}

void ShopWnd::OnScrollToggle(bool on) {
    if (!on) return;
    if (!rebuilding_) services::NativeAdManager::Instance().ShowNativeIfExistWidthTimeExpand(std::string(str::kShopNativePlacement));
    services::AnalyticDataHelper::Track(str::kEventShopTabScroll);
    if (tapSound_) PlayTap();
    if (engine::ui::Image* plain = ComponentOf<engine::ui::Image>(plainImages_[ScrollTab].Get())) {
        engine::Color c = plain->GetColor();
        c.a = 1.0f;
        plain->SetColor(c);
    }
    // secondTabOffset_ is measured at the first opening. An offset of -0.5 gives 0.09202 - 0.04601
    // = 0.04601; with 0 the grid goes to 0.09202.
    if (ui::GridViewPrefab* grid = grid_.Get()) grid->SetNormalizedPosition(0.09202 + secondTabOffset_ * 0.09202);
}

// normalPos is only compared with -1, the first opening; other values, such as the 1.0 that OnTab
// passes, mean an ordinary switch and are not used as a position.
void ShopWnd::StartTabSwitch(float normalPos, data::SkinType kind) {
    StartOnRoot(TabSwitchRoutine(m_shopWndMono, normalPos, kind));
}

engine::Task ShopWnd::TabSwitchRoutine(engine::Ref<ShopWndMono> view, float normalPos, data::SkinType kind) {
    if (ShopWnd* shop = ShopOf(view)) shop->tapSound_ = false;
    co_await engine::NextFrame();
    // The shop may have closed during the wait, so it is looked up afresh; the earlier pointer
    // must not be used.
    ShopWnd* shop = ShopOf(view);
    if (shop == nullptr) co_return;
    KindTable table = TableOf(kind, view->SelectedId(kind));
    const int n = static_cast<int>(table.records.size());
    ui::GridViewPrefab* grid = shop->grid_.Get();
    if (grid != nullptr && grid->Data() != nullptr) grid->Data()->ResetItems(ui::ShopGridModels(table.records, static_cast<int>(kind)));
    // Raised while the code itself moves the toggles and the grid, so that the toggle handlers do
    // not ask for a native ad.
    shop->rebuilding_ = true;
    if (normalPos == -1.0f) {
        // The grid is transparent for one frame, which hides the new items until their content has
        // been laid out and can be measured below.
        if (engine::ui::CanvasGroup* group = shop->gridGroup_.Get()) group->SetAlpha(0.0f);
        co_await engine::NextFrame();
        shop = ShopOf(view);
        if (shop == nullptr) co_return;
        // currentTab_ starts as the actor tab, so on a new window OnTab returns early and no
        // second rebuild starts. That is why the actor is selected explicitly on the next line.
        if (engine::ui::Toggle* actor = shop->TabToggle(ActorTab)) actor->SetIsOn(true);
        view->SetSelectData(data::ActorTable::Instance().GetItem(data::GameState::SelectedPlayerId()), false);
        grid = shop->grid_.Get();
        if (grid != nullptr) {
            const engine::ui::RectTransform* content = grid->Content();
            const float h = content != nullptr ? content->GetRect().height : 0.0f;
            const float s = grid->ContentLength();
            // Content height over 967.2098, divided by the content length, with the sign turned. A
            // height of 1967.2098 and a length of 2000 give -0.5. A zero length gives 0 instead of
            // a division by zero.
            shop->secondTabOffset_ = s > 0.0f ? -(h - 967.2098f) / s : 0.0f;
        }
        if (engine::ui::CanvasGroup* group = shop->gridGroup_.Get()) group->SetAlpha(1.0f);
    } else if (grid != nullptr) {
        grid->SetNormalizedPosition(RowPosition(table.index, CellCount(n)));
    }
    shop->rebuilding_ = false;
    shop->tapSound_ = true;
}

void ShopWnd::ScrollToSelected() {
    ShopWndMono* view = View();
    ui::GridViewPrefab* grid = grid_.Get();
    if (view == nullptr || grid == nullptr) return;
    const data::SkinType kind = KindOfTab(currentTab_);
    KindTable table = TableOf(kind, view->SelectedId(kind));
    grid->SetNormalizedPosition(RowPosition(table.index, CellCount(static_cast<int>(table.records.size()))));
}

// Places the character in two passes a frame apart: the first positions and sizes it, the second
// records where it ended up. The opening wait also lets OnActive finish first, including its
// SetSkateParent call.
engine::Task ShopWnd::PlayerViewRoutine(engine::Ref<ShopWndMono> view) {
    co_await engine::NextFrame();
    ShopWnd* shop = ShopOf(view);
    if (shop == nullptr || !shop->Visible()) co_return;
    RunCommand();
    // A window object made last frame is placed on its canvas in the frame's layout pass, after
    // the tasks: lay it out now so the anchor reads where it is drawn.
    engine::ui::UI::UpdateCanvases();
    const float d = ScreenRatioExcess();
    // The character is lifted above the anchor by 1.65 world units, more on tall screens: an
    // excess of 0.452 gives about 1.83.
    const float offset = d < 0.01f ? 1.65f : 1.65f + 0.4f * d;
    const engine::Vector3 anchor =
        shop->previewAnchor_ ? shop->previewAnchor_->GetTransform().Position() : engine::Vector3(0.0f);
    shop->previewPos_ = anchor + offset * engine::Vector3(0.0f, 1.0f, 0.0f);
    // The character stands under the anchor, where the view's preview camera sees it, at the
    // play scale in world units: left under another window's object it would stay hidden with it.
    if (auto* manager = PlayerManager::Instance(); manager != nullptr && manager->player) {
        manager->ViewPlayer(shop->previewPos_, true, false, shop->previewAnchor_.Get());
        ui::HallCamera::SizeInHall(manager->player->GetTransform(), kPreviewScale);
    }
    co_await engine::NextFrame();
    RunCommand();
    // Past this wait only the player manager is used, and it is fetched again because the
    // character may have changed in the meantime.
    if (auto* manager = PlayerManager::Instance(); manager != nullptr && manager->player) {
        data::GameState::PlayerPos = manager->player->GetTransform().Position();
    }
}

// The message makes the view refresh its rows. The scroll then finds the picked skin's row or,
// after Hide has cleared the picks, the saved one's.
void ShopWnd::OnShow() {
    SendNow(core::EventNames::Skin_SelectSkinItem);
    ScrollToSelected();
    WindowBase::OnShow();
}

void ShopWnd::OnActive() {
    WindowBase::OnActive();
    StartOnRoot(PlayerViewRoutine(m_shopWndMono));
    if (auto* manager = PlayerManager::Instance()) manager->SetSkateParent(true, false);
    core::MessageDispatcher::SendMessage(std::any(this), core::MessageRecipient(std::string()), core::EventNames::WndActive,
                                         std::any(0), core::MessageDelay::IMMEDIATE);
}

// The picks are cleared, but the message handlers stay, so a hidden shop still refreshes on
// messages; Close removes them.
void ShopWnd::Hide() {
    if (ShopWndMono* view = View()) view->ClearSelection();
    WindowBase::Hide();
    if (auto* manager = PlayerManager::Instance()) manager->UnViewPlayer();
}

void ShopWnd::Close() {
    RemoveListeners();
    WindowBase::Close();
}

// The caller's data is replaced by a single parameter telling a first play from a returning one.
// The local object lives only until this call returns.
void ShopWnd::EventSubmit(engine::Properties* /*data*/) {
    engine::Properties own;
    own.Assign(std::string(str::kShopOpenParam),
               std::string(data::GameState::IsFirstPlayTime ? str::kShopOpenFirst : str::kShopOpenReturning));
    WindowBase::EventSubmit(&own);
}

void ShopWnd::SetSelectData(std::shared_ptr<data::ShopItemData> item, bool showModel) {
    if (ShopWndMono* view = View()) view->SetSelectData(std::move(item), showModel);
}

void ShopWnd::SetData(std::shared_ptr<data::ShopItemData> item) {
    if (ShopWndMono* view = View()) view->SetData(std::move(item));
}

void ShopWnd::AddListeners() {
    if (listening_) return;
    // Wraps a view method as a handler. The view is looked up when the message arrives, so a
    // message without a view is ignored.
    auto onView = [this](void (ShopWndMono::*fn)()) {
        return core::MessageHandler([this, fn](core::Message&) {
            if (ShopWndMono* view = View()) (view->*fn)();
        });
    };
    handlers_[0] = core::MessageHandler([this](core::Message&) {
        if (ShopWndMono* view = View(); view != nullptr && data::GameState::IsVIP()) view->Refresh();
    });
    handlers_[1] = onView(&ShopWndMono::UseSkinItem);
    handlers_[2] = onView(&ShopWndMono::SelectSkinItem);
    handlers_[3] = onView(&ShopWndMono::UnlockSkinItem);
    handlers_[4] = onView(&ShopWndMono::UpgradeSkinItem);
    handlers_[5] = core::MessageHandler([this](core::Message&) { StartTabSwitch(1.0f, data::SkinType::Actor); });
    // Handler i belongs to message i, so both arrays must keep the same order. The handlers are
    // stored because removal passes the same objects again.
    for (std::size_t i = 0; i < handlers_.size(); ++i) core::MessageDispatcher::AddListener(kShopMessages[i], handlers_[i], true);
    listening_ = true;
}

// The flag makes a repeated call harmless, which is needed because both Close and the destructor
// come here.
void ShopWnd::RemoveListeners() {
    if (!listening_) return;
    for (std::size_t i = 0; i < handlers_.size(); ++i) core::MessageDispatcher::RemoveListener(kShopMessages[i], handlers_[i], true);
    listening_ = false;
}

}  // namespace screens
