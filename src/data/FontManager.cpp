/*
 * Picks fonts for interface texts in two independent ways. The first lookup through
 * FontManager::GetFont reads one JSON asset into the shared instance; a lookup then goes from
 * language to group to style, and a gap at any of these steps leads to the default font.
 * AutoFontSwitcher_UI does not consult that instance: it polls its own text and swaps between its
 * two fonts. Both load their fonts through FontLibrary.
 */
#include "src/data/FontManager.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/CyrillicText.h"
#include "src/data/DataStrings.h"

namespace data {

// ---- FontGroup ------------------------------------------------------------------------------

std::shared_ptr<engine::ui::Font> FontGroup::GetFont(int style) const {
    return style >= 0 && style <= 3 ? Fonts[static_cast<std::size_t>(style)] : Fonts[3];
}

// ---- FontManager ----------------------------------------------------------------------------

void FontManager::Initialize() {
    // GetFont comes through here on every call. After a failed load instance_ is still null, so
    // the next call tries the asset again.
    if (instance_) return;
    engine::ui::FontLibrary::RegisterResourceLoader();
    const auto asset = engine::Resources::Load<engine::DataAsset>(std::string(str::kFontManagerResource));
    if (!asset || !asset->Data().is_object()) return;
    const nlohmann::json& data = asset->Data();
    // Filled in a local object and published at the very end, so Instance() does not hand out a
    // half-built manager.
    auto made = std::make_unique<FontManager>();
    const auto font = [](const nlohmann::json& path) -> std::shared_ptr<engine::ui::Font> {
        return path.is_string() ? engine::ui::FontLibrary::Load(path.get<std::string>()) : nullptr;
    };
    if (data.contains("defaultFont")) made->defaultFont = font(data["defaultFont"]);
    for (const nlohmann::json& entry : data.value("fontGroups", nlohmann::json::array())) {
        const auto language = ParseSystemLanguage(entry.value("language", std::string()));
        if (!language) {
            engine::Log::Error(engine::Format(str::kLogFontGroupLanguage, entry.value("language", std::string())));
            continue;
        }
        FontGroup group;
        group.Language = *language;
        const nlohmann::json fonts = entry.value("fonts", nlohmann::json::array());
        // Paths beyond the fourth are ignored and missing ones leave null slots. With two paths,
        // styles 0 and 1 get their fonts, while 2 and 3 end at defaultFont in GetLocalFont.
        for (std::size_t i = 0; i < group.Fonts.size() && i < fonts.size(); ++i) group.Fonts[i] = font(fonts[i]);
        made->FontGroups.push_back(std::move(group));
    }
    // Every language's fonts borrow what they lack from the fallbacks, in order: Latin song
    // and player names inside Arabic texts, digits, and anything else a face does not carry.
    std::vector<std::shared_ptr<engine::ui::Font>> fallbacks;
    for (const nlohmann::json& path : data.value("fallbacks", nlohmann::json::array())) {
        if (auto f = font(path)) fallbacks.push_back(std::move(f));
    }
    // One font may fill several slots or be a fallback itself, so it is not added to itself or
    // added twice.
    const auto addFallbacks = [&fallbacks](const std::shared_ptr<engine::ui::Font>& f) {
        if (!f) return;
        for (const auto& fb : fallbacks) {
            const auto& have = f->Fallbacks();
            if (fb != f && std::find(have.begin(), have.end(), fb) == have.end()) f->AddFallback(fb);
        }
    };
    addFallbacks(made->defaultFont);
    for (const FontGroup& group : made->FontGroups) {
        for (const auto& f : group.Fonts) addFallbacks(f);
        engine::ui::FontLibrary::SetLanguageFallbacks(std::string(SystemLanguageName(group.Language)), fallbacks);
    }
    made->Init();
    instance_ = std::move(made);
}

void FontManager::Init() {
    // emplace keeps an existing entry: the first group of a language wins, and running Init again
    // changes no index.
    for (std::size_t i = 0; i < FontGroups.size(); ++i) fontGroupsDic.emplace(FontGroups[i].Language, i);
}

std::shared_ptr<engine::ui::Font> FontManager::GetFont(SystemLanguage language, int style) {
    Initialize();
    return instance_ ? instance_->GetLocalFont(language, style) : nullptr;
}

std::shared_ptr<engine::ui::Font> FontManager::GetLocalFont(SystemLanguage language, int style) {
    Init();
    // FontGroups is public and may have shrunk since it was mapped, hence the check of the index.
    if (const auto it = fontGroupsDic.find(language); it != fontGroupsDic.end() && it->second < FontGroups.size()) {
        if (auto found = FontGroups[it->second].GetFont(style)) return found;
    }
    return defaultFont;
}

// ---- AutoFontSwitcher_UI --------------------------------------------------------------------

void AutoFontSwitcher_UI::DeclareFields(engine::FieldList<AutoFontSwitcher_UI>& f) {
    f.Add("defaultFont", &AutoFontSwitcher_UI::defaultFont);
    f.Add("cyrillicFont", &AutoFontSwitcher_UI::cyrillicFont);
}

void AutoFontSwitcher_UI::Awake() {
    text_ = GetComponent<engine::ui::Text>();
    if (!cyrillicFont) cyrillicFont = engine::ui::FontLibrary::Load(std::string(str::kCyrillicFontResource));
}

void AutoFontSwitcher_UI::OnEnable() { StartTask(Refresh()); }

engine::Task AutoFontSwitcher_UI::Refresh() {
    for (;;) {
        // The look comes before the wait, so a newly enabled text need not sit through an interval
        // first.
        UpdateFontIfNeeded();
        co_await engine::WaitForSeconds(0.15f);
    }
}

void AutoFontSwitcher_UI::UpdateFontIfNeeded() {
    if (text_ == nullptr) return;
    const std::string& text = text_->GetText();
    // lastText_ starts without a value, so even an empty text gets its font at the first look.
    if (lastText_ && *lastText_ == text) return;
    lastText_ = text;
    if (CyrillicText::ContainsCyrillic(text)) {
        text_->SetFont(cyrillicFont ? cyrillicFont : defaultFont);
    } else {
        text_->SetFont(defaultFont);
    }
    text_->SetVerticesDirty();
}

ENGINE_DEFINE_COMPONENT(AutoFontSwitcher_UI, engine::Component)

}  // namespace data
