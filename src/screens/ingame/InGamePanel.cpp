/*
 * Turns short texts and numbers into animated changes of the display. Health, surplus and
 * judgement texts are split and parsed first, and one whose number does not parse changes nothing.
 * Judgement pops share popTween and full-screen flashes share missScreenTween, so a new animation
 * kills the held one before it takes over the same widgets. Flying numbers are pooled clones
 * listed in flyTexts or surplusTexts: the list length sets the stagger delay, and the end of the
 * move removes the entry and recycles the clone.
 */
#include "src/screens/ingame/InGamePanel.h"

#include <charconv>
#include <string>

#include "engine/content/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/data/LanguageManager.h"
#include "src/data/LocalizationText.h"
#include "src/screens/ingame/IngameStrings.h"
#include "src/screens/shop/ComStar.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/WidgetHelpers.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(InGamePanel, engine::Component)

namespace {

// Succeeds only if the whole text is one number: "12" gives 12, while an empty text, "+3", " 3"
// and "3x" fail. Use out only after a true result, because "3x" still writes 3 into it before
// failing.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Replaces only the alpha, so a tint set earlier survives a fade.
void SetAlpha(engine::ui::Graphic& g, float a) {
    engine::Color c = g.GetColor();
    c.a = a;
    g.SetColor(c);
}

// The getter and setter hold a Ref and test it on each call, so a graphic that goes away during
// the tween is skipped. The tween is returned so that the caller can add a delay, loops or a
// completion handler, or keep it to kill later.
engine::TweenPtr Fade(engine::ui::Graphic& g, float to, float duration) {
    engine::Ref<engine::ui::Graphic> ref(&g);
    auto t = engine::Tweens::To<float>([ref] { return ref ? ref->GetColor().a : 0.0f; },
                                       [ref](const float& a) {
                                           if (ref) SetAlpha(*ref, a);
                                       },
                                       to, duration);
    t->SetTarget(&g);
    return t;
}

void Active(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Overload for components: it switches the game object that owns the component, not the component
// alone.
template <typename G>
void Active(const engine::Ref<G>& g, bool on) {
    if (g) g->GetGameObject().SetActive(on);
}

// Gives 0 for a null object or one without the sizer, so callers that add a margin still get a
// usable width.
float SizerWidth(engine::GameObject* go) {
    auto* sizer = go != nullptr ? go->GetComponent<ui::LinePointsSizer>() : nullptr;
    return sizer != nullptr ? sizer->GetSize().x : 0.0f;
}

// Changes the width only; the height is read back and kept.
void SetWidth(engine::GameObject* go, float width) {
    if (auto* rect = go != nullptr ? go->GetComponent<engine::ui::RectTransform>() : nullptr) {
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
}

}  // namespace

// Binds the listed members by name. notGoodLine is not among them because Start finds it in the
// hierarchy, and the clone lists, health icons and tweens are filled at run time.
void InGamePanel::DeclareFields(engine::FieldList<InGamePanel>& f) {
    f.Add("processBar", &InGamePanel::processBar);
    f.Add("popText", &InGamePanel::popText);
    f.Add("bossSurplusTimesTxt", &InGamePanel::bossSurplusTimesTxt);
    f.Add("perfectBG", &InGamePanel::perfectBG);
    f.Add("missBG", &InGamePanel::missBG);
    f.Add("goodBG", &InGamePanel::goodBG);
    f.Add("missAllScreen", &InGamePanel::missAllScreen);
    f.Add("scoreText", &InGamePanel::scoreText);
    f.Add("ferverText", &InGamePanel::ferverText);
    f.Add("feverEnergyEffect", &InGamePanel::feverEnergyEffect);
    f.Add("pauseBtn", &InGamePanel::pauseBtn);
    f.Add("countDownPanel", &InGamePanel::countDownPanel);
    f.Add("countDownText", &InGamePanel::countDownText);
    f.Add("doubleScoreTips", &InGamePanel::doubleScoreTips);
    f.Add("notMissLine", &InGamePanel::notMissLine);
    f.Add("notGoodObj", &InGamePanel::notGoodObj);
    f.Add("diamondAddScoreTxt", &InGamePanel::diamondAddScoreTxt);
    f.Add("hpTxt", &InGamePanel::hpTxt);
    f.Add("stars", &InGamePanel::stars);
    f.Add("hpTemplate", &InGamePanel::hpTemplate);
    f.Add("hpParent", &InGamePanel::hpParent);
    f.Add("hpTxtView", &InGamePanel::hpTxtView);
    f.Add("hpBgRightBottom", &InGamePanel::hpBgRightBottom);
    f.Add("hpReduceTxt", &InGamePanel::hpReduceTxt);
}

void InGamePanel::Start() {
    if (pauseBtn) {
        ui::EventTriggerListener::Get(pauseBtn.Get())->onPointerClick = [this](engine::ui::PointerEventData&) { PauseEvent(); };
    }
    if (notGoodObj) {
        // The line is looked up by child name. Without a match notGoodLine stays unset, and
        // ShowNotGood then shows its object without resizing a line.
        if (engine::Transform* line = notGoodObj->GetTransform().Find(std::string(str::kPanelNotGoodLine))) notGoodLine = &line->GetGameObject();
    }
}

// Only hides the button and the score; OnResume is the exact reverse. Neither touches the fever
// tip, which has its own PauseFever and ResumeFever.
void InGamePanel::PauseEvent() {
    Active(pauseBtn, false);
    Active(scoreText, false);
}

void InGamePanel::OnResume() {
    Active(pauseBtn, true);
    Active(scoreText, true);
}

void InGamePanel::UpdateScoreText(const std::string& str) {
    if (!scoreText) return;
    scoreText->SetText(str);
    auto* rect = scoreText->GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return;
    // Measured after SetText, so the width belongs to the new score and not to the previous one.
    const float width = scoreText->PreferredWidth();
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    // Moving by half the width keeps the left edge in place for a centred pivot: a width of 120
    // gives x = 60, and a width of 200 gives x = 100.
    rect->SetAnchoredPosition({width * 0.5f, 0.0f});
}

// Places a star mark along the progress bar, where value is a fraction of the bar's width: on a
// bar 400 wide, 0.5 puts the star at x = 200. An index outside the list or an empty entry is
// ignored, and without a bar the width counts as 0. The same fraction becomes the star's
// threshold, and the star is reset to inactive.
void InGamePanel::SetStarPos(int index, float value) {
    if (index < 0 || index >= static_cast<int>(stars.size())) return;
    ComStar* star = stars[static_cast<std::size_t>(index)].Get();
    if (star == nullptr) return;
    const float width = processBar ? processBar->GetGameObject().GetComponent<engine::ui::RectTransform>()->GetRect().width : 0.0f;
    if (auto* rect = star->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition({width * value, rect->AnchoredPosition().y});
    }
    star->SetThreshold(value);
    star->ActiveStar(false);
}

// ---- Health ----

void InGamePanel::RefreshHpObjs(int now, int total) {
    // The list only grows: icons are reused from one call to the next and new ones are spawned
    // just for the shortfall. A failed spawn ends the loop, which would otherwise never reach
    // total.
    while (static_cast<int>(hpObjs.size()) < total && hpTemplate && hpParent) {
        engine::GameObject* icon = engine::ObjectPool::Spawn(*hpTemplate, hpParent.Get());
        if (icon == nullptr) break;
        icon->SetActive(true);
        hpObjs.emplace_back(icon->GetComponent<engine::ui::Image>());
    }
    // Lost points come first.
    for (int i = 0; i < total && i < static_cast<int>(hpObjs.size()); ++i) {
        engine::ui::Image* icon = hpObjs[static_cast<std::size_t>(i)].Get();
        if (icon == nullptr) continue;
        // The first total - now icons are drawn empty. With 2 of 3 left, icon 0 is empty and icons
        // 1 and 2 are normal; with 1 of 3 left, icons 0 and 1 are empty and icon 2 takes the low
        // colour.
        icon->SetColor(i < total - now ? hpEmptyColor : now < 2 ? hpLowColor : hpNormalColor);
    }
}

// Expects "now/total", such as "2/3". The text currently in hpTxt serves as the memory of the
// previous health, so the loss is worked out before the new text replaces it.
void InGamePanel::RefreshHp(const std::string& hpStr) {
    const std::size_t slash = hpStr.find('/');
    int now = 0;
    int total = 0;
    // A text that does not parse is ignored.
    if (slash == std::string::npos || !ParseInt(std::string_view(hpStr).substr(0, slash), now) ||
        !ParseInt(std::string_view(hpStr).substr(slash + 1), total)) {
        return;
    }
    // Must run before the lost icon is looked up below, since this call creates missing icons.
    RefreshHpObjs(now, total);
    const engine::Color colour = now < 2 ? hpLowColor : hpNormalColor;
    if (hpTxtView) hpTxtView->SetColor(colour);
    if (hpTxt) hpTxt->SetColor(colour);
    if (hpBgRightBottom) hpBgRightBottom->SetColor(colour);
    int previous = 0;
    if (hpTxt) {
        const std::string& old = hpTxt->GetText();
        // Only the part before the slash is read. An empty or unparsable start leaves previous at
        // 0, so a first refresh shows no loss.
        ParseInt(std::string_view(old).substr(0, old.find('/')), previous);
    }
    // Index of the icon emptied last: going from "3/3" to "2/3" gives 3 - 2 - 1 = 0, and going on
    // to "1/3" gives 1. A loss of several points at once flies one number from that icon, for
    // example -2.
    const int lost = total - now - 1;
    if (now != total && now < previous && lost >= 0 && lost < static_cast<int>(hpObjs.size()) && hpObjs[static_cast<std::size_t>(lost)]) {
        SetReduceHpTxtAni(now - previous, &hpObjs[static_cast<std::size_t>(lost)]->GetTransform());
    }
    // Written last, because the old text was needed above to find the previous health.
    if (hpTxt) hpTxt->SetText(hpStr);
    if (now == 0 && missAllScreen) {
        // The held flash is killed first; otherwise two tweens would write the same alpha.
        if (missScreenTween) missScreenTween->Kill(false);
        SetAlpha(*missAllScreen, 1.0f);
        missScreenTween = Fade(*missAllScreen, 0.3f, fadeTime);
        // At zero health the flash swings between alpha 1 and 0.3 without end, until a later miss
        // or another refresh at zero kills it.
        missScreenTween->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// Takes a clone from the pool and activates it. The result is null if nothing was spawned or the
// clone has no text component, so callers test it. A clone may come back from earlier use with its
// old colour, scale and zero alpha, which is why callers set these again.
engine::ui::Text* InGamePanel::SpawnText(const engine::ui::Text& original, engine::Transform* parent) {
    engine::GameObject* clone = engine::ObjectPool::Spawn(original.GetGameObject(), parent);
    if (clone == nullptr) return nullptr;
    clone->SetActive(true);
    return clone->GetComponent<engine::ui::Text>();
}

// Fades the text while it rises, then gives it back to the pool. The position must be final before
// the call, because the target is worked out from it here. The list is kept by pointer until the
// move completes, so it has to last as long as the tween.
void InGamePanel::FlyAndRecycle(engine::ui::Text& text, std::vector<engine::Ref<engine::GameObject>>& alive, float delay,
                                float duration, float rise) {
    engine::GameObject* go = &text.GetGameObject();
    Fade(text, 0.0f, duration)->SetDelay(delay);
    engine::Transform& t = go->GetTransform();
    engine::Ref<engine::GameObject> ref(go);
    auto* list = &alive;
    engine::Tweens::LocalMove(t, t.LocalPosition() + engine::Vector3{0.0f, rise, 0.0f}, duration)
        ->SetDelay(delay)
        .SetTarget(go)
        .OnComplete([ref, list] {
            // Taken out of the list before recycling, so that the list size counts only the texts
            // still in flight.
            std::erase(*list, ref);
            if (ref) engine::ObjectPool::Recycle(ref.Get());
        });
}

// Flies num, which RefreshHp passes as a negative difference such as -1, from the given health
// icon.
void InGamePanel::SetReduceHpTxtAni(int num, engine::Transform* parentTF) {
    if (!hpReduceTxt || parentTF == nullptr) return;
    engine::ui::Text* text = SpawnText(*hpReduceTxt, parentTF);
    if (text == nullptr) return;
    engine::Transform& t = text->GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalRotation(hpReduceTxt->GetTransform().LocalRotation());
    // The clone is first centred on the icon and then moved two levels up, out of the icon's own
    // parent. Scale and rise are set after this, so they apply in the space of the new parent.
    if (engine::Transform* up = parentTF->Parent(); up != nullptr && up->Parent() != nullptr) t.SetParent(up->Parent(), true);
    flyTexts.emplace_back(&text->GetGameObject());
    text->SetColor(hpLowColor);
    if (auto* font = text->GetGameObject().GetComponent<data::LocalizationFont>()) font->FontType = 1;
    text->SetText(std::to_string(num));
    SetAlpha(*text, 1.0f);
    t.SetLocalScale({1.5f, 1.5f, 1.5f});
    // The new text is already in the list, so the first one waits 0 s, the second 0.03 s and the
    // third 0.06 s. Add-score texts share this list and count towards the delay.
    FlyAndRecycle(*text, flyTexts, static_cast<float>(flyTexts.size() - 1) * 0.03f, 0.75f, 43.0f);
}

// ---- Flying texts ----

void InGamePanel::SetAddScoreText(const std::string& strData) {
    if (!diamondAddScoreTxt) return;
    const std::size_t sep = strData.find('_');
    const std::string kind = strData.substr(0, sep);
    const std::string value = sep == std::string::npos ? std::string() : strData.substr(sep + 1);
    engine::ui::Text* text = SpawnText(*diamondAddScoreTxt, diamondAddScoreTxt->GetTransform().Parent());
    if (text == nullptr) return;
    text->GetTransform().SetLocalPosition(diamondAddScoreTxt->GetTransform().LocalPosition());
    text->GetTransform().SetLocalRotation(diamondAddScoreTxt->GetTransform().LocalRotation());
    flyTexts.emplace_back(&text->GetGameObject());
    // Other kinds keep the colour the clone already has.
    if (kind == str::kPanelKindDiamond || kind == str::kPanelKindCombine) {
        text->SetColor({44.0f / 255.0f, 241.0f / 255.0f, 1.0f, 1.0f});
    } else if (kind == str::kPanelKindWhite) {
        text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    text->SetText(value);
    // A reused clone ended its last flight at alpha 0, so it must be made opaque before the new
    // fade.
    SetAlpha(*text, 1.0f);
    text->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* font = text->GetGameObject().GetComponent<data::LocalizationFont>()) font->FontType = 3;
    FlyAndRecycle(*text, flyTexts, static_cast<float>(flyTexts.size() - 1) * 0.03f, 0.75f, 43.0f);
}

// Accepts a plain number such as "5", or one led by the marker such as "#5" for the emphasised
// form. The number picks the displayed text through the lookup; the input itself is never shown.
void InGamePanel::ShowSurplusTxt(const std::string& str) {
    if (!bossSurplusTimesTxt) return;
    std::string rest = str;
    const std::size_t marker = rest.find(str::kPanelSurplusMarker);
    const bool emphasised = marker != std::string::npos;
    if (emphasised) rest.replace(marker, str::kPanelSurplusMarker.size(), str::kPanelSurplusReplacement);
    int number = 0;
    // "#5" has become "x5", and skipping the replacement leaves "5". The marker therefore works
    // only at the very start: "5#" turns into "5x", leaves "x" and is dropped. Parsing comes
    // before the spawn, so bad input takes no clone.
    if (!ParseInt(emphasised ? std::string_view(rest).substr(str::kPanelSurplusReplacement.size()) : std::string_view(rest), number)) return;
    engine::ui::Text* text = SpawnText(*bossSurplusTimesTxt, bossSurplusTimesTxt->GetTransform().Parent());
    if (text == nullptr) return;
    const engine::Vector3 at = bossSurplusTimesTxt->GetTransform().LocalPosition();
    // A random offset spreads texts that appear close together, so they do not cover each other
    // exactly.
    text->GetTransform().SetLocalPosition(
        at + engine::Vector3{static_cast<float>(engine::Random::Range(-20, 20)), static_cast<float>(engine::Random::Range(0, 10)), 0.0f});
    surplusTexts.emplace_back(&text->GetGameObject());
    engine::Transform& t = text->GetTransform();
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    float duration = 0.6f;
    if (emphasised) {
        engine::Ref<engine::Transform> ref(&t);
        // The emphasised form swells to 2.5 in 0.15 s and settles at 1.5 in another 0.1 s, and
        // below it also stays three times as long, 1.8 s instead of 0.6 s.
        engine::Tweens::Scale(t, 2.5f, 0.15f)->SetTarget(&t).OnComplete([ref] {
            if (ref) engine::Tweens::Scale(*ref, 1.5f, 0.1f)->SetTarget(ref.Get());
        });
        duration = 1.8f;
    }
    text->SetText(data::TextLookup::Name(str::kPanelSurplusKey, number));
    SetAlpha(*text, 1.0f);
    const float delay = static_cast<float>(surplusTexts.size() - 1) * 0.01f;
    Fade(*text, 0.0f, duration)->SetDelay(delay);
    engine::Ref<engine::GameObject> ref(&text->GetGameObject());
    // The move lasts 0.1 s longer than the fade, so the text is already invisible when its
    // completion recycles it.
    engine::Tweens::LocalMove(t, t.LocalPosition() + engine::Vector3{0.0f, 250.0f + static_cast<float>(engine::Random::Range(0, 20)), 0.0f},
                              duration + 0.1f)
        ->SetDelay(delay)
        .SetTarget(&text->GetGameObject())
        .OnComplete([this, ref] {
            std::erase(surplusTexts, ref);
            if (ref) engine::ObjectPool::Recycle(ref.Get());
        });
}

// ---- Pop text ----

std::shared_ptr<engine::Sequence> InGamePanel::StartPlayTextAnimation(engine::ui::Text& text) {
    auto seq = engine::Tweens::NewSequence();
    engine::Transform* holder = text.GetTransform().Parent();
    if (holder == nullptr) return seq;
    holder->SetLocalScale({0.0f, 0.0f, 0.0f});
    auto* group = holder->GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    if (group != nullptr) group->SetAlpha(1.0f);
    seq->Append(engine::Tweens::Scale(*holder, maxSize, zoomInTime));
    seq->Append(engine::Tweens::Scale(*holder, 0.8f, zoomOutTime));
    engine::Ref<engine::ui::CanvasGroup> g(group);
    if (group != nullptr) {
        seq->AppendInterval(delayTime);
        seq->Append(engine::Tweens::To<float>([g] { return g ? g->Alpha() : 0.0f; },
                                              [g](const float& a) {
                                                  if (g) g->SetAlpha(a);
                                              },
                                              0.0f, fadeTime));
    }
    engine::Ref<InGamePanel> self(this);
    seq->SetTarget(&GetGameObject());
    seq->OnComplete([self] {
        if (!self) return;
        Active(self->notMissLine, false);
        Active(self->notGoodObj, false);
    });
    // A killed pop hides its group and both marker objects. Callers must therefore kill the old
    // sequence before starting a new one, or this handler would blank the new pop.
    seq->OnKill([self, g] {
        if (g) g->SetAlpha(0.0f);
        if (!self) return;
        Active(self->notMissLine, false);
        Active(self->notGoodObj, false);
    });
    return seq;
}

// Expects "value_kind", the reverse order of SetAddScoreText. "3_perfect" shows the looked-up name
// followed by " +3", and "0_perfect" shows the name alone. An unknown kind is shown as it stands
// and leaves the backgrounds unchanged.
void InGamePanel::ShowText(const std::string& text) {
    const std::size_t sep = text.find('_');
    if (sep == std::string::npos) return;
    int value = 0;
    if (!ParseInt(std::string_view(text).substr(0, sep), value)) return;
    const std::string kind = text.substr(sep + 1);
    Active(notMissLine, false);
    std::string shown = kind;
    if (kind == str::kPanelKindPerfect) {
        shown = data::TextLookup::Name(kind);
        if (value != str::kPanelNoValue) shown += std::string(str::kPanelValueSeparator) + std::to_string(value);
        Active(perfectBG, true);
        Active(missBG, false);
        Active(goodBG, false);
    } else if (kind == str::kPanelKindMiss) {
        shown = data::TextLookup::Name(kind);
        Active(perfectBG, false);
        Active(missBG, true);
        Active(goodBG, false);
        if (missAllScreen) {
            if (missScreenTween) missScreenTween->Kill(false);
            missAllScreen->GetGameObject().SetActive(true);
            SetAlpha(*missAllScreen, 1.0f);
            engine::Ref<engine::ui::Image> screen = missAllScreen;
            // Half of fadeTime, 0.5 s by default. This replaces the endless flash of zero health
            // if that one is running, and the object is switched off when the fade ends.
            missScreenTween = Fade(*missAllScreen, 0.3f, fadeTime * 0.5f);
            missScreenTween->OnComplete([screen] {
                if (screen) screen->GetGameObject().SetActive(false);
            });
        }
    } else if (kind == str::kPanelKindGood) {
        shown = data::TextLookup::Name(kind);
        Active(perfectBG, false);
        Active(missBG, false);
        Active(goodBG, true);
    }
    if (popTween) popTween->Kill(false);
    if (!popText) return;
    popText->SetText(shown);
    popTween = StartPlayTextAnimation(*popText);
}

void InGamePanel::ShowNotMissLine() {
    Active(perfectBG, false);
    Active(missBG, true);
    if (popText) {
        // Has to come before the line is activated below, since the kill handler of the old pop
        // hides notMissLine.
        if (popTween) popTween->Kill(false);
        popText->SetText(data::TextLookup::Name(str::kPanelKindMiss));
        popTween = StartPlayTextAnimation(*popText);
    }
    Active(notMissLine, true);
    if (notMissLine) {
        engine::Transform* parent = notMissLine->GetTransform().Parent();
        // The line is 10 units wider than its parent's sizer reports, or 10 wide if the parent has
        // no sizer.
        SetWidth(notMissLine.Get(), SizerWidth(parent != nullptr ? &parent->GetGameObject() : nullptr) + 10.0f);
    }
}

// Starts no pop of its own. The object is hidden again when a pop sequence completes or is killed.
void InGamePanel::ShowNotGood() {
    Active(notGoodObj, true);
    SetWidth(notGoodLine.Get(), SizerWidth(notGoodObj.Get()) + 10.0f);
}

// ---- Fever ----

void InGamePanel::UpdateFever(int num) {
    if (ferverText) ferverText->SetText(std::to_string(num) + std::string(str::kPanelFeverSuffix));
    // Integer division makes this a test for 100 or more: 99 gives 0 and 100 gives 1. For the
    // values 100, 120, 99, 50 the ending tip plays once, at 99, because the flag is cleared there.
    if (num / 100 >= 1) {
        isFeverOn = true;
    } else if (isFeverOn) {
        StopFever(true);
        isFeverOn = false;
    }
    if (feverEnergyEffect) {
        if (!feverEnergyEffect->GetGameObject().ActiveSelf()) feverEnergyEffect->GetGameObject().SetActive(true);
        feverEnergyEffect->Play();
    }
}

void InGamePanel::StopFever(bool isOver) {
    if (doubleScoreTips) doubleScoreTips->Play(std::string(isOver ? str::kPanelTipOverState : str::kPanelTipStopState));
}

void InGamePanel::PauseFever() {
    // Speed 0 freezes the tip at its current frame, so ResumeFever continues from there instead of
    // restarting it.
    if (doubleScoreTips) doubleScoreTips->SetSpeed(0.0f);
}

void InGamePanel::ResumeFever() {
    if (doubleScoreTips) doubleScoreTips->SetSpeed(1.0f);
}

void InGamePanel::HideAllScreen() { Active(missAllScreen, false); }

void InGamePanel::ShowCountDown() { StartTask(CountDownRoutine()); }

// Shows one entry per second, so the three entries keep the panel up for about 3 s. The waits go
// on even if the text widget is missing.
engine::Task InGamePanel::CountDownRoutine() {
    Active(countDownPanel, true);
    for (std::size_t i = 0; i < str::kPanelCountDown.size(); ++i) {
        if (countDownText) countDownText->SetText(std::string(str::kPanelCountDown[i]));
        co_await engine::WaitForSeconds(1.0f);
    }
    Active(countDownPanel, false);
}

}  // namespace screens
