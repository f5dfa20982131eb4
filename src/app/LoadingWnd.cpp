/*
 * Runs the loading screen through a window, the view on its template, and panels that draw the
 * guide page, the song and a sword model. Progress goes from the window to the view and on to the
 * guide panel, and the view drops it while the guide is hidden. Saved preferences hold the guide
 * counters and the first-open date, so page choice and return events carry over between runs. The
 * view's clock restarts at each enable, and HideRoutine reads it to decide how long the window
 * must still stay.
 */
#include "src/app/LoadingWnd.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Selectable.h"
#include "src/app/AppStrings.h"
#include "src/assets/AssetCatalog.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/data/SkinBonus.h"
#include "src/data/SongData.h"
#include "src/data/SpriteManager.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/ISword.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/ClosePopWnd.h"
#include "src/screens/shop/SingleItemPopWnd.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/UIRoot.h"

namespace app {

ENGINE_DEFINE_COMPONENT(LoadingGuidPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(LoadingSwordGuide, engine::Component)
ENGINE_DEFINE_COMPONENT(LoadingWndMono, engine::Component)

using data::GameState;

// ---- Guide panel --------------------------------------------------------------------------------

void LoadingGuidPanel::DeclareFields(engine::FieldList<LoadingGuidPanel>& f) {
    f.Add("m_guideGoArr", &LoadingGuidPanel::m_guideGoArr);
    f.Add("m_progressTxt", &LoadingGuidPanel::m_progressTxt);
    f.Add("m_blueAnimGo", &LoadingGuidPanel::m_blueAnimGo);
    f.Add("m_yellowAnimGo", &LoadingGuidPanel::m_yellowAnimGo);
    f.Add("_barRts", &LoadingGuidPanel::_barRts);
    f.Add("_songCover", &LoadingGuidPanel::_songCover);
    f.Add("_coverBg", &LoadingGuidPanel::_coverBg);
    f.Add("_nameTxt", &LoadingGuidPanel::_nameTxt);
    f.Add("_authorTxt", &LoadingGuidPanel::_authorTxt);
}

// Each call with true moves the saved guide counter on, even if the panel was already active, so
// two shows in a row use up two pages.
void LoadingGuidPanel::SetActive(bool active) {
    GetGameObject().SetActive(active);
    if (active) ChooseGuidePage();
    RefreshSong();
}

void LoadingGuidPanel::UpdateProgress(float value) {
    // Only the upper end is capped, so callers pass zero or more. A value of 40 gives a bar 40 *
    // 8.92 = 356.8 wide, and 250 is drawn as 100, 892 wide.
    const float v = std::min(value, 100.0f);
    if (m_progressTxt) {
        m_progressTxt->SetText(engine::Format(str::kProgressPattern, data::TextLookup::Name(str::kKeyProgressLabel), v,
                                              str::kPercentSuffix));
    }
    if (_barRts) _barRts->SetSizeDelta({v * kBarWidthPerPercent, kBarHeight});
}

int LoadingGuidPanel::NewPlayerPage(int& c, int pages, int random) {
    // A counter saved past the pages (fewer pages in a later version) counts as the page count.
    c = std::clamp(c, 0, pages);
    // The pages run in order once, then jump to a random one and run on from there. With six pages
    // a counter of 5 shows page 5 and would become 6, so `random` is saved instead; if that is 2,
    // the next two shows are pages 2 and 3.
    const int page = c;
    c = c + 1;
    if (c >= pages) c = random;
    return page;
}

int LoadingGuidPanel::ReturningPlayerPage(int& r, int pages, int random) {
    r = std::clamp(r, 0, pages);
    // Counter 0 gives page 4, 1 gives page 5, 2 the random page and 3 page 2; higher counters are
    // random too. Page 5 needs at least six entries in the array, else ShowPage shows none.
    int page = random;
    if (r == 0) page = 4;
    else if (r == 1) page = 5;
    else if (r == 3) page = 2;
    r = r + 1;
    if (r >= pages) r = pages - 1;
    return page;
}

void LoadingGuidPanel::ChooseGuidePage() {
    const int pages = static_cast<int>(m_guideGoArr.size());
    const int random = pages > 0 ? engine::Random::Range(0, pages) : 0;
    int page = -1;
    // MainScript::ResetDailyData sets this flag when the day changes after a stored earlier day.
    // Each kind of player has its own counter, so the returning sequence does not start where the
    // new one stopped.
    if (!GameState::IsOldUserNextDay()) {
        int c = engine::Prefs::GetInt(str::kKeyGuideCounterNew, 0);
        page = NewPlayerPage(c, pages, random);
        engine::Prefs::SetInt(str::kKeyGuideCounterNew, c);
    } else {
        int r = engine::Prefs::GetInt(str::kKeyGuideCounterOld, 0);
        page = ReturningPlayerPage(r, pages, random);
        engine::Prefs::SetInt(str::kKeyGuideCounterOld, r);
    }
    ShowPage(page);
}

void LoadingGuidPanel::ShowPage(int index) {
    if (m_blueAnimGo) m_blueAnimGo->SetActive(false);
    if (m_yellowAnimGo) m_yellowAnimGo->SetActive(false);
    for (int i = 0; i < static_cast<int>(m_guideGoArr.size()); ++i) {
        if (m_guideGoArr[i]) m_guideGoArr[i]->SetActive(i == index);
    }
}

void LoadingGuidPanel::RefreshSong() {
    const std::shared_ptr<data::SongData> song = GameState::PlaySong;
    if (!song) return;
    if (_coverBg) {
        engine::Transform& bg = _coverBg->GetTransform();
        // The background's children are ordered by grade: Hard 1 turns on the second child, and a
        // grade past the last child turns all of them off.
        for (int i = 0; i < bg.ChildCount(); ++i) bg.GetChild(i)->GetGameObject().SetActive(i == song->Hard);
    }
    if (_nameTxt) _nameTxt->SetText(song->Name);
    if (_authorTxt) _authorTxt->SetText(song->Author);
    if (_songCover) if (auto* sprites = data::SpriteManager::Instance()) sprites->SetCoverImage(song->Cover, *_songCover);
}

// ---- Sword panel --------------------------------------------------------------------------------

void LoadingSwordGuide::DeclareFields(engine::FieldList<LoadingSwordGuide>& f) {
    f.Add("m_id", &LoadingSwordGuide::m_id);
    f.Add("m_modelPosRts", &LoadingSwordGuide::m_modelPosRts);
    f.Add("m_position", &LoadingSwordGuide::m_position);
    f.Add("m_rotation", &LoadingSwordGuide::m_rotation);
    f.Add("m_scale", &LoadingSwordGuide::m_scale);
    f.Add("m_addTxt", &LoadingSwordGuide::m_addTxt);
}

void LoadingSwordGuide::OnEnable() {
    const auto sword = data::SwordTable::Instance().GetItem(m_id);
    if (!sword) return;
    if (m_addTxt) {
        // The per-level part starts at level 2: AddNum 10 and LvAddNum 2 at level 3 give 10 + 2 *
        // 2 = 14, which ShownBonus turns into the figure shown.
        const int bonus = data::ShownBonus(sword->AddType, sword->AddNum + sword->LvAddNum * (sword->CurrentLv() - 1));
        m_addTxt->SetText(std::string(str::kSwordBonusPrefix) + std::to_string(bonus) + std::string(str::kPercentSuffix));
    }
    if (sword->LoadMode == 1) {
        // From the asset store; the model is placed when it arrives, unless the panel has been
        // disabled (or enabled again) meanwhile.
        const int shown = ++shown_;
        engine::Ref<LoadingSwordGuide> self = this;
        auto load = assets::AssetCatalog::Instance().LoadAssetAsync(sword->Model);
        load->OnCompleted([self, shown, sword, load](engine::AsyncOperation&) {
            // If the panel is enabled, disabled and enabled again, shown_ goes 1, 2, 3; the first
            // load still carries 1 and is dropped, so only the second one places a model.
            if (!self || self->shown_ != shown || !self->IsActiveAndEnabled()) return;
            auto templ = std::dynamic_pointer_cast<engine::Template>(load->Value());
            if (templ) {
                if (auto* players = gameplay::skins::PlayerManager::Instance()) players->PreloadNewPlayer(*sword, {}, {});
            }
            self->Place(templ, sword->Model);
        });
        return;
    }
    // Mode 0 loads from the built-in resources at once; any other value leaves the bonus text and
    // no model.
    if (sword->LoadMode != 0) return;
    const std::string path = std::string(str::kModelPathPrefix) + std::string(core::GameConst::SwordFolderName) +
                             std::string(str::kModelPathSeparator) + sword->Model;
    Place(engine::Resources::Load<engine::Template>(path), sword->Model);
}

void LoadingSwordGuide::Place(const std::shared_ptr<engine::Template>& templ, const std::string& name) {
    if (!templ || !m_modelPosRts) {
        engine::Log::Error(std::string(str::kErrSwordModel) + name);
        return;
    }
    engine::GameObject* made = templ->Instantiate(&m_modelPosRts->GetTransform(), false);
    if (made == nullptr) return;
    // Kept so that OnDisable can destroy this model; otherwise the next enable would add a second
    // one beside it.
    model = made;
    engine::Transform& t = made->GetTransform();
    t.SetLocalPosition(m_position);
    t.SetLocalRotation(core::GameUtils::Degree2Quaternion(m_rotation.x, m_rotation.y, m_rotation.z));
    t.SetLocalScale(m_scale);
    if (auto* blade = made->GetComponentInChildren<gameplay::skins::ISword>(true)) blade->ChangeDefaultSprite();
}

void LoadingSwordGuide::OnDisable() {
    ++shown_;
    if (model) engine::Destroy(model.Get());
    model.Reset();
}

// ---- View ---------------------------------------------------------------------------------------

void LoadingWndMono::DeclareFields(engine::FieldList<LoadingWndMono>& f) {
    f.Add("m_loadingGuidePanel", &LoadingWndMono::m_loadingGuidePanel);
    f.Add("m_loadingBg", &LoadingWndMono::m_loadingBg);
}

void LoadingWndMono::OnEnable() {
    ShowLoadingBg();
    timing_ = 0.0f;
}

// Unscaled time, so a stopped or slowed time scale does not lengthen the minimum stay that
// HideRoutine measures with it.
void LoadingWndMono::Update() { timing_ += engine::Time::UnscaledDeltaTime(); }

void LoadingWndMono::ShowLoadingBg() {
    if (m_loadingBg) m_loadingBg->SetActive(true);
    if (m_loadingGuidePanel) m_loadingGuidePanel->SetActive(true);
    // Must be set before the call below, since UpdateProgress ignores values while the guide is
    // not shown and the bar would keep its old width.
    guideShown_ = true;
    UpdateProgress(0.0f);
}

void LoadingWndMono::ShowStartUpBg() {
    if (m_loadingBg) m_loadingBg->SetActive(false);
    guideShown_ = false;
    if (m_loadingGuidePanel) m_loadingGuidePanel->SetActive(false);
}

void LoadingWndMono::UpdateProgress(float value) {
    if (guideShown_ && m_loadingGuidePanel) m_loadingGuidePanel->UpdateProgress(value);
}

// ---- Window -------------------------------------------------------------------------------------

namespace {
// The banner belongs to the advert manager; its unit is the manager's one banner.
void HideBannerAdvert() { services::AdsManager::Instance().HideBanner(); }

// Compares calendar days, not spans of 24 hours, and needs the year because the same day number
// comes back every year.
bool SameDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.DayOfYear() == b.DayOfYear() && a.Year() == b.Year();
}

void FireReturnEvent(std::string_view name) {
    services::AnalyticHelper::FireEvent(std::string(name), nullptr, true, true, false);
}
}  // namespace

// The marker keeps the last return day reported, so further creations on that day fire nothing.
// With a first open on the 10th, the 11th fires day 1, the 13th day 3 and the 17th day 7; the 12th
// fires none, and a missed day is not made up later.
void LoadingWnd::RecordOpen(const engine::DateTime& today, bool firstCreation) {
    if (firstCreation) {
        engine::Prefs::SetString(str::kKeyFirstOpenDate, today.ToShortDateString());
        GameState::IsFirstPlayTime = true;
        return;
    }
    const int marker = engine::Prefs::GetInt(str::kKeyReturnEventMarker, 0);
    engine::DateTime first;
    if (!engine::DateTime::TryParse(engine::Prefs::GetString(str::kKeyFirstOpenDate, std::string(str::kNeverOpenedDate)),
                                    first)) {
        engine::DateTime::TryParse(str::kNeverOpenedDate, first);
    }
    GameState::IsFirstPlayTime = SameDay(first, today);
    if (SameDay(first.AddDays(1), today) && marker != 1) {
        engine::Properties properties;
        properties.Assign(std::string(str::kParamReturn), static_cast<std::int32_t>(0));
        services::AnalyticHelper::FireEvent(services::AnalyticEvent::get_open_2nd, &properties, true, true);
        FireReturnEvent(str::kEventReturnDay1);
        engine::Prefs::SetInt(str::kKeyReturnEventMarker, 1);
    }
    if (SameDay(first.AddDays(3), today) && marker != 3) {
        FireReturnEvent(str::kEventReturnDay3);
        engine::Prefs::SetInt(str::kKeyReturnEventMarker, 3);
    }
    if (SameDay(first.AddDays(7), today) && marker != 7) {
        FireReturnEvent(str::kEventReturnDay7);
        engine::Prefs::SetInt(str::kKeyReturnEventMarker, 7);
    }
}

void LoadingWnd::OnCreate() {
    view_ = WndObject()->GetComponent<LoadingWndMono>();
    reloadBtn_ = Control(std::string(str::kReloadButtonName), true);
    if (reloadBtn_) {
        if (auto* button = reloadBtn_->GetComponent<engine::ui::Button>()) {
            // The listener holds the button's handle and not the window, and hides the button
            // before loading so that a second tap cannot start another load.
            engine::Ref<engine::GameObject> btn = reloadBtn_;
            button->onClick.AddListener([btn] {
                if (btn) btn->SetActive(false);
                GameHelper::LoadScene(core::str::kHomeSceneName);
            });
        }
    }
    // The missing key marks the first creation on this device. It is tested before the call,
    // because RecordOpen writes the key.
    RecordOpen(data::Now(), !engine::Prefs::HasKey(str::kKeyFirstOpenDate));
    services::AdsManager::Instance().ShowBanner();
}

void LoadingWnd::OnActive() {
    SetAsLastSibling();
    if (view_) view_->UpdateProgress(0.0f);
    ShowReturn(false);
}

void LoadingWnd::OnShow() { services::AdsManager::Instance().ShowBanner(); }

void LoadingWnd::UpdateProgress(int value) {
    if (view_) view_->UpdateProgress(static_cast<float>(value));
}

void LoadingWnd::ShowReturn(bool show) {
    if (reloadBtn_) reloadBtn_->SetActive(show);
}

float LoadingWnd::Timing() const { return view_ ? view_->Timing() : 0.0f; }

void LoadingWnd::Hide() {
    // The preparation window and the two small pop-ups keep the banner.
    if (!screens::PrepareWnd::Exist() && !screens::ClosePopWnd::Exist() && !screens::SingleItemPopWnd::Exist()) {
        HideBannerAdvert();
    }
    // The qualified name runs the base version; a plain Hide() here would call itself without end.
    ui::WindowBase<LoadingWnd>::Hide();
}

engine::Task LoadingWnd::HideRoutine() {
    UpdateProgress(100);
    co_await engine::WaitForSecondsRealtime(1.0f);
    if (GameHelper::IsLoadingShown()) co_return;
    // A warm window enabled 0.4 s before the call is at about 1.4 s here and waits another second;
    // one that was already up for 3 s goes straight on.
    if (Timing() <= 2.0f && !GameState::IsColdOpenLoadingWnd) co_await engine::WaitForSecondsRealtime(1.0f);

    services::AdsManager& manager = services::AdsManager::Instance();
    float waited = 0.0f;
    // A warm window fails the second test and skips this loop. A cold one leaves it once the
    // advert has shown, its load has ended, the network reports a first run, or the time is up.
    while (!manager.OpenAdColdStartShowed && GameState::IsColdOpenLoadingWnd && !manager.OpenAdLoadEnd &&
           !(manager.mAdNetwork && manager.mAdNetwork->OpenAdIsFirstInGame()) && waited < kAdvertWaitSeconds) {
        co_await engine::NextFrame();
        waited += engine::Time::UnscaledDeltaTime();
    }
    // A provider that never starts must not hold the window up for good.
    waited = 0.0f;
    // This wait has its own five seconds, so a cold hide can take about 1 + 5 + 5 = 11 s.
    // Reachability is asked again each frame, so going offline ends the wait.
    while (!(manager.mAdNetwork && manager.mAdNetwork->isInitialized()) && GameHelper::InternetReachability() && waited < kAdvertWaitSeconds) {
        co_await engine::NextFrame();
        waited += engine::Time::UnscaledDeltaTime();
    }
    // The window may have been closed during the waits above.
    if (Exist()) Hide();
}

}  // namespace app
