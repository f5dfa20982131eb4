/*
 * Fills the reward pop-up's slots, animates its opening and plays out its closing. RewardPopWnd
 * keeps the reward lists and hands them to its view, which gives each slot a skin, a resource or
 * the no-adverts icon and hides the slots left over. What a slot stores in RewardType later
 * decides whether it takes part in the closing flights. The close button starts FlyTask, which
 * outlives the hidden view by checking its handle after each wait, and closing the window finally
 * runs closeEvent.
 */
#include "src/screens/shop/RewardPopWnd.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkinBonus.h"
#include "src/data/SpriteManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(RewardPopItem, engine::Component)
ENGINE_DEFINE_COMPONENT(RewardPopWndMono, engine::Component)

namespace {

// An unset template field is skipped, so the callers below pass their fields unchecked.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void PlaySound(std::string_view name) {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(name);
}

// The close hint's opacity group, added when its template has none.
engine::ui::CanvasGroup* GroupOf(engine::GameObject& go) {
    auto* group = go.GetComponent<engine::ui::CanvasGroup>();
    return group != nullptr ? group : go.AddComponent<engine::ui::CanvasGroup>();
}

// Reads and writes the opacity through a handle that is tested at each step, so the tween does
// nothing to a group that has gone. The tween is returned so that the caller can make it loop.
engine::TweenPtr FadeTo(engine::ui::CanvasGroup& group, float alpha, float seconds) {
    engine::Ref<engine::ui::CanvasGroup> ref(&group);
    auto tween = engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                           [ref](const float& a) {
                                               if (ref) ref->SetAlpha(a);
                                           },
                                           alpha, seconds);
    tween->SetTarget(&group.GetGameObject());
    return tween;
}

// The bar slot flag a slot's kind flies to; 0 for kinds that fly nothing.
int BarFlagOf(int kind) {
    // These are slot kinds, not the reward codes that SetData receives: ad tickets are kind 4 here
    // but code 10 there.
    switch (kind) {
        case RewardPopItem::Flash: return ui::ResourceBarFlags::Flash;
        case RewardPopItem::Diamond: return ui::ResourceBarFlags::Gem;
        case RewardPopItem::Shield: return ui::ResourceBarFlags::Shield;
        case RewardPopItem::AdTicket: return ui::ResourceBarFlags::AdTicket;
        default: return 0;
    }
}

// The counters a landed flight refreshes: flash, diamonds and shields.
constexpr int kRefreshedCounters = ui::ResourceBarFlags::Flash | ui::ResourceBarFlags::Gem | ui::ResourceBarFlags::Shield;
// In seconds: the wait before the first flight and the wait after each one.
constexpr float kSlotGap = 0.3f;

}  // namespace

// ---- RewardPopItem --------------------------------------------------------------------------------

void RewardPopItem::DeclareFields(engine::FieldList<RewardPopItem>& f) {
    f.Add("m_skinImg", &RewardPopItem::m_skinImg);
    f.Add("m_diamondImgGo", &RewardPopItem::m_diamondImgGo);
    f.Add("m_flashImgGo", &RewardPopItem::m_flashImgGo);
    f.Add("m_shieldImgGo", &RewardPopItem::m_shieldImgGo);
    f.Add("m_adTicketImgGo", &RewardPopItem::m_adTicketImgGo);
    f.Add("m_noAdImgGo", &RewardPopItem::m_noAdImgGo);
    f.Add("m_gradeAGo", &RewardPopItem::m_gradeAGo);
    f.Add("m_gradeBGo", &RewardPopItem::m_gradeBGo);
    f.Add("m_gradeCGo", &RewardPopItem::m_gradeCGo);
    f.Add("m_gradeSGo", &RewardPopItem::m_gradeSGo);
    f.Add("m_numTxt", &RewardPopItem::m_numTxt);
    f.Add("m_iconPanelGo", &RewardPopItem::m_iconPanelGo);
    f.Add("m_bgSkin", &RewardPopItem::m_bgSkin);
    f.Add("m_bgRes", &RewardPopItem::m_bgRes);
    f.Add("m_hpAddIconGo", &RewardPopItem::m_hpAddIconGo);
    f.Add("m_scoreAddIconGo", &RewardPopItem::m_scoreAddIconGo);
    f.Add("m_diamondAddIconGo", &RewardPopItem::m_diamondAddIconGo);
}

void RewardPopItem::SetNum(const std::string& text) {
    if (m_numTxt) m_numTxt->SetText(text);
}

// Turns on the icon that is the same object as the one passed and turns the others off. An empty
// handle matches none of them, which is how skins and the no-adverts grant clear the row.
void RewardPopItem::ShowResourceIcon(const engine::Ref<engine::GameObject>& shown) {
    for (const auto* icon : {&m_diamondImgGo, &m_flashImgGo, &m_shieldImgGo, &m_adTicketImgGo}) {
        SetShown(*icon, shown && icon->Get() == shown.Get());
    }
}

void RewardPopItem::ShowGrades(bool a, bool b, bool c, bool s) {
    SetShown(m_gradeAGo, a);
    SetShown(m_gradeBGo, b);
    SetShown(m_gradeCGo, c);
    SetShown(m_gradeSGo, s);
}

// Remembers kind and count for the closing flight, then switches off the skin picture, grade marks
// and no-adverts icon before showing the one resource icon.
void RewardPopItem::SetResource(Kind kind, int num) {
    RewardType = kind;
    RewardNum = num;
    SetShown(m_noAdImgGo, false);
    if (m_skinImg) m_skinImg->GetGameObject().SetActive(false);
    ShowGrades(false, false, false, false);
    SetShown(m_iconPanelGo, false);
    SetShown(m_bgSkin, false);
    SetShown(m_bgRes, true);
    SetNum(std::string(str::kRewardCountPrefix) + std::to_string(num));
    switch (kind) {
        case Flash: ShowResourceIcon(m_flashImgGo); break;
        case Diamond: ShowResourceIcon(m_diamondImgGo); break;
        case Shield: ShowResourceIcon(m_shieldImgGo); break;
        case AdTicket: ShowResourceIcon(m_adTicketImgGo); break;
        case None: ShowResourceIcon({}); break;
    }
}

void RewardPopItem::SetNoAd() {
    SetShown(m_noAdImgGo, true);
    ShowResourceIcon({});
    if (m_skinImg) m_skinImg->GetGameObject().SetActive(false);
    ShowGrades(false, false, false, false);
    SetShown(m_iconPanelGo, false);
    SetShown(m_bgSkin, false);
    SetShown(m_bgRes, true);
    // This grant has no amount, so the count text is emptied.
    SetNum({});
}

void RewardPopItem::SetShopData(const data::ShopItemData& item) {
    // None makes FlyTask pass over this slot: a skin has no counter on the resource bar to fly to.
    RewardType = None;
    RewardNum = 0;
    SetShown(m_noAdImgGo, false);
    ShowResourceIcon({});
    SetShown(m_bgSkin, true);
    SetShown(m_bgRes, false);
    SetShown(m_iconPanelGo, true);
    if (m_skinImg) {
        m_skinImg->GetGameObject().SetActive(true);
        if (const auto* sprites = data::SpriteManager::Instance()) {
            const std::string folder = data::ShopItemManager::Instance().GetIconPath(&item);
            // When no sprite is found, the image keeps the picture it already has.
            if (auto sprite = sprites->GetSprite(folder, item.IconImage)) m_skinImg->SetSprite(std::move(sprite));
        }
    }
    if (item.Grade == str::kGradeA) ShowGrades(true, false, false, false);
    else if (item.Grade == str::kGradeB) ShowGrades(false, true, false, false);
    else if (item.Grade == str::kGradeC) ShowGrades(false, false, true, false);
    else if (item.Grade == str::kGradeS) ShowGrades(false, false, false, true);

    // ShownBonus turns the stored bonus into the number to display, so the text need not equal
    // AddNum.
    const std::string bonus = std::string(str::kRewardAddPrefix) + std::to_string(data::ShownBonus(item.AddType, item.AddNum));
    const auto bonusIcon = [&](bool hp, bool score, bool diamond) {
        SetShown(m_hpAddIconGo, hp);
        SetShown(m_scoreAddIconGo, score);
        SetShown(m_diamondAddIconGo, diamond);
    };
    // The skin's type decides which bonus icon goes with the number: cloth shows the hp icon and
    // the plain number, sword the score icon and skate the diamond icon, both with a suffix. An
    // actor shows neither icon nor number.
    switch (item.SkinType()) {
        case data::SkinType::Actor:
            bonusIcon(false, false, false);
            SetNum({});
            break;
        case data::SkinType::Cloth:
            bonusIcon(true, false, false);
            SetNum(bonus);
            break;
        case data::SkinType::Sword:
            bonusIcon(false, true, false);
            SetNum(bonus + std::string(str::kRewardAddSuffix));
            break;
        case data::SkinType::Skate:
            bonusIcon(false, false, true);
            SetNum(bonus + std::string(str::kRewardAddSuffix));
            break;
        default: break;
    }
}

// ---- RewardPopWndMono -----------------------------------------------------------------------------

void RewardPopWndMono::DeclareFields(engine::FieldList<RewardPopWndMono>& f) {
    f.Add("m_rewardPopItems", &RewardPopWndMono::m_rewardPopItems);
    f.Add("m_closeBtn", &RewardPopWndMono::m_closeBtn);
    f.Add("m_closeTextPanelRts", &RewardPopWndMono::m_closeTextPanelRts);
    f.Add("m_itemPanel", &RewardPopWndMono::m_itemPanel);
    f.Add("m_humanHeadPanel", &RewardPopWndMono::m_humanHeadPanel);
    f.Add("m_CG", &RewardPopWndMono::m_CG);
}

void RewardPopWndMono::SetData(const std::vector<std::shared_ptr<data::ShopItemData>>& shopItems,
                               const std::vector<int>& codes, const std::vector<int>& nums) {
    SetShown(m_itemPanel, true);
    SetShown(m_humanHeadPanel, false);
    // One slot index runs through both lists. With four slots, one skin, codes {1, 7, 10} and
    // amounts {50, 5, 2}, slot 0 gets the skin, slot 1 50 flashes and slot 2 2 ad tickets; code 7
    // is passed over and slot 3 is hidden.
    std::size_t k = 0;
    const std::size_t slots = m_rewardPopItems.size();
    for (const auto& item : shopItems) {
        if (k >= slots) break;
        // A null skin still uses up its slot, which then keeps its previous content.
        if (item && m_rewardPopItems[k]) m_rewardPopItems[k]->SetShopData(*item);
        ++k;
    }
    // Codes and amounts are paired by position; entries beyond the shorter list are ignored.
    for (std::size_t i = 0; i < codes.size() && i < nums.size(); ++i) {
        const int code = codes[i];
        const int num = nums[i];
        const bool known = code == 1 || code == 2 || code == 3 || code == 4 || code == 8 || code == 9 || code == 10;
        if (!known || k >= slots) continue;
        if (RewardPopItem* slot = m_rewardPopItems[k].Get()) {
            // Codes 4, 8 and 9 reach the default branch, so all three show the no-adverts icon. A
            // code accepted above but given no case here would show it too.
            switch (code) {
                case 1: slot->SetFlash(num); break;
                case 2: slot->SetDiamond(num); break;
                case 3: slot->SetShield(num); break;
                case 10: slot->SetAdTicket(num); break;
                default: slot->SetNoAd(); break;
            }
        }
        ++k;
    }
    // Switching off the slot's own object also keeps it out of the closing flights, since FlyTask
    // tests that flag.
    for (; k < slots; ++k) {
        if (m_rewardPopItems[k]) m_rewardPopItems[k]->GetGameObject().SetActive(false);
    }
}

void RewardPopWndMono::SetHuman() {
    SetShown(m_itemPanel, false);
    SetShown(m_humanHeadPanel, true);
}

void RewardPopWndMono::OnEnable() {
    // Enabling can happen more than once in a view's life. Without this guard each time would add
    // another click listener, and one click would then start several closing tasks.
    if (started_) return;
    started_ = true;
    PlaySound(core::GameConst::Levelup_Sound);
    StartTask(CloseHintTask());
    if (m_closeBtn) {
        engine::Ref<RewardPopWndMono> self(this);
        m_closeBtn->onClick.AddListener([self] {
            if (!self) return;
            // Without an interface root there is nothing to run the flights on, so the window is
            // closed at once, if it still exists.
            if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(RewardPopWnd::FlyTask(self));
            else if (RewardPopWnd::Exist()) RewardPopWnd::Instance().Close();
        });
    }
}

// Brings in the close hint: invisible for 0.5 s, then 1.5 s of sliding up and fading in, and from
// 2.0 s on an endless pulse.
engine::Task RewardPopWndMono::CloseHintTask() {
    if (!m_closeTextPanelRts) co_return;
    engine::ui::RectTransform& rect = *m_closeTextPanelRts;
    engine::ui::CanvasGroup* group = GroupOf(rect.GetGameObject());
    // Place and opacity are set before the first wait, so the hint is not seen at its resting
    // place before it slides in.
    rect.SetAnchoredPosition({0.0f, -600.0f});
    if (group) group->SetAlpha(0.0f);
    co_await engine::WaitForSeconds(0.5f);
    // The hint may have been destroyed during the wait, so the field is tested again before the
    // reference taken above is used.
    if (!m_closeTextPanelRts) co_return;
    engine::Ref<engine::ui::RectTransform> ref(&rect);
    engine::Tweens::To<engine::Vector2>([ref] { return ref ? ref->AnchoredPosition() : engine::Vector2(0.0f); },
                                        [ref](const engine::Vector2& p) {
                                            if (ref) ref->SetAnchoredPosition(p);
                                        },
                                        engine::Vector2(0.0f), 1.5f)
        ->SetTarget(&rect.GetGameObject());
    if (group) FadeTo(*group, 1.0f, 1.5f);
    // As long as the fade-in, so that the pulse starts from full opacity and two tweens do not
    // drive the same value.
    co_await engine::WaitForSeconds(1.5f);
    if (!m_closeTextPanelRts) co_return;
    // Yoyo runs each loop back the way it came: one second down to 0.3, one second up to 1,
    // without end.
    if (group) FadeTo(*group, 0.3f, 1.0f)->SetLoops(-1, engine::LoopType::Yoyo);
}

// ---- RewardPopWnd ---------------------------------------------------------------------------------

void RewardPopWnd::SetData(std::vector<std::shared_ptr<data::ShopItemData>> shopItemDatas,
                           std::vector<int> rewardTypeArr, std::vector<int> rewardNumArr) {
    // The arguments are moved into the members, so the view below must be given the members; the
    // arguments no longer hold the lists.
    shopItems = std::move(shopItemDatas);
    rewardTypes = std::move(rewardTypeArr);
    rewardNums = std::move(rewardNumArr);
    if (view_) view_->SetData(shopItems, rewardTypes, rewardNums);
}

void RewardPopWnd::SetHuman() {
    humanHead = true;
    if (view_) view_->SetHuman();
}

void RewardPopWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::ShowResources;
    if (engine::GameObject* wnd = WndObject()) {
        view_ = wnd->GetComponentInChildren<RewardPopWndMono>(true);
        scalePanel_ = Control(std::string(str::kRewardPopPanel), true);
    }
    PlaySound(core::GameConst::package);
    if (scalePanel_) {
        engine::Transform& panel = scalePanel_->GetTransform();
        // The panel starts with no height and unfolds to full size in 0.2 s; width stays at 1. The
        // flat scale has to be set first, because the tween starts from the current one.
        panel.SetLocalScale({1.0f, 0.0f, 1.0f});
        engine::Tweens::Scale(panel, engine::Vector3(1.0f), 0.2f)->SetTarget(scalePanel_.Get());
    }
    WindowBase::OnCreate();
}

void RewardPopWnd::OnClose() {
    // Emptying closeEvent before the call means it cannot run a second time, even if the callback
    // closes the window again, and a new callback set from inside it is kept.
    if (auto onClose = std::exchange(closeEvent, {})) onClose();
    WindowBase::OnClose();
}

// The handle is taken by value, so the task owns its copy across the waits; a reference could
// outlive what it refers to. With a flash slot and a diamond slot, the window hides at 0 s, the
// flash flies at 0.3 s, the diamonds at 0.6 s, and the window closes at 0.9 s.
engine::Task RewardPopWnd::FlyTask(engine::Ref<RewardPopWndMono> view) {
    // The window this view belongs to, while it is still that window's.
    const auto owner = [view]() -> RewardPopWnd* {
        RewardPopWnd* window = RewardPopWnd::InstanceNoWndObj();
        if (!view || window == nullptr || window->View() != view.Get()) return nullptr;
        return window;
    };
    if (RewardPopWnd* window = owner()) window->Hide();
    co_await engine::WaitForSeconds(kSlotGap);
    // The view is tested on every pass because it may be destroyed during the wait that ends the
    // previous one. The slot is fetched afresh for the same reason.
    for (std::size_t i = 0; view && i < view->m_rewardPopItems.size(); ++i) {
        RewardPopItem* slot = view->m_rewardPopItems[i].Get();
        // The slot's own flag is read because the window around it is already hidden; it tells the
        // filled slots from those SetData switched off.
        if (slot == nullptr || !slot->GetGameObject().ActiveSelf()) continue;
        // Skipping happens before the wait below, so skins and empty slots add no delay.
        if (slot->RewardType == RewardPopItem::None) continue;
        if (const int flag = BarFlagOf(slot->RewardType); flag != 0) {
            // Without an effect manager nothing flies, but the pause is still kept and the window
            // still closes.
            if (auto* fly = ui::FlyEffectManager::Instance()) {
                fly->CreateAnim(flag, slot->GetTransform().Position(),
                                [] { app::GameHelper::UpdateResourceBar(kRefreshedCounters); }, {}, 0.5f);
            }
        }
        co_await engine::WaitForSeconds(kSlotGap);
    }
    // Ownership is looked up again because the window may have been closed and another opened
    // during the flights. The newer one has a different view, so it is not closed by this task.
    if (RewardPopWnd* window = owner()) window->Close();
}

}  // namespace screens
