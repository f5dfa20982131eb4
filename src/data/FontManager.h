#pragma once
// src/data/FontManager.h — fonts by language: groups of four fonts by style, one group a language.
//
// The shared FontManager is read once from a data asset (Config/FontManager: the default font
// and, for each language, its four fonts by style, as resource paths; "fallbacks" lists the fonts
// every one of them borrows missing characters from, in order, which also become each group
// language's FontLibrary fallbacks). AutoFontSwitcher_UI gives an interface text the Cyrillic font
// (Noto Sans unless set) while its text holds Cyrillic characters. Main thread only.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/Font.h"
#include "src/data/SystemLanguage.h"

namespace engine::ui {
class Text;
}

namespace data {

class FontGroup {
public:
    SystemLanguage Language = SystemLanguage::Unknown;
    std::array<std::shared_ptr<engine::ui::Font>, 4> Fonts;  // by style 0 to 3
    std::map<int, std::shared_ptr<engine::ui::Font>> MapFonts;

    // Fonts[style] for 0 to 3, Fonts[3] for any other style.
    std::shared_ptr<engine::ui::Font> GetFont(int style) const;
};

class FontManager {
public:
    std::vector<FontGroup> FontGroups;
    std::map<SystemLanguage, std::size_t> fontGroupsDic;  // index into FontGroups
    std::shared_ptr<engine::ui::Font> defaultFont;

    // The shared instance; null until Initialize found the asset.
    static FontManager* Instance() { return instance_.get(); }
    // Loads the shared instance when there is none (nothing when the asset is missing or malformed).
    static void Initialize();
    // The font of a language and style, else the default font.
    static std::shared_ptr<engine::ui::Font> GetFont(SystemLanguage language, int style);

    std::shared_ptr<engine::ui::Font> GetLocalFont(SystemLanguage language, int style);
    // Maps each language to its first group.
    void Init();

private:
    static inline std::unique_ptr<FontManager> instance_;
};

class AutoFontSwitcher_UI : public engine::Component {
    ENGINE_COMPONENT(AutoFontSwitcher_UI)
public:
    std::shared_ptr<engine::ui::Font> defaultFont;
    std::shared_ptr<engine::ui::Font> cyrillicFont;

    static void DeclareFields(engine::FieldList<AutoFontSwitcher_UI>& f);

    // Looks at the text again; a text unchanged since the last look changes nothing.
    void UpdateFontIfNeeded();

    void Awake() override;
    // The text is looked at every 0.15 s while the component is enabled.
    void OnEnable() override;

private:
    engine::Task Refresh();

    engine::ui::Text* text_ = nullptr;
    std::optional<std::string> lastText_;
};

}  // namespace data
