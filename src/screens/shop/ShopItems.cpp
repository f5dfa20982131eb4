/*
 * Keeps the shop's skin cells, the reward cells and the kind tabs in step with the saved skin
 * data. Each is bound with SetData and then redraws parts of itself on messages such as an unlock
 * or an upgrade. ShopBtnItem also drives its card bar and download mark: granted cards start a
 * count on the bar, whose callbacks come back to the cell, and a tap selects the skin in the shop
 * or first asks for its model. The shop window may not exist, so code that needs its picks checks
 * for it first.
 */
#include "src/screens/shop/ShopItems.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/LanguageManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "engine/anim/Tween.h"
#include "src/core/GameConst.h"
#include "src/data/GameState.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SpriteManager.h"
#include "src/screens/shop/CardDetailWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/services/DownloadManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopBtnItem, engine::Component)
ENGINE_DEFINE_COMPONENT(CardRewardShowItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopSkinTab, engine::Component)

void ShopBtnItem::DeclareFields(engine::FieldList<ShopBtnItem>& f) {
    f.Add("m_wndType", &ShopBtnItem::m_wndType);
    f.Add("m_viewsRts", &ShopBtnItem::m_viewsRts);
    f.Add("m_icomImage", &ShopBtnItem::m_icomImage);
    f.Add("m_gradeABgGo", &ShopBtnItem::m_gradeABgGo);
    f.Add("m_gradeBBgGo", &ShopBtnItem::m_gradeBBgGo);
    f.Add("m_gradeSBgGo", &ShopBtnItem::m_gradeSBgGo);
    f.Add("m_gradeAIconGo", &ShopBtnItem::m_gradeAIconGo);
    f.Add("m_gradeBIconGo", &ShopBtnItem::m_gradeBIconGo);
    f.Add("m_gradeSIconGo", &ShopBtnItem::m_gradeSIconGo);
    f.Add("m_gradSEffectGo", &ShopBtnItem::m_gradSEffectGo);
    f.Add("m_btn", &ShopBtnItem::m_btn);
    f.Add("m_lvTxt", &ShopBtnItem::m_lvTxt);
    f.Add("m_cardSlider", &ShopBtnItem::m_cardSlider);
    f.Add("m_upgradeIconGo", &ShopBtnItem::m_upgradeIconGo);
    f.Add("m_xmasTagGo", &ShopBtnItem::m_xmasTagGo);
    f.Add("m_newImgGo", &ShopBtnItem::m_newImgGo);
    f.Add("m_grayImgGo", &ShopBtnItem::m_grayImgGo);
    f.Add("m_addNumImgGo", &ShopBtnItem::m_addNumImgGo);
    f.Add("m_addNumImgRts", &ShopBtnItem::m_addNumImgRts);
    f.Add("m_addNumTxt", &ShopBtnItem::m_addNumTxt);
    f.Add("m_selectFlagGo", &ShopBtnItem::m_selectFlagGo);
    f.Add("m_lockPanelGo", &ShopBtnItem::m_lockPanelGo);
    f.Add("m_upgradeEffectGo", &ShopBtnItem::m_upgradeEffectGo);
    f.Add("m_shopDownLoadObj", &ShopBtnItem::m_shopDownLoadObj);
    f.Add("m_selectImage", &ShopBtnItem::m_selectImage);
    f.Add("nameText", &ShopBtnItem::nameText);
}

void ShopBtnItem::Start() {
    SetShown(m_addNumImgGo.Get(), false);
    SetShown(m_newImgGo.Get(), false);
    if (engine::ui::Button* button = m_btn.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnItemClick(); }, this);
    }
    AddListeners();
}

void ShopBtnItem::OnDestroy() {
    if (engine::ui::Button* button = m_btn.Get()) button->onClick.RemoveListeners(this);
    RemoveListeners();
}

void ShopBtnItem::AddListeners() {
    // The flag keeps a second call from registering the six handlers twice. They are kept as
    // members so that RemoveListeners can pass the same ones back.
    if (listening_) return;
    selected_ = core::MessageHandler([this](core::Message&) { RefreshSelection(); });
    unlocked_ = core::MessageHandler([this](core::Message&) { RefreshInUse(); });
    used_ = core::MessageHandler([this](core::Message&) { RefreshInUse(); });
    upgraded_ = core::MessageHandler([this](core::Message&) { RefreshLevel(); });
    granted_ = core::MessageHandler([this](core::Message&) { OnCardsGranted(); });
    vip_ = core::MessageHandler([this](core::Message&) {
        // Binds the same record again in full, but only while VIP is held; losing it changes
        // nothing here.
        if (data::GameState::IsVIP()) SetData(item_);
    });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_SelectSkinItem, selected_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_ChangeSkin, used_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    core::MessageDispatcher::AddListener(core::EventNames::GetMoreCard, granted_, true);
    core::MessageDispatcher::AddListener(core::EventNames::VIPStateChanged, vip_, true);
    listening_ = true;
}

void ShopBtnItem::RemoveListeners() {
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_SelectSkinItem, selected_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_ChangeSkin, used_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::GetMoreCard, granted_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::VIPStateChanged, vip_, true);
    listening_ = false;
}

namespace {

// The current skin of a kind, and the shop's pick of it (0 none, or no shop).
int CurrentId(data::SkinType kind) {
    switch (kind) {
        case data::SkinType::Cloth: return data::ActorTable::Instance().CurrentClothId();
        case data::SkinType::Skate: return data::SkateTable::Instance().SkateId();
        case data::SkinType::Sword: return data::SwordTable::Instance().SwordId();
        case data::SkinType::Actor: return data::GameState::SelectedPlayerId();
        default: return 0;
    }
}

// Callers treat 0 as no pick and use the current skin instead. A cloth also gives 0; SetData and
// RefreshSelection do not ask for one.
int ShopPick(data::SkinType kind) {
    const ShopWndMono* view = ShopWnd::Exist() ? ShopWnd::Instance().View() : nullptr;
    if (view == nullptr) return 0;
    switch (kind) {
        case data::SkinType::Skate: return view->selectSkateId;
        case data::SkinType::Sword: return view->selectSwordId;
        case data::SkinType::Actor: return view->selectPlayerId;
        default: return 0;
    }
}

std::string_view IconFolder(data::SkinType kind) {
    switch (kind) {
        case data::SkinType::Cloth: return core::GameConst::ClothIconPath;
        case data::SkinType::Skate: return core::GameConst::SkateIconPath;
        case data::SkinType::Sword: return core::GameConst::SwordIconPath;
        case data::SkinType::Actor: return core::GameConst::ActorIconPath;
        default: return {};
    }
}

}  // namespace

// Null unbinds the cell and leaves its widgets as they were; messages and taps then do nothing
// until another record is set.
void ShopBtnItem::SetData(std::shared_ptr<data::ShopItemData> item) {
    item_ = std::move(item);
    if (!item_) return;
    if (ShopDownloadObj* mark = m_shopDownLoadObj.Get()) mark->SetShopItemData(item_);
    // Rebinding the bar would move its shown count to the saved number and cut the count short, so
    // a counting bar keeps its record.
    if (ShopCardSlider* slider = m_cardSlider.Get(); slider != nullptr && !slider->IsChangingSlider()) {
        slider->SetShopItemData(item_);
    }
    const data::SkinType kind = item_->SkinType();
    if (kind == data::SkinType::Cloth) {
        ShowInUseFlag(CurrentId(kind));
        ShowSelectMark(CurrentId(kind));
    } else if (kind == data::SkinType::Skate || kind == data::SkinType::Sword || kind == data::SkinType::Actor) {
        ShowInUseFlag(CurrentId(kind));
        // A pick in the shop wins over the skin in use: with pick 12 and current 10, the select
        // mark goes on 12 while the in-use flag stays on 10.
        if (ShopWnd::Exist()) ShowSelectMark(ShopPick(kind) != 0 ? ShopPick(kind) : CurrentId(kind));
    }
    UpdateByTag(item_->TagState());
    UpdateIcon(IconFolder(kind), item_->IconImageName());
    UpdateGrade(item_->Grade);
    RefreshLevel();
    if (ShopDownloadObj* mark = m_shopDownLoadObj.Get()) mark->SetActive(!item_->PlayerModelLoaded());
    // Cells of the reward window keep their badge through a rebind; in the others it is hidden.
    if (m_wndType != static_cast<int>(ItemWndType::RewardCardWnd)) SetShown(m_addNumImgGo.Get(), false);
    if (engine::ui::Text* t = nameText.Get()) t->SetText(data::TextLookup::Name(item_->Itemname));
}

void ShopBtnItem::ShowInUseFlag(int id) { SetShown(m_selectFlagGo.Get(), ShopWnd::Exist() && item_ && id == item_->Id); }

void ShopBtnItem::ShowSelectMark(int id) { SetShown(m_selectImage.Get(), ShopWnd::Exist() && item_ && id == item_->Id); }

void ShopBtnItem::RefreshLockPanel() { SetShown(m_lockPanelGo.Get(), item_ && !item_->IsUnlock() && ShopWnd::Exist()); }

void ShopBtnItem::UpdateByTag(int tag) {
    // Tags 0 and 1 hide the mark and 2 shows it; any other tag leaves it as it is.
    if (tag >= 0 && tag <= 2) SetShown(m_xmasTagGo.Get(), tag == 2);
}

void ShopBtnItem::UpdateIcon(std::string_view path, const std::string& name) {
    engine::ui::Image* icon = m_icomImage.Get();
    data::SpriteManager* sprites = data::SpriteManager::Instance();
    if (icon != nullptr && sprites != nullptr) icon->SetSprite(sprites->GetSprite(path, name));
}

// An unknown grade gets the A background but returns before the grade icons, which keep their last
// state. C is known yet has no background or icon of its own here, so it hides all of them.
void ShopBtnItem::UpdateGrade(const std::string& grade) {
    const bool a = grade == str::kGradeA, b = grade == str::kGradeB, s = grade == str::kGradeS, c = grade == str::kGradeC;
    const bool known = a || b || s || c;
    SetShown(m_gradeABgGo.Get(), a || !known);
    SetShown(m_gradeBBgGo.Get(), b);
    SetShown(m_gradeSBgGo.Get(), s);
    SetShown(m_gradSEffectGo.Get(), s);
    if (!known) return;
    SetShown(m_gradeAIconGo.Get(), a);
    SetShown(m_gradeBIconGo.Get(), b);
    SetShown(m_gradeSIconGo.Get(), s);
}

void ShopBtnItem::RefreshLevel() {
    if (!item_) return;
    UpdateLv(*item_);
    UpdateCardSlider(*item_);
    RefreshLockPanel();
}

void ShopBtnItem::UpdateLv(const data::ShopItemData& record) {
    if (engine::ui::Text* t = m_lvTxt.Get()) t->SetText(std::string(str::kLevelText) + std::to_string(record.CurrentLv()));
}

// The record is not read. ChangeCardNum turns the bar on for a count, so outside a count it is
// hidden here, and a running count is left visible. The upgrade icon goes off in both cases.
void ShopBtnItem::UpdateCardSlider(const data::ShopItemData&) {
    if (ShopCardSlider* slider = m_cardSlider.Get(); slider != nullptr && !slider->IsChangingSlider()) {
        SetShown(&slider->GetGameObject(), false);
    }
    SetShown(m_upgradeIconGo.Get(), false);
}

void ShopBtnItem::RefreshInUse() {
    if (!item_) return;
    ShowInUseFlag(CurrentId(item_->SkinType()));
    RefreshLevel();
}

void ShopBtnItem::RefreshSelection() {
    if (!item_) return;
    const data::SkinType kind = item_->SkinType();
    // A cloth's mark is not moved here: ShopPick has no value for it, and SetData sets it from the
    // current cloth.
    if (kind == data::SkinType::Skate || kind == data::SkinType::Sword || kind == data::SkinType::Actor) {
        ShowSelectMark(ShopPick(kind) != 0 ? ShopPick(kind) : CurrentId(kind));
    }
    RefreshLevel();
}

// A tap is ignored while there is no record, while movingPos_ is set, while the model loads and
// while the bar counts. A loaded model goes straight to the shop's selection; otherwise the
// download is requested first.
void ShopBtnItem::OnItemClick() {
    if (!item_ || movingPos_ || item_->IsLoadingModel) return;
    if (ShopCardSlider* slider = m_cardSlider.Get(); slider != nullptr && slider->IsChangingSlider()) return;
    if (item_->PlayerModelLoaded()) {
        const ShopWndMono* view = ShopWnd::Exist() ? ShopWnd::Instance().View() : nullptr;
        if (view == nullptr) return;
        const int id = item_->Id;
        // A tap on a skin already picked does nothing. The id is compared with all three picks
        // whatever the record's kind.
        if (id != view->selectPlayerId && id != view->selectSkateId && id != view->selectSwordId) {
            ShopWnd::Instance().SetSelectData(item_, true);
        }
        return;
    }
    services::DownloadManager* downloads = services::DownloadManager::Instance();
    if (downloads == nullptr) return;
    // The callback captures no cell and looks the record up again by id, so it does not depend on
    // this cell still existing. It selects nothing when the detail window exists or the shop is
    // closed or hidden.
    downloads->DownloadPlayerModel(item_, m_shopDownLoadObj.Get(), [](int id) {
        if (CardDetailWnd::Exist() || !ShopWnd::Exist() || !ShopWnd::IsVisible()) return;
        if (auto record = data::ShopItemManager::Instance().GetDataById(id)) ShopWnd::Instance().SetSelectData(record, true);
    });
}

void ShopBtnItem::WriteAddNum(int count) {
    engine::ui::Text* text = m_addNumTxt.Get();
    if (text == nullptr) return;
    std::string line(str::kAddNumPrefix);
    line += std::to_string(count);
    text->SetText(line);
}

// The badge starts from the number it held last, then the task counts it up to mul times the
// record's GetCardNum.
void ShopBtnItem::ShowAddNum(int mul) {
    SetShown(m_addNumImgGo.Get(), true);
    WriteAddNum(shownAdd_);
    StartTask(AddNumTweenRoutine(mul));
}

void ShopBtnItem::SetToCurrentGetCardNum() {
    shownAdd_ = targetAdd_;
    WriteAddNum(shownAdd_);
}

engine::Task ShopBtnItem::AddNumTweenRoutine(int mul) {
    if (!item_) co_return;
    // Set before the first wait, and the record is not read again, so rebinding the cell does not
    // change a count under way. With mul 2 and GetCardNum 3 the target is 6, reached from 0 in
    // about 120 frames.
    targetAdd_ = mul * item_->GetCardNum;
    engine::ui::RectTransform* rect = m_addNumImgRts.Get();
    std::shared_ptr<engine::Tween> grow;
    if (rect != nullptr) {
        grow = engine::Tweens::Scale(*rect, engine::Vector3(1.5f), 0.5f);
        grow->SetTarget(rect);
    }
    float c = static_cast<float>(shownAdd_);
    while (c < static_cast<float>(targetAdd_)) {
        c += 0.05f;
        WriteAddNum(static_cast<int>(c));
        co_await engine::NextFrame();
    }
    // The last step can pass the target by a fraction, and the cast cuts that off: 6.03 becomes 6.
    shownAdd_ = static_cast<int>(c);
    // The growing tween is stopped before the shrinking one starts, or both could set the same
    // scale. The rect is fetched again because it may have been destroyed during the waits.
    if (grow) grow->Kill();
    if (engine::ui::RectTransform* r = m_addNumImgRts.Get()) engine::Tweens::Scale(*r, engine::Vector3(1.0f), 0.5f)->SetTarget(r);
}

// The bar performs the unlock itself when the cards suffice and reports back through the two
// callbacks. If it cannot count, because the skin needs no cards or the bar sits under a hidden
// parent, neither callback comes.
void ShopBtnItem::OnCardsGranted() {
    ShopCardSlider* slider = m_cardSlider.Get();
    if (!item_ || slider == nullptr) return;
    slider->ChangeCardNum(item_, [this] { OnNewUnlock(); }, [this] { OnCardCountDone(); });
}

void ShopBtnItem::OnNewUnlock() {
    // The item manager's card unlock has listed the skin for its unlocked window already.
    SetShown(m_grayImgGo.Get(), false);
    SetShown(m_newImgGo.Get(), true);
    // The bar still counts as changing at this moment, so only the lock panel is redrawn;
    // OnCardCountDone does the rest of the refresh.
    RefreshLockPanel();
}

void ShopBtnItem::OnCardCountDone() {
    // The counter lives in the item manager and goes up once for each count that ran to its end,
    // so a bar that did not count adds nothing. RefreshLevel then hides the bar, which works
    // because the bar clears its changing flag before calling here.
    ++data::ShopItemManager::Instance().CardSliderCompleteCnt;
    RefreshLevel();
}

void CardRewardShowItem::DeclareFields(engine::FieldList<CardRewardShowItem>& f) {
    f.Add("nameText", &CardRewardShowItem::nameText);
    f.Add("m_icomImage", &CardRewardShowItem::m_icomImage);
    f.Add("m_gradeABgGo", &CardRewardShowItem::m_gradeABgGo);
    f.Add("m_gradeBBgGo", &CardRewardShowItem::m_gradeBBgGo);
    f.Add("m_gradeSBgGo", &CardRewardShowItem::m_gradeSBgGo);
    f.Add("m_lvTxt", &CardRewardShowItem::m_lvTxt);
    f.Add("m_upgradeIconGo", &CardRewardShowItem::m_upgradeIconGo);
    f.Add("m_btn", &CardRewardShowItem::m_btn);
    f.Add("m_unlockedTxtGo", &CardRewardShowItem::m_unlockedTxtGo);
    f.Add("m_numTxt", &CardRewardShowItem::m_numTxt);
    f.Add("m_unlockEffect", &CardRewardShowItem::m_unlockEffect);
    f.Add("m_wndType", &CardRewardShowItem::m_wndType);
}

// Both pointers are plain and do not own the record, so it must outlive this cell's use of it.
// Null, or a record that is not a shop item, clears the name and leaves the other widgets as they
// were.
void CardRewardShowItem::SetData(data::TableRecord* record) {
    record_ = record;
    item_ = dynamic_cast<data::ShopItemData*>(record);
    if (engine::ui::Text* t = nameText.Get()) t->SetText(item_ != nullptr ? data::TextLookup::Name(item_->Itemname) : std::string());
    if (item_ == nullptr) return;
    const data::ShopItemData& item = *item_;
    if (engine::ui::Image* icon = m_icomImage.Get()) {
        if (const auto* sprites = data::SpriteManager::Instance()) {
            if (auto sprite = sprites->GetSprite(data::ShopItemManager::Instance().GetIconPath(&item), item.IconImageName())) {
                icon->SetSprite(std::move(sprite));
            }
        }
    }
    const bool a = item.Grade == str::kGradeA;
    const bool b = item.Grade == str::kGradeB;
    const bool c = item.Grade == str::kGradeC;
    const bool s = item.Grade == str::kGradeS;
    SetShown(m_gradeABgGo.Get(), a || !(b || c || s));
    SetShown(m_gradeBBgGo.Get(), b);
    SetShown(m_gradeSBgGo.Get(), s);
    ShowLevel();
    const bool unlocked = item.IsUnlock();
    // GetCardNum is added to the saved count, so 7 saved and 3 won reach an unlock number of 10.
    // The cell then shows the unlocked text in place of the card number. A skin already unlocked
    // keeps the number.
    const bool reaches = !unlocked && item.CurrentCardNum() + item.GetCardNum >= item.UnlockNeedCardNum;
    SetShown(m_unlockEffect.Get(), reaches);
    SetShown(m_unlockedTxtGo.Get(), reaches);
    if (engine::ui::Text* num = m_numTxt.Get()) {
        SetShown(num, !reaches);
        num->SetText(std::string(str::kCardPrefix) + std::to_string(item.GetCardNum));
    }
}

// SetData calls this, and so does the upgrade message on its own. A record whose lock types
// include the no-level key gets an empty text, even at its top level; next comes the top-level
// text, and the rest show their level number.
void CardRewardShowItem::ShowLevel() {
    if (item_ == nullptr) return;
    const data::ShopItemData& item = *item_;
    const int level = item.CurrentLv();
    if (engine::ui::Text* lv = m_lvTxt.Get()) {
        if (item.LockTypeDic().contains(std::string(data::str::kLockTypeNoLevel))) lv->SetText({});
        else if (level >= item.Lv) lv->SetText(std::string(str::kCardTopLevel));
        else lv->SetText(std::string(str::kLevelText) + std::to_string(level));
    }
    // Level 2 of 5 with 4 cards of 4 shows the icon; a locked skin or one at its top level does
    // not.
    SetShown(m_upgradeIconGo.Get(),
             item.IsUnlock() && item.CurrentCardNum() >= item.UpgradeNeedCardNum && level < item.Lv);
}

void CardRewardShowItem::OnEnable() {
    // A cell can be enabled many times, and the flag keeps the handlers from being added again.
    if (bound_) return;
    bound_ = true;
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem,
                                         core::MessageHandler(this, [this](core::Message&) { ShowLevel(); }));
    if (engine::ui::Button* button = m_btn.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OpenDetail(); }, this);
    }
}

void CardRewardShowItem::OnDestroy() {
    if (engine::ui::Button* button = m_btn.Get()) button->onClick.RemoveListeners(this);
}

void CardRewardShowItem::OpenDetail() {
    if (item_ == nullptr) return;
    // The callback holds the manager's record for this id rather than the cell's plain pointer,
    // which may have changed by the time the window opens.
    auto record = data::ShopItemManager::Instance().GetDataById(item_->Id);
    if (!record) return;
    app::GameHelper::OpenWnd<CardDetailWnd>([record] { CardDetailWnd::Instance().SetData(record); });
}

void ShopSkinTab::DeclareFields(engine::FieldList<ShopSkinTab>& f) {
    f.Add("m_actorIconGo", &ShopSkinTab::m_actorIconGo);
    f.Add("m_clothIconGo", &ShopSkinTab::m_clothIconGo);
    f.Add("m_swordIconGo", &ShopSkinTab::m_swordIconGo);
    f.Add("m_skateIconGo", &ShopSkinTab::m_skateIconGo);
    f.Add("m_skinTxt", &ShopSkinTab::m_skinTxt);
    f.Add("m_unlockTxt", &ShopSkinTab::m_unlockTxt);
}

void ShopSkinTab::SetActive(bool active) { GetGameObject().SetActive(active); }

// Looked up once; Fill puts it in front of the numbers each time.
void ShopSkinTab::Awake() { unlockLabel_ = data::TextLookup::Name(str::kKeyUnlockLabel); }

void ShopSkinTab::Start() {
    // An unlock or a change of VIP state can alter the numbers, so either one fills the tab again.
    refill_ = core::MessageHandler([this](core::Message&) { Fill(); });
    core::MessageDispatcher::AddListener(core::EventNames::VIPStateChanged, refill_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, refill_, true);
    listening_ = true;
}

void ShopSkinTab::OnDestroy() {
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::VIPStateChanged, refill_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, refill_, true);
    listening_ = false;
}

void ShopSkinTab::SetData(int kind) {
    skinType_ = kind;
    Fill();
}

void ShopSkinTab::Fill() {
    // Kinds outside 1 to 4 are not cast to SkinType, and the tab keeps what it showed.
    if (skinType_ < 1 || skinType_ > 4) return;
    const auto kind = static_cast<data::SkinType>(skinType_);
    const std::pair<const engine::Ref<engine::GameObject>*, data::SkinType> icons[] = {
        {&m_actorIconGo, data::SkinType::Actor}, {&m_clothIconGo, data::SkinType::Cloth},
        {&m_swordIconGo, data::SkinType::Sword}, {&m_skateIconGo, data::SkinType::Skate}};
    for (const auto& [icon, of] : icons) {
        if (engine::GameObject* go = icon->Get()) go->SetActive(of == kind);
    }
    std::string_view nameKey;
    int unlocked = 0, total = 0;
    bool counted = true;
    switch (kind) {
        case data::SkinType::Actor:
            nameKey = str::kKeyKindActor;
            unlocked = data::ActorTable::Instance().UnlockNum();
            total = data::ActorTable::Instance().GetAllCount();
            break;
        case data::SkinType::Sword:
            nameKey = str::kKeyKindSword;
            unlocked = data::SwordTable::Instance().UnlockCount();
            total = data::SwordTable::Instance().GetAllCount();
            break;
        case data::SkinType::Skate:
            nameKey = str::kKeyKindSkate;
            unlocked = data::SkateTable::Instance().UnlockCount();
            total = data::SkateTable::Instance().GetAllCount();
            break;
        // Cloth ends up here. It is counted only when a player exists and its Id is at most 3020;
        // otherwise the table is not asked and the no-count text is shown.
        default: {
            nameKey = str::kKeyKindCloth;
            const auto* manager = gameplay::skins::PlayerManager::Instance();
            const gameplay::IPlayer* player = manager != nullptr ? manager->player.Get() : nullptr;
            counted = player != nullptr && player->Id <= 3020;
            if (counted) {
                unlocked = data::ClothTable::Instance().UnlockCount();
                total = data::ClothTable::Instance().SelectedPlayerCount();
            }
            break;
        }
    }
    if (engine::ui::Text* t = m_skinTxt.Get()) t->SetText(data::TextLookup::Name(nameKey));
    if (engine::ui::Text* t = m_unlockTxt.Get()) {
        // With 3 of 12 unlocked the text is the label, a separator, 3, a second separator and 12.
        t->SetText(counted ? unlockLabel_ + std::string(str::kUnlockLabelSeparator) + std::to_string(unlocked) +
                                 std::string(str::kUnlockCountSeparator) + std::to_string(total)
                           : std::string(str::kClothTabNoCount));
    }
}

}  // namespace screens
