/*
 * Three components keep a text, a world label and a font size in step with the language. Each
 * follows the same path: Awake finds the element, subscribes to the language manager's change
 * event and applies the current state once, and OnDestroy unsubscribes. A token_ of 0 means not
 * subscribed.
 */
#include "src/data/LocalizationText.h"

#include "engine/core/Text.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"

namespace data {

// ---- LocalizationText -----------------------------------------------------------------------

void LocalizationText::DeclareFields(engine::FieldList<LocalizationText>& f) {
    f.Add("key", &LocalizationText::key);
    f.Add("isHideSpecail", &LocalizationText::isHideSpecail);
    f.Add("FrontSpace", &LocalizationText::FrontSpace);
}

// The element must be found before Refresh runs, since Refresh does nothing without it.
void LocalizationText::Awake() {
    text_ = GetComponent<engine::ui::Text>();
    if (text_) initialFont_ = text_->GetFont();
    Initialize(LanguageManager::Instance());
    Refresh();
}

void LocalizationText::OnDestroy() {
    // The registered callback captures this, so it has to be removed before the component is gone.
    if (token_ != 0) LanguageManager::Instance().OnLanguageChange.Remove(token_);
    token_ = 0;
}

void LocalizationText::Initialize(LanguageManager& manager) {
    // The token check keeps a repeated call from subscribing twice. OnDestroy removes the token
    // from LanguageManager::Instance(), so the manager passed in must be that same instance.
    if (token_ == 0) token_ = manager.OnLanguageChange.Add([this] { Refresh(); }, this);
}

// A call before Awake still takes effect: the key is stored, and Awake's own refresh shows it.
void LocalizationText::ChangeKey(const std::string& newKey) {
    key = newKey;
    Refresh();
}

void LocalizationText::Refresh() {
    if (text_ == nullptr) return;
    std::string shown;
    // A FrontSpace of 2 puts two units before the text; zero or a negative value adds none.
    for (int i = 0; i < FrontSpace; ++i) shown += str::kFrontSpaceUnit;
    shown += LanguageManager::Instance().Name(key);
    if (isHideSpecail) shown = engine::Replace(shown, str::kSpecialText, str::kSpecialTextHidden);
    text_->SetText(shown);
}

ENGINE_DEFINE_COMPONENT(LocalizationText, engine::Component)

// ---- LocalizationLabel ----------------------------------------------------------------------

void LocalizationLabel::DeclareFields(engine::FieldList<LocalizationLabel>& f) { f.Add("key", &LocalizationLabel::key); }

void LocalizationLabel::Awake() {
    mesh_ = GetComponent<engine::ui::WorldText>();
    Initialize(LanguageManager::Instance());
    Refresh();
}

void LocalizationLabel::OnDestroy() {
    if (token_ != 0) LanguageManager::Instance().OnLanguageChange.Remove(token_);
    token_ = 0;
}

void LocalizationLabel::Initialize(LanguageManager& manager) {
    if (token_ == 0) token_ = manager.OnLanguageChange.Add([this] { Refresh(); }, this);
}

void LocalizationLabel::ChangeKey(const std::string& newKey) {
    key = newKey;
    Refresh();
}

void LocalizationLabel::Refresh() {
    if (mesh_ != nullptr) mesh_->SetText(LanguageManager::Instance().Name(key));
}

ENGINE_DEFINE_COMPONENT(LocalizationLabel, engine::Component)

// ---- LocalizationFont -----------------------------------------------------------------------

void LocalizationFont::DeclareFields(engine::FieldList<LocalizationFont>& f) {
    f.Add("FontType", &LocalizationFont::FontType);
    f.Add("targetLanguage", &LocalizationFont::targetLanguage);
    f.Add("languageFontSize", &LocalizationFont::languageFontSize);
}

void LocalizationFont::Awake() {
    text_ = GetComponent<engine::ui::Text>();
    // The size is read before OnHasChanged can overwrite it, because it is the fallback for
    // languages without an entry.
    if (text_) initialSize_ = text_->FontSize();
    Initialize(LanguageManager::Instance());
    OnHasChanged();
}

void LocalizationFont::OnDestroy() {
    if (token_ != 0) LanguageManager::Instance().OnLanguageChange.Remove(token_);
    token_ = 0;
}

void LocalizationFont::Initialize(LanguageManager& manager) {
    if (token_ == 0) token_ = manager.OnLanguageChange.Add([this] { OnHasChanged(); }, this);
}

// Pairs are matched by position and the shorter list sets the limit: with two languages but one
// size, the second language gets initialSize_. Restoring that size also undoes one set for an
// earlier language.
void LocalizationFont::OnHasChanged() {
    if (text_ == nullptr) return;
    const SystemLanguage language = GameState::SystemLanguage();
    for (std::size_t i = 0; i < targetLanguage.size() && i < languageFontSize.size(); ++i) {
        if (targetLanguage[i] == language) {
            text_->SetFontSize(languageFontSize[i]);
            return;
        }
    }
    text_->SetFontSize(initialSize_);
}

ENGINE_DEFINE_COMPONENT(LocalizationFont, engine::Component)

}  // namespace data
