/*
 * Builds one tappable row per supported language when the window is created, and turns the tapped
 * row's text back into a language code.
 */
#include "src/ui/LanguageSelectWnd.h"

#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/ui/EventTriggerListener.h"

namespace ui {

void LanguageSelectWnd::OnCreate() {
    mWinStyle = mWinStyle + (WindowOptions::Background | WindowOptions::HideResources);
    if (auto* close = EventTriggerListener::Get(Control(std::string(str::kLanguageClose), true))) {
        close->onPointerClick = [this](engine::ui::PointerEventData&) { Close(); };
    }
    // Rows of an earlier opening went with its window object.
    items_.clear();
    engine::GameObject* list = Control(std::string(str::kLanguageList), true);
    const data::LanguageManager& languages = data::LanguageManager::Instance();
    const auto& codes = languages.SupportedList();
    const auto& shown = languages.SupportedListShow();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        auto item = std::make_unique<UILanguageItem>(list);
        // A code with no display name still gets its row, with an empty name, so a shorter name
        // list is not read past its end.
        item->SetData(codes[i] + std::string(str::kLanguageSeparator) + (i < shown.size() ? shown[i] : std::string()));
        item->onClickAction = [this](const std::string& data) { OnSelect(data); };
        items_.push_back(std::move(item));
    }
    WindowBase::OnCreate();
}

void LanguageSelectWnd::OnSelect(const std::string& data) {
    // Without an underscore find gives npos and the whole text is the code.
    const std::string code = data.substr(0, data.find('_'));
    // Stored before InitLanguage, which is handed no code itself.
    data::GameState::SetLanguage(code);
    data::LanguageManager::Instance().InitLanguage();
    Close();
}

}  // namespace ui
