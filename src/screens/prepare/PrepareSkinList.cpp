// The skin list of the preparation window (its skin variant): the tabs, the spinner with its
// centring, the action panel under the centred item and the preview on the live rider.
//
// Sections: window handlers · view: tabs and centring · view: action panel · view: preview

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/screens/prepare/PrepareStrings.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/PreparePopWnds.h"
#include "src/services/AdsManager.h"
#include "src/services/DownloadManager.h"
#include "src/services/ItemEventReporter.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIRoot.h"

namespace screens {

using data::GameState;
using data::SkinType;

namespace {

// The camera looks down on the rider while the list is open, the rings out of view.
constexpr float kListTilt = 10.5f;
// Steps of the centring, as fractions of the list (see ScrollBy).
constexpr double kCenterStep = 0.011;
// The search scrolls in steps of 0.04 until their sum exceeds the span of 0.1. The sums are 0.04,
// 0.08 and 0.12, so one round takes three steps and covers 12% of the list before the item is
// looked up again.
constexpr double kSearchStep = 0.04;
constexpr double kSearchSpan = 0.1;
// The normalized position a tab opens at.
constexpr double kTabOpenPosition = 0.99;
// The opening of a day on which the list opens by itself.
constexpr int kHintOpening = 4;

// Tasks started here run on the UI root, not on the window, so a routine that waits must check
// afterwards that its window is still there. With no root the task is dropped.
void StartOnRoot(engine::Task task) {
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(std::move(task));
}

// Does nothing while there is no gamer or camera manager. OpenSkinList and CloseSkinList call it
// as a pair: the list angle with the rings hidden, then 0 with the rings shown.
void Tilt(float angle, bool showRings) {
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance(); gamer != nullptr && gamer->normalVCamMgr) {
        gamer->normalVCamMgr->SetRotationX(angle, showRings);
    }
}

// Null when there is no manager, no player, or a player that is not a PlayerHuman. Callers fetch
// it again at each use and must handle null.
gameplay::PlayerHuman* LiveHuman() {
    gameplay::skins::PlayerManager* manager = gameplay::skins::PlayerManager::Instance();
    return manager != nullptr ? dynamic_cast<gameplay::PlayerHuman*>(manager->player.Get()) : nullptr;
}

// Each link of the chain is tested, so this is a plain no-op when there is no manager, player or
// run command.
void RunCommand() {
    gameplay::skins::PlayerManager* manager = gameplay::skins::PlayerManager::Instance();
    if (manager != nullptr && manager->playerHandle && manager->playerHandle->runCmd) manager->playerHandle->runCmd->Excute();
}

// Copies the shared pointers, not the records. FillSkinList later moves entries out of the vector
// it is given, and the copy keeps the table's own pointers intact.
template <typename Table>
std::vector<std::shared_ptr<data::TableRecord>> Records(const Table& table) {
    return {table.TableData().begin(), table.TableData().end()};
}

// Assigns the click handler, so binding a toggle again replaces its earlier action. A toggle
// missing from the template is skipped, which lets BindSkinList pass its references unchecked.
void Bind(PrepareToggle* toggle, std::function<void()> action) {
    if (toggle == nullptr) return;
    ui::EventTriggerListener::Get(&toggle->GetGameObject())->onPointerClick =
        [action = std::move(action)](engine::ui::PointerEventData&) { action(); };
}

}  // namespace

// ---- Window handlers ----------------------------------------------------------------------------

void PrepareWnd::BindSkinList() {
    PrepareToggleParent* tabs = toggleParent.Get();
    if (tabs == nullptr) return;
    Bind(tabs->GoodsBtn.Get(), [this] { OpenSkinList(); });
    Bind(tabs->actorBtn.Get(), [this] { OnClickActorTab(); });
    Bind(tabs->clothBtn.Get(), [this] { OnClickClothTab(); });
    Bind(tabs->swordBtn.Get(), [this] { OnClickSwordTab(); });
    Bind(tabs->skateBtn.Get(), [this] { OnClickSkateTab(); });
    Bind(tabs->closeBtn.Get(), [this] { OnClickCloseBtn(); });
}

// A tap does not select the item directly. It starts the centring, and the selection, panels and
// preview follow in CenterAndApply once the item is on the centre line.
void PrepareWnd::OnSelectItem(IPrepareBtnItem& item) {
    if (PrepareWndMono* view = m_prepareWndMono.Get(); view != nullptr && item.TableItem() != nullptr) {
        view->FindAndAutoCentered(item.TableItem()->Key());
    }
}

// Opening goes through the handler of the tab used last, which fills the list and marks the tab.
// The spinner itself appears at least a frame later, when SelectSkinRoutine resumes.
void PrepareWnd::OpenSkinList() {
    core::MessageDispatcher::SendMessage(core::EventNames::PrepareWndAnyObjClick);
    core::MessageDispatcher::SendMessage(core::EventNames::ClickPrepareWndGoodsBtn);
    if (PrepareToggleParent* tabs = toggleParent.Get()) tabs->OnOpen();
    // These codes must match the tabCode each handler gives to ShowTab: 1 cloth, 2 skate, 3 sword,
    // 4 actor. Code 3 and any other value fall to the default, the sword tab.
    switch (lastSkinTab) {
        case 1: OnClickClothTab(); break;
        case 2: OnClickSkateTab(); break;
        case 4: OnClickActorTab(); break;
        default: OnClickSwordTab(); break;
    }
    Tilt(kListTilt, false);
    services::ItemEventReporter::Instance().ClickPrepareMainIcon();
}

// The cloth, sword and skate tabs call this first, because the actor tab may have left another
// character on show and their items belong on the selected one. The early return spares a model
// change when the right character already stands there.
void PrepareWnd::ResetPreviewActor() {
    if (GameState::ReviewPlayerId == GameState::SelectedPlayerId()) return;
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->ReviewHumanModel(GameState::SelectedPlayerId(), false, true);
}

// Switches on the tab passed in and switches the other ones off, so at most one is on. Passing
// null switches all four off.
void PrepareWnd::MarkTabs(PrepareToggle* on) {
    PrepareToggleParent* tabs = toggleParent.Get();
    if (tabs == nullptr) return;
    for (PrepareToggle* tab : {tabs->actorBtn.Get(), tabs->clothBtn.Get(), tabs->swordBtn.Get(), tabs->skateBtn.Get()}) {
        if (tab == nullptr) continue;
        if (tab == on) tab->OnClick();
        else tab->UnClick();
    }
}

// Shared by the four tab handlers. FillSkinList only starts a routine that waits a frame first, so
// the tab code and the view's currentSkinType, set below it, are in place before that routine
// picks the item to centre.
void PrepareWnd::ShowTab(std::vector<std::shared_ptr<data::TableRecord>> records, SkinType kind, int tabCode,
                         PrepareToggle* toggle) {
    FillSkinList(std::move(records), kind);
    lastSkinTab = tabCode;
    MarkTabs(toggle);
    if (PrepareWndMono* view = m_prepareWndMono.Get()) view->ClickSkinTab(kind);
}

void PrepareWnd::OnClickActorTab() {
    // Unlike the other tabs this one leaves the previewed character alone, since the characters
    // themselves are what it lists.
    ShowTab(Records(data::ActorTable::Instance()), SkinType::Actor, 4, toggleParent ? toggleParent->actorBtn.Get() : nullptr);
}

void PrepareWnd::OnClickClothTab() {
    ResetPreviewActor();
    std::vector<std::shared_ptr<data::TableRecord>> records;
    // Only the clothes of the selected character are listed, not the whole table.
    for (const auto& cloth : data::ClothTable::Instance().GetAllItemsByPlayerId(GameState::SelectedPlayerId())) records.push_back(cloth);
    ShowTab(std::move(records), SkinType::Cloth, 1, toggleParent ? toggleParent->clothBtn.Get() : nullptr);
}

void PrepareWnd::OnClickSwordTab() {
    ResetPreviewActor();
    // From the sword in use to the end, then the ones before it; none when it is not listed.
    const auto& swords = data::SwordTable::Instance().TableData();
    // The id decides where the rotated list starts. If no record carries it, the loop below adds
    // nothing and the tab opens empty.
    const int inUse = data::SwordTable::Instance().SwordId();
    std::vector<std::shared_ptr<data::TableRecord>> records;
    for (std::size_t at = 0; at < swords.size(); ++at) {
        if (swords[at]->Id != inUse) continue;
        // The modulus wraps round to the front. With ids 1, 2, 3, 4 and sword 3 in use, at is 2
        // and the order becomes 3, 4, 1, 2. The break after it keeps the list to a single turn.
        for (std::size_t i = 0; i < swords.size(); ++i) records.push_back(swords[(at + i) % swords.size()]);
        break;
    }
    ShowTab(std::move(records), SkinType::Sword, 3, toggleParent ? toggleParent->swordBtn.Get() : nullptr);
}

void PrepareWnd::OnClickSkateTab() {
    ResetPreviewActor();
    ShowTab(Records(data::SkateTable::Instance()), SkinType::Skate, 2, toggleParent ? toggleParent->skateBtn.Get() : nullptr);
}

// Turns records into spinner models, hides the banner while the list is up, and leaves the display
// to SelectSkinRoutine. OnClickCloseBtn brings the banner back.
void PrepareWnd::FillSkinList(std::vector<std::shared_ptr<data::TableRecord>> records, SkinType kind) {
    services::ItemEventReporter::Instance().ClickPrepareSkinPage();
    services::AdsManager::Instance().HideBanner();
    std::vector<std::shared_ptr<ui::PrepareSkinModel>> models;
    for (auto& record : records) {
        // The cast both filters and gives access to Lv: records that are not shop items, or whose
        // top level is 0 or less, get no button. It has to come before the move below, which
        // empties the pointer.
        const auto* item = dynamic_cast<const data::ShopItemData*>(record.get());
        if (item == nullptr || item->Lv <= 0) continue;
        auto model = std::make_shared<ui::PrepareSkinModel>();
        model->TableItem = std::move(record);
        models.push_back(std::move(model));
    }
    if (PrepareToggleParent* tabs = toggleParent.Get()) tabs->OnTabOn(kind);
    // The window object goes along as a reference so that the routine can tell whether it was
    // destroyed or replaced during the wait.
    StartOnRoot(SelectSkinRoutine(engine::Ref<engine::GameObject>(WndObject()), std::move(models)));
}

// Shows the spinner and hands it the new items. Everything it needs is looked up after the wait,
// as the window that asked for the list may have closed by then.
engine::Task PrepareWnd::SelectSkinRoutine(engine::Ref<engine::GameObject> window,
                                           std::vector<std::shared_ptr<ui::PrepareSkinModel>> models) {
    co_await engine::NextFrame();
    PrepareWnd* wnd = InstanceNoWndObj();
    // Goes on only if the window that started the routine is alive and is still the one the
    // current instance shows. A reopened window has another object and is left alone.
    if (wnd == nullptr || !window || wnd->WndObject() != window.Get()) co_return;
    wnd->IsShowList = true;
    // The area that closes the list takes touches only while the list shows.
    if (engine::GameObject* area = wnd->closeListArea.Get()) area->SetActive(true);
    // Held as a reference rather than a bare pointer because the wait below can outlast the
    // spinner.
    engine::Ref<ui::LoopSpinnerView> spinner(wnd->skinSpinner.Get());
    if (!spinner) co_return;
    spinner->GetGameObject().SetActive(true);
    if (ui::EmptyForRaycast* blocker = spinner->EmptyForRaycast.Get()) blocker->SetEnabled(true);
    // A spinner shown for the first time sets its list up when it starts.
    if (spinner->Data() == nullptr) co_await engine::WaitUntil([spinner] { return !spinner || spinner->Data() != nullptr; });
    // The wait also ends when the spinner is destroyed, so both objects are tested again before
    // use.
    if (!spinner || !window) co_return;
    // The items must be replaced before the selection starts: centring searches the spinner's
    // visible views, which would otherwise still show the previous tab.
    spinner->Data()->ResetItems(std::move(models));
    if (PrepareWndMono* view = wnd->m_prepareWndMono.Get()) view->SelectSkinItemWhileClickTab();
}

// Stops the centring first, so that no running task can select and preview another item while the
// list is being closed.
void PrepareWnd::OnClickCloseBtn() {
    core::MessageDispatcher::SendMessage(core::EventNames::ClosePrepareWndGoodsBtn);
    if (PrepareWndMono* view = m_prepareWndMono.Get()) view->StopAutoSelect();
    if (PrepareToggleParent* tabs = toggleParent.Get()) tabs->OnClose();
    CloseSkinList();
    ShowSelectedActor();
    services::AdsManager::Instance().ShowBanner();
    StartOnRoot(ResetSkinModelsRoutine(false));
}

void PrepareWnd::CloseSkinList() {
    // Nothing to hide while no list is open; the banner and the tilt are left alone then.
    if (!IsShowList) return;
    Tilt(0.0f, true);
    if (ui::LoopSpinnerView* spinner = skinSpinner.Get()) {
        spinner->GetGameObject().SetActive(false);
        if (ui::EmptyForRaycast* blocker = spinner->EmptyForRaycast.Get()) blocker->SetEnabled(false);
    }
    if (PrepareToggleParent* tabs = toggleParent.Get()) {
        for (PrepareToggle* tab : {tabs->clothBtn.Get(), tabs->skateBtn.Get(), tabs->swordBtn.Get()}) {
            if (tab != nullptr) tab->UnClick();
        }
    }
    if (engine::GameObject* area = closeListArea.Get()) area->SetActive(false);
    StartOnRoot(ShowBannerNotFirstRoutine());
    // Besides making a second close a no-op, this flag makes StillWanted refuse downloads that
    // finish after the list has closed.
    IsShowList = false;
    if (PreparePropertyPanel* panel = propertyPanel.Get()) panel->OnCloseAll();
    if (PrepareWndMono* view = m_prepareWndMono.Get()) view->CloseSkinTab();
}

// Counts the openings of the window within a day and opens the list on the fourth. The first
// opening of a new day sets the count to 1, later ones make it 2, 3 and 4. With a guide window up
// or the equipment version off, the opening is not counted.
engine::Task PrepareWnd::WeaponHintRoutine(engine::Ref<engine::GameObject> window) {
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.05f);
    if (GuidePopWnd::Exist() || !GameState::IsPrepareShowEquipeVersion) co_return;
    // The count is taken only after the loading window is gone, so the list cannot open underneath
    // it.
    co_await engine::WaitWhile([] { return app::LoadingWnd::Exist() && app::LoadingWnd::IsVisible(); });
    const engine::DateTime now = data::Now();
    int count = GameState::NotClickWeaponBtnInPlayGameWndTimes();
    // A new day restarts the count whatever was stored, including the -1 that had stopped it. On
    // the same day a negative count is left as it is.
    if (now.DayOfYear() != GameState::LastPrePareWndDate().DayOfYear()) {
        GameState::SetLastPrePareWndDate(now);
        count = 1;
    } else if (count >= 0) {
        ++count;
    }
    GameState::SetNotClickWeaponBtnInPlayGameWndTimes(count);
    if (count != kHintOpening) co_return;
    // The list opens by itself once a day; -1 stops the count until the next day.
    PrepareWnd* wnd = InstanceNoWndObj();
    // The waits above may have outlived the window, so only the one that started the routine is
    // opened.
    if (wnd != nullptr && window && wnd->WndObject() == window.Get()) wnd->OpenSkinList();
    // Written even when the window was gone by now, so the automatic opening is used up for the
    // day either way.
    GameState::SetNotClickWeaponBtnInPlayGameWndTimes(-1);
}

// ---- View: tabs and centring --------------------------------------------------------------------

void PrepareWndMono::ClickSkinTab(SkinType kind) {
    // Runs before the new items arrive a frame later, so it moves the previous content; the
    // centring of the item in use follows once the list is filled.
    if (ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get()) spinner->SetNormalizedPosition(kTabOpenPosition);
    if (engine::GameObject* line = m_animLineGo.Get()) line->SetActive(false);
    currentSkinType = kind;
    if (HumanTabPanel* panel = m_humanTabPanel.Get()) panel->GetGameObject().SetActive(false);
}

// Brings the line back that ClickSkinTab hid. The action panels go too, since they act on an item
// that can no longer be seen.
void PrepareWndMono::CloseSkinTab() {
    if (engine::GameObject* line = m_animLineGo.Get()) line->SetActive(true);
    if (HumanTabPanel* panel = m_humanTabPanel.Get()) panel->GetGameObject().SetActive(false);
    HideActionPanels();
}

// The panels are hidden until the new item is centred, so that their buttons do not show for the
// old item during the scroll.
void PrepareWndMono::FindAndAutoCentered(int id) {
    HideActionPanels();
    wantedItemId = id;
    CenterWantedItem();
}

// Centres the item in use on the tab just opened. currentSkinType must already be that of the new
// tab, which ShowTab sees to. An unknown type keeps the id wanted before.
void PrepareWndMono::SelectSkinItemWhileClickTab() {
    HideActionPanels();
    switch (currentSkinType) {
        case SkinType::Actor: wantedItemId = GameState::SelectedPlayerId(); break;
        case SkinType::Cloth: wantedItemId = data::ActorTable::Instance().CurrentClothId(); break;
        case SkinType::Sword: wantedItemId = data::SwordTable::Instance().SwordId(); break;
        case SkinType::Skate: wantedItemId = data::SkateTable::Instance().SkateId(); break;
        default: break;
    }
    CenterWantedItem();
}

// The panel is chosen afresh because a new level can end the upgrades: at the top level the equip
// panel takes the place of the upgrade panel.
void PrepareWndMono::UpgradeSkinItem() {
    if (engine::ParticleSystem* effect = m_upgradeTxtEffect.Get()) effect->Play();
    RefreshActionPanel();
}

// Ends the two centring tasks and the search, and clears their handles. Previews and downloads
// already under way are not touched; StillWanted deals with those.
void PrepareWndMono::StopAutoSelect() {
    for (engine::TaskHandle* task : {&leftCenterTask, &rightCenterTask, &searchTask}) {
        if (task->IsRunning()) StopTask(*task);
        *task = {};
    }
}

// Gives the item's middle in the spinner's own units, so it can be compared with centerX. It
// returns 0 when either rectangle is missing.
float PrepareWndMono::ItemX(const IPrepareBtnItem& item) const {
    engine::ui::RectTransform* rect = item.Rts();
    if (rect == nullptr) rect = dynamic_cast<engine::ui::RectTransform*>(&item.GetGameObject().GetTransform());
    // Measured from the left edge of the spinner, which spans the main layer's width.
    ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get();
    auto* strip = spinner != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&spinner->GetGameObject().GetTransform()) : nullptr;
    if (rect == nullptr || strip == nullptr) return 0.0f;
    // The middle of the item's rectangle as laid out, whatever scale marks it as selected.
    const engine::Vector2 centre = rect->GetRect().Center();
    engine::Vector3 middle = rect->LocalPosition() + engine::Vector3(centre.x, centre.y, 0.0f);
    if (engine::Transform* parent = rect->Parent()) middle = parent->TransformPoint(middle);
    // Local x counts from the pivot and the rectangle's x is its left edge, so the difference
    // counts from that edge. In a strip 1000 wide with a central pivot the edge is -500, and an
    // item at local 0 gives 500.
    return strip->InverseTransformPoint(middle).x - strip->GetRect().x;
}

// Item width plus spacing, times the number of items. It is 0 without a spinner or data, so code
// that divides by it must test for that first.
double PrepareWndMono::ListLength() const {
    ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get();
    return spinner != nullptr && spinner->Data() != nullptr ? (kItemWidth + kItemSpacing) * spinner->Data()->Count() : 0.0;
}

// Null means that no view shows the item at present, not that the list lacks it. Use the result at
// once: after a scroll the same view may carry another record.
IPrepareBtnItem* PrepareWndMono::VisibleItem(int id) const {
    ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get();
    if (spinner == nullptr) return nullptr;
    for (int v = 0; v < spinner->VisibleItemsCount(); ++v) {
        IPrepareBtnItem* item = spinner->GetItemViewsHolder(v)->Item();
        if (item != nullptr && item->TableItem() != nullptr && item->TableItem()->Key() == id) return item;
    }
    return nullptr;
}

// With a list 5000 long, a step of 0.011 moves the offset by 55. Scaling by the length makes a
// long list scroll faster in units, while a fraction takes the same number of frames in any list.
void PrepareWndMono::ScrollBy(double step) {
    ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get();
    if (spinner == nullptr || spinner->Data() == nullptr) return;
    // A step is a fraction of the items' whole length; a positive one brings later items in.
    spinner->SetScrollOffset(spinner->ScrollOffset() + static_cast<float>(step * ListLength()));
    // The items' places are read right after the move.
    spinner->RefreshVisible();
}

// Starts the work for wantedItemId in one of three ways: search when no view shows it, scroll when
// it lies outside the tolerance, or apply at once when it is close enough. The routines come back
// here, so a search passes into centring by itself.
void PrepareWndMono::CenterWantedItem() {
    if (!m_loopSpinnerView) return;
    IPrepareBtnItem* found = VisibleItem(wantedItemId);
    if (found == nullptr) {
        // A running search is replaced, not joined by a second one, which would scroll the list
        // twice per frame.
        if (searchTask.IsRunning()) StopTask(searchTask);
        searchTask = StartTask(CenterItemRoutine2(kSearchStep));
        return;
    }
    const float x = ItemX(*found);
    // An item left of the centre needs a negative step, which brings earlier items in and shifts
    // the row to the right. The branch below is the mirror case.
    if (x < centerX - kCenterTolerance) {
        if (leftCenterTask.IsRunning()) StopTask(leftCenterTask);
        leftCenterTask = StartTask(CenterItemRoutine(-kCenterStep, wantedItemId));
    } else if (x > centerX + kCenterTolerance) {
        if (rightCenterTask.IsRunning()) StopTask(rightCenterTask);
        rightCenterTask = StartTask(CenterItemRoutine(kCenterStep, wantedItemId));
    } else {
        CenterAndApply(*found);
    }
}

engine::Task PrepareWndMono::CenterItemRoutine(double step, int id) {
    co_await engine::NextFrame();
    for (;;) {
        // Views are recycled as the list moves: the item is looked up by its record each frame.
        IPrepareBtnItem* target = VisibleItem(id);
        // The item has scrolled out of the visible views, so the decision goes back to
        // CenterWantedItem, which starts a search. That uses wantedItemId, which may have changed
        // since this task began.
        if (target == nullptr) {
            CenterWantedItem();
            co_return;
        }
        // A step never carries the item past the centre line, so it cannot skip the window.
        const double length = ListLength();
        const double distance = ItemX(*target) - centerX;
        if (length > 0.0 && std::abs(step) * length > std::abs(distance)) step = -distance / length;
        ScrollBy(step);
        if (IPrepareBtnItem* moved = VisibleItem(id); moved != nullptr && std::abs(ItemX(*moved) - centerX) < kCenterTolerance) {
            CenterAndApply(*moved);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Scrolls towards later items for one round, then lets CenterWantedItem look again. If the item is
// still not visible, another round starts from there.
engine::Task PrepareWndMono::CenterItemRoutine2(double step) {
    double sum = 0.0;
    co_await engine::NextFrame();
    for (;;) {
        ScrollBy(step);
        sum += step;
        if (sum > kSearchSpan) {
            CenterWantedItem();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Picks the visible item nearest the centre line and centres it. With the centre at 480 and items
// at 300, 500 and 700, the distances are 180, 20 and 220, so the second one wins.
void PrepareWndMono::SnapToNearestItem() {
    ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get();
    if (spinner == nullptr || spinner->VisibleItemsCount() == 0) return;
    IPrepareBtnItem* nearest = nullptr;
    float best = 9999.0f;
    for (int v = 0; v < spinner->VisibleItemsCount(); ++v) {
        IPrepareBtnItem* item = spinner->GetItemViewsHolder(v)->Item();
        if (item == nullptr) continue;
        const float distance = std::abs(ItemX(*item) - centerX);
        // Of equals the first visible one stays.
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    // Records with a key below 1 are never snapped to; the list then stays where it stopped and
    // the selection is unchanged.
    if (nearest == nullptr || nearest->TableItem() == nullptr || nearest->TableItem()->Key() < 1) return;
    HideActionPanels();
    wantedItemId = nearest->TableItem()->Key();
    CenterWantedItem();
}

// Where every successful centring ends: it fixes the position, records the selection, enlarges the
// chosen button, opens the matching bonus panel and starts the preview.
void PrepareWndMono::CenterAndApply(IPrepareBtnItem& item) {
    // The item onto the centre line exactly.
    if (ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get()) {
        // The remaining distance is added to the offset directly. An item at 512 with the centre
        // at 500 raises the offset by 12, which shifts the row left by as much.
        spinner->SetScrollOffset(spinner->ScrollOffset() + (ItemX(item) - centerX));
        spinner->RefreshVisible();
    }
    selectedItem = &item;
    // Set before MarkSelectedItem, which reads it. The shared pointer keeps the record usable
    // after the view has been recycled for another item.
    selectedRecord = item.ShopItemData();
    MarkSelectedItem();
    // The selection is already stored and marked at this point; without a human rider only the
    // bonus panel and the preview are left out.
    if (LiveHuman() == nullptr) {
        core::GameLog::Error(str::kPrepareNoHumanLog);
        return;
    }
    const std::shared_ptr<data::ShopItemData>& record = item.ShopItemData();
    if (!record) return;
    if (PreparePropertyPanel* panel = m_preparePropertyPanel.Get()) {
        // AddType names the bonus of the item: 1 health, 2 score, 3 diamonds, 4 cards. Any other
        // value opens no bonus panel, but the preview still runs.
        switch (record->AddType) {
            case 1: panel->OnClickHP(record); break;
            case 2: panel->OnClickScore(record); break;
            case 3: panel->OnClickDiamond(record); break;
            case 4: panel->OnClickCard(record); break;
            default: break;
        }
    }
    Preview(item);
}

// Sets the scale of each visible button, not just the chosen one, because a recycled view may
// still carry the 1.1 of an item it showed before.
void PrepareWndMono::MarkSelectedItem() {
    ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get();
    if (spinner == nullptr || !selectedRecord) return;
    for (int v = 0; v < spinner->VisibleItemsCount(); ++v) {
        IPrepareBtnItem* item = spinner->GetItemViewsHolder(v)->Item();
        if (item == nullptr || item->Rts() == nullptr) continue;
        const bool chosen = item->TableItem() != nullptr && item->TableItem()->Key() == selectedRecord->Id;
        const float scale = chosen ? 1.1f : 1.0f;
        item->Rts()->SetLocalScale({scale, scale, scale});
    }
}

// ---- View: action panel -------------------------------------------------------------------------

void PrepareWndMono::HideActionPanels() {
    // The casts give the three panel types a common base, which the braced list needs to have a
    // single element type.
    for (engine::Component* panel : {static_cast<engine::Component*>(m_shopEquipPanel.Get()),
                                     static_cast<engine::Component*>(m_shopUnlockPanel.Get()),
                                     static_cast<engine::Component*>(m_shopUpgradePanel.Get())}) {
        if (panel != nullptr) panel->GetGameObject().SetActive(false);
    }
}

// Shows exactly one panel for the selected record. A locked item gets the unlock panel. An
// unlocked one at level 2 of 5 gets the upgrade panel once its TimeUnlockEndTime has passed;
// before that, or at level 5, it gets the equip panel.
void PrepareWndMono::RefreshActionPanel() {
    const std::shared_ptr<data::ShopItemData> record = selectedRecord;
    if (!record) return;
    HideActionPanels();
    ShopSkinPanelBase* panel = nullptr;
    if (!record->IsUnlock()) panel = m_shopUnlockPanel.Get();
    else if (record->CurrentLv() < record->Lv && record->TimeUnlockEndTime() < data::Now()) panel = m_shopUpgradePanel.Get();
    else panel = m_shopEquipPanel.Get();
    if (panel == nullptr) return;
    panel->GetGameObject().SetActive(true);
    panel->SetTableState(record);
}

// ---- View: preview ------------------------------------------------------------------------------

void PrepareWndMono::Preview(IPrepareBtnItem& item) {
    const std::shared_ptr<data::ShopItemData> record = item.ShopItemData();
    gameplay::PlayerHuman* human = LiveHuman();
    if (!record || human == nullptr) return;
    engine::Ref<PrepareWndMono> self(this);
    // The download goes on when the player moves on; its callback then finds another item.
    auto download = [this, self, record, &item](std::function<void()> show) {
        HideActionPanels();
        const int id = record->Id;
        // The callback holds the view by reference and the id by value, so it can run after the
        // view is destroyed or the item's button is recycled, and then does nothing.
        services::DownloadManager::Instance()->DownloadPlayerModel(record, item.DownloadObj(), [self, id, show](int) {
            if (PrepareWndMono* view = self.Get(); view != nullptr && view->StillWanted(id)) show();
        });
    };
    switch (currentSkinType) {
        case SkinType::Actor:
            RunCommand();
            StartTask(DownloadSkinRoutine(record, &item));
            break;
        // Clothes have no download step here. A record missing from the cloth table is passed on
        // with an empty model name.
        case SkinType::Cloth: {
            const auto cloth = data::ClothTable::Instance().GetItem(record->Key());
            app::GameHelper::ShowCloth(record->Key(), cloth ? cloth->Model : std::string(), human, true, true);
            RefreshActionPanel();
            break;
        }
        case SkinType::Sword:
            if (record->PlayerModelLoaded()) PreviewSword(*record);
            else download([self, record] { if (PrepareWndMono* v = self.Get()) v->PreviewSword(*record); });
            break;
        case SkinType::Skate:
            if (record->PlayerModelLoaded()) PreviewSkate(*record);
            else download([self, record] { if (PrepareWndMono* v = self.Get()) v->PreviewSkate(*record); });
            break;
        default: break;
    }
}

// A finished download may be shown only if its item is still the selected one and the list is open
// in a visible window. Exist is tested before Instance is used.
bool PrepareWndMono::StillWanted(int id) const {
    return selectedRecord && selectedRecord->Id == id && PrepareWnd::Exist() &&
           PrepareWnd::IsVisible() && PrepareWnd::Instance().IsShowList;
}

// The record is held by shared pointer and the button by reference, as the button may be gone
// after the frame's wait. In that case the download still runs, with no button object to report
// to.
engine::Task PrepareWndMono::DownloadSkinRoutine(std::shared_ptr<data::ShopItemData> record, engine::Ref<IPrepareBtnItem> item) {
    co_await engine::NextFrame();
    if (record->PlayerModelLoaded()) {
        PreviewActor(record->Key());
        co_return;
    }
    IPrepareBtnItem* shown = item.Get();
    HideActionPanels();
    engine::Ref<PrepareWndMono> self(this);
    services::DownloadManager::Instance()->DownloadPlayerModel(record, shown != nullptr ? shown->DownloadObj() : nullptr,
                                                               [self](int id) {
                                                                   // OnActorModelLoaded
                                                                   if (PrepareWndMono* view = self.Get(); view != nullptr && view->StillWanted(id)) view->PreviewActor(id);
                                                               });
}

// Reached both directly, for a model already loaded, and from the download callback. The message
// goes out at once, after the model change, and the action panel is refreshed last.
void PrepareWndMono::PreviewActor(int id) {
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) {
        manager->ReviewHumanModel(id, false, true);
        manager->SetSkateParent(true, false);
    }
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::ChangePlayerId, std::any(id), core::MessageDelay::IMMEDIATE);
    RefreshActionPanel();
}

// The action panel is refreshed even if there is no rider or weapon parent to show the sword on,
// so the item can still be acted on.
void PrepareWndMono::PreviewSword(const data::ShopItemData& record) {
    if (gameplay::PlayerHuman* human = LiveHuman(); human != nullptr && human->WeaponParent) {
        app::GameHelper::ShowSword(record.Id, record.Model, human->WeaponParent.Get(), true, true);
    }
    RefreshActionPanel();
}

void PrepareWndMono::PreviewSkate(const data::ShopItemData& record) {
    gameplay::PlayerHuman* human = LiveHuman();
    if (human != nullptr && human->SkateParent) {
        auto& changer = gameplay::skins::SkateSkinChanger::Instance();
        engine::GameObject* shown = nullptr;
        {
            // The scope covers ShowSkin alone; the inner block ends it before the components of
            // the new skate are read.
            const gameplay::skins::SkinUtilScope bracket(changer);
            shown = changer.ShowSkin(record.Id, std::string(core::GameConst::SkateFolderName), record.Model,
                                     human->SkateParent.Get(), true, true);
        }
        auto* skate = shown != nullptr ? shown->GetComponent<gameplay::skins::ISkate>() : nullptr;
        auto* color = shown != nullptr ? shown->GetComponent<gameplay::skins::ModifyColorObj>() : nullptr;
        // Colouring needs both components, so a skate lacking either keeps the look it was loaded
        // with. The default colour index is read before ChangeDefaultColor is called.
        if (skate != nullptr && color != nullptr) {
            StartTask(SkateColorRoutine(skate->DefaultSpriteIdx(), color));
            skate->ChangeDefaultColor();
        }
    }
    RefreshActionPanel();
}

// Calls AddToModifyColor again until it succeeds. The wait also ends when the colour object is
// destroyed, for instance by a change of skate, hence the second test before the colour is set.
engine::Task PrepareWndMono::SkateColorRoutine(int colorIndex, engine::Ref<gameplay::skins::ModifyColorObj> color) {
    co_await engine::WaitUntil([color] { return !color || color->AddToModifyColor(); });
    if (!color) co_return;
    if (auto* manager = gameplay::skins::ModifyColorManager::Instance()) manager->SetSkateColor(colorIndex);
}

// Equips the selected item through the Change calls, where Preview uses the Show ones. It needs a
// live human rider and a selection, and does nothing without them.
void PrepareWndMono::ChangeSkinBySelectedItem() {
    gameplay::PlayerHuman* human = LiveHuman();
    if (human == nullptr) {
        core::GameLog::Error(str::kPrepareNoHumanLog);
        return;
    }
    if (!selectedRecord) return;
    const data::ShopItemData& record = *selectedRecord;
    switch (currentSkinType) {
        case SkinType::Actor: app::GameHelper::ChangeActor(record.Id, false); break;
        case SkinType::Cloth: {
            const int clothId = data::ActorTable::Instance().CurrentClothId();
            const auto cloth = data::ClothTable::Instance().GetItem(clothId);
            app::GameHelper::ChangeCloth(clothId, cloth ? cloth->Model : std::string(), human, true);
            break;
        }
        case SkinType::Sword:
            if (human->WeaponParent) app::GameHelper::ChangeSword(record.Id, record.Model, human->WeaponParent.Get(), true, false);
            break;
        case SkinType::Skate:
            if (human->SkateParent) {
                auto& changer = gameplay::skins::SkateSkinChanger::Instance();
                const gameplay::skins::SkinUtilScope bracket(changer);
                // The callback stores the id it receives in the skate table, which
                // SelectSkinItemWhileClickTab later reads to centre the skate in use.
                changer.ChangeSkin(record.Id, std::string(core::GameConst::SkateFolderName), record.Model,
                                   human->SkateParent.Get(), [](int id) { data::SkateTable::Instance().ChangeId(id); }, true);
            }
            break;
        default: break;
    }
    // Only an item with a health bonus affects the health display. The text repeats the same value
    // on both sides of the separator: with 5 health it reads 5/5.
    if (record.AddType == 1) {
        const std::string hp = std::to_string(human->GetHp());
        core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::RefreshHP, std::any(hp + std::string(str::kPrepareHpSeparator) + hp),
                                             core::MessageDelay::IMMEDIATE);
    }
}

}  // namespace screens
