/*
 * Fills the row of achievement entries from the playing song's id list and pays out claims. The
 * panel cuts the list into ids, looks each up in AchievementTable and hands the record to the
 * entry at the same position. The entry works out its look from that record and
 * GameState::PlaySong. A difficulty message sends the kept record through SetData again, while a
 * language change rewrites the text alone. The song is read from GameState and not stored here, so
 * it has to be set before entries are filled.
 */
#include "src/screens/progress/AchievementPanel.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongData.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(AchievementDetail, engine::Component)
ENGINE_DEFINE_COMPONENT(AchievementPanel, engine::Component)

namespace {

// Values of AwardId. An entry with another value keeps its icons as they are, and its claim adds
// nothing to the account.
constexpr int kAwardFlash = 1;
constexpr int kAwardGem = 2;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

// ---- AchievementDetail ----

void AchievementDetail::DeclareFields(engine::FieldList<AchievementDetail>& f) {
    f.Add("m_achieveNameTxt", &AchievementDetail::m_achieveNameTxt);
    f.Add("m_numTxt", &AchievementDetail::m_numTxt);
    f.Add("m_diamondImgGo", &AchievementDetail::m_diamondImgGo);
    f.Add("m_flashImgGo", &AchievementDetail::m_flashImgGo);
    f.Add("m_getImgGo", &AchievementDetail::m_getImgGo);
    f.Add("m_claimBtn", &AchievementDetail::m_claimBtn);
}

void AchievementDetail::Start() {
    // Kept in a member so that OnDestroy removes the very handler added here. Passing record_ back
    // reads the claimed and reached state anew; an entry that has no record yet is hidden by it.
    difficultyHandler_ = core::MessageHandler(&GetGameObject(), [this](core::Message&) { SetData(record_); });
    core::MessageDispatcher::AddListener(core::EventNames::ChangeSongHard, difficultyHandler_, true);
    languageToken_ = data::LanguageManager::Instance().OnLanguageChange.Add([this] { RefreshName(); }, this);
}

void AchievementDetail::OnDestroy() {
    core::MessageDispatcher::RemoveListener(core::EventNames::ChangeSongHard, difficultyHandler_, true);
    data::LanguageManager::Instance().OnLanguageChange.Remove(languageToken_);
}

// Takes the record by value because the difficulty handler passes record_ itself: the move below
// then empties a copy, not the member. A null record leaves the previous record_ in place.
void AchievementDetail::SetData(std::shared_ptr<data::AchievementData> record) {
    if (!record) {
        // Hidden for good: a later record does not show the entry again.
        GetGameObject().SetActive(false);
        return;
    }
    record_ = std::move(record);
    RefreshName();
    if (record_->AwardId == kAwardGem) {
        SetShown(m_diamondImgGo, true);
        SetShown(m_flashImgGo, false);
    } else if (record_->AwardId == kAwardFlash) {
        SetShown(m_diamondImgGo, false);
        SetShown(m_flashImgGo, true);
    }
    if (engine::ui::Text* t = m_numTxt.Get()) t->SetText(std::string(str::kAchievementCountPrefix) + std::to_string(record_->AwardNum));
    const std::shared_ptr<data::SongData>& song = data::GameState::PlaySong;
    engine::GameObject* claim = m_claimBtn ? &m_claimBtn->GetGameObject() : nullptr;
    // Claimed is tested before reached, so a claimed entry keeps its mark whatever GetReach says.
    // Without a song the entry looks unreached.
    if (song && record_->GetGetted(*song)) {
        if (claim != nullptr) claim->SetActive(false);
        SetShown(m_getImgGo, true);
    } else if (!song || !record_->GetReach(*song)) {
        if (claim != nullptr) claim->SetActive(false);
        SetShown(m_getImgGo, false);
    } else {
        if (claim != nullptr) claim->SetActive(true);
        SetShown(m_getImgGo, false);
        // SetData runs again on each difficulty change. Without this clearing, listeners would
        // pile up and one click would pay the award several times.
        m_claimBtn->onClick.RemoveAllListeners();
        m_claimBtn->onClick.AddListener([this] { OnClickClaim(); }, this);
    }
}

void AchievementDetail::RefreshName() {
    if (!record_) return;
    engine::ui::Text* text = m_achieveNameTxt.Get();
    if (text == nullptr) return;
    // For these two ids NeedNum is a share of the song's MaxScore, not a count: 0.5 with a
    // MaxScore of 8000 gives a goal of 4000. Without a song the old text stays.
    if (record_->Id == 1004 || record_->Id == 2004) {
        const std::shared_ptr<data::SongData>& song = data::GameState::PlaySong;
        if (!song) return;
        const std::string goal = engine::Format(str::kAchievementScoreFormat, record_->NeedNum * static_cast<float>(song->MaxScore));
        text->SetText(data::TextLookup::Name(record_->NameKey, goal));
        return;
    }
    text->SetText(data::TextLookup::Name(record_->NameKey, record_->NeedNum));
}

void AchievementDetail::OnClickClaim() {
    const std::shared_ptr<data::SongData> song = data::GameState::PlaySong;
    if (!record_ || !song) return;
    // The claim is recorded and the button hidden before anything is paid, so the button is gone
    // by the time the reward flies.
    record_->SetGettedTrue(*song);
    if (m_claimBtn) m_claimBtn->GetGameObject().SetActive(false);
    SetShown(m_getImgGo, true);
    ui::UIRoot* root = ui::UIRoot::Instance();
    if (root != nullptr) root->ResourceBar().Show();
    const engine::Vector3 from = GetGameObject().GetTransform().Position();
    // Neither callback captures anything, so both stay valid if the entry is destroyed before the
    // fly animation calls them.
    auto refresh = [] {
        app::GameHelper::UpdateResourceBar(ui::ResourceBarFlags::Flash + ui::ResourceBarFlags::Gem + ui::ResourceBarFlags::Shield);
    };
    auto hideInLevel = [] {
        // Read when the callback runs, not at the click: the bar shown above is hidden again only
        // if a level is running by then.
        if (!data::GameState::IsInGame) return;
        if (ui::UIRoot* r = ui::UIRoot::Existing()) r->ResourceBar().Hide();
    };
    data::PlayerResources* account = data::GameState::mAccount.get();
    if (record_->AwardId == kAwardGem) {
        if (account != nullptr) account->SetGem(account->Gem() + record_->AwardNum);
        if (auto* fly = ui::FlyEffectManager::Instance()) fly->CreateAnim(ui::ResourceBarFlags::Gem, from, refresh, hideInLevel, 0.8f);
    } else if (record_->AwardId == kAwardFlash) {
        if (account != nullptr) account->SetFlash(account->Flash() + record_->AwardNum);
        if (auto* fly = ui::FlyEffectManager::Instance()) fly->CreateAnim(ui::ResourceBarFlags::Flash, from, refresh, hideInLevel, 0.8f);
    }
    engine::Properties properties;
    properties[std::string(str::kTrackAchievementKey)] = record_->Id;
    services::AnalyticDataHelper::Track(str::kTrackAchievementClaim, properties);
}

// ---- AchievementPanel ----

void AchievementPanel::DeclareFields(engine::FieldList<AchievementPanel>& f) {
    f.Add("m_achieveDetailArr", &AchievementPanel::m_achieveDetailArr);
}

void AchievementPanel::Start() {
    hideHandler_ = core::MessageHandler(&GetGameObject(), [this](core::Message&) { GetGameObject().SetActive(false); });
    core::MessageDispatcher::AddListener(core::EventNames::ClickPrepareWndGoodsBtn, hideHandler_, true);
    core::MessageDispatcher::AddListener(core::EventNames::ClosePrepareWndGoodsBtn, hideHandler_, true);
}

void AchievementPanel::OnDestroy() {
    core::MessageDispatcher::RemoveListener(core::EventNames::ClickPrepareWndGoodsBtn, hideHandler_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::ClosePrepareWndGoodsBtn, hideHandler_, true);
}

void AchievementPanel::ShowInPrepareWnd(bool show) {
    // The panel stays hidden, also when asked to show: its entries are filled all the same.
    GetGameObject().SetActive(false);
    if (show) ShowSongAchievements();
}

void AchievementPanel::ShowSongAchievements() {
    const std::shared_ptr<data::SongData>& song = data::GameState::PlaySong;
    if (!song) engine::Log::Warning(std::string(str::kLogAchievementNoSong));
    if (!song || song->AchievementID.empty()) {
        GetGameObject().SetActive(false);
        return;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept so that positions hold: "12||7" gives "12", "" and "7", and the 7
    // belongs to the third entry. The text after the last '|' is added before the loop ends.
    for (;;) {
        const std::size_t cut = song->AchievementID.find('|', start);
        parts.push_back(song->AchievementID.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    // The shorter list ends the loop: with five ids and three entries, the last two ids are
    // dropped.
    for (std::size_t i = 0; i < parts.size() && i < m_achieveDetailArr.size(); ++i) {
        int id = 0;
        if (!engine::TryParseInt(parts[i], id)) continue;
        AchievementDetail* entry = m_achieveDetailArr[i].Get();
        if (entry == nullptr) continue;
        // An id the table lacks hides its entry for good.
        entry->SetData(data::AchievementTable::Instance().GetItem(id));
    }
}

void AchievementPanel::Show(bool) { GetGameObject().SetActive(false); }

void AchievementPanel::UpdateAchieveInfo(const std::vector<std::shared_ptr<data::AchievementData>>& records) {
    // Walks the entries, not the records: with three entries and two records the third gets null,
    // which hides it.
    for (std::size_t i = 0; i < m_achieveDetailArr.size(); ++i) {
        AchievementDetail* entry = m_achieveDetailArr[i].Get();
        if (entry == nullptr) continue;
        entry->SetData(i < records.size() ? records[i] : nullptr);
    }
}

}  // namespace screens
