/*
 * Runs the game's adverts between the screens that ask for them and the provider that loads and
 * shows them. A rewarded request stores its placement, receiver and callbacks, waits for an
 * advert, and ends when the provider reports a close or a failure, or when the wait gives up.
 * Interstitials go to one of two units or to a native advert, and the times kept here let callers
 * pace them. mAdPlayState links the provider's notifications: a reward report marks the advert as
 * given, and the close that follows decides which callbacks run. Callbacks are moved out of the
 * members before they are called, so one may start the next request.
 */
#include "src/services/AdsManager.h"

#include <string>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/app/IAdRewardReceiver.h"
#include "src/core/GameConst.h"
#include "src/data/AdConfigTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/GameReport.h"
#include "src/services/MediationAdProvider.h"
#include "src/services/NativeAdManager.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/TipWindow.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIRoot.h"

namespace services {

ENGINE_DEFINE_COMPONENT(AdsManager, engine::Component)

void AdsManager::DeclareMethods(engine::MethodList<AdsManager>& m) {
    // The platform addresses these methods by text, so each name here has to match what the
    // platform sends. They reach the object named in Awake's SetReceiver call.
    m.Add(engine::IRewardedInterstitial::kLoaded, &AdsManager::SetInterRewardLoaded)
        .Add(engine::IRewardedInterstitial::kShowed, &AdsManager::OnInterRewardShowed)
        .Add(engine::IRewardedInterstitial::kLoadFailed, &AdsManager::OnInterRewardLoadFail)
        .Add(engine::IRewardedInterstitial::kShowFailed, &AdsManager::OnInterRewardFailedToShowFullScreen)
        .Add(engine::IRewardedInterstitial::kDismissed, &AdsManager::OnDismissedFullScreenContent)
        .Add(engine::IRewardedInterstitial::kEarnedReward, &AdsManager::OnUserEarnedReward)
        .Add(str::kMethodSdkInitFinish.data(), &AdsManager::SdkInitFinishEvent);
}

namespace {

engine::Properties Placement(const std::string& position) {
    engine::Properties properties;
    properties.Assign(std::string(str::kPropAdPosition), position);
    return properties;
}

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

AdsManager& AdsManager::Instance() {
    // A manager already present in the scene is preferred. One is built, with its provider, when
    // the search finds none.
    if (!instance_) {
        if (AdsManager* found = engine::FindObjectOfType<AdsManager>(true)) {
            instance_ = found;
        } else {
            engine::GameObject* object = engine::GameObject::Create(std::string(str::kAdsManagerObjectName));
            engine::DontDestroyOnLoad(object);
            // Added before the manager, so the provider is already on the object when Awake looks
            // for one with GetComponent.
            auto* provider = object->AddComponent<MediationAdProvider>();
            AdsManager* made = object->AddComponent<AdsManager>();
            made->mAdNetwork = provider;
            instance_ = made;
        }
    }
    return *instance_.Get();
}

void AdsManager::Awake() {
    // The first manager wins. A later one removes its whole object before it can take over the
    // receiver or reset the pacing times.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance_ = this;
    // Registers the fixed name, the same one Instance() gives to an object it creates, not the
    // name of the object this component sits on.
    engine::Platform::RewardedInterstitial().SetReceiver(std::string(str::kAdsManagerObjectName));
    firstInterstitialPending = true;
    // Both clocks start now, so until an advert has been shown the elapsed times are measured from
    // start-up.
    lastInterstitialTime = lastRewardedCloseTime = data::Now();
    if (!mAdNetwork) mAdNetwork = GetGameObject().GetComponent<AdProviderBase>();
}

void AdsManager::Start() {
    if (mAdNetwork) mAdNetwork->init();
    // Kept in a member because OnDestroy has to hand the same handler back to remove it.
    channelHandler_ = core::MessageHandler(this, [this](core::Message& message) { OnChannelMessage(message); });
    core::MessageDispatcher::AddListener(str::kMessageChannel, channelHandler_, true);
}

void AdsManager::OnDestroy() {
    if (channelHandler_) core::MessageDispatcher::RemoveListener(str::kMessageChannel, channelHandler_, true);
    // The touch callback captures this, so it has to be removed before the object goes away. Token
    // 0 means that no subscription was made.
    if (touchToken_ != 0) {
        if (ui::PointerDownNotifier* notifier = ui::PointerDownNotifier::Instance()) {
            notifier->PointDownEvent.Remove(touchToken_);
        }
    }
    // A duplicate turned away in Awake must not clear the pointer to the manager that stays.
    if (instance_.Get() == this) instance_ = nullptr;
}

void AdsManager::Update() {
    // Load, FAIL and CLOSE are short-lived and move on at the next update. PLAY and GIVEN stay
    // until the provider reports a close or a failure, so the given mark survives however long the
    // advert is open.
    switch (mAdPlayState) {
        case AdPlayState::Load: mAdPlayState = AdPlayState::PLAY; break;
        case AdPlayState::FAIL:
        case AdPlayState::CLOSE: mAdPlayState = AdPlayState::NONE; break;
        default: break;
    }
}

// Puts the per-run state back to its starting values and drops pending callbacks without running
// them. The instance, the provider, the channel listener and the touch subscription stay as they
// are.
void AdsManager::ResetRunState() {
    coldStartShow = true;
    coldShowOpenAd = false;
    mAdPlayState = AdPlayState::NONE;
    currentAdPosition.clear();
    currentAdType.clear();
    currentRewardPlacement = AdPlacement::NONE;
    lastAdPlacement = AdPlacement::ShowInts;
    lastInterstitialTime = lastRewardedCloseTime = data::Now();
    firstInterstitialPending = true;
    m_onRewardAdDidClose.Clear();
    m_onRewardAdNoCompleteClose.Clear();
    m_onRewardAdFail.Clear();
    RewardedDidCloseAndNotGiven = {};
    FailLoadRewardAds = {};
    UsePriceNativeAdv = UseAdiInsteadAdv = AdiAvailable = false;
    canShowOpenNativeAd_ = true;
    OpenAdColdStartShowed = OpenAdLoadEnd = bannerCreated = InterRewardLoaded = false;
    FailLoadInterRewardAds = {};
    reportChannel.clear();
    rewardSource_ = nullptr;
    waiting_ = false;
    pendingInter_.clear();
}

void AdsManager::SetCanShowOpenNativeAd(bool value) {
    canShowOpenNativeAd_ = value;
    engine::Log::Info(engine::Format(str::kLogCanShowOpenNative, value ? "true" : "false"));
}

app::IAdRewardReceiver* AdsManager::RewardSource() const {
    // The receiver is a plain pointer and may be destroyed while an advert is on screen, so it is
    // checked here before use instead of being read directly.
    return app::IAdRewardReceiver::IsAlive(rewardSource_) ? rewardSource_ : nullptr;
}

// ---- Rewarded adverts ---------------------------------------------------------------------------

std::function<void()> AdsManager::Owned(std::function<void()> callback, const engine::Object* owner) {
    // Without an owner the callback is returned unguarded, and its captures have to outlive the
    // request.
    if (owner == nullptr || !callback) return callback;
    engine::Ref<engine::Object> alive(const_cast<engine::Object*>(owner));
    // The reference is tested when the callback runs, not when it is registered, so a screen
    // closed during the advert is not called back.
    return [alive, callback = std::move(callback)] {
        if (alive) callback();
    };
}

void AdsManager::RunAndClear(engine::Event<>& event) {
    // Taken out first: a callback may ask for the next advert at once.
    engine::Event<> callbacks = std::move(event);
    event = engine::Event<>();
    callbacks.Invoke();
}

// Registers the reward callback for the next request and replaces an earlier one; an empty
// callback just clears it. Call it before TryShowRewardAds, and again for each request, because
// EndRewardRequest clears it.
void AdsManager::AddRewardedViewCallback(std::function<void()> callback, std::string_view adPos,
                                         std::string_view adType, const engine::Object* owner) {
    SetAdPosition(adPos, adType);
    m_onRewardAdDidClose.Clear();
    if (callback) m_onRewardAdDidClose.Add(Owned(std::move(callback), owner));
}

void AdsManager::AddRewardedViewNoCompleteCallback(std::function<void()> callback, const engine::Object* owner) {
    m_onRewardAdNoCompleteClose.Clear();
    if (callback) m_onRewardAdNoCompleteClose.Add(Owned(std::move(callback), owner));
}

void AdsManager::AddRewardAdFailCallback(std::function<void()> callback, const engine::Object* owner) {
    m_onRewardAdFail.Clear();
    if (callback) m_onRewardAdFail.Add(Owned(std::move(callback), owner));
}

void AdsManager::SetAdPosition(std::string_view adPos, std::string_view adType) {
    currentAdPosition = std::string(adPos);
    currentAdType = std::string(adType);
}

bool AdsManager::IsAdVideoAvailable() const { return mAdNetwork && mAdNetwork->isAdVideoAvailable(); }

// Forgets the current request so that a late notification finds nothing to run. Callers first take
// out the callbacks they still want to call. FailLoadRewardAds is not cleared here; the waiting
// routine takes it itself.
void AdsManager::EndRewardRequest() {
    rewardSource_ = nullptr;
    currentRewardPlacement = AdPlacement::NONE;
    m_onRewardAdDidClose.Clear();
    m_onRewardAdNoCompleteClose.Clear();
    m_onRewardAdFail.Clear();
    RewardedDidCloseAndNotGiven = {};
}

void AdsManager::RunRewardAdDidClose() {
    // Taken out first because EndRewardRequest clears the event. The call comes last, so a request
    // started inside the callback is not wiped by the clean-up of the old one.
    engine::Event<> reward = std::move(m_onRewardAdDidClose);
    m_onRewardAdDidClose = engine::Event<>();
    EndRewardRequest();
    reward.Invoke();
}

void AdsManager::RewardAdDidClose(bool given) {
    if (given) {
        RunRewardAdDidClose();
        return;
    }
    // An advert closed without a reward answers in two ways, the single function first and then
    // the event. Both are saved from EndRewardRequest before it runs.
    std::function<void()> notGiven = std::exchange(RewardedDidCloseAndNotGiven, {});
    engine::Event<> noComplete = std::move(m_onRewardAdNoCompleteClose);
    m_onRewardAdNoCompleteClose = engine::Event<>();
    EndRewardRequest();
    if (notGiven) notGiven();
    noComplete.Invoke();
}

void AdsManager::TryShowRewardAds(AdPlacement type, FailCallback failCallback, app::IAdRewardReceiver* source,
                                  bool wait) {
    // Set before the routine starts, because a retry later reads the placement and receiver from
    // these members.
    currentRewardPlacement = lastAdPlacement = type;
    rewardSource_ = source;
    StartTask(WaitRewardAdRoutine(type, std::move(failCallback), source, wait));
}

// Waits for a rewarded advert while the tip window is open, then shows it or ends the request. The
// wait parameter does not affect this loop; it is passed on to ShowRewardAds, where it allows one
// more try.
engine::Task AdsManager::WaitRewardAdRoutine(AdPlacement type, FailCallback failCallback,
                                             app::IAdRewardReceiver* source, bool wait) {
    waiting_ = true;
    // The tip opens even for an advert that is ready now; it closes again in the same frame.
    ui::TipWindow::Show(kRewardTipSeconds);
    if (!IsAdVideoAvailable() && mAdNetwork) mAdNetwork->cacheAdVideo();
    // Ends when an advert is ready or the tip wants to close, whichever comes first. Each round
    // sleeps for kRewardRetrySeconds and asks the provider to load again.
    while (!IsAdVideoAvailable() && !ui::TipWindow::NeedClose()) {
        co_await engine::WaitForSeconds(kRewardRetrySeconds);
        if (mAdNetwork) mAdNetwork->cacheAdVideo();
    }
    ui::TipWindow::SetClose();
    waiting_ = false;
    if (IsAdVideoAvailable()) {
        ShowRewardAds(type, source, wait);
        co_return;
    }
    engine::Log::Warning(engine::Format(str::kLogRewardGaveUp, AdPlacementName(type)));
    // This exit answers through failCallback and FailLoadRewardAds. The event filled by
    // AddRewardAdFailCallback is cleared without being run; that one belongs to
    // RewardedVideoAdShowFailedEvent.
    std::function<void()> failed = std::exchange(FailLoadRewardAds, {});
    EndRewardRequest();
    if (failCallback) failCallback(std::string(str::kAdNotAvailable));
    if (failed) failed();
}

void AdsManager::ShowRewardAds(AdPlacement type, app::IAdRewardReceiver* /*source*/, bool wait) {
    // Asked again here because the retry routine also enters this method, without a check of its
    // own. A true answer also means that mAdNetwork is set.
    if (IsAdVideoAvailable()) {
        mAdNetwork->showAdVideo(AdPlacementName(type));
        engine::Log::Info(engine::Format(str::kLogRewardShow, AdPlacementName(type)));
        return;
    }
    engine::Log::Info(engine::Format(str::kLogRewardNotReady, AdPlacementName(type)));
    if (mAdNetwork) mAdNetwork->cacheAdVideo();
    if (wait) {
        // The retry calls back with wait set to false, so a request gets one extra try and cannot
        // loop.
        StartTask(RewardRetryRoutine());
    } else {
        // The last try: the request ends without an advert.
        RewardedVideoAdShowFailedEvent(std::string(str::kAdNotAvailable));
    }
}

engine::Task AdsManager::RewardRetryRoutine() {
    co_await engine::WaitForSeconds(kRewardTipSeconds);
    // The placement and receiver are read after the pause, so a receiver destroyed in the meantime
    // arrives as null.
    ShowRewardAds(currentRewardPlacement, RewardSource(), false);
}

// ---- Interstitials and pacing -------------------------------------------------------------------

void AdsManager::ShowInterstitialVideo(AdPlacement type, std::function<void()> callback, bool comparePrice,
                                       const std::string& adiID, FailCallback failCallback) {
    data::GameState::IsForceNotPriceNativeForCloseNative = false;
    lastAdPlacement = type;
    AdiAvailable = false;
    // Cleared even if no advert comes of this request; from now on the pacing uses real elapsed
    // time.
    firstInterstitialPending = false;
    const std::string i1 = AdSlotIds::Interstitial_android();
    const std::string i2 = AdSlotIds::Interstitial_android_new();
    auto fail = [&] {
        UseAdiInsteadAdv = false;
        app::GameHelper::EndIntersAdRequest(false);
    };
    if (comparePrice) {
        NativeAdManager* natives = NativeAdManager::Existing();
        // No native manager and no priced advert both give an empty result, so they take the same
        // failure path.
        const std::optional<AdPriceEntry> best =
            natives != nullptr ? natives->NativeSDKPriceHigh(true, false, false) : std::nullopt;
        if (!best) {
            fail();
            if (failCallback) failCallback(std::string(str::kAdNotAvailable));
            return;
        }
        // The best priced advert may be a native one, shown by its own manager. IsShowAdi is not
        // set here, unlike in ShowInterstitial.
        if (best->Native) {
            app::GameHelper::IsShowIntersAd = true;
            natives->ShowNativeAd(best->adUnitId);
            return;
        }
        if (best->adUnitId == i1) ShowInterstitial(false, callback);
        else if (best->adUnitId == i2) ShowInterstitial(true, callback);
        else engine::Log::Warning(engine::Format(str::kLogInterUnknownUnit, best->adUnitId));
        return;
    }
    // Without a price comparison the caller names the unit. Any other identifier, including one
    // that matches neither setting, ends with a message to the player.
    if (adiID == i1 || adiID == i2) {
        ShowInterstitial(adiID == i2, callback);
        return;
    }
    fail();
    ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyAdNotAvailable), false);
    if (failCallback) failCallback(std::string(str::kAdNotAvailable));
}

// Shows one of the two interstitial units and does the bookkeeping around it. The callback runs
// straight after the show call, not when the advert closes, so it must not assume that the player
// has finished watching.
void AdsManager::ShowInterstitial(bool second, const std::function<void()>& callback) {
    app::GameHelper::IsShowIntersAd = true;
    app::GameHelper::IsShowAdi = true;
    engine::Properties properties = Placement(currentAdPosition);
    AnalyticHelper::FireEvent(AnalyticEvent::adi_show_success, &properties, true, true);
    // Remembered for the log line of a failed show; a close or a failure clears it.
    pendingInter_ = second ? AdSlotIds::Interstitial_android_new() : AdSlotIds::Interstitial_android();
    if (mAdNetwork) {
        if (second) mAdNetwork->showInterstitialVideo_New();
        else mAdNetwork->showInterstitialVideo();
    }
    // Stamped at the show and again at the close, so the pause that callers measure starts over
    // once the player is back.
    lastInterstitialTime = data::Now();
    if (callback) callback();
    AdiAvailable = true;
    StartTask(InterstitialShownRoutine());
}

engine::Task AdsManager::InterstitialShownRoutine() {
    // Waiting a frame lets the caller of ShowInterstitial finish its own work before listeners
    // hear that the advert was shown.
    co_await engine::NextFrame();
    app::GameHelper::SendMessage(this, core::MessageRecipient(std::string()), str::kMessageInterstitialShown, 0);
}

float AdsManager::GetShowInterPastTime_FirstTimeCanShow() const {
    // Before the first interstitial, and when the table does not ask for an initial wait, a fixed
    // value stands in for the elapsed time. With FirstAdiCD set, the time since start-up is
    // returned instead.
    if (firstInterstitialPending && !data::AdConfigTable::Instance().FirstAdiCD()) return kNoInterstitialYet;
    return static_cast<float>(data::Now().SecondsSince(lastInterstitialTime));
}

float AdsManager::GetShowAdvPastTime() const {
    // Counts from the last rewarded close, whether or not a reward was given, or from start-up if
    // there has been none.
    return static_cast<float>(data::Now().SecondsSince(lastRewardedCloseTime));
}

// ---- Provider notifications ---------------------------------------------------------------------

void AdsManager::RewardedVideoAdDidOpen() {
    const int count = data::GameState::RewardAdOpenCount() + 1;
    data::GameState::SetRewardAdOpenCount(count);
    // Reports chosen milestones of the saved count: the 3rd opening sends the prefix followed by
    // 3, the 4th and 5th send nothing.
    if (count == 1 || count == 3 || count == 6 || count == 9 || count == 15) {
        AnalyticHelper::FireEvent(std::string(str::kEventRewardOpenPrefix) + std::to_string(count), nullptr, true, true,
                                  false);
    }
    mAdPlayState = AdPlayState::Load;
}

void AdsManager::RewardedVideoAdDidGiven(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogRewardGiven, text));
    // A reward reported after the close belongs to no request any more.
    if (mAdPlayState == AdPlayState::CLOSE || mAdPlayState == AdPlayState::NONE) return;
    // Marks the reward without paying it. Payment waits for RewardedVideoAdDidClose, which tests
    // for this state.
    mAdPlayState = AdPlayState::GIVEN;
    if (GameReport* report = GameReport::Instance()) report->AdvReport();
}

void AdsManager::RewardedVideoAdDidClose() {
    const bool given = mAdPlayState == AdPlayState::GIVEN;
    if (given) {
        // Has to come before RewardAdDidClose, which clears rewardSource_.
        if (app::IAdRewardReceiver* source = RewardSource()) source->OnAdRewarded();
    }
    RewardAdDidClose(given);
    // Set after the callbacks, so while they run the state still tells how the advert ended.
    // Update then turns CLOSE into NONE.
    mAdPlayState = AdPlayState::CLOSE;
    lastRewardedCloseTime = data::Now();
}

// Ends a rewarded request that did not show. It is reached from the provider, from the last try in
// ShowRewardAds and from a failed interstitial that stood in for a rewarded advert, so the failure
// callbacks may run without a rewarded advert having been opened.
void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& text) {
    engine::Log::Warning(engine::Format(str::kLogRewardFailed, text));
    mAdPlayState = AdPlayState::FAIL;
    engine::Event<> failed = std::move(m_onRewardAdFail);
    m_onRewardAdFail = engine::Event<>();
    EndRewardRequest();
    failed.Invoke();
}

void AdsManager::RewardedVideoAdLoadFailedEvent(const std::string& text) {
    // The provider retries; a request hears of it only when its wait or its last try gives up.
    engine::Log::Info(engine::Format(str::kLogRewardLoadFailed, text));
}

void AdsManager::RewardedVideoAdDidClick() {
    engine::Properties properties = Placement(currentAdPosition);
    AnalyticHelper::FireEvent(AnalyticEvent::adv_adclick, &properties, true, false);
}

void AdsManager::InterstitialAdShowEvent(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterShow, text, currentAdPosition));
    mAdPlayState = AdPlayState::Load;
}

void AdsManager::OnInterstitialDisplayedEvent() {
    if (GameReport* report = GameReport::Instance()) report->AdiReport();
    // An interstitial standing in for a rewarded advert pays as soon as it is displayed, not at
    // its close. The mark is cleared first, so a second display report pays nothing and a callback
    // may set it again.
    if (UseAdiInsteadAdv) {
        UseAdiInsteadAdv = false;
        RunRewardAdDidClose();
    }
}

void AdsManager::InterstitialAdShowFailedEvent(const std::string& text) {
    engine::Log::Warning(engine::Format(str::kLogInterEnd, pendingInter_, text));
    pendingInter_.clear();
    // When the interstitial stood in for a rewarded advert, its failure is also the failure of
    // that reward request. The interstitial request itself is ended afterwards in either case.
    if (UseAdiInsteadAdv) {
        UseAdiInsteadAdv = false;
        RewardedVideoAdShowFailedEvent(text);
    }
    app::GameHelper::EndIntersAdRequest(false);
}

void AdsManager::InterstitialAdClosedEvent() {
    lastInterstitialTime = data::Now();
    pendingInter_.clear();
    // Loads the next interstitial right away. With false, the rewarded advert and the banner of
    // the first load are left out.
    StartPrepareAds(0.0f, false);
    mAdPlayState = AdPlayState::CLOSE;
    app::GameHelper::EndIntersAdRequest(true);
}

void AdsManager::InterstitialAdClickedEvent(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterClicked, text));
    engine::Properties properties = Placement(currentAdPosition);
    AnalyticHelper::FireEvent(AnalyticEvent::adi_adclick, &properties, true, false);
}

void AdsManager::ShowDebugView() {
    if (mAdNetwork) mAdNetwork->showDebugView();
}

// ---- Banner, app-open advert and start-up -------------------------------------------------------

bool AdsManager::CreateBanner(const std::string& unit, engine::BannerPosition position) {
    if (!app::GameHelper::InternetReachability()) {
        engine::Log::Info(engine::Format(str::kLogBannerOffline, unit));
        return false;
    }
    engine::IAdMediation& ads = engine::Platform::Ads();
    ads.SetExtraParameter(std::string(str::kBannerExtraKey), std::string(str::kBannerExtraValue));
    ads.CreateBanner(unit, position, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Creation can finish its call while a level is being played, so the banner is hidden at once
    // and bannerStatus and the screen area follow.
    if (data::GameState::IsInGame) HideBanner();
    return true;
}

void AdsManager::CreateBannerOnce() {
    // Set only when the request went out: a first try without internet is tried again at the
    // next show.
    if (bannerCreated) return;
    bannerCreated = CreateBanner(core::GameConst::bannerId(), engine::BannerPosition::BottomCenter);
}

void AdsManager::ShowBannerStep() {
    CreateBannerOnce();
    engine::Platform::Ads().ShowBanner(core::GameConst::bannerId());
    if (mAdNetwork) mAdNetwork->bannerStatus = AdProviderBase::BannerStatus::SHOWED;
    // The bottom area of the interface is switched together with the banner, here and in
    // HideBanner. Without a UI root the banner is still shown.
    if (ui::UIRoot* root = ui::UIRoot::Existing()) {
        if (engine::GameObject* area = root->BannerBottom()) area->SetActive(true);
    }
}

void AdsManager::ShowBanner() { ShowBannerStep(); }

void AdsManager::ShowBannerNotFirst() {
    // Players who have not played a game yet see no banner through this entry.
    if (data::GameState::PlayGameTimes() > 0) ShowBannerStep();
}

void AdsManager::DelayShowBanner(engine::Component* owner, float seconds) {
    if (owner == nullptr) return;
    // The wait runs as a task of the owner, not of this manager.
    owner->StartTask(DelayShowBannerRoutine(seconds));
}

engine::Task AdsManager::DelayShowBannerRoutine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Looked up after the wait, because the manager may be gone by then.
    if (AdsManager* ads = instance()) ads->ShowBannerStep();
}

void AdsManager::HideBanner() {
    engine::Platform::Ads().HideBanner(core::GameConst::bannerId());
    if (mAdNetwork) mAdNetwork->bannerStatus = AdProviderBase::BannerStatus::HIDE;
    if (ui::UIRoot* root = ui::UIRoot::Existing()) {
        if (engine::GameObject* area = root->BannerBottom()) area->SetActive(false);
    }
}

AdProviderBase::BannerStatus AdsManager::GetBannerStatus() const {
    return mAdNetwork ? mAdNetwork->bannerStatus : AdProviderBase::BannerStatus::LOADING;
}

void AdsManager::ShowOpenAd() {
    // These checks come before the cold-start mark is spent, so a call made too early, before
    // initialisation or loading has ended, leaves the chance for a later call.
    if (!mAdNetwork || !mAdNetwork->isInitialized()) return;
    if (data::GameState::OtherChannel() != str::kDefaultChannel || !OpenAdLoadEnd) return;
    if (!coldStartShow) return;
    coldStartShow = false;
    coldShowOpenAd = true;
    // Once the game has started the advert is skipped, but the chance is used up and later calls
    // return early.
    if (!data::GameState::IsStartGame) mAdNetwork->showOpenAd();
    OpenAdColdStartShowed = true;
}

void AdsManager::CheckAdLoad() { FirstLoadPrepareVideo(); }

void AdsManager::FirstLoadPrepareVideo() {
    StartPrepareAds(1.0f, true);
    LoadOpenAd();
    // Repeated calls do not subscribe twice. If the notifier does not exist yet the token stays 0,
    // and a later call tries again.
    if (touchToken_ == 0) {
        if (ui::PointerDownNotifier* notifier = ui::PointerDownNotifier::Instance()) {
            touchToken_ = notifier->PointDownEvent.Add([this] { RestoreVolumeOnTouch(); }, this);
        }
    }
}

void AdsManager::LoadOpenAd() {
    if (data::GameState::OtherChannel() != str::kDefaultChannel) return;
    // LoadOpenAd is not part of the provider base, so another implementation is passed over
    // without an error.
    if (auto* provider = dynamic_cast<MediationAdProvider*>(mAdNetwork.Get())) provider->LoadOpenAd();
}

void AdsManager::RestoreVolumeOnTouch() {
    engine::AudioMixer& mixer = engine::AudioMixer::Instance();
    // A touch brings the master volume back to 1 if something has changed it; the test avoids
    // setting it on every touch.
    if (mixer.MasterVolume() != 1.0f) mixer.SetMasterVolume(1.0f);
}

void AdsManager::StartPrepareAds(float delay, bool isFirstLoad) { StartTask(PrepareAdsRoutine(delay, isFirstLoad)); }

engine::Task AdsManager::PrepareAdsRoutine(float delay, bool isFirstLoad) {
    // One short wait, not a loop: loading goes ahead afterwards even if the provider is still not
    // initialised. On the first load, with a delay of 1 second, the interstitial is requested
    // after 1.0 or 1.1 seconds and the banner a second later.
    if (!mAdNetwork || !mAdNetwork->isInitialized()) co_await engine::WaitForSeconds(0.1f);
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // Tested again because the provider may have gone during the waits.
    if (!mAdNetwork) co_return;
    mAdNetwork->cacheInterstitialVideo();
    if (!isFirstLoad) co_return;
    if (!mAdNetwork->isAdVideoAvailable()) mAdNetwork->cacheAdVideo();
    co_await engine::WaitForSeconds(1.0f);
    CreateBannerOnce();
}

std::string_view AdsManager::MemoryClass(int memoryMb) {
    // Both limits belong to the middle class: 3072 MB is 3.0 and 7168 MB is 7.0, so both are
    // middle, while 2048 MB is small and 8192 MB is large.
    const double gb = static_cast<double>(memoryMb) / 1024.0;
    if (gb < 3.0) return str::kMemorySmall;
    if (gb <= 7.0) return str::kMemoryMiddle;
    return str::kMemoryLarge;
}

int AdsManager::EcpmClass(double ecpm) {
    // Each limit opens the next class: 19.9 gives 1, 20.0 gives 2, 30.0 gives 3 and 40.0 gives 4.
    if (ecpm < 20.0) return 1;
    if (ecpm < 30.0) return 2;
    if (ecpm < 40.0) return 3;
    return 4;
}

void AdsManager::SetReportKeywords(const std::string& info) {
    engine::DateTime installed;
    if (!engine::DateTime::TryParse(data::GameState::InstallAppDateTime(), installed)) {
        // An unreadable install date becomes the earliest date, which makes the player count as an
        // old install.
        installed = engine::DateTime::MinValue();
    }
    // 86400 seconds is one day; exactly one day still counts as new.
    const std::string_view age =
        data::Now().SecondsSince(installed) > 86400.0 ? str::kInstallAgeOld : str::kInstallAgeNew;
    // Stored before the early return below, because OnChannelMessage reads it to decide whether
    // the keywords are still open.
    reportChannel = data::GameState::InstallChannel();
    const std::string_view memory = MemoryClass(engine::Platform::Device().SystemMemorySizeMb());
    const double ecpm = data::GameState::EcpmRevenue;
    // Written as a negated test so that a value that is not a number also takes this branch, along
    // with 0 and negative amounts.
    if (!(ecpm > 0.0)) {
        engine::Log::Info(engine::Format(str::kLogKeywordsNoEcpm, info, age, memory, reportChannel));
        return;
    }
    engine::Log::Info(engine::Format(str::kLogKeywords, info, age, memory, reportChannel, ecpm, EcpmClass(ecpm)));
}

void AdsManager::OnChannelMessage(core::Message& /*message*/) {
    // An empty or default channel may still be replaced by a later message. Once another channel
    // is stored, further messages change nothing.
    if (reportChannel.empty() || reportChannel == str::kDefaultChannel) {
        SetReportKeywords(std::string(str::kKeywordsChannelInfo));
    }
}

// ---- Native rewarded interstitial ---------------------------------------------------------------

void AdsManager::RecordInterRewardRequest(AdPlacement type, app::IAdRewardReceiver* source) {
    // Stores the same details as TryShowRewardAds but starts no wait. OnUserEarnedReward reads
    // them when the platform reports the reward.
    currentRewardPlacement = lastAdPlacement = type;
    rewardSource_ = source;
}

void AdsManager::SetInterRewardLoaded(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterReward, engine::IRewardedInterstitial::kLoaded, text));
    InterRewardLoaded = true;
}

void AdsManager::OnInterRewardShowed(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterReward, engine::IRewardedInterstitial::kShowed, text));
    AnalyticDataHelper::Track(str::kEventInterReward);
    // The loaded advert is used up by showing it; the flag stays false until the next load report.
    InterRewardLoaded = false;
}

void AdsManager::OnInterRewardLoadFail(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterReward, engine::IRewardedInterstitial::kLoadFailed, text));
    // Moved out before the call, so it runs once and may itself install a handler for the next
    // load.
    if (std::function<void()> failed = std::exchange(FailLoadInterRewardAds, {})) failed();
}

void AdsManager::OnInterRewardFailedToShowFullScreen(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterReward, engine::IRewardedInterstitial::kShowFailed, text));
    // Dropped before the failure function runs, so a reward reported later has no receiver left
    // from this request.
    rewardSource_ = nullptr;
    if (std::function<void()> failed = std::exchange(FailLoadInterRewardAds, {})) failed();
}

void AdsManager::OnDismissedFullScreenContent(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterReward, engine::IRewardedInterstitial::kDismissed, text));
    app::GameHelper::EndIntersAdRequest(true);
}

void AdsManager::OnUserEarnedReward(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterReward, engine::IRewardedInterstitial::kEarnedReward, text));
    AnalyticDataHelper::Track(str::kEventInterReward);
    // The last advert recorded was a plain interstitial, so no rewarded request is waiting to be
    // paid.
    if (lastAdPlacement == AdPlacement::ShowInts) return;
    // Paid once, to the request it was shown for.
    app::IAdRewardReceiver* source = RewardSource();
    // Swapping in NONE makes the payment single: a second report for the same advert finds NONE
    // and returns below.
    const AdPlacement placement = std::exchange(currentRewardPlacement, AdPlacement::NONE);
    rewardSource_ = nullptr;
    if (placement == AdPlacement::NONE) return;
    app::GameHelper::OnAdDidCallback(placement, source);
}

void AdsManager::SdkInitFinishEvent(const std::string& text) {
    engine::Log::Info(engine::Format(str::kLogInterReward, str::kMethodSdkInitFinish, text));
}

}  // namespace services
