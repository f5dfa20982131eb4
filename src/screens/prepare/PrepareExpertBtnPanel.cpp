/*
 * Lets the player choose between normal and expert play for a song and animates the panel around
 * that choice. Selecting a PrepareDiffBtn sets GameState::UseExpert and the Gamer's note list,
 * then sends messages that the panel answers with its effect, particles, light and sliding row.
 * The panel's handlers read UseExpert, so it has to be set before the messages go out. The panel
 * listens from Awake on, because Start already runs a first selection through the same path.
 * Animations are tasks, whose handles tell whether one is running or must be stopped first.
 */
#include "src/screens/prepare/PrepareExpertBtnPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Prefs.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/prepare/PrepareStrings.h"
#include "src/screens/prepare/internal/PrepareUtil.h"
#include "src/ui/ToastWnd.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(PrepareDiffBtn, engine::Component)
ENGINE_DEFINE_COMPONENT(ExpertPanelLight, engine::Component)
ENGINE_DEFINE_COMPONENT(PrepareExpertBtnPanel, engine::Component)

using data::GameState;
using internal::LoadingShown;
using internal::SetShown;

namespace {

// Items slide in at this speed, in anchored units a second.
constexpr float kSlideSpeed = 2500.0f;
// From here to zero is 1000 units, which takes 0.4 seconds at kSlideSpeed. With the gap below, the
// third item sets off at 0.3 seconds, while the first is still moving.
constexpr float kSlideFrom = -1000.0f;
// One item of the row starts sliding this long after the one before it.
constexpr float kSlideGap = 0.15f;

// Sends a message without data, so handlers of these events have to read their state from
// GameState or their own fields.
void SendNow(std::string_view message) { core::MessageDispatcher::SendMessage(message); }

// The switch and the refresh always travel together, in this order.
void SendSwitchMessages() {
    // The panel redraws its effect and light on the first message and restarts the sliding row on
    // the second.
    SendNow(core::EventNames::ChangeSongHard);
    SendNow(core::EventNames::PlayAutoScrollAnim);
}

}  // namespace

// ---- PrepareDiffBtn -----------------------------------------------------------------------------

void PrepareDiffBtn::DeclareFields(engine::FieldList<PrepareDiffBtn>& f) {
    f.Add("m_rts", &PrepareDiffBtn::m_rts);
    f.Add("m_starArr", &PrepareDiffBtn::m_starArr);
    f.Add("m_toggle", &PrepareDiffBtn::m_toggle);
    f.Add("m_noteType", &PrepareDiffBtn::m_noteType);
    f.Add("m_redPoint", &PrepareDiffBtn::m_redPoint);
    f.Add("m_txtGradient", &PrepareDiffBtn::m_txtGradient);
    f.Add("m_txt", &PrepareDiffBtn::m_txt);
    f.Add("m_bgImg", &PrepareDiffBtn::m_bgImg);
}

// Keeps the animator off until AnimRoutine needs it, so nothing plays merely because the button
// appears.
void PrepareDiffBtn::Awake() {
    animator = GetGameObject().GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

void PrepareDiffBtn::OnDestroy() {
    // The toggle may be gone already, or SetClick may never have run; in both cases there is no
    // listener to remove.
    if (engine::ui::Toggle* toggle = m_toggle.Get(); toggle != nullptr && clickBound_) {
        toggle->onValueChanged.RemoveListener(clickToken_);
    }
    clickBound_ = false;
}

// Showing the button also brings its red point and label up to date with the current song; hiding
// it skips that work.
void PrepareDiffBtn::SetActive(bool active) {
    GetGameObject().SetActive(active);
    if (!active) return;
    RefreshRedPoint();
    RefreshExpertLabel();
}

// Binds at most once, so a repeated call cannot make one selection run twice. It has to come
// before the first SetIsOn that should count as a choice.
void PrepareDiffBtn::SetClick() {
    engine::ui::Toggle* toggle = m_toggle.Get();
    if (toggle == nullptr || clickBound_) return;
    clickToken_ = toggle->onValueChanged.AddListener([this](bool on) { OnSelectChanged(on); }, this);
    clickBound_ = true;
}

void PrepareDiffBtn::SetIsOn(bool on) {
    if (engine::ui::Toggle* toggle = m_toggle.Get()) toggle->SetIsOn(on);
}

void PrepareDiffBtn::SetStars(int num) {
    // A saved count can hold anything: only the marks there are are lit.
    for (std::size_t i = 0; i < m_starArr.size(); ++i) {
        // With 2 stars and three marks, marks 0 and 1 are lit and mark 2 is hidden. The index is
        // cast to int so that a negative count lights none; an unsigned comparison would turn it
        // into a huge number and light them all.
        SetShown(m_starArr[i], static_cast<int>(i) < num);
    }
}

// Announces the present difficulty and plays the button's animation without a click, once loading
// is over.
void PrepareDiffBtn::AutoPlayAnim() { StartTask(SelectRoutine()); }

// Reacts to the toggle going on or off. Going off just redraws the button; the note list is
// changed by the button that goes on.
void PrepareDiffBtn::OnSelectChanged(bool on) {
    auto drawDeselected = [this](bool deselected) {
        if (engine::ui::Image* bg = m_bgImg.Get()) bg->SetEnabled(deselected);
        if (ui::UIGradient* gradient = m_txtGradient.Get()) gradient->SetEnabled(deselected);
    };
    if (!on) {
        drawDeselected(true);
        return;
    }
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    // Without a Gamer no note list can be chosen, so the selection ends before anything is drawn
    // or sent.
    if (gamer == nullptr) return;
    drawDeselected(false);
    // Sent ahead of the switch, and also when the difficulty stays the same, because the panel's
    // touch hint goes away on any such click.
    SendNow(core::EventNames::PrepareWndAnyObjClick);
    // A copy of the pointer, not a reference, so the song stays alive and the same through the
    // messages sent below.
    const std::shared_ptr<data::SongData> song = GameState::PlaySong;
    if (engine::GameObject* point = m_redPoint.Get(); point != nullptr && point->ActiveSelf()) {
        // Recorded on the song, since RefreshRedPoint checks this flag and would otherwise bring
        // the point back the next time the button is shown.
        if (song) song->SetHasClickedExpert(true);
        point->SetActive(false);
    }
    // Switches only on a real change of mode. Choosing the expert button while UseExpert is
    // already true sends no switch messages and merely plays the animation.
    if (m_noteType == NoteType::Expert && !GameState::UseExpert) {
        GameState::UseExpert = true;
        if (song) song->SetUnlockExpertSongWndPop(true);
        // The note list is replaced before the messages go out, so their handlers meet the flag
        // and the list in agreement.
        gamer->SetExpertNoteDataList();
        SendSwitchMessages();
    } else if (m_noteType == NoteType::Normal && GameState::UseExpert) {
        GameState::UseExpert = false;
        gamer->SetNormalNoteDataList();
        SendSwitchMessages();
    }
    PlayAnimOnce();
}

// The point invites a first try of expert play: it shows on an expert button while normal play is
// in use, if the song has an expert version that is unlocked and has not been clicked.
void PrepareDiffBtn::RefreshRedPoint() {
    engine::GameObject* point = m_redPoint.Get();
    if (point == nullptr) return;
    const std::shared_ptr<data::SongData>& song = GameState::PlaySong;
    point->SetActive(!GameState::UseExpert && m_noteType == NoteType::Expert && song && song->Expert >= 1 &&
                     song->UnlockExpert() && !song->HasClickedExpert());
}

// Builds the label anew from the looked-up name, so suffixes cannot pile up over repeated calls.
// Levels 2 and 3 add their suffix; without a song the level counts as 0 and the plain name is
// shown.
void PrepareDiffBtn::RefreshExpertLabel() {
    if (m_noteType != NoteType::Expert) return;
    engine::ui::Text* text = m_txt.Get();
    if (text == nullptr) return;
    const int level = GameState::PlaySong ? GameState::PlaySong->UnlockExpertLevel() : 0;
    std::string label = data::TextLookup::Name(str::kPrepareExpertKey);
    if (level == 2) label += str::kPrepareExpertSuffix2;
    else if (level == 3) label += str::kPrepareExpertSuffix3;
    text->SetText(label);
}

void PrepareDiffBtn::PlayAnimOnce() {
    // A selection during the animation lets it run out.
    if (!animTask.IsRunning()) animTask = StartTask(AnimRoutine());
}

// Plays the button's animation from its beginning, then switches the animator off after
// kAnimSeconds.
engine::Task PrepareDiffBtn::AnimRoutine() {
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        const std::string state(str::kPrepareDiffBtnAnimState);
        // A controller without this state is not asked to play it; the task still waits its full
        // time and cleans up.
        if (a->HasState(0, engine::Animator::StringToHash(state))) {
            a->Play(state, -1, 0.0f);
            a->Advance(0.0f);
        }
    }
    co_await engine::WaitForSeconds(kAnimSeconds);
    // Fetched again instead of reusing the earlier pointer, as the animator may have gone during
    // the wait.
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    // Clears the handle as the very last step, because PlayAnimOnce takes a running handle as a
    // reason not to start.
    animTask = {};
}

engine::Task PrepareDiffBtn::SelectRoutine() {
    co_await engine::WaitWhile([] { return LoadingShown(); });
    // Waits one more frame after the loading window has gone before the messages start the panel's
    // animations.
    co_await engine::NextFrame();
    SendSwitchMessages();
    PlayAnimOnce();
}

// ---- ExpertPanelLight ---------------------------------------------------------------------------

void ExpertPanelLight::DeclareFields(engine::FieldList<ExpertPanelLight>& f) {
    f.Add("m_animator", &ExpertPanelLight::m_animator);
}

void ExpertPanelLight::Start() {
    // A light played before its start (by the panel's set-up) stays on until its animation ends.
    if (!animTask.IsRunning()) GetGameObject().SetActive(false);
}

// Starts the light over each time, unlike PlayAnimOnce, which lets a running animation finish.
void ExpertPanelLight::PlayAnim() {
    // Has to come first: ActiveInHierarchy below can be true only once the object itself is
    // active.
    GetGameObject().SetActive(true);
    // Under a hidden panel (an own song's preparation has no difficulties) there is nothing to light.
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Without this the older task would reach its end first and hide the light in the middle of
    // the new run.
    if (animTask.IsRunning()) StopTask(animTask);
    animTask = StartTask(AnimRoutine());
}

engine::Task ExpertPanelLight::AnimRoutine() {
    co_await engine::WaitWhile([] { return LoadingShown(); });
    if (engine::Animator* a = m_animator.Get()) {
        // A stopped run can leave the animator on. Switching it off first makes the next line a
        // real change from off to on.
        a->SetEnabled(false);
        a->SetEnabled(true);
    }
    co_await engine::WaitForSeconds(kAnimSeconds);
    if (engine::Animator* a = m_animator.Get()) a->SetEnabled(false);
    // The object hides itself when its time is up, so PlayCurrentLight need not turn off the light
    // of the other mode.
    GetGameObject().SetActive(false);
    animTask = {};
}

// ---- PrepareExpertBtnPanel ----------------------------------------------------------------------

void PrepareExpertBtnPanel::DeclareFields(engine::FieldList<PrepareExpertBtnPanel>& f) {
    f.Add("m_easyBtn", &PrepareExpertBtnPanel::m_easyBtn);
    f.Add("m_normalBtn", &PrepareExpertBtnPanel::m_normalBtn);
    f.Add("m_hardBtn", &PrepareExpertBtnPanel::m_hardBtn);
    f.Add("m_expertBtn", &PrepareExpertBtnPanel::m_expertBtn);
    f.Add("m_expertBtn2", &PrepareExpertBtnPanel::m_expertBtn2);
    f.Add("m_expertBtn3", &PrepareExpertBtnPanel::m_expertBtn3);
    f.Add("m_expertLockBtn", &PrepareExpertBtnPanel::m_expertLockBtn);
    f.Add("m_cornerMark", &PrepareExpertBtnPanel::m_cornerMark);
    f.Add("m_touchAnimGo", &PrepareExpertBtnPanel::m_touchAnimGo);
    f.Add("m_lineAnimGo", &PrepareExpertBtnPanel::m_lineAnimGo);
    f.Add("m_changeDiffEffect", &PrepareExpertBtnPanel::m_changeDiffEffect);
    f.Add("m_expertLightGo", &PrepareExpertBtnPanel::m_expertLightGo);
    f.Add("m_notExpertLight", &PrepareExpertBtnPanel::m_notExpertLight);
    f.Add("m_expertLight", &PrepareExpertBtnPanel::m_expertLight);
    f.Add("m_autoScrollGosRts", &PrepareExpertBtnPanel::m_autoScrollGosRts);
    f.Add("m_expertEffectGo", &PrepareExpertBtnPanel::m_expertEffectGo);
    f.Add("m_expertEffectUnlockLevelGo2", &PrepareExpertBtnPanel::m_expertEffectUnlockLevelGo2);
    f.Add("m_expertEffectUnlockLevelGo3", &PrepareExpertBtnPanel::m_expertEffectUnlockLevelGo3);
    f.Add("m_expertEffectRtsArr", &PrepareExpertBtnPanel::m_expertEffectRtsArr);
}

// Registers everything before Start, since the first selection in SetUpButtons can already send
// messages this panel must answer.
void PrepareExpertBtnPanel::Awake() {
    slideTasks.reserve(4);
    click_ = core::MessageHandler([this](core::Message&) { OnAnyObjClick(); });
    switched_ = core::MessageHandler([this](core::Message&) { OnDifficultyChanged(); });
    refresh_ = core::MessageHandler([this](core::Message&) { OnPanelsRefresh(); });
    // Both opening and closing the goods view hide this panel; neither handler shows it again.
    opened_ = core::MessageHandler([this](core::Message&) { GetGameObject().SetActive(false); });
    closed_ = core::MessageHandler([this](core::Message&) { GetGameObject().SetActive(false); });
    core::MessageDispatcher::AddListener(core::EventNames::PrepareWndAnyObjClick, click_, true);
    core::MessageDispatcher::AddListener(core::EventNames::ChangeSongHard, switched_, true);
    core::MessageDispatcher::AddListener(core::EventNames::PlayAutoScrollAnim, refresh_, true);
    core::MessageDispatcher::AddListener(core::EventNames::ClickPrepareWndGoodsBtn, opened_, true);
    core::MessageDispatcher::AddListener(core::EventNames::ClosePrepareWndGoodsBtn, closed_, true);
    listening_ = true;
    if (engine::ui::Button* lock = m_expertLockBtn.Get()) {
        lockToken_ = lock->onClick.AddListener([this] { ShowExpertLockedToast(); }, this);
    }
}

void PrepareExpertBtnPanel::OnDestroy() {
    // Removal passes the same stored handlers and the same flag as Awake; the two lists have to be
    // kept in step.
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::PrepareWndAnyObjClick, click_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::ChangeSongHard, switched_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::PlayAutoScrollAnim, refresh_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::ClickPrepareWndGoodsBtn, opened_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::ClosePrepareWndGoodsBtn, closed_, true);
    }
    listening_ = false;
    if (engine::ui::Button* lock = m_expertLockBtn.Get()) lock->onClick.RemoveListener(lockToken_);
}

void PrepareExpertBtnPanel::Start() {
    // Hidden up front because RefreshExpertEffect leaves the object as it is when expert play is
    // in use at level 1 or below.
    SetShown(m_expertEffectGo, false);
    // Taken once. The panel goes on using this song, while its buttons read GameState::PlaySong
    // each time.
    song = GameState::PlaySong;
    // The set-up runs before the touch hint is checked, so the preparation-click message of its
    // first selection does not take the hint away.
    SetUpButtons();
    HideAtStart();
    RefreshExpertEffect();
    FitEffectScale();
}

// Chooses the one class button and at most one expert button for the song, fills in their stars,
// then selects one of them as if it had been clicked. Without a song everything is left as it is.
void PrepareExpertBtnPanel::SetUpButtons() {
    if (!song) return;
    PrepareDiffBtn* classes[] = {m_easyBtn.Get(), m_normalBtn.Get(), m_hardBtn.Get()};
    // Hard 0, 1, 2 is easy, normal, hard; any other value takes the normal button.
    const int hard = song->Hard >= 0 && song->Hard <= 2 ? song->Hard : 1;
    for (int i = 0; i < 3; ++i) {
        if (classes[i] != nullptr && i != hard) classes[i]->SetActive(false);
    }
    hardClassBtn = classes[hard];
    if (PrepareDiffBtn* button = hardClassBtn.Get()) {
        button->SetActive(true);
        button->SetStars(song->StarNum());
        // Bound before the selection at the end of this method, which would otherwise reach no
        // listener.
        button->SetClick();
        // With no expert version this button stands alone, so its x goes to 0; y is kept.
        if (engine::ui::RectTransform* rect = button->Rts(); rect != nullptr && song->Expert == 0) {
            engine::Vector2 at = rect->AnchoredPosition();
            at.x = 0.0f;
            rect->SetAnchoredPosition(at);
        }
    }
    PrepareDiffBtn* experts[] = {m_expertBtn.Get(), m_expertBtn2.Get(), m_expertBtn3.Get()};
    // All three are hidden first, so the button of an earlier unlock level cannot stay beside the
    // chosen one.
    for (PrepareDiffBtn* button : experts) {
        if (button != nullptr) button->SetActive(false);
    }
    engine::GameObject* lock = m_expertLockBtn ? &m_expertLockBtn->GetGameObject() : nullptr;
    expertBtnInUse = {};
    if (song->Expert < 1) {
        SetShown(m_expertLightGo, false);
        if (lock != nullptr) lock->SetActive(false);
    } else {
        const int level = song->UnlockExpertLevel();
        // Level 1 takes entry 0, level 2 entry 1, and level 3 or more entry 2. At level 0 no
        // button is chosen, and the lock below is shown instead.
        if (level >= 1) expertBtnInUse = experts[level >= 3 ? 2 : level - 1];
        const int expertStars[] = {song->StartNum_Expert(), song->StartNum_Expert_2(), song->StartNum_Expert_3()};
        if (PrepareDiffBtn* button = expertBtnInUse.Get()) {
            button->SetActive(true);
            // Uses the same index as the button choice, so at level 2 the second expert button
            // shows StartNum_Expert_2.
            button->SetStars(expertStars[level >= 3 ? 2 : level - 1]);
            button->SetClick();
        }
        // Expert play is shown locked until normal play has earned its three stars.
        if (lock != nullptr) lock->SetActive(level == 0);
    }
    // UseExpert can still be set when this song has no expert button in use; the class button is
    // then selected, and if its type is Normal that selection also resets the flag.
    PrepareDiffBtn* first = GameState::UseExpert && expertBtnInUse ? expertBtnInUse.Get() : hardClassBtn.Get();
    if (first != nullptr && first->m_toggle) {
        engine::ui::Toggle* toggle = first->m_toggle.Get();
        // The group keeps one toggle on; it lets this one go off so that going on runs its choice.
        engine::ui::ToggleGroup* group = toggle->Group();
        const bool allowOff = group != nullptr && group->AllowSwitchOff();
        if (group != nullptr) group->SetAllowSwitchOff(true);
        // A toggle that is already on would report no change. Going off and on again makes
        // OnSelectChanged run, and the group's setting is put back afterwards.
        first->SetIsOn(false);
        first->SetIsOn(true);
        if (group != nullptr) group->SetAllowSwitchOff(allowOff);
    }
    // Needed here because a first selection that matches the present mode sends no ChangeSongHard,
    // which would otherwise play the light.
    PlayCurrentLight();
}

void PrepareExpertBtnPanel::HideAtStart() {
    CheckTouchHint();
    // The set-up has shown the panel; of the rest only the corner mark starts hidden.
    if (CornerMark* mark = m_cornerMark.Get()) mark->GetGameObject().SetActive(false);
}

// A missing entry reads as 1, so the flag counts as set until CheckTouchHint or OnAnyObjClick
// writes 0.
int PrepareExpertBtnPanel::TouchHintFlag() { return engine::Prefs::GetInt(str::kPrepareTouchHintKey, 1); }

void PrepareExpertBtnPanel::CheckTouchHint() {
    // Once per install: every check clears the flag, and the hint shows only from the second
    // opening on while the flag was still set.
    const bool show = GameState::PrepareWndOpenTimes() > 1 && TouchHintFlag() == 1;
    // Written after show is worked out, since it overwrites the flag that decision reads.
    engine::Prefs::SetInt(str::kPrepareTouchHintKey, 0);
    SetShown(m_touchAnimGo, show);
    // The hint and the line animation take turns: the line is hidden while the hint shows, and
    // OnAnyObjClick brings it back.
    if (show) SetShown(m_lineAnimGo, false);
}

// Shows the effect for expert play from level 2 on: level 2 shows m_expertEffectUnlockLevelGo2,
// and level 3 or more shows m_expertEffectUnlockLevelGo3. Normal play hides the whole effect.
void PrepareExpertBtnPanel::RefreshExpertEffect() {
    if (!GameState::UseExpert) {
        SetShown(m_expertEffectGo, false);
        return;
    }
    const int level = song ? song->UnlockExpertLevel() : 0;
    if (level <= 1) return;
    SetShown(m_expertEffectGo, true);
    SetShown(m_expertEffectUnlockLevelGo3, level > 2);
    SetShown(m_expertEffectUnlockLevelGo2, level <= 2);
}

void PrepareExpertBtnPanel::FitEffectScale() {
    const int height = engine::Screen::Height();
    // Guards the division below; without a usable height the scales stay as they are.
    if (height <= 0) return;
    const float factor = kDesignHeight / static_cast<float>(height);
    for (const auto& rect : m_expertEffectRtsArr) {
        // Multiplies the present scale, so this may run just once per panel: on a screen twice
        // kDesignHeight the factor is 0.5, and a second run would make it 0.25.
        if (engine::ui::RectTransform* r = rect.Get()) r->SetLocalScale(r->LocalScale() * factor);
    }
}

void PrepareExpertBtnPanel::OnAnyObjClick() {
    engine::GameObject* hint = m_touchAnimGo.Get();
    // Clicks count only while the hint is showing; otherwise the line animation would be switched
    // on without need.
    if (hint == nullptr || !hint->ActiveSelf()) return;
    engine::Prefs::SetInt(str::kPrepareTouchHintKey, 0);
    hint->SetActive(false);
    SetShown(m_lineAnimGo, true);
}

// Picks the light by the mode in use at the moment of the call, so UseExpert must already hold the
// new value.
void PrepareExpertBtnPanel::PlayCurrentLight() {
    if (ExpertPanelLight* light = GameState::UseExpert ? m_expertLight.Get() : m_notExpertLight.Get()) light->PlayAnim();
}

void PrepareExpertBtnPanel::OnDifficultyChanged() {
    RefreshExpertEffect();
    if (engine::ParticleSystem* effect = m_changeDiffEffect.Get()) effect->Play();
    PlayCurrentLight();
}

// Restarts the row from the left. The list holds the task that launches the items as well as the
// slides themselves, so stopping all of them keeps an interrupted row from launching more items.
void PrepareExpertBtnPanel::OnPanelsRefresh() {
    // The handles stay listed; stopping one that has ended does nothing.
    for (engine::TaskHandle& task : slideTasks) task.Stop();
    for (const auto& rect : m_autoScrollGosRts) {
        if (engine::ui::RectTransform* r = rect.Get()) {
            engine::Vector2 at = r->AnchoredPosition();
            // Every item is moved out at once, before the first slide starts, so the later ones
            // wait at the start position; y is untouched.
            at.x = kSlideFrom;
            r->SetAnchoredPosition(at);
        }
    }
    slideTasks.push_back(StartTask(ShowItemsRoutine()));
}

// Plays the sound once, then launches the slides 0.15 seconds apart: at 0, 0.15, 0.3 and so on. It
// does not wait for a slide to finish.
engine::Task PrepareExpertBtnPanel::ShowItemsRoutine() {
    if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->PlaySound(core::GameConst::Levelup_Sound);
    for (const auto& rect : m_autoScrollGosRts) {
        // Listed so that the next OnPanelsRefresh can stop a slide before it resets the positions;
        // a leftover slide would go on moving its item.
        slideTasks.push_back(StartTask(internal::SlideToZero(rect, kSlideSpeed)));
        co_await engine::WaitForSeconds(kSlideGap);
    }
}

void PrepareExpertBtnPanel::ShowExpertLockedToast() {
    // One argument is passed for all three places that the text lookup takes.
    const std::string arg(str::kPrepareExpertLockedArg);
    ui::ToastWnd::Show(data::TextLookup::Name(str::kPrepareExpertLockedKey, arg, arg, arg), true);
}

// As with the touch hint, a missing entry reads as 1, so the flag counts as set until another
// value is stored.
bool PrepareExpertBtnPanel::SecondExpertFlagSet() { return engine::Prefs::GetInt(str::kPrepareExpertFlagKey, 1) == 1; }

}  // namespace screens
