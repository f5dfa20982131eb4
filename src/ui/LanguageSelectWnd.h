#pragma once
// src/ui/LanguageSelectWnd.h — the pop-up list of supported languages; picking one makes it the
// game's language, reloads the texts and closes the list. Opened through the game facade.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/ui/UILanguageItem.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WindowBase.h"

namespace ui {

class LanguageSelectWnd : public WindowBase<LanguageSelectWnd> {
public:
    static constexpr std::string_view PrefabeName = str::kPrefabLanguageSelectWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    // The rows, one per supported language in the table's order.
    const std::vector<std::unique_ptr<UILanguageItem>>& Items() const { return items_; }
    // The code before the data's first underscore becomes the language; the window closes.
    void OnSelect(const std::string& data);

protected:
    void OnCreate() override;

private:
    std::vector<std::unique_ptr<UILanguageItem>> items_;
};

}  // namespace ui
