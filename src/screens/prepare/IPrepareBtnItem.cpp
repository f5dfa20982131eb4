/*
 * Draws skin records as buttons and runs the tabs around them in the preparation window. SetData
 * gives a button its record and draws it in full; from Start on, skin messages redraw just the
 * in-use marker or the level text, and a click passes the button itself to PrepareWnd. The tab
 * group swaps the goods button for the tabs in OnOpen and back in OnClose, while each toggle draws
 * its own selected state. Message listeners are added in Start and taken off in OnDestroy, with
 * listening_ recording whether Start has run.
 */
#include "src/screens/prepare/IPrepareBtnItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/data/SpriteManager.h"
#include "src/data/SwordTable.h"
#include "src/screens/prepare/PrepareStrings.h"
#include "src/screens/prepare/internal/PrepareUtil.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/shop/ShopStrings.h"

namespace screens {

// The second argument names the direct base class and has to agree with the class declaration, so
// ActorItem and PrepareSkinBtnItem name IPrepareBtnItem here, not engine::Component.
ENGINE_DEFINE_COMPONENT(IPrepareBtnItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ActorItem, IPrepareBtnItem)
ENGINE_DEFINE_COMPONENT(PrepareSkinBtnItem, IPrepareBtnItem)
ENGINE_DEFINE_COMPONENT(PrepareToggle, engine::Component)
ENGINE_DEFINE_COMPONENT(PrepareToggleParent, engine::Component)

using data::GameState;
using data::SkinType;
using internal::SetShown;

namespace {

// The skin in use of a kind, 0 for another kind.
int IdInUse(SkinType kind) {
    switch (kind) {
        case SkinType::Cloth: return data::ActorTable::Instance().CurrentClothId();
        case SkinType::Skate: return data::SkateTable::Instance().SkateId();
        case SkinType::Sword: return data::SwordTable::Instance().SwordId();
        case SkinType::Actor: return GameState::SelectedPlayerId();
        default: return 0;
    }
}

// A kind outside the four cases gives an empty view. SkinType::Null lands there too, which is why
// SetData turns it away before asking for a folder.
std::string_view IconFolder(SkinType kind) {
    switch (kind) {
        case SkinType::Cloth: return core::GameConst::ClothIconPath;
        case SkinType::Skate: return core::GameConst::SkateIconPath;
        case SkinType::Sword: return core::GameConst::SwordIconPath;
        case SkinType::Actor: return core::GameConst::ActorIconPath;
        default: return {};
    }
}

}  // namespace

// ---- IPrepareBtnItem ----------------------------------------------------------------------------

void IPrepareBtnItem::DeclareFields(engine::FieldList<IPrepareBtnItem>& f) {
    // Pairs a text name with each member. The names are plain strings, so renaming a member leaves
    // its name here unchanged, and a new reference needs a line of its own.
    f.Add("m_iconImage", &IPrepareBtnItem::m_iconImage);
    f.Add("m_button", &IPrepareBtnItem::m_button);
    f.Add("m_gradeAbgGo", &IPrepareBtnItem::m_gradeAbgGo);
    f.Add("m_gradeBbgGo", &IPrepareBtnItem::m_gradeBbgGo);
    f.Add("m_gradeCbgGo", &IPrepareBtnItem::m_gradeCbgGo);
    f.Add("m_gradeSbgGo", &IPrepareBtnItem::m_gradeSbgGo);
    f.Add("m_gradeAGo", &IPrepareBtnItem::m_gradeAGo);
    f.Add("m_gradeBGo", &IPrepareBtnItem::m_gradeBGo);
    f.Add("m_gradeCGo", &IPrepareBtnItem::m_gradeCGo);
    f.Add("m_gradeSGo", &IPrepareBtnItem::m_gradeSGo);
    f.Add("m_rts", &IPrepareBtnItem::m_rts);
    f.Add("m_selectFlagGo", &IPrepareBtnItem::m_selectFlagGo);
    f.Add("m_lvTxt", &IPrepareBtnItem::m_lvTxt);
    f.Add("m_tagHallweenGo", &IPrepareBtnItem::m_tagHallweenGo);
    f.Add("m_tagXmas", &IPrepareBtnItem::m_tagXmas);
    f.Add("m_downloadObj", &IPrepareBtnItem::m_downloadObj);
}

// Connects the button to clicks and skin messages. The handlers are kept as members because
// OnDestroy has to pass the same ones to RemoveListener.
void IPrepareBtnItem::Start() {
    // Hides the marker whatever it showed before; the next SetData or a skin unlock or change
    // message sets it again.
    SetShown(m_selectFlagGo, false);
    if (engine::ui::Button* button = m_button.Get()) {
        // Clears whatever was bound to the button beforehand, so one click leads to one
        // OnClickItem from here.
        button->onClick.RemoveAllListeners();
        clickToken_ = button->onClick.AddListener([this] { OnClickItem(); }, this);
    }
    // An unlock and a change of skin can both move the marker, so both compare the ids again
    // instead of reading the message.
    unlocked_ = core::MessageHandler([this](core::Message&) { RefreshInUseMark(); });
    used_ = core::MessageHandler([this](core::Message&) { RefreshInUseMark(); });
    upgraded_ = core::MessageHandler([this](core::Message&) {
        if (engine::ui::Text* text = m_lvTxt.Get(); text != nullptr && tableItem) text->SetText(std::string(str::kPrepareLevelText));
    });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_ChangeSkin, used_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    listening_ = true;
}

void IPrepareBtnItem::OnDestroy() {
    // A button destroyed before its Start has registered nothing, and then there is nothing to
    // remove.
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_ChangeSkin, used_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    }
    listening_ = false;
}

// Binds the button to a record and redraws it. The button shares ownership, so the record stays
// valid for later messages and clicks. A null record, or one that is not a ShopItemData, is still
// stored but leaves the rest of the picture as it was.
void IPrepareBtnItem::SetData(std::shared_ptr<data::TableRecord> record) {
    tableItem = std::move(record);
    // The cast shares the same object, so a non-null shopItem means tableItem is non-null too;
    // RefreshInUseMark relies on that. For any other record type it gives null.
    shopItem = std::dynamic_pointer_cast<data::ShopItemData>(tableItem);
    // Set before the early return, so the download object does not keep the item of the record
    // bound before.
    if (ShopDownloadObj* download = m_downloadObj.Get()) download->item = shopItem;
    if (!shopItem) return;
    const SkinType kind = shopItem->SkinType();
    if (kind != SkinType::Null) ShowItem(IconFolder(kind), IdInUse(kind));
    // The indicator is on exactly while the model is not loaded. This is worked out at binding;
    // the message handlers above do not touch it.
    if (ShopDownloadObj* download = m_downloadObj.Get()) download->GetGameObject().SetActive(!shopItem->PlayerModelLoaded());
}

// Draws the bound record, marking it as in use when its key equals idInUse: with id 3 in use, the
// record with key 3 gets the marker and one with key 4 loses it.
void IPrepareBtnItem::ShowItem(std::string_view iconFolder, int idInUse) {
    // Comes before the shopItem check, so the marker is right, or hidden, even for a record that
    // is no shop item.
    SetShown(m_selectFlagGo, tableItem && tableItem->Key() == idInUse);
    if (!shopItem) return;
    ShowGrade(shopItem->Grade);
    if (engine::ui::Text* text = m_lvTxt.Get()) text->SetText(std::string(str::kPrepareLevelText));
    ShowTag(shopItem->Tag);
    data::SpriteManager* sprites = data::SpriteManager::Instance();
    // Without a sprite manager the icon keeps the sprite it already has.
    if (engine::ui::Image* icon = m_iconImage.Get(); icon != nullptr && sprites != nullptr) {
        icon->SetSprite(sprites->GetSprite(iconFolder, shopItem->IconImage));
    }
}

// Shows one background and one letter for the grade and hides the other three pairs.
void IPrepareBtnItem::ShowGrade(const std::string& grade) {
    // The three arrays run in parallel, in the order A, B, C, S. A grade equal to kGradeB gives
    // match 1, which shows m_gradeBbgGo and m_gradeBGo. A new grade needs an entry in all three,
    // and both loop limits raised.
    const std::string_view grades[] = {str::kGradeA, str::kGradeB, str::kGradeC, str::kGradeS};
    const engine::Ref<engine::GameObject>* backs[] = {&m_gradeAbgGo, &m_gradeBbgGo, &m_gradeCbgGo, &m_gradeSbgGo};
    const engine::Ref<engine::GameObject>* letters[] = {&m_gradeAGo, &m_gradeBGo, &m_gradeCGo, &m_gradeSGo};
    int match = -1;
    for (int i = 0; i < 4; ++i) {
        if (grade == grades[i]) match = i;
    }
    // Another text leaves the grade of the record bound before on screen.
    if (match < 0) return;
    for (int i = 0; i < 4; ++i) {
        SetShown(*backs[i], i == match);
        SetShown(*letters[i], i == match);
    }
}

// Tag 0 hides both holiday tags, 1 shows m_tagHallweenGo alone, and 2 hides it in favour of
// m_tagXmas. Any other value changes neither, so a reused button keeps the tags of its former
// record.
void IPrepareBtnItem::ShowTag(int tag) {
    engine::GameObject* xmas = m_tagXmas ? &m_tagXmas->GetGameObject() : nullptr;
    if (tag == 2) {
        SetShown(m_tagHallweenGo, false);
        // A Christmas tag out of its shown state keeps the state it has.
        if (xmas != nullptr && m_tagXmas->IsShow()) xmas->SetActive(true);
    } else if (tag == 0 || tag == 1) {
        SetShown(m_tagHallweenGo, tag == 1);
        if (xmas != nullptr) xmas->SetActive(false);
    }
}

// Redoes just the comparison of SetData, asking for the id in use afresh, so the grade, tag and
// icon need no redraw.
void IPrepareBtnItem::RefreshInUseMark() {
    if (!shopItem) return;
    const SkinType kind = shopItem->SkinType();
    if (kind == SkinType::Null) return;
    SetShown(m_selectFlagGo, tableItem->Key() == IdInUse(kind));
}

void IPrepareBtnItem::Scale() {
    // Sets a fixed scale instead of multiplying the present one, so repeated calls do not add up.
    if (engine::ui::RectTransform* rect = m_rts.Get()) rect->SetLocalScale({1.2f, 1.2f, 1.2f});
}

void IPrepareBtnItem::OnClickItem() {
    // The window is asked for only while it exists, so a click outside its lifetime has no effect.
    if (PrepareWnd::Exist()) PrepareWnd::Instance().OnSelectItem(*this);
}

void ActorItem::SetData(std::shared_ptr<data::TableRecord> record) {
    IPrepareBtnItem::SetData(std::move(record));
    // Draws again with the actor folder and the selected player, whatever kind the record states.
    // A record the base left early, being no shop item or of kind Null, therefore still gets its
    // marker here.
    ShowItem(core::GameConst::ActorIconPath, GameState::SelectedPlayerId());
}

// ---- PrepareToggle ------------------------------------------------------------------------------

void PrepareToggle::DeclareFields(engine::FieldList<PrepareToggle>& f) {
    f.Add("UnSelectedGo", &PrepareToggle::UnSelectedGo);
    f.Add("SelectedGo", &PrepareToggle::SelectedGo);
    f.Add("IconGo", &PrepareToggle::IconGo);
    f.Add("IconImg", &PrepareToggle::IconImg);
    f.Add("m_newImg", &PrepareToggle::m_newImg);
    f.Add("m_skinType", &PrepareToggle::m_skinType);
}

void PrepareToggle::Start() { RefreshNewMark(); }

void PrepareToggle::RefreshNewMark() {
    // The count rises on clicks of the actor toggle, yet every toggle reads it: one actor click
    // hides the mark on all toggles that start later.
    if (engine::ui::Image* mark = m_newImg.Get()) mark->GetGameObject().SetActive(GameState::ClickPrepareWndActorBtnTimes() < 1);
}

// Draws the selected state and retires the mark. It does not reset the other toggles; each of
// those needs its own UnClick.
void PrepareToggle::OnClick() {
    SetShown(UnSelectedGo, false);
    SetShown(SelectedGo, true);
    if (m_skinType == SkinType::Actor) GameState::SetClickPrepareWndActorBtnTimes(GameState::ClickPrepareWndActorBtnTimes() + 1);
    // Hides the mark for a toggle of any kind, but without a rise in the count it can return at
    // the next Start.
    if (engine::ui::Image* mark = m_newImg.Get()) mark->GetGameObject().SetActive(false);
}

void PrepareToggle::UnClick() {
    SetShown(UnSelectedGo, true);
    SetShown(SelectedGo, false);
}

// ---- PrepareToggleParent ------------------------------------------------------------------------

void PrepareToggleParent::DeclareFields(engine::FieldList<PrepareToggleParent>& f) {
    f.Add("GoodsBtn", &PrepareToggleParent::GoodsBtn);
    f.Add("actorBtn", &PrepareToggleParent::actorBtn);
    f.Add("swordBtn", &PrepareToggleParent::swordBtn);
    f.Add("skateBtn", &PrepareToggleParent::skateBtn);
    f.Add("clothBtn", &PrepareToggleParent::clothBtn);
    f.Add("closeBtn", &PrepareToggleParent::closeBtn);
    f.Add("m_goodsBtnRedPoint", &PrepareToggleParent::m_goodsBtnRedPoint);
    f.Add("m_swordBtnRedPoint", &PrepareToggleParent::m_swordBtnRedPoint);
    f.Add("m_skateBtnRedPoint", &PrepareToggleParent::m_skateBtnRedPoint);
    f.Add("m_clothBtnRedPoint", &PrepareToggleParent::m_clothBtnRedPoint);
    f.Add("m_actorBtnRedPoint", &PrepareToggleParent::m_actorBtnRedPoint);
}

void PrepareToggleParent::Awake() {
    // Kept as the game has it: red points start hidden and nothing shows them.
    for (const auto* point : {&m_goodsBtnRedPoint, &m_swordBtnRedPoint, &m_skateBtnRedPoint, &m_clothBtnRedPoint,
                              &m_actorBtnRedPoint}) {
        SetShown(*point, false);
    }
}

void PrepareToggleParent::Start() {
    previewed_ = core::MessageHandler([this](core::Message&) { HideClothTab(); });
    used_ = core::MessageHandler([this](core::Message& message) {
        // The pointer form of any_cast gives null instead of throwing when the message holds
        // another type. It matches the exact type, so a sender passing a shared_ptr to TableRecord
        // would not be recognised.
        const auto* record = std::any_cast<std::shared_ptr<data::ShopItemData>>(&message.Data);
        if (record != nullptr && *record && (*record)->SkinType() == SkinType::Actor) HideClothTab();
    });
    core::MessageDispatcher::AddListener(core::EventNames::ChangePlayerId, previewed_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_ChangeSkin, used_, true);
    listening_ = true;
}

void PrepareToggleParent::OnDestroy() {
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::ChangePlayerId, previewed_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_ChangeSkin, used_, true);
    }
    listening_ = false;
}

void PrepareToggleParent::HideClothTab() {
    if (PrepareToggle* cloth = clothBtn.Get()) cloth->SetActive(false);
}

// Swaps the goods button for the tabs and the close button. It selects no tab.
void PrepareToggleParent::OnOpen() {
    IsOpen = true;
    if (PrepareToggle* goods = GoodsBtn.Get()) goods->SetActive(false);
    for (PrepareToggle* tab : {actorBtn.Get(), swordBtn.Get(), skateBtn.Get()}) {
        if (tab != nullptr) tab->SetActive(true);
    }
    // Kept as the game has it: the cloth tab is never shown.
    HideClothTab();
    if (PrepareToggle* close = closeBtn.Get()) close->SetActive(true);
}

void PrepareToggleParent::OnClose() {
    IsOpen = false;
    if (PrepareToggle* goods = GoodsBtn.Get()) goods->SetActive(true);
    // Includes the cloth tab, so closing leaves every tab hidden whatever state it was in.
    for (PrepareToggle* tab : {actorBtn.Get(), swordBtn.Get(), skateBtn.Get(), clothBtn.Get(), closeBtn.Get()}) {
        if (tab != nullptr) tab->SetActive(false);
    }
    RefreshGoodsRedPoint();
}

void PrepareToggleParent::RefreshGoodsRedPoint() {
    // Reads the point's own active flag; an unset reference counts as not shown.
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); };
    // One shown point among cloth, skate and sword is enough. The actor's point is not consulted.
    SetShown(m_goodsBtnRedPoint, shown(m_clothBtnRedPoint) || shown(m_skateBtnRedPoint) || shown(m_swordBtnRedPoint));
}

// Clears the red point belonging to the chosen tab. The goods button's point is not touched here;
// it is worked out again in OnClose.
void PrepareToggleParent::OnTabOn(SkinType kind) {
    switch (kind) {
        case SkinType::Cloth: SetShown(m_clothBtnRedPoint, false); break;
        case SkinType::Sword: SetShown(m_swordBtnRedPoint, false); break;
        // Kept as the game has it: the actor tab clears the skate's red point.
        case SkinType::Actor:
        case SkinType::Skate: SetShown(m_skateBtnRedPoint, false); break;
        default: break;
    }
}

}  // namespace screens
