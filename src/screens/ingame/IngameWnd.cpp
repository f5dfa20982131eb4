/*
 * Drives the in-game display during a level: finds the template's controls, shows score, progress,
 * stars, health and keys, and answers each judgement with a label. OnCreate registers the bus
 * listeners, binds the controls and builds the label sequences; Close takes the listeners off
 * again. Perfect and good judgements come in as direct calls and misses as messages, but they
 * share JudgeStart and NewPlayTextAnimation, which moves labels on or off screen and restarts or
 * pauses their sequences. Combo number, fever state and shield belong to the view component, so
 * methods that forward to it give null or false, or do nothing, without it.
 */
#include "src/screens/ingame/IngameWnd.h"

#include <charconv>
#include <string>

#include "engine/content/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/GameFailMask.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/ComboDigits.h"
#include "src/screens/shop/ComStar.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

namespace {

// Tints for hitColorTxt, one for each kind of judgement. Channels run from 0 to 1, so the good
// colour is 13, 228, 255 divided by 255.
const engine::Color kPerfectColor{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kGoodColor{13.0f / 255.0f, 228.0f / 255.0f, 1.0f, 1.0f};
const engine::Color kMissColor{1.0f, 66.0f / 255.0f, 106.0f / 255.0f, 1.0f};

template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// Moves a label instead of switching it off: hiddenPos is (0, 1000), labelShowPos (0, -244). A
// control the template lacks is skipped.
void Park(engine::ui::RectTransform* rect, engine::Vector2 pos) {
    if (rect != nullptr) rect->SetAnchoredPosition(pos);
}

// The shown label must itself be in the list to be switched on. If it is null, the labels in the
// list all go off.
void ShowOnly(engine::ui::RectTransform* shown, std::initializer_list<engine::ui::RectTransform*> labels) {
    for (engine::ui::RectTransform* label : labels) {
        if (label != nullptr) label->GetGameObject().SetActive(label == shown);
    }
}

void Pause(const std::shared_ptr<engine::Sequence>& seq) {
    if (seq) seq->Pause();
}

void Restart(const std::shared_ptr<engine::Sequence>& seq) {
    if (seq) seq->Restart(true);
}

// Accepts the text only if the whole of it is a number: "12" gives 12, while "", " 3" and "12x"
// fail. For "12x" the value 12 has already been written to out, so callers must test the result
// before using it.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// ---- OnCreate and controls ----------------------------------------------------------------------

void IngameWnd::OnCreate() {
    // Listeners go on before the controls are bound, so the handlers have to cope with controls
    // that are still null.
    AddListeners();
    BindControls();
    ui::WindowBase<IngameWnd>::OnCreate();
}

void IngameWnd::AddListeners() {
    // The flag keeps a second call from registering the same handlers twice, which would count one
    // miss as two judgements.
    if (listening_) return;
    using core::MessageDispatcher;
    using core::MessageHandler;
    MessageDispatcher::AddListener(core::EventNames::RefreshHP, MessageHandler(this, &IngameWnd::OnRefreshHp), true);
    MessageDispatcher::AddListener(core::EventNames::PlayerMiss, MessageHandler(this, &IngameWnd::OnJudgeMiss), true);
    MessageDispatcher::AddListener(core::EventNames::PlayerWrongColor, MessageHandler(this, &IngameWnd::OnJudgeMiss), true);
    MessageDispatcher::AddListener(core::EventNames::GetChestKey, MessageHandler(this, &IngameWnd::OnGetChestKey), true);
    MessageDispatcher::AddListener(core::EventNames::ChangeSongHard, MessageHandler(this, &IngameWnd::OnDifficultyChanged), true);
    listening_ = true;
}

void IngameWnd::RemoveListeners() {
    // The event and handler pairs must match those in AddListeners one for one. A pair left out
    // here would leave a handler registered that points at a closed window.
    if (!listening_) return;
    using core::MessageDispatcher;
    using core::MessageHandler;
    MessageDispatcher::RemoveListener(core::EventNames::RefreshHP, MessageHandler(this, &IngameWnd::OnRefreshHp), true);
    MessageDispatcher::RemoveListener(core::EventNames::PlayerMiss, MessageHandler(this, &IngameWnd::OnJudgeMiss), true);
    MessageDispatcher::RemoveListener(core::EventNames::PlayerWrongColor, MessageHandler(this, &IngameWnd::OnJudgeMiss), true);
    MessageDispatcher::RemoveListener(core::EventNames::GetChestKey, MessageHandler(this, &IngameWnd::OnGetChestKey), true);
    MessageDispatcher::RemoveListener(core::EventNames::ChangeSongHard,
                                      MessageHandler(this, &IngameWnd::OnDifficultyChanged), true);
    listening_ = false;
}

void IngameWnd::BindControls() {
    engine::GameObject* root = WndObject();
    // Without a root object the controls and sequences stay null, which is why the later methods
    // test each one before use.
    if (root == nullptr) return;
    m_ingameWndMono = root->GetComponent<IngameWndMono>();
    pauseBtn = Control(std::string(str::kIngPauseBtn));
    scoreTxt = ComponentOf<engine::ui::Text>(Control(std::string(str::kIngScoreTxt)));
    keyCountTxt = ComponentOf<engine::ui::Text>(Control(std::string(str::kIngKeyCountTxt)));
    hitColorTxt = ComponentOf<engine::ui::Text>(Control(std::string(str::kIngHitColorTxt)));
    comboPopTxt = ComponentOf<engine::ui::Text>(Control(std::string(str::kIngComboPopTxt)));
    if (engine::GameObject* parent = Control(std::string(str::kIngHpIconParent))) {
        hpIconParent = &parent->GetTransform();
        hpBarBg = ComponentOf<engine::ui::RectTransform>(Control(std::string(str::kIngHpBarBg), parent));
    }
    hpIconTemplate = Control(std::string(str::kIngHpIconTemplate));
    progressSlider = ComponentOf<engine::ui::Slider>(Control(std::string(str::kIngProgressSlider)));
    // The click handler is attached even where the button is then hidden, as it is for a challenge
    // song or while SettlementTimes is 0.
    if (pauseBtn) {
        ui::EventTriggerListener::Get(pauseBtn.Get())->onPointerClick = [this](engine::ui::PointerEventData&) { OnClickPause(); };
        if (data::GameState::IsChallengeSong || data::GameState::SettlementTimes() == 0) pauseBtn->SetActive(false);
    }
    // Must follow the lookup of progressSlider, because PlaceStars takes the slider's width to
    // position the marks. With no slider the width is 0 and the marks land at x = 0.
    PickStarPanel();
    if (data::GameState::mAccount) SetKeyCount(data::GameState::mAccount->ChestKeyNum());
    engine::GameObject* labels = Control(std::string(str::kIngLabelRoot), Control(std::string(str::kIngScoreTxt)));
    const auto label = [&](std::string_view name) {
        return ComponentOf<engine::ui::RectTransform>(Control(std::string(name), labels));
    };
    feverPerfectLabel = label(str::kIngFeverPerfectLabel);
    perfectLabel = label(str::kIngPerfectLabel);
    goodLabel = label(str::kIngGoodLabel);
    missLabel = label(str::kIngMissLabel);
    comboNode = label(str::kIngComboNode);
    const auto group = [](const engine::Ref<engine::ui::RectTransform>& rect) -> engine::ui::CanvasGroup* {
        return rect ? rect->GetGameObject().GetComponent<engine::ui::CanvasGroup>() : nullptr;
    };
    feverPerfectGroup = group(feverPerfectLabel);
    perfectGroup = group(perfectLabel);
    goodGroup = group(goodLabel);
    missGroup = group(missLabel);
    comboGroup = group(comboNode);
    const auto firstChild = [](const engine::Ref<engine::ui::RectTransform>& rect) -> engine::Transform* {
        return rect && rect->ChildCount() > 0 ? rect->GetChild(0) : nullptr;
    };
    // The two perfect labels scale their first child, while the label itself is what gets parked.
    // A label without children yields null, and its sequence then waits in place of scaling.
    feverPerfectInner = firstChild(feverPerfectLabel);
    perfectInner = firstChild(perfectLabel);
    // Emptied first, so that binding again does not append the same digit images a second time.
    comboDigitImages.clear();
    if (comboNode) {
        for (auto* image : comboNode->GetGameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
            comboDigitImages.emplace_back(image);
        }
        comboLayout = comboNode->GetGameObject().GetComponent<engine::ui::HorizontalLayoutGroup>();
    }
    // Comes last because the sequences capture the labels, groups and inner transforms found
    // above.
    BuildLabelSequences();
}

void IngameWnd::Close() {
    // The listeners go before the base class closes the window, so no message reaches a window
    // that is already closing.
    RemoveListeners();
    ui::WindowBase<IngameWnd>::Close();
}

// The caller's properties are ignored and a fresh set is sent. A missing song, or one with an id
// below 1, is reported as kSongNone instead of a number.
void IngameWnd::EventSubmit(engine::Properties* /*data*/) {
    engine::Properties own;
    own[std::string(str::kParamFirstPlay)] =
        std::string(data::GameState::IsFirstPlayTime ? str::kFirstPlayYes : str::kFirstPlayNo);
    const auto& song = data::GameState::PlaySong;
    own[std::string(str::kParamSong)] =
        song && song->SongId >= 1 ? std::to_string(song->SongId) : std::string(str::kSongNone);
    own[std::string(str::kParamScene)] = static_cast<std::int32_t>(data::GameState::SelectedScene());
    ui::WindowBase<IngameWnd>::EventSubmit(&own);
}

// ---- Progress and stars -------------------------------------------------------------------------

void IngameWnd::PickStarPanel() {
    engine::GameObject* normal = Control(std::string(str::kIngStarPanelNormal));
    engine::GameObject* expert = Control(std::string(str::kIngStarPanelExpert));
    const bool useExpert = data::GameState::UseExpert;
    if (normal != nullptr) normal->SetActive(!useExpert);
    if (expert != nullptr) expert->SetActive(useExpert);
    engine::GameObject* shown = useExpert ? expert : normal;
    // The marks are named by the prefix plus 0, 1 or 2 and looked up inside the chosen panel.
    // ChangeSongHard leads here too, so the marks then point at the panel now shown.
    for (std::size_t i = 0; i < starMarks.size(); ++i) {
        const std::string name = std::string(str::kIngStarPrefix) + std::to_string(i);
        starMarks[i] = ComponentOf<ComStar>(Control(name, shown));
    }
    PlaceStars();
}

void IngameWnd::PlaceStars() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    if (gamer == nullptr) return;
    const float width = progressSlider ? progressSlider->GetGameObject().GetComponent<engine::ui::RectTransform>()->GetRect().width : 0.0f;
    // Bounded by both arrays, so a differing number of values and marks is harmless. A value is a
    // share of the slider's width: 0.5 on a slider 400 wide puts the mark at x = 200, with its y
    // kept.
    for (std::size_t i = 0; i < gamer->starValues.size() && i < starMarks.size(); ++i) {
        ComStar* mark = starMarks[i].Get();
        if (mark == nullptr) continue;
        const float value = gamer->starValues[i];
        mark->SetThreshold(value);
        if (auto* rect = mark->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
            rect->SetAnchoredPosition({value * width, rect->AnchoredPosition().y});
        }
        mark->ActiveStar(false);
    }
}

// litStarCount is both the number of stars lit and the index of the next one. With thresholds 0.3,
// 0.6 and 0.9, a rate of 0.35 lights star 0, sets starCount to 1 and makes star 1 the next to
// test. A call lights one star at most, so a jump from 0.2 to 0.95 needs three calls to light them
// all.
void IngameWnd::RefreshProgress(float rate) {
    if (!progressSlider) return;
    progressSlider->SetValue(rate);
    // Three is the size of starMarks; without this return the index below would run past the
    // array.
    if (litStarCount >= 3) return;
    ComStar* mark = starMarks[static_cast<std::size_t>(litStarCount)].Get();
    // A missing mark counts as threshold 0, so it is passed at the first rate above 0 and the star
    // count still moves on. A rate exactly equal to a threshold does not light its star.
    const float threshold = mark != nullptr ? mark->Threshold() : 0.0f;
    if (rate <= threshold) return;
    if (mark != nullptr) mark->ActiveStar(true);
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->starCount = litStarCount + 1;
    ++litStarCount;
}


void IngameWnd::RefreshScore(int score) {
    if (scoreTxt) scoreTxt->SetText(std::to_string(score));
}

// ---- Judgements ---------------------------------------------------------------------------------

void IngameWnd::JudgeStart() {
    // Every judged ring moves the gauge on, a miss too (kept as the game has it).
    if (data::GameState::FeverSwitch()) data::GameState::SetcurFeverCount(data::GameState::curFeverCount() + 1);
    if (comboPopTxt) {
        if (engine::Transform* holder = comboPopTxt->GetTransform().Parent()) holder->GetGameObject().SetActive(false);
    }
}

void IngameWnd::PerfectEvent() {
    // Runs before the label is chosen: the perfect that fills the gauge already gets the fever
    // label.
    JudgeStart();
    ShowComboDigits();
    NewPlayTextAnimation(1);
    IngameWndMono* mono = Mono();
    if (mono != nullptr) mono->PlayPerfectEffect();
    if (hitColorTxt) hitColorTxt->SetColor(kPerfectColor);
    if (mono != nullptr) {
        mono->SetComboActive(true);
        mono->PlayComboEffect();
    }
}

void IngameWnd::NormalEvent() {
    JudgeStart();
    NewPlayTextAnimation(2);
    if (IngameWndMono* mono = Mono()) {
        mono->SetComboActive(true);
        mono->PlayComboEffect();
        // The combo is read from the score keeper at this moment, so it must have counted the hit
        // before this call for the number to include it.
        const gameplay::ScoreManager& score = gameplay::ScoreManager::Instance();
        mono->UpdateComboNum(score.Combo(), score.GetCardNeedCombo());
    }
    if (hitColorTxt) hitColorTxt->SetColor(kGoodColor);
}

// Serves both PlayerMiss and PlayerWrongColor, and reads nothing from the message.
void IngameWnd::OnJudgeMiss(core::Message&) {
    JudgeStart();
    NewPlayTextAnimation(3);
    if (IngameWndMono* mono = Mono()) mono->SetComboActive(false);
    if (hitColorTxt) hitColorTxt->SetColor(kMissColor);
}

// State 1 is perfect, 2 good, 3 miss; other values do nothing. Each branch clears what the
// previous judgement may have left on screen, since hits can follow one another faster than the
// 1.3 seconds a label lasts.
void IngameWnd::NewPlayTextAnimation(int state) {
    if (state == 1) {
        Park(missLabel.Get(), hiddenPos);
        const bool fever = IsFeverState();
        engine::ui::RectTransform* label = fever ? feverPerfectLabel.Get() : perfectLabel.Get();
        engine::ui::CanvasGroup* group = fever ? feverPerfectGroup.Get() : perfectGroup.Get();
        Park(label, labelShowPos);
        // A run that reached its end left the group faded to 0, so the alpha is put back before
        // the sequence starts over.
        if (group != nullptr) group->SetAlpha(1.0f);
        ShowOnly(label, {feverPerfectLabel.Get(), perfectLabel.Get(), goodLabel.Get()});
        Pause(missSeq);
        Restart(fever ? feverPerfectSeq : perfectSeq);
        // The other sequences are paused because the perfect and good ones share HideJudgeLabels
        // as their ending; one still running would take the new label away.
        Pause(fever ? perfectSeq : feverPerfectSeq);
        Pause(goodSeq);
        Park(comboNode.Get(), comboShowPos);
        if (comboGroup) comboGroup->SetAlpha(1.0f);
        Restart(comboSeq);
    } else if (state == 2) {
        Park(missLabel.Get(), hiddenPos);
        HideComboDigits();
        Park(goodLabel.Get(), labelShowPos);
        if (goodGroup) goodGroup->SetAlpha(1.0f);
        ShowOnly(goodLabel.Get(), {feverPerfectLabel.Get(), perfectLabel.Get(), goodLabel.Get()});
        Pause(missSeq);
        Pause(comboSeq);
        Pause(feverPerfectSeq);
        Pause(perfectSeq);
        Restart(goodSeq);
    } else if (state == 3) {
        // The judge and combo sequences are not paused here. They may still finish during the
        // miss, but their endings park only their own labels and leave the miss label alone.
        HideComboDigits();
        HideJudgeLabels();
        Park(missLabel.Get(), labelShowPos);
        if (missGroup) missGroup->SetAlpha(1.0f);
        Restart(missSeq);
    }
}

// The times and sizes are read when the sequences are built, so changing those fields later has no
// effect. With the defaults a label runs 0.1 up, 0.2 back, 0.5 waiting and 0.5 fading, 1.3 seconds
// in all.
void IngameWnd::BuildLabelSequences() {
    // One pop and fade: scale up, back, then the group waits and fades. Built once, restarted.
    const auto build = [this](engine::Transform* scaled, engine::ui::CanvasGroup* group, float from, float peak,
                              float end, bool setStart, std::function<void()> done) {
        auto seq = engine::Tweens::NewSequence();
        if (scaled != nullptr) {
            engine::Ref<engine::Transform> target(scaled);
            // Sets the start scale anew at each restart, since the last run ended at another size:
            // the combo digits go 0.2, 1.4, 1.0. The good and miss labels pass false, so their
            // from value is not used.
            if (setStart) seq->AppendCallback([target, from] {
                if (target) target->SetLocalScale({from, from, from});
            });
            seq->Append(engine::Tweens::Scale(*scaled, peak, zoomInTime));
            seq->Append(engine::Tweens::Scale(*scaled, end, zoomOutTime));
        } else {
            // Keeps the timing when there is nothing to scale, so the fade and the ending still
            // come at the same moment.
            seq->AppendInterval(zoomInTime + zoomOutTime);
        }
        if (group != nullptr) {
            engine::Ref<engine::ui::CanvasGroup> g(group);
            seq->AppendInterval(delayTime);
            seq->Append(engine::Tweens::To<float>([g] { return g ? g->Alpha() : 0.0f; },
                                                  [g](float a) {
                                                      if (g) g->SetAlpha(a);
                                                  },
                                                  0.0f, fadeDuration));
        }
        // Killed with the window object, so no completion reaches a closed window.
        seq->SetAutoKill(false).SetTarget(WndObject());
        // Auto-kill is off because a finished sequence is restarted at the next judgement. It is
        // left paused here, so nothing plays until then.
        seq->OnComplete(std::move(done));
        seq->Pause();
        return seq;
    };
    feverPerfectSeq = build(feverPerfectInner.Get(), feverPerfectGroup.Get(), startSize, maxSize, endSize, true,
                            [this] { HideJudgeLabels(); });
    perfectSeq = build(perfectInner.Get(), perfectGroup.Get(), startSize, maxSize, endSize, true, [this] { HideJudgeLabels(); });
    goodSeq = build(goodLabel.Get(), goodGroup.Get(), startSize, maxSize, endSize, false, [this] { HideJudgeLabels(); });
    missSeq = build(missLabel.Get(), missGroup.Get(), startSize, maxSize, endSize, false, [this] { HideMissLabel(); });
    comboSeq = build(comboNode.Get(), comboGroup.Get(), 0.2f, 1.4f, 1.0f, true, [this] { HideComboDigits(); });
}

// Leaves the miss label out on purpose: this can run as a late ending while a miss is on show.
void IngameWnd::HideJudgeLabels() {
    Park(feverPerfectLabel.Get(), hiddenPos);
    Park(perfectLabel.Get(), hiddenPos);
    Park(goodLabel.Get(), hiddenPos);
}

void IngameWnd::HideMissLabel() { Park(missLabel.Get(), hiddenPos); }

void IngameWnd::HideComboDigits() { Park(comboNode.Get(), hiddenPos); }

void IngameWnd::ShowComboDigits() {
    // The screens:: prefix is needed, as the member of the same name would otherwise hide the free
    // function.
    screens::ShowComboDigits(gameplay::ScoreManager::Instance().Combo(), comboDigitImages, comboLayout.Get());
}

// ---- Health, keys, pause ------------------------------------------------------------------------

void IngameWnd::OnRefreshHp(core::Message& m) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The text has the form "2/3", points held and then the total.
    const auto* text = std::any_cast<std::string>(&m.Data);
    if (text == nullptr) return;
    const std::size_t slash = text->find('/');
    int now = 0;
    int total = 0;
    // A text that does not parse is ignored.
    if (slash == std::string::npos || !ParseInt(std::string_view(*text).substr(0, slash), now) ||
        !ParseInt(std::string_view(*text).substr(slash + 1), total)) {
        return;
    }
    RefreshHpIcons(now, total);
}

void IngameWnd::RefreshHpIcons(int now, int total) {
    if (total < 0) return;
    // Icons are only ever added. One whose object lacks an IngameHpObj is stored as null but still
    // counts, so the loop ends.
    while (static_cast<int>(hpIconList.size()) < total && hpIconTemplate && hpIconParent) {
        engine::GameObject* icon = engine::ObjectPool::Spawn(*hpIconTemplate, hpIconParent.Get());
        if (icon == nullptr) break;
        icon->SetActive(true);
        hpIconList.emplace_back(icon->GetComponent<IngameHpObj>());
    }
    if (hpBarBg) {
        hpBarBg->SetAnchoredPosition({0.0f, 0.0f});
        // The bar grows with the total: 3 points give 8 + 97.5 = 105.5.
        hpBarBg->SetSizeDelta({8.0f + 32.5f * static_cast<float>(total), 0.0f});
    }
    // Spawning may have stopped early, so the loops go no further than the icons that exist.
    const int count = std::min(total, static_cast<int>(hpIconList.size()));
    const auto show = [this](int i, bool on) {
        if (IngameHpObj* icon = hpIconList[static_cast<std::size_t>(i)].Get()) icon->ShowObj(on);
    };
    // With 1 of 3 held, icons 2 and 1 are emptied and icon 0 filled. A negative value empties them
    // all, and a value above the total changes no icon.
    if (now < total) {
        for (int i = count - 1; i >= std::max(now, 0); --i) show(i, false);
        for (int i = std::min(now, count) - 1; i >= 0; --i) show(i, true);
    } else if (now == total) {
        for (int i = 0; i < count; ++i) show(i, true);
    }
}

void IngameWnd::SetKeyCount(int n) {
    if (keyCountTxt) keyCountTxt->SetText(std::to_string(n) + std::string(str::kIngKeySuffix));
}

void IngameWnd::OnGetChestKey(core::Message&) {
    // The number comes from the account, not from the message, so the account must be updated
    // before the message is sent.
    if (data::GameState::mAccount) SetKeyCount(data::GameState::mAccount->ChestKeyNum());
    if (IngameWndMono* mono = Mono()) mono->PlayKeyBgAnim();
}

void IngameWnd::OnDifficultyChanged(core::Message&) { PickStarPanel(); }

void IngameWnd::OnClickPause() {
    // The pause is requested before the ad, so the level is not left running behind it.
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->GamePause();
    app::GameHelper::ShowIntersAd(str::kAdPosIngamePause, true, str::kAdIdDefault, {});
}

void IngameWnd::PlayShieldBtnAnim() {
    // Starts no tween: the view only picks the full or the shrunken look from the number of
    // shields.
    if (IngameWndMono* mono = Mono()) mono->CheckShieldNum();
}

// ---- The view's parts ---------------------------------------------------------------------------

gameplay::GameFailMask* IngameWnd::GameFailMask() const { return Mono() ? Mono()->GameFailMask() : nullptr; }
// Callers must expect null here, both without a view and when the template leaves the field empty.
engine::Transform* IngameWnd::HpRts() const { return Mono() ? Mono()->HpRts() : nullptr; }
engine::Transform* IngameWnd::KeyIcon() const { return Mono() ? Mono()->KeyIconRts() : nullptr; }
ReviveTimePanel* IngameWnd::GetReviveTimePanel() const { return Mono() ? Mono()->GetReviveTimePanel() : nullptr; }
bool IngameWnd::IsFeverState() const { return Mono() != nullptr && Mono()->IsFeverState(); }

void IngameWnd::SetComboActive(bool active) {
    if (IngameWndMono* mono = Mono()) mono->SetComboActive(active);
}

void IngameWnd::HideWhileGameOver() {
    if (IngameWndMono* mono = Mono()) mono->HideWhileGameOver();
}

void IngameWnd::SetFailTip(bool active, std::string_view lanKey) {
    if (IngameWndMono* mono = Mono()) mono->SetFailTip(active, lanKey);
}

void IngameWnd::HideCardGO() {
    if (IngameWndMono* mono = Mono()) mono->HideCardGO();
}

}  // namespace screens
