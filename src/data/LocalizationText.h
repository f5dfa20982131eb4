#pragma once
// src/data/LocalizationText.h — components that keep a text on screen in the current language.
//
// LocalizationText shows the text of its key in its object's interface text (optionally after
// FrontSpace spaces, and with the special mark hidden); LocalizationLabel does the same for a
// text in world space; LocalizationFont sets the interface text's font size by language. Each
// takes its element when made, refreshes at once and again whenever the language changes, and
// lets go of the language manager when destroyed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Font.h"
#include "src/data/SystemLanguage.h"

namespace engine::ui {
class Text;
class WorldText;
}  // namespace engine::ui

namespace data {

class LanguageManager;

class LocalizationText : public engine::Component {
    ENGINE_COMPONENT(LocalizationText)
public:
    std::string key;
    bool isHideSpecail = false;
    int FrontSpace = 0;

    static void DeclareFields(engine::FieldList<LocalizationText>& f);

    // Registers the refresh with the manager's language changes.
    void Initialize(LanguageManager& manager);
    // Stores the key and refreshes at once.
    void ChangeKey(const std::string& newKey);
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Text* text_ = nullptr;
    std::shared_ptr<engine::ui::Font> initialFont_;
    int token_ = 0;
};

class LocalizationLabel : public engine::Component {
    ENGINE_COMPONENT(LocalizationLabel)
public:
    std::string key;

    static void DeclareFields(engine::FieldList<LocalizationLabel>& f);

    void Initialize(LanguageManager& manager);
    void ChangeKey(const std::string& newKey);
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::WorldText* mesh_ = nullptr;
    int token_ = 0;
};

class LocalizationFont : public engine::Component {
    ENGINE_COMPONENT(LocalizationFont)
public:
    int FontType = 0;
    std::vector<SystemLanguage> targetLanguage;
    std::vector<int> languageFontSize;  // parallel to targetLanguage

    static void DeclareFields(engine::FieldList<LocalizationFont>& f);

    void Initialize(LanguageManager& manager);
    // The size of the first entry for the current language, else the size it was made with.
    void OnHasChanged();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Text* text_ = nullptr;
    int initialSize_ = 0;
    int token_ = 0;
};

}  // namespace data
