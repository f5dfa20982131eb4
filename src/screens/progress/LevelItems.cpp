/*
 * Fills one row of the level list and pays out its prize. ShowItem loads the level's record and
 * switches the marks on or off; Rewarded and HasReward later read the state back from those marks,
 * so ShowItem has to run first. A claim runs from GetReward through ClaimReward to GrantRewards,
 * which credits flashes and gems directly but gathers cards in shopItemDataDic_ for another window
 * to collect. ClaimReward then saves the claimed flag and updates both the prize and its level
 * marker.
 */
#include "src/screens/progress/LevelItems.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SongManager.h"
#include "src/data/SpriteManager.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/LevelUpGetItemWnd.h"
#include "src/screens/progress/LevelUpGetSongsWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/ButtonItem.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(LevelShowItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ILevelUpGetItem, engine::Component)
ENGINE_DEFINE_COMPONENT(LevelUpGetCommonItem, ILevelUpGetItem)
ENGINE_DEFINE_COMPONENT(LevelUpGetShopItem, ILevelUpGetItem)
ENGINE_DEFINE_COMPONENT(ILevelPrizeItem, engine::Component)
ENGINE_DEFINE_COMPONENT(LevelSmallPrizeItem, ILevelPrizeItem)

namespace {

using data::LevelRewardType;

constexpr float kClaimedAlpha = 0.5f;
constexpr int kFlyFlash = 2;
constexpr int kFlyDiamond = 4;
constexpr float kFlyAfterDelay = 0.5f;
// The resource bar's refresh mask after a prize's icons land.
constexpr int kBarRefreshMask = 14;
// Bounds how many different items one PickUpgradeCards call can add, since only its first eight
// cards may bring in a new item.
constexpr int kMaxPickedItems = 8;
constexpr std::string_view kGradeA = "A";
constexpr std::string_view kGradeB = "B";

void Show(engine::GameObject* object, bool shown) {
    // Touches the object only when its own active flag differs, so repeated refreshes cause no
    // needless switching.
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}
void SetAlpha(engine::ui::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}
void PlayTap() {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Tap_MainMenu_Sound);
}
int PlayerLevel() { return data::PlayerLevelTable::Instance().PlayerLevel(); }

// Turns any item table's records into one common pointer list, which lets PickUpgradeCards put all
// four tables through the same filter.
template <typename Table>
void AppendRecords(std::vector<data::ShopItemManager::ItemPtr>& out) {
    for (const auto& record : Table::Instance().GetAllItem()) out.push_back(record);
}

}  // namespace

// ---- Level marker ---------------------------------------------------------------------------

void LevelShowItem::DeclareFields(engine::FieldList<LevelShowItem>& f) {
    f.Add("m_rts", &LevelShowItem::m_rts);
    f.Add("m_enableGo", &LevelShowItem::m_enableGo);
    f.Add("m_canvasGroup", &LevelShowItem::m_canvasGroup);
    f.Add("m_levelTxt", &LevelShowItem::m_levelTxt);
    f.Add("m_needStarTxt", &LevelShowItem::m_needStarTxt);
    f.Add("m_starImgRts", &LevelShowItem::m_starImgRts);
    f.Add("m_needStarTxtRts", &LevelShowItem::m_needStarTxtRts);
}

void LevelShowItem::ShowItem(int itemLevel) {
    record_ = data::PlayerLevelTable::Instance().GetItem(itemLevel);
    Show(&GetGameObject(), static_cast<bool>(record_));
    if (!record_) return;
    if (engine::ui::Text* t = m_levelTxt.Get()) t->SetText(std::to_string(itemLevel));
    if (engine::ui::Text* t = m_needStarTxt.Get()) t->SetText(std::to_string(record_->LvUpNum));
    // With the player at level 5, a claimed level 3 is faded with no claimable mark, an unclaimed
    // level 5 has the mark at full alpha, and level 6 has full alpha without the mark.
    const bool reached = itemLevel <= PlayerLevel();
    const bool claimed = reached && record_->LevelRewardGet();
    Show(m_enableGo.Get(), reached && !claimed);
    SetAlpha(m_canvasGroup.Get(), claimed ? kClaimedAlpha : 1.0f);
    // Runs last because it measures the star text written above.
    AdjustStarLayout();
}

// Changes the look only; the saved flag is set by ClaimReward, which calls this.
void LevelShowItem::OnGetted() {
    Show(m_enableGo.Get(), false);
    SetAlpha(m_canvasGroup.Get(), kClaimedAlpha);
}

void LevelShowItem::AdjustStarLayout() {
    engine::ui::Text* text = m_needStarTxt.Get();
    if (text == nullptr) return;
    // Makes room for a third digit: "99" puts the text at x 24.988 and the star at -22.1, while
    // "100" moves them to 18 and -28.9. Both keep their y.
    const bool narrow = text->GetText().size() < 3;
    if (engine::ui::RectTransform* r = m_needStarTxtRts.Get()) r->SetAnchoredPosition({narrow ? 24.988f : 18.0f, r->AnchoredPosition().y});
    if (engine::ui::RectTransform* r = m_starImgRts.Get()) r->SetAnchoredPosition({narrow ? -22.1f : -28.9f, r->AnchoredPosition().y});
}

// ---- Reward entries -------------------------------------------------------------------------

void ILevelUpGetItem::DeclareFields(engine::FieldList<ILevelUpGetItem>& f) { f.Add("m_addTxt", &ILevelUpGetItem::m_addTxt); }

void ILevelUpGetItem::SetActive(bool active) { Show(&GetGameObject(), active); }

void ILevelUpGetItem::ShowCount(int num) {
    if (engine::ui::Text* t = m_addTxt.Get()) t->SetText(std::string(str::kLevelRewardCountPrefix) + std::to_string(num));
}

void LevelUpGetShopItem::DeclareFields(engine::FieldList<LevelUpGetShopItem>& f) {
    f.Add("m_nameTxt", &LevelUpGetShopItem::m_nameTxt);
    f.Add("m_iconImg", &LevelUpGetShopItem::m_iconImg);
}

void LevelUpGetShopItem::SetData(std::shared_ptr<data::ShopItemData> shopItemData, int num) {
    // Without an item the icon stays as it was, but the count is still written.
    if (shopItemData) {
        std::string_view folder;
        switch (shopItemData->SkinType()) {
            case data::SkinType::Actor: folder = core::GameConst::ActorIconPath; break;
            case data::SkinType::Cloth: folder = core::GameConst::ClothIconPath; break;
            case data::SkinType::Sword: folder = core::GameConst::SwordIconPath; break;
            case data::SkinType::Skate: folder = core::GameConst::SkateIconPath; break;
            default: break;
        }
        engine::ui::Image* icon = m_iconImg.Get();
        data::SpriteManager* sprites = data::SpriteManager::Instance();
        if (icon != nullptr && sprites != nullptr) icon->SetSprite(sprites->GetSprite(folder, shopItemData->IconImage));
    }
    ShowCount(num);
}

// ---- Prize item -----------------------------------------------------------------------------

void ILevelPrizeItem::DeclareFields(engine::FieldList<ILevelPrizeItem>& f) {
    f.Add("m_rts", &ILevelPrizeItem::m_rts);
    f.Add("m_levelShowItem", &ILevelPrizeItem::m_levelShowItem);
    f.Add("m_showCanvasGroup", &ILevelPrizeItem::m_showCanvasGroup);
    f.Add("m_diamondGetEffect", &ILevelPrizeItem::m_diamondGetEffect);
    f.Add("m_gettedGo", &ILevelPrizeItem::m_gettedGo);
}

void ILevelPrizeItem::Awake() {
    shopItemDataDic_.Reserve(kMaxPickedItems);
    // The effect stays hidden until a diamond reward is granted.
    Show(m_diamondGetEffect.Get(), false);
}

// Empties the picked cards, so a claim belongs after Start; cards picked earlier would be dropped.
void ILevelPrizeItem::Start() { shopItemDataDic_.Clear(); }

void LevelSmallPrizeItem::DeclareFields(engine::FieldList<LevelSmallPrizeItem>& f) {
    f.Add("m_canvasGroup", &LevelSmallPrizeItem::m_canvasGroup);
    f.Add("m_enableGo", &LevelSmallPrizeItem::m_enableGo);
    f.Add("m_diamondItem", &LevelSmallPrizeItem::m_diamondItem);
    f.Add("m_flashItem", &LevelSmallPrizeItem::m_flashItem);
    f.Add("m_cardAItem", &LevelSmallPrizeItem::m_cardAItem);
    f.Add("m_cardBItem", &LevelSmallPrizeItem::m_cardBItem);
    f.Add("m_songItem", &LevelSmallPrizeItem::m_songItem);
    f.Add("m_cardShopItem", &LevelSmallPrizeItem::m_cardShopItem);
}

void LevelSmallPrizeItem::ShowItem(int itemLevel) {
    levelData_ = data::PlayerLevelTable::Instance().GetItem(itemLevel);
    Show(&GetGameObject(), static_cast<bool>(levelData_));
    if (!levelData_) return;
    // Filled in for every state, so claimed and unreached prizes also show what they hold.
    ShowRewards(*levelData_);
    // The saved flag decides first and returns early; the player's level matters only for an
    // unclaimed prize.
    if (levelData_->LevelRewardGet()) {
        Show(m_enableGo.Get(), false);
        Show(m_gettedGo.Get(), true);
        SetAlpha(m_canvasGroup.Get(), kClaimedAlpha);
        return;
    }
    Show(m_gettedGo.Get(), false);
    Show(m_enableGo.Get(), itemLevel <= PlayerLevel());
    SetAlpha(m_canvasGroup.Get(), 1.0f);
}

// Reads the mark on screen, not the record, so it is false until ShowItem or a claim has switched
// the mark on, and also when the template has no such mark.
bool LevelSmallPrizeItem::Rewarded() { return m_gettedGo && m_gettedGo->ActiveSelf(); }

bool LevelSmallPrizeItem::HasReward() { return m_gettedGo && !m_gettedGo->ActiveSelf() && m_enableGo && m_enableGo->ActiveSelf(); }

void LevelSmallPrizeItem::ShowRewards(const data::LevelData& record) {
    // All entries go dark first, because the same item can be filled again for another level and
    // must not keep that level's rewards.
    for (ILevelUpGetItem* entry : std::initializer_list<ILevelUpGetItem*>{m_diamondItem.Get(), m_flashItem.Get(), m_cardAItem.Get(),
                                                                          m_cardBItem.Get(), m_songItem.Get(), m_cardShopItem.Get()}) {
        if (entry != nullptr) entry->SetActive(false);
    }
    auto show = [](ILevelUpGetItem* entry, int count) {
        if (entry == nullptr) return;
        entry->SetActive(true);
        entry->SetData(count);
    };
    // Songs are not part of the reward dictionary: they are looked up by level, and the entry
    // shows how many there are, so a level with three songs shows 3.
    const auto& songs = data::SongManager::Instance().LevelSongDataDic();
    if (auto it = songs.find(record.Lv); it != songs.end()) show(m_songItem.Get(), static_cast<int>(it->second.size()));
    for (const auto& [kind, count] : record.LvRewardDic) {
        switch (kind) {
            case LevelRewardType::Flash: show(m_flashItem.Get(), count); break;
            case LevelRewardType::Diamond: show(m_diamondItem.Get(), count); break;
            case LevelRewardType::CardB: show(m_cardBItem.Get(), count); break;
            case LevelRewardType::CardA: show(m_cardAItem.Get(), count); break;
            case LevelRewardType::CardPointS:
                // This reward names one particular item through the record's CardId, so its entry
                // takes the item as well as the count.
                if (LevelUpGetShopItem* entry = m_cardShopItem.Get()) {
                    entry->SetActive(true);
                    entry->SetData(data::ShopItemManager::Instance().GetDataById(record.CardId), count);
                }
                break;
            default: break;
        }
    }
}

// The caller must have checked HasReward: from here on the loaded record is paid out without
// another look at the player's level or the claimed flag.
void LevelSmallPrizeItem::GetReward() {
    PlayTap();
    engine::Properties properties;
    properties.Assign(std::string(str::kParamLevelPrizeType), static_cast<int>(ui::PayButtonKind::Normal));
    services::AnalyticDataHelper::Track(str::kEventLevelPrizeClaim, properties);
    ClaimReward(1);
}

void LevelSmallPrizeItem::ClaimReward(int multiplier) {
    // No record means ShowItem has not run or found no such level, and nothing is granted or
    // marked.
    if (!levelData_) return;
    // The multiplier scales flashes and gems but not cards: with 2, a reward of 50 diamonds
    // credits 100, while 3 cards remain 3.
    GrantRewards(*levelData_, multiplier);
    if (LevelShowItem* marker = m_levelShowItem.Get()) marker->OnGetted();
    Show(m_enableGo.Get(), false);
    levelData_->SetLevelRewardGet(true);
    SetAlpha(m_canvasGroup.Get(), kClaimedAlpha);
    Show(m_gettedGo.Get(), true);
}

void LevelSmallPrizeItem::GrantRewards(const data::LevelData& record, int multiplier) {
    // The map holds one claim at a time, so its cards must be taken over before the next claim on
    // this item.
    shopItemDataDic_.Clear();
    PlayTap();
    auto& account = data::GameState::mAccount;
    for (const auto& [kind, count] : record.LvRewardDic) {
        switch (kind) {
            case LevelRewardType::Flash:
                // The flash counter keeps 0 whatever it is given; the effect still flies.
                if (account) account->SetFlash(account->Flash() + count * multiplier);
                Fly(kFlyFlash);
                break;
            case LevelRewardType::Diamond:
                // Without an account nothing is credited, yet the bar and the effects still
                // appear.
                if (account) account->SetGem(account->Gem() + count * multiplier);
                // Shown before the icons take off; the last callback in Fly may hide it again.
                if (ui::UIRoot* root = ui::UIRoot::Existing()) root->ResourceBar().Show();
                Show(m_diamondGetEffect.Get(), true);
                Fly(kFlyDiamond);
                break;
            case LevelRewardType::CardB: PickUpgradeCards(kGradeB, count); break;
            case LevelRewardType::CardA: PickUpgradeCards(kGradeA, count); break;
            case LevelRewardType::CardPointS: AddCards(data::ShopItemManager::Instance().GetDataById(record.CardId), count); break;
            default: break;
        }
    }
}

void LevelSmallPrizeItem::Fly(int kind) {
    ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance();
    if (fly == nullptr) return;
    // The icons start from this item's position. Neither callback captures the item, so both can
    // still run after it is gone.
    fly->CreateAnim(
        kind, GetGameObject().GetTransform().Position(), [] { app::GameHelper::UpdateResourceBar(kBarRefreshMask); },
        [] {
            // The bar is hidden again only while one of the two level-up windows exists; otherwise
            // it stays as it is.
            if (!LevelUpGetItemWnd::Exist() && !LevelUpGetSongsWnd::Exist()) return;
            if (ui::UIRoot* root = ui::UIRoot::Existing()) root->ResourceBar().Hide();
        },
        kFlyAfterDelay);
}

void LevelSmallPrizeItem::AddCards(const std::shared_ptr<data::ShopItemData>& item, int count) {
    // A CardId that matches no item adds nothing.
    if (!item) return;
    // Adds to what this claim already gathered: an item drawn twice by a grade reward and then
    // granted 3 cards ends at 5.
    shopItemDataDic_[item] += count;
}

// Works in two stages. The first eight cards are drawn from the two pools, and a repeated draw
// raises that item's count. Later cards only raise counts of items this call has added, so a
// reward of 12 cards makes 8 pool draws and spreads the other 4 over those items.
void LevelSmallPrizeItem::PickUpgradeCards(std::string_view grade, int cardNum) {
    using ItemPtr = data::ShopItemManager::ItemPtr;
    std::vector<ItemPtr> picked, locked, unlocked, records;
    picked.reserve(kMaxPickedItems);
    locked.reserve(90);
    unlocked.reserve(90);
    const data::ShopItemManager& manager = data::ShopItemManager::Instance();
    auto collect = [&](auto appendRecords) {
        records.clear();
        appendRecords(records);
        // The same two pools go through all four calls, so GetCanUpgradeShopItems has to append to
        // them and not replace their content.
        manager.GetCanUpgradeShopItems(records, grade, locked, unlocked);
    };
    collect(AppendRecords<data::SwordTable>);
    collect(AppendRecords<data::SkateTable>);
    collect(AppendRecords<data::ClothTable>);
    collect(AppendRecords<data::ActorTable>);
    for (int i = 0; i < cardNum; ++i) {
        // The coin is tossed for each card regardless of pool size. With 2 locked and 40 unlocked
        // items, each locked one has a 25% chance and each unlocked one 1.25%.
        std::vector<ItemPtr>* chosen = engine::Random::Value() < 0.5f ? &locked : &unlocked;
        if (chosen->empty()) chosen = chosen == &locked ? &unlocked : &locked;
        // Checked for every card, including those after the eighth, so the call can end with fewer
        // cards than asked for.
        if (chosen->empty()) break;
        ItemPtr item;
        if (i < kMaxPickedItems) {
            // The size is passed as the upper bound, which relies on Range leaving that bound out.
            item = (*chosen)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chosen->size())))];
            // The map may already hold items from another reward of the same claim, so picked
            // receives only those that are new to it here.
            if (int* have = shopItemDataDic_.Find(item)) {
                ++*have;
            } else {
                shopItemDataDic_.Insert(item, 1);
                picked.push_back(item);
            }
        } else {
            // From the ninth card on, cards go to items already picked, whatever their counts.
            item = picked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(picked.size())))];
            ++shopItemDataDic_[item];
        }
        // An item that has reached its card limit leaves the pool this card chose: with a limit of
        // 3, its third card removes it. This is how a pool can run empty during the loop.
        if (shopItemDataDic_[item] >= item->MaxGetCardNum) std::erase(*chosen, item);
    }
}

}  // namespace screens
