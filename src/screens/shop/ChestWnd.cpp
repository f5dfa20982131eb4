#include "src/screens/shop/ChestWnd.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/ImageSetter.h"
#include "src/core/UpdateDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkinHelper.h"
#include "src/data/SpriteManager.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {

namespace {

constexpr int kKeyMarks = 3;
constexpr int kRewardedKeys = 3;
constexpr float kHintGap = 1.5f;
constexpr float kPrizeDelay = 0.5f;
constexpr float kOpenFade = 0.2f;
constexpr int kDiamondIcons = 4;
constexpr int kRefreshedCounters =
    ui::ResourceBarFlags::Flash | ui::ResourceBarFlags::Gem | ui::ResourceBarFlags::Shield;

data::PlayerResources* Account() { return data::GameState::mAccount.get(); }

int Keys() { return Account() != nullptr ? Account()->ChestKeyNum() : 0; }

void SetKeys(int keys) {
    if (auto* account = Account()) account->SetChestKeyNum(keys);
}

int Draw(int lo, int hi) { return ChestWnd::DrawInt ? ChestWnd::DrawInt(lo, hi) : engine::Random::Range(lo, hi); }


std::shared_ptr<engine::Sprite> IconOf(const data::ShopItemData& skin) {
    const auto* sprites = data::SpriteManager::Instance();
    if (sprites == nullptr) return nullptr;
    return sprites->GetSprite(data::ShopItemManager::Instance().GetIconPath(&skin), skin.IconImage);
}

// Turns a layout group off and on a frame later, so that it lays its children out afresh.
engine::Task RelayoutTask(engine::Ref<engine::GameObject> holder) {
    co_await engine::NextFrame();
    if (!holder) co_return;
    if (auto* layout = holder->GetComponent<engine::ui::HorizontalLayoutGroup>()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
}

void Relayout(engine::GameObject* holder) {
    if (holder == nullptr) return;
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(RelayoutTask(engine::Ref<engine::GameObject>(holder)));
}

}  // namespace

// ---- Table -----------------------------------------------------------------------------------------

std::vector<float> ChestWnd::ParseRates(std::string_view text, bool* bad) {
    std::vector<float> rates;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (ec != std::errc() || end != piece.data() + piece.size()) {
            value = 0.0f;
            if (bad != nullptr) *bad = true;
        }
        rates.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return rates;
}

void ChestWnd::LoadChestTable() {
    adWatched_ = false;
    for (const auto& record : data::ChestTable::Instance().TableData()) {
        if (record->Rate.empty()) {
            pool_.push_back(record);
            continue;
        }
        special_ = record;
        specialSkin_ = nullptr;
        if (record->RewardType == 3) {
            auto skin = data::SkinHelper::GetTableItemById(record->RewardID);
            if (skin && !skin->IsUnlock()) {
                specialSkin_ = std::move(skin);
            } else if (auto other = data::SkinHelper::GetNoUnlockData()) {
                specialSkin_ = other;
                record->RewardID = other->Id;
            } else {
                record->RewardType = 1;
                record->Amount = record->InsteadAmount;
            }
        }
    }
    bool bad = false;
    if (special_) rates_ = ParseRates(IsFirstShow() != 0 ? special_->FirstSpecialRate : special_->Rate, &bad);
    const std::size_t shown = pool_.size() + 1;
    if (!shapeLogged_ && (bad || rates_.size() != shown || !special_)) {
        shapeLogged_ = true;
        engine::Log::Warning(engine::Format(str::kLogChestShape, pool_.size(), rates_.size(), shown, bad ? "yes" : "no"));
    }
}

// ---- Building ----------------------------------------------------------------------------------------

void ChestWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::ShowResources;
    LoadChestTable();
    BuildChests();
    if (auto* dispatcher = core::UpdateDispatcher::Attach(WndObject())) dispatcher->DoRoutine(IntroTask());
    WindowBase::OnCreate();
}

void ChestWnd::BuildChests() {
    closeBtn_ = Control(std::string(str::kChestClose));
    keysGroup_ = Control(std::string(str::kChestKeys));
    adBtn_ = Control(std::string(str::kChestAdBtn));
    adContent_ = Control(std::string(str::kChestAdContent));
    OnPointerClick(closeBtn_.Get(), [this] { CloseWindow(); });
    OnPointerClick(adBtn_.Get(), [this] { WatchAdForKeys(); });
    if (engine::GameObject* label = Control(std::string(str::kChestAdLabel))) {
        if (auto* text = label->GetComponent<engine::ui::Text>()) {
            text->SetText(data::TextLookup::Name(str::kKeyChestAdButton) + std::string(str::kChestAdSuffix));
        }
    }
    OnPointerClick(Control(std::string(str::kChestNoThanks)), [this] { DeclineAndClose(); });
    OnPointerClick(Control(std::string(str::kChestGiveUp)), [this] { GiveUp(); });

    // The special prize's preview.
    if (engine::GameObject* img = Control(std::string(str::kChestPrizeImg))) {
        engine::Transform* parent = img->GetTransform().Parent();
        engine::Transform* grand = parent != nullptr ? parent->Parent() : nullptr;
        if (grand != nullptr) grand->GetGameObject().SetActive(true);
        auto* image = img->GetComponent<engine::ui::Image>();
        bool shown = false;
        if (special_ && image != nullptr) {
            if (specialSkin_ && special_->RewardType == 3) {
                if (auto sprite = IconOf(*specialSkin_)) image->SetSprite(std::move(sprite));
                shown = true;
            } else if (!specialSkin_ && special_->RewardType == 1) {
                core::ImageSetter::SetImageNativeSize(app::GameHelper::GetDiamondIconName(special_->Amount), image);
                if (engine::GameObject* num = Control(std::string(str::kChestPrizeNum))) {
                    num->SetActive(true);
                    if (auto* text = num->GetComponent<engine::ui::Text>()) {
                        text->SetText(std::string(str::kChestCountPrefix) + std::to_string(special_->Amount));
                    }
                }
                shown = true;
            }
        }
        img->SetActive(shown);
    }

    engine::GameObject* parent = Control(std::string(str::kChestParent));
    auto prefab = ui::internal::WindowTemplate(std::string(ui::str::kPrefabChestItem));
    if (parent != nullptr && prefab) {
        for (std::size_t i = 0; i < pool_.size() + 1; ++i) {
            engine::GameObject* made = prefab->Instantiate(&parent->GetTransform(), false);
            auto* chest = made != nullptr ? made->GetComponent<ui::ChestItem>() : nullptr;
            if (chest == nullptr) continue;
            chest->InitChest();
            engine::Ref<ui::ChestItem> ref(chest);
            chest->SetSelected([this, ref](engine::ui::PointerEventData&) {
                if (ref) OpenChest(*ref);
            });
            chests_.emplace_back(chest);
        }
    }

    for (int i = 0; i < kKeyMarks; ++i) {
        engine::GameObject* mark = Control(std::string(str::kChestKeyMark) + std::to_string(i));
        keyMarks_.emplace_back(mark != nullptr ? mark->GetComponent<ui::ComToggle>() : nullptr);
    }
    ShowKeyMarks(Keys());
    Relayout(Control(std::string(str::kChestLayout)));
    RefreshGroups();
    if (core::GameUtils::IsPad()) {
        if (engine::GameObject* panel = Control(std::string(str::kChestPadPanel))) {
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&panel->GetTransform())) {
                rect->SetAnchoredPosition({0.0f, 108.0f});
            }
        }
    }
}

void ChestWnd::ShowKeyMarks(int count) {
    for (int i = 0; i < static_cast<int>(keyMarks_.size()); ++i) {
        if (keyMarks_[static_cast<std::size_t>(i)]) keyMarks_[static_cast<std::size_t>(i)]->SetIsAtive(count > i);
    }
}

bool ChestWnd::AllOpen() const {
    for (const auto& chest : chests_) {
        if (chest && chest->isLocked) return false;
    }
    return true;
}

void ChestWnd::RefreshGroups() {
    engine::GameObject* adParent = nullptr;
    if (adBtn_) {
        engine::Transform* parent = adBtn_->GetTransform().Parent();
        adParent = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    if (AllOpen()) {
        SetShown(keysGroup_.Get(), false);
        SetShown(closeBtn_.Get(), true);
        SetShown(adParent, false);
    } else if (Keys() < 1) {
        SetShown(keysGroup_.Get(), false);
        SetShown(closeBtn_.Get(), false);
        SetShown(adParent, true);
        Relayout(adContent_.Get());
    } else {
        SetShown(keysGroup_.Get(), true);
        SetShown(closeBtn_.Get(), false);
        SetShown(adParent, false);
    }
}

// ---- Opening ---------------------------------------------------------------------------------------

ui::ChestItem* ChestWnd::PickLockedChest() {
    std::vector<ui::ChestItem*> closed;
    for (const auto& chest : chests_) {
        if (chest && chest->isLocked) closed.push_back(chest.Get());
    }
    if (closed.empty()) return nullptr;
    return closed[static_cast<std::size_t>(Draw(0, static_cast<int>(closed.size())))];
}

engine::Task ChestWnd::IntroTask() {
    while (ui::ChestItem* chest = PickLockedChest()) {
        if (chest->chestAnimator) chest->chestAnimator->Play(std::string(str::kChestHintState));
        co_await engine::WaitForSeconds(kHintGap);
    }
}

std::shared_ptr<data::ChestData> ChestWnd::DrawPool() {
    if (pool_.empty()) return nullptr;
    return pool_[static_cast<std::size_t>(Draw(0, static_cast<int>(pool_.size())))];
}

int ChestWnd::NextPrizeId() {
    std::shared_ptr<data::ChestData> prize;
    // A missing rate counts 0: that opening draws from the pool.
    const float rate = static_cast<std::size_t>(openedCount_) < rates_.size() ? rates_[static_cast<std::size_t>(openedCount_)] : 0.0f;
    if (special_ && !specialGiven_ && rate > static_cast<float>(Draw(0, 100))) {
        specialGiven_ = true;
        prize = special_;
    } else {
        prize = DrawPool();
    }
    if (!prize) return 0;
    ++openedCount_;
    return prize->ID;
}

void ChestWnd::OpenChest(ui::ChestItem& chest) {
    if (Keys() < 1) {
        ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyChestNoKey), false);
        return;
    }
    const int id = NextPrizeId();
    std::shared_ptr<data::ChestData> prize = id != 0 ? data::ChestTable::Instance().GetItem(id) : nullptr;
    if (!prize) {
        engine::Log::Warning(std::string(str::kLogChestNoPrize));
        return;
    }
    const bool special = prize == special_;
    if (prize->RewardType == 3 && !special) engine::Log::Warning(engine::Format(str::kLogChestPoolSkin, prize->ID));
    if (prize->RewardType == 1) {
        if (auto* account = Account()) account->SetGem(account->Gem() + prize->Amount);
    }
    chest.ui::SongDataItem::SetData(special ? specialSkin_ : nullptr);
    chest.SetData(prize);
    chest.isLocked = false;
    if (chest.chestIcon) {
        if (engine::Transform* parent = chest.chestIcon->GetTransform().Parent()) {
            if (auto* animator = parent->GetGameObject().GetComponent<engine::Animator>()) {
                animator->CrossFade(std::string(str::kChestOpenState), kOpenFade);
            }
        }
    }
    if (prize->RewardType == 1 || (prize->RewardType == 3 && special)) {
        if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(PrizeTask(engine::Ref<ui::ChestItem>(&chest), prize, special ? specialSkin_ : nullptr));
    }
    SetKeys(Keys() - 1);
    RefreshGroups();
    ShowKeyMarks(Keys());
}

engine::Task ChestWnd::PrizeTask(engine::Ref<ui::ChestItem> chest, std::shared_ptr<data::ChestData> prize,
                                std::shared_ptr<data::ShopItemData> skin) {
    // The chest may be gone by the flight (the window closed): the icons start where it stood.
    const engine::Vector3 from = chest ? chest->GetTransform().Position() : engine::Vector3(0.0f);
    co_await engine::WaitForSeconds(kPrizeDelay);
    if (prize->RewardType == 3) {
        app::GameHelper::OpenWnd<ChestRewardWnd>([skin] { SetUpSkinPrizeWindow(skin); });
    } else if (prize->RewardType == 1) {
        if (auto* fly = ui::FlyEffectManager::Instance()) {
            fly->CreateDiamondOrReviveCoinTrackMover(ui::ResourceBarFlags::Gem, kDiamondIcons, from,
                                                     [] { app::GameHelper::UpdateResourceBar(kRefreshedCounters); }, true);
        }
    }
}

void ChestWnd::SetUpSkinPrizeWindow(const std::shared_ptr<data::ShopItemData>& skin) {
    ChestRewardWnd& reward = ChestRewardWnd::Instance();
    const engine::Color c = core::GameConst::PurpleBtn;
    reward.SetButtonData(std::string(str::kKeyChestAdButton), ui::PayButtonKind::Normal, c.r, c.g, c.b, c.a,
                         std::string(str::kAdPosChest), "");
    reward.SetCloseCanShow(false);
    if (skin) reward.SetIconImgData(IconOf(*skin));
    reward.continueEvent = [skin] { ClaimSkinPrize(skin); };
}

void ChestWnd::ClaimSkinPrize(const std::shared_ptr<data::ShopItemData>& skin) {
    if (!skin) return;
    skin->SetIsUnlock(true);
    data::SkinHelper::ChangeSkin(*skin);
}

// ---- Keys by advert and closing ------------------------------------------------------------------

void ChestWnd::WatchAdForKeys() {
    services::AdsManager::Instance().AddRewardedViewCallback(
        [] {
            if (ChestWnd::Exist()) ChestWnd::Instance().OnKeysRewarded();
        },
        str::kAdPosChest, str::kAdTypeChestKeys);
    app::GameHelper::ShowRewardAd(services::AdPlacement::FreeDiamonds, nullptr, nullptr, true);
}

void ChestWnd::OnKeysRewarded() {
    adWatched_ = true;
    SetKeys(kRewardedKeys);
    RefreshGroups();
    ShowKeyMarks(Keys());
}

void ChestWnd::CloseWindow() {
    closeCallback.Invoke();
    Close();
}

void ChestWnd::GiveUp() {
    SetKeys(0);
    closeCallback.Invoke();
    Close();
}

void ChestWnd::DeclineAndClose() {
    if (!adWatched_) app::GameHelper::ShowIntersAd(str::kAdPosChest, true, "", nullptr);
    closeCallback.Invoke();
    Close();
}

}  // namespace screens
