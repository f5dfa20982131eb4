/*
 * Announces one unlocked shop item and offers to put it on. The window class finds its view
 * component on creation and passes the record through; the view keeps that shared record, fills
 * its texts and images from it and runs a timed fade. Start plays the opening sound and effect and
 * connects the buttons without needing the record, while SetData does the work that depends on it.
 * Both buttons end in the view's Close, which goes back through the window singleton and then
 * broadcasts a message.
 */
#include "src/screens/shop/CardUnlockedWnd.h"

#include <string>
#include <utility>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkinBonus.h"
#include "src/data/SpriteManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/ToastWnd.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(CardUnlockedWndMono, engine::Component)

namespace {

void PlaySound(std::string_view name) {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(name);
}

}  // namespace

void CardUnlockedWndMono::DeclareFields(engine::FieldList<CardUnlockedWndMono>& f) {
    f.Add("m_bgS", &CardUnlockedWndMono::m_bgS);
    f.Add("m_bgA", &CardUnlockedWndMono::m_bgA);
    f.Add("m_bgB", &CardUnlockedWndMono::m_bgB);
    f.Add("m_nameTxt", &CardUnlockedWndMono::m_nameTxt);
    f.Add("m_addNumTxt", &CardUnlockedWndMono::m_addNumTxt);
    f.Add("m_iconImg", &CardUnlockedWndMono::m_iconImg);
    f.Add("m_scoreGo", &CardUnlockedWndMono::m_scoreGo);
    f.Add("m_hpGo", &CardUnlockedWndMono::m_hpGo);
    f.Add("m_diamondGo", &CardUnlockedWndMono::m_diamondGo);
    f.Add("m_addCardGo", &CardUnlockedWndMono::m_addCardGo);
    f.Add("m_equipBtn", &CardUnlockedWndMono::m_equipBtn);
    f.Add("m_closeBtn", &CardUnlockedWndMono::m_closeBtn);
    f.Add("m_Effect_S", &CardUnlockedWndMono::m_Effect_S);
    f.Add("m_Effect_A", &CardUnlockedWndMono::m_Effect_A);
    f.Add("m_openEffect", &CardUnlockedWndMono::m_openEffect);
    f.Add("m_unlockAnim", &CardUnlockedWndMono::m_unlockAnim);
    f.Add("m_unlockAnimCG", &CardUnlockedWndMono::m_unlockAnimCG);
}

void CardUnlockedWndMono::Start() {
    PlaySound(core::GameConst::Levelup_Sound);
    SetShown(m_openEffect.Get(), true);
    // The listeners capture this as a raw pointer, so they are registered with this as owner, the
    // key by which OnDestroy removes them.
    if (engine::ui::Button* equip = m_equipBtn.Get()) equip->onClick.AddListener([this] { OnEquipButton(); }, this);
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.AddListener([this] { Close(); }, this);
}

void CardUnlockedWndMono::OnDestroy() {
    if (engine::ui::Button* equip = m_equipBtn.Get()) equip->onClick.RemoveListeners(this);
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.RemoveListeners(this);
}

void CardUnlockedWndMono::SetData(std::shared_ptr<data::ShopItemData> record) {
    // Stored before anything else because the helpers below read record_. A null record ends here:
    // nothing is tracked or redrawn, and pressing equip will then change no skin.
    record_ = std::move(record);
    if (!record_) return;
    engine::Properties properties;
    properties.Assign(std::string(str::kParamSkinId), record_->Id);
    services::AnalyticDataHelper::Track(str::kEventCardUnlocked, properties);
    ShowGradeBackground();
    if (engine::ui::Text* name = m_nameTxt.Get()) name->SetText(data::TextLookup::Name(record_->Itemname));
    ShowAddProperty();
    if (engine::ui::Image* icon = m_iconImg.Get()) {
        if (data::SpriteManager* sprites = data::SpriteManager::Instance()) {
            icon->SetSprite(sprites->GetSprite(data::ShopItemManager::Instance().GetIconPath(record_.get()), record_->IconImage));
        }
    }
    StartTask(UnlockAnimRoutine());
}

// Needs a non-null record_, which SetData has checked. Effects are only switched off here, never
// on, and a grade other than S, A or B leaves every background as it was.
void CardUnlockedWndMono::ShowGradeBackground() {
    const std::string& grade = record_->Grade;
    if (grade == str::kGradeS) {
        SetShown(m_bgS.Get(), true);
        SetShown(m_bgA.Get(), false);
        SetShown(m_bgB.Get(), false);
        SetShown(m_Effect_A.Get(), false);
    } else if (grade == str::kGradeA || grade == str::kGradeB) {
        SetShown(m_bgS.Get(), false);
        SetShown(m_bgA.Get(), grade == str::kGradeA);
        SetShown(m_bgB.Get(), grade == str::kGradeB);
        SetShown(m_Effect_S.Get(), false);
    }
}

// AddType picks both the mark and the text ending: type 2 shows m_scoreGo and adds the suffix,
// type 1 shows m_hpGo without one. An unknown type returns before the marks and the number are
// touched.
void CardUnlockedWndMono::ShowAddProperty() {
    engine::GameObject* shown = nullptr;
    std::string_view suffix;
    switch (record_->AddType) {
        case 1: shown = m_hpGo.Get(); break;
        case 2: shown = m_scoreGo.Get(); suffix = str::kBonusSuffix; break;
        case 3: shown = m_diamondGo.Get(); suffix = str::kBonusSuffix; break;
        case 4: shown = m_addCardGo.Get(); break;
        default: return;
    }
    for (engine::GameObject* mark : {m_hpGo.Get(), m_scoreGo.Get(), m_diamondGo.Get(), m_addCardGo.Get()}) SetShown(mark, mark == shown);
    // A newly unlocked skin is at level 1: its bonus is the level-1 one.
    if (engine::ui::Text* text = m_addNumTxt.Get()) {
        text->SetText(std::string(str::kPropertyLabel) + std::to_string(data::ShownBonus(record_->AddType, record_->AddNum)) + std::string(suffix));
    }
}

// Each Ref is fetched again after a wait, since its object may have gone while the task was
// suspended.
engine::Task CardUnlockedWndMono::UnlockAnimRoutine() {
    co_await engine::WaitForSeconds(0.6f);
    if (engine::Animator* anim = m_unlockAnim.Get()) anim->SetEnabled(true);
    co_await engine::WaitForSeconds(0.6f);
    float v = 1.0f;
    co_await engine::NextFrame();
    while (v > 0.0f) {
        // The fade moves by frame, not by time: 1.0 / 0.015 takes 67 steps, about 1.1 seconds at
        // 60 frames a second. The last step would reach about -0.005, so the alpha is held at 0.
        v -= 0.015f;
        if (engine::ui::CanvasGroup* group = m_unlockAnimCG.Get()) group->SetAlpha(v < 0.0f ? 0.0f : v);
        if (v <= 0.0f) break;
        co_await engine::NextFrame();
    }
}

void CardUnlockedWndMono::OnEquipButton() {
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    services::AnalyticDataHelper::Track(str::kEventCardUnlockedEquip);
    if (!record_) {
        Close();
        return;
    }
    // Only a ClothData record is checked against the selected player. If its PlayerId is 2 while
    // player 1 is selected, the skin stays unchanged and a toast names the other actor; the
    // remaining cases go on to ChangeSkin.
    const auto* cloth = dynamic_cast<const data::ClothData*>(record_.get());
    if (cloth != nullptr && cloth->PlayerId != data::GameState::SelectedPlayerId()) {
        const auto actor = data::ActorTable::Instance().GetItem(cloth->PlayerId);
        const std::string actorName = actor ? data::TextLookup::Name(actor->Itemname) : std::string();
        ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyClothOfOtherActor, actorName), false);
    } else {
        auto* manager = gameplay::skins::PlayerManager::Instance();
        // human is null without a manager or when the current player is not a PlayerHuman;
        // ChangeSkin is called all the same.
        auto* human = manager != nullptr ? dynamic_cast<gameplay::PlayerHuman*>(manager->player.Get()) : nullptr;
        app::GameHelper::ChangeSkin(record_->SkinType(), record_->Id, record_->Model, human, true, false);
    }
    Close();
}

void CardUnlockedWndMono::Close() {
    // Nothing after this call reads a member, so the message still goes out if closing the window
    // destroys this view.
    if (CardUnlockedWnd::Exist()) CardUnlockedWnd::Instance().Close();
    core::MessageDispatcher::SendMessage(std::any(), core::MessageRecipient(std::string()), core::EventNames::CloseCardUnlockedWnd,
                                         std::any(), core::MessageDelay::IMMEDIATE);
}

void CardUnlockedWnd::OnCreate() {
    engine::GameObject* object = WndObject();
    // Without a window object or the component view_ is empty, and SetData then drops the record
    // silently.
    view_ = object != nullptr ? object->GetComponent<CardUnlockedWndMono>() : nullptr;
    WindowBase::OnCreate();
}

void CardUnlockedWnd::SetData(std::shared_ptr<data::ShopItemData> record) {
    if (CardUnlockedWndMono* view = View()) view->SetData(std::move(record));
}

}  // namespace screens
