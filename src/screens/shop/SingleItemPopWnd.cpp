/*
 * Offers one skin for a try-on and takes the payment, a ticket or a rewarded advert. Start wires
 * the buttons and calls Fill, which takes the current record from the offer table, has Check turn
 * it into an Offer, and goes on to LoadModel and PlaceModel only if that succeeds. From then on
 * offer_ is the gate: while it is empty no model is placed and nothing is charged. OnTryOnButton
 * leads to TryOn, at once with a ticket or from the advert's callback without one. The window
 * class finds the component, scales itself in and runs a caller's action on closing.
 */
#include "src/screens/shop/SingleItemPopWnd.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene3d/Renderer.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/AssetCatalog.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinBonus.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/ItemEventReporter.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SingleItemPopWndMono, engine::Component)

namespace {

// Null while no account is held, so callers test it first; HasTicket does that for OnTryOnButton.
data::PlayerResources* Account() { return data::GameState::mAccount.get(); }

bool HasTicket() { return Account() != nullptr && Account()->AdTicket() >= 1; }

// Accepts the text only if the whole of it, once trimmed, is one int: " 4110 " gives 4110, while
// "4110x", an empty text or a number too large for int gives false. Reading must end exactly at
// the end of the text, since from_chars alone would accept the leading digits of "4110x".
bool ParseInt(std::string_view text, int& value) {
    text = engine::Trim(text);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Null when there is no manager, no player, or a player of another class; TryOn then starts the
// try-on without changing what the player holds.
gameplay::PlayerHuman* Human() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    return manager != nullptr ? dynamic_cast<gameplay::PlayerHuman*>(manager->player.Get()) : nullptr;
}

}  // namespace

void SingleItemPopWndMono::DeclareFields(engine::FieldList<SingleItemPopWndMono>& f) {
    f.Add("m_closeBtn", &SingleItemPopWndMono::m_closeBtn);
    f.Add("m_freeBtn", &SingleItemPopWndMono::m_freeBtn);
    f.Add("m_adIcon", &SingleItemPopWndMono::m_adIcon);
    f.Add("m_adTicketGo", &SingleItemPopWndMono::m_adTicketGo);
    f.Add("m_remindMeToggle", &SingleItemPopWndMono::m_remindMeToggle);
    f.Add("m_modelPosRts", &SingleItemPopWndMono::m_modelPosRts);
    f.Add("m_nameTxt", &SingleItemPopWndMono::m_nameTxt);
    f.Add("m_addNumTxt", &SingleItemPopWndMono::m_addNumTxt);
    f.Add("m_hpIconGo", &SingleItemPopWndMono::m_hpIconGo);
    f.Add("m_scoreIconGo", &SingleItemPopWndMono::m_scoreIconGo);
    f.Add("m_diamondIconGo", &SingleItemPopWndMono::m_diamondIconGo);
    f.Add("m_bgGo_40002", &SingleItemPopWndMono::m_bgGo_40002);
    f.Add("m_bgGo_40003", &SingleItemPopWndMono::m_bgGo_40003);
    f.Add("m_bgGo_40004", &SingleItemPopWndMono::m_bgGo_40004);
    f.Add("m_bgGo_40005", &SingleItemPopWndMono::m_bgGo_40005);
    f.Add("m_bgGo_40006", &SingleItemPopWndMono::m_bgGo_40006);
}

std::optional<engine::Vector3> SingleItemPopWndMono::ParseTriple(std::string_view text) {
    const auto parts = engine::Split(text, '|');
    // Parts after the third are ignored, so "1|2|3|4" gives (1, 2, 3).
    if (parts.size() < 3) return std::nullopt;
    float v[3];
    for (int i = 0; i < 3; ++i) {
        // strtof needs text that ends in a null character, which a view into the middle of the
        // field does not have, hence the copy.
        const std::string part(engine::Trim(parts[static_cast<std::size_t>(i)]));
        char* end = nullptr;
        v[i] = std::strtof(part.c_str(), &end);
        // An empty part needs its own test: strtof reads nothing from it and leaves end at the
        // start, which is also its end. The isfinite test turns away "nan", "inf" and numbers too
        // large for a float, which would otherwise reach the model's transform.
        if (part.empty() || end != part.c_str() + part.size() || !std::isfinite(v[i])) return std::nullopt;
    }
    return engine::Vector3(v[0], v[1], v[2]);
}

std::optional<SingleItemPopWndMono::Offer> SingleItemPopWndMono::Check(const data::OfferPackData* offer) {
    if (offer == nullptr) {
        // No opener has chosen an offer: nothing is wrong with the data.
        engine::Log::Warning(std::string(str::kLogSingleNoOffer));
        return std::nullopt;
    }
    // A pack lists its skin first: its kind and id are the first of their columns.
    const auto kinds = engine::Split(offer->Type, '|');
    const auto ids = engine::Split(offer->ItemId, '|');
    Offer checked;
    // Only the first column counts: an ItemId of "4110|7" gives 4110. The empty tests come first
    // because the calls after them read element 0.
    const bool parsed = !kinds.empty() && !ids.empty() && ParseInt(kinds[0], checked.kind) && ParseInt(ids[0], checked.itemId);
    if (parsed) {
        switch (checked.kind) {
            case data::OfferPackTable::KindSword: checked.skin = data::SwordTable::Instance().GetItem(checked.itemId); break;
            case data::OfferPackTable::KindSkate: checked.skin = data::SkateTable::Instance().GetItem(checked.itemId); break;
            case data::OfferPackTable::KindCloth: checked.skin = data::ClothTable::Instance().GetItem(checked.itemId); break;
            // An unknown kind leaves skin null, as does an id for which the table returns no
            // record, so both end in the error below.
            default: break;
        }
    }
    const auto position = ParseTriple(offer->SinglePos);
    const auto rotation = ParseTriple(offer->SingleRotate);
    const auto scale = ParseTriple(offer->SingleScale);
    // All four parts must be there, so an Offer that exists has a skin that can be dereferenced
    // without a test. Fill, LoadModel and TryOn rely on this.
    if (!checked.skin || !position || !rotation || !scale) {
        engine::Log::Error(engine::Format(str::kLogSingleBadOffer, offer->Id, offer->Type, offer->ItemId));
        return std::nullopt;
    }
    checked.position = *position;
    checked.rotation = *rotation;
    checked.scale = *scale;
    return checked;
}

void SingleItemPopWndMono::Start() {
    // Both listeners are registered with this as their owner, the key by which OnDestroy removes
    // them.
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.AddListener([this] { OnCloseButton(); }, this);
    if (engine::ui::Button* tryOn = m_freeBtn.Get()) tryOn->onClick.AddListener([this] { OnTryOnButton(); }, this);
    // The button shows either the ticket or the advert icon, as things stand when the window
    // starts. OnTryOnButton looks at the tickets again when it is pressed.
    const bool ticket = HasTicket();
    SetShown(m_adIcon.Get(), !ticket);
    SetShown(m_adTicketGo.Get(), ticket);
    Fill();
    StartTask(DelayBannerRoutine());
}

engine::Task SingleItemPopWndMono::DelayBannerRoutine() {
    // The banner is asked for a fifth of a second after Start, not together with the window.
    co_await engine::WaitForSeconds(0.2f);
    services::AdsManager::Instance().ShowBanner();
}

void SingleItemPopWndMono::OnDestroy() {
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.RemoveListeners(this);
    if (engine::ui::Button* tryOn = m_freeBtn.Get()) tryOn->onClick.RemoveListeners(this);
    // The banner is hidden here only while the song list window exists; otherwise it is left as it
    // is.
    if (SongListWnd::Exist()) services::AdsManager::Instance().HideBanner();
}

void SingleItemPopWndMono::Fill() {
    // The record is held in a member so that TryOn works on the offer this window showed, even if
    // the table's current offer is replaced meanwhile.
    record_ = data::OfferPackTable::Instance().SingleItemData;
    if (record_) {
        const std::pair<int, engine::GameObject*> backgrounds[] = {{40002, m_bgGo_40002.Get()}, {40003, m_bgGo_40003.Get()},
                                                                   {40004, m_bgGo_40004.Get()}, {40005, m_bgGo_40005.Get()},
                                                                   {40006, m_bgGo_40006.Get()}};
        // An id outside the range leaves the backgrounds as they are instead of hiding all five.
        // Inside it one is shown and four are hidden: 40004 shows m_bgGo_40004.
        if (record_->Id >= 40002 && record_->Id <= 40006) {
            for (const auto& [id, bg] : backgrounds) SetShown(bg, id == record_->Id);
        }
    }
    offer_ = Check(record_.get());
    if (!offer_) {
        // Nothing to try on: the button takes no ticket and shows no advert.
        if (engine::ui::Button* tryOn = m_freeBtn.Get()) tryOn->SetInteractable(false);
        return;
    }
    // Reached only by an offer that passed Check, so a refused one is not reported as shown.
    services::ItemEventReporter::Instance().ReportWhenShowSuccess(record_->Id);
    const data::ShopItemData& skin = *offer_->skin;
    engine::GameObject* icons[] = {m_hpIconGo.Get(), m_scoreIconGo.Get(), m_diamondIconGo.Get()};
    // AddType counts from 1 and the icons from 0: type 2 shows icons[1], the score icon, and hides
    // the other two. Any other type leaves the icons untouched.
    if (skin.AddType >= 1 && skin.AddType <= 3) {
        for (int i = 0; i < 3; ++i) SetShown(icons[i], i + 1 == skin.AddType);
    }
    if (engine::ui::Text* add = m_addNumTxt.Get()) {
        add->SetText(std::string(str::kSingleAddPrefix) + std::to_string(data::ShownBonus(skin.AddType, skin.AddNum)) + std::string(str::kBonusSuffix));
    }
    // An item without an entry in this list keeps the text the name label already has.
    for (const auto& [id, key] : str::kSingleItemNameKeys) {
        if (id == offer_->itemId) {
            if (engine::ui::Text* name = m_nameTxt.Get()) name->SetText(data::TextLookup::Name(key));
        }
    }
    LoadModel();
}

// Loads the skin's model by its LoadMode: 0 loads it at once from the resources, 1 asks the asset
// catalog and places it when the load completes. Any other mode shows no model, but the offer can
// still be tried on. It needs offer_ to be set, which Fill ensures.
void SingleItemPopWndMono::LoadModel() {
    const data::ShopItemData& skin = *offer_->skin;
    std::string_view folder;
    switch (offer_->kind) {
        case data::OfferPackTable::KindSword: folder = core::GameConst::SwordFolderName; break;
        case data::OfferPackTable::KindSkate: folder = core::GameConst::SkateFolderName; break;
        default: break;
    }
    // folder is only a view, so the cloth folder's name is kept in a local that lives until the
    // path has been built.
    const std::string clothFolder = core::GameConst::ClothFolderName();
    if (offer_->kind == data::OfferPackTable::KindCloth) folder = clothFolder;
    if (skin.LoadMode == 0) {
        const std::string path = std::string(app::str::kModelPathPrefix) + std::string(folder) +
                                 std::string(app::str::kModelPathSeparator) + skin.ModelName();
        PlaceModel(engine::Resources::Load<engine::Template>(path));
    } else if (skin.LoadMode == 1) {
        offer_->skin->IsLoadingModel = true;
        // The load may finish after the window is gone. The callback therefore reaches the window
        // through a Ref, but holds the record itself, so that IsLoadingModel is cleared in either
        // case.
        engine::Ref<SingleItemPopWndMono> self(this);
        std::shared_ptr<data::ShopItemData> record = offer_->skin;
        auto load = assets::AssetCatalog::Instance().LoadAssetAsync(skin.ModelName());
        load->OnCompleted([self, record, load](engine::AsyncOperation&) {
            record->IsLoadingModel = false;
            SingleItemPopWndMono* view = self.Get();
            if (view == nullptr) return;
            // The cast gives null when the asset is not a template, and PlaceModel ignores null.
            view->PlaceModel(std::dynamic_pointer_cast<engine::Template>(load->Value()));
            if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->PreloadNewPlayer(*record, {}, {});
        });
    }
}

void SingleItemPopWndMono::PlaceModel(const std::shared_ptr<engine::Template>& prefab) {
    // A failed load arrives here as a null prefab; the window then stays open without a model.
    if (!prefab || !m_modelPosRts || !offer_) return;
    engine::GameObject* made = prefab->Instantiate(&m_modelPosRts->GetTransform(), false);
    if (made == nullptr) return;
    engine::Transform& t = made->GetTransform();
    t.SetLocalPosition(offer_->position);
    // The offer holds its rotation as three angles in degrees, while the transform takes a
    // quaternion.
    t.SetLocalRotation(core::GameUtils::Degree2Quaternion(offer_->rotation.x, offer_->rotation.y, offer_->rotation.z));
    t.SetLocalScale(offer_->scale);
    // A sword is looked for first, and a skate only when there is none; a model with neither keeps
    // the look of its template.
    if (auto* sword = made->GetComponentInChildren<gameplay::skins::ISword>(true)) sword->ChangeDefaultSprite();
    else if (auto* skate = made->GetComponentInChildren<gameplay::skins::ISkate>(true)) skate->ChangeDefaultColor();
    // Two items need a change to one named child: 4110 gets a sorting order of 41 on it, and 4111
    // has it switched off. If the child is not found the model stays as loaded.
    if (offer_->itemId == 4110) {
        if (engine::Transform* child = t.Find(std::string(str::kSingle4110Child))) {
            if (auto* group = child->GetGameObject().GetComponent<engine::SortingGroup>()) group->SetSortingOrder(41);
        }
    } else if (offer_->itemId == 4111) {
        if (engine::Transform* child = t.Find(std::string(str::kSingle4111Child))) child->GetGameObject().SetActive(false);
    }
    model_ = made;
    // Started last, once the model is placed and dressed, because the guard decides whether it can
    // be seen.
    StartTask(LoadingGuardRoutine(model_));
}

// Keeps the model hidden for as long as the loading window is visible, then shows it; with no
// loading window it is shown at once. The routine is static and holds only a Ref to the model,
// which it tests again after each wait because the model may be destroyed between frames.
engine::Task SingleItemPopWndMono::LoadingGuardRoutine(engine::Ref<engine::GameObject> model) {
    auto loadingUp = [] { return app::LoadingWnd::Exist() && app::LoadingWnd::IsVisible(); };
    while (loadingUp()) {
        if (model) SetShown(model.Get(), false);
        co_await engine::NextFrame();
    }
    if (model) SetShown(model.Get(), true);
}

void SingleItemPopWndMono::OnTryOnButton() {
    if (!offer_) return;
    if (!HasTicket()) {
        // The reward callback is registered before the advert is shown, and TryOn runs only from
        // that callback. It goes through a Ref because the window may have closed while the advert
        // ran.
        engine::Ref<SingleItemPopWndMono> self(this);
        services::AdsManager::Instance().AddRewardedViewCallback(
            [self] {
                if (SingleItemPopWndMono* view = self.Get()) view->TryOn();
            },
            str::kAdPosSingleItem, str::kAdTypeSingleItem);
        app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockEquip, {}, nullptr, true);
        return;
    }
    // HasTicket has just shown that the account exists and holds at least one ticket, so the count
    // cannot fall below zero: 1 becomes 0.
    Account()->SetAdTicket(Account()->AdTicket() - 1);
    app::GameHelper::UpdateResourceBar(14);
    TryOn();
}

// Runs the paid try-on, then closes the window. It closes even without an offer, and does not pass
// through OnCloseButton, so the remind toggle is not read on this path.
void SingleItemPopWndMono::TryOn() {
    if (offer_ && record_) {
        data::ShopItemData& skin = *offer_->skin;
        if (offer_->itemId == 4111) services::AnalyticDataHelper::Track(str::kEventTryOn4111);
        // Keeps the skin in use of the kind, lets the skin read unlocked for ten minutes and marks the offer.
        data::OfferPackTable::Instance().StartTryOn(*record_, skin);
        gameplay::PlayerHuman* human = Human();
        // The offer's kind and the record's own skin type must agree before the player's gear is
        // changed. A cloth matches neither branch, so for it only StartTryOn is called.
        if (human != nullptr && offer_->kind == data::OfferPackTable::KindSkate && skin.SkinType() == data::SkinType::Skate) {
            app::GameHelper::ChangeSkate(skin.Id, skin.Model, human, true, false);
        } else if (human != nullptr && offer_->kind == data::OfferPackTable::KindSword && skin.SkinType() == data::SkinType::Sword) {
            app::GameHelper::ChangeSword(skin.Id, skin.Model, human->WeaponParent.Get(), true, false);
        }
    }
    if (SingleItemPopWnd::Exist()) SingleItemPopWnd::Instance().Close();
}

void SingleItemPopWndMono::OnCloseButton() {
    engine::ui::Toggle* remind = m_remindMeToggle.Get();
    // A missing toggle counts as switched off and saves 0.
    data::OfferPackTable::Instance().SetSingleItemRemindTomorrow(remind != nullptr && remind->IsOn() ? 1 : 0);
    if (SingleItemPopWnd::Exist()) SingleItemPopWnd::Instance().Close();
}

void SingleItemPopWnd::OnCreate() {
    // The style is extended before the base OnCreate runs at the end.
    WinStyle() = WinStyle() + ui::WindowOptions::ShowResources;
    engine::GameObject* object = WndObject();
    view_ = object != nullptr ? object->GetComponent<SingleItemPopWndMono>() : nullptr;
    rect_ = object != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::package);
    ScaleIn(rect_.Get());
    WindowBase::OnCreate();
}

void SingleItemPopWnd::OnClose() {
    // The action runs before the base class closes the window. It is optional, and calling an
    // empty std::function would throw.
    if (OnCloseWndAction) OnCloseWndAction();
    WindowBase::OnClose();
}

}  // namespace screens
