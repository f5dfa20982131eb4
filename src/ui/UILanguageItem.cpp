/*
 * Splits a row's data string into a code and a display name, draws the name at a size chosen by
 * name, and sets the toggle by comparing the code with the current language. Toggle changes come
 * back through OnClickItem, which hands the whole data string to onClickAction.
 */
#include "src/ui/UILanguageItem.h"

#include <algorithm>
#include <array>

#include "engine/ui/RtlText.h"
#include "src/data/GameState.h"

namespace ui {

namespace {
// Long names take a smaller size; the right-to-left name is shaped and drawn larger.
constexpr std::array<std::string_view, 3> kSmallNames = {"Español", "Русский", "Português"};
constexpr std::string_view kRightToLeftName = "العربية";
}  // namespace

// The toggle may outlive the row's logic object.
UILanguageItem::~UILanguageItem() {
    // The listener holds a bare pointer to this row and was added with the row as its key, which
    // is how it is found again here.
    if (mToggle) mToggle->onValueChanged.RemoveListeners(this);
}

bool UILanguageItem::Initialize() {
    if (!UILanguageItemBase::Initialize()) return false;
    if (engine::GameObject* name = Control(std::string(str::kLanguageItemName), true)) {
        mNameText = name->GetComponent<engine::ui::Text>();
    }
    if (engine::GameObject* toggle = Control(std::string(str::kLanguageItemToggle), true)) {
        mToggle = toggle->GetComponent<engine::ui::Toggle>();
    }
    if (mToggle) mToggle->onValueChanged.AddListener([this](bool isOn) { OnClickItem(isOn); }, this);
    return true;
}

void UILanguageItem::SetData(std::string data) {
    data_ = std::move(data);
    Fill();
}

// With "en_English" the code is "en" and the name "English"; a second separator would end the
// name. Without a separator the whole string is the code and the name stays empty.
void UILanguageItem::Fill() {
    const std::string_view text = data_;
    const auto first = text.find(str::kLanguageSeparator);
    const std::string code(text.substr(0, first));
    std::string_view name;
    if (first != std::string_view::npos) {
        name = text.substr(first + str::kLanguageSeparator.size());
        name = name.substr(0, name.find(str::kLanguageSeparator));
    }
    if (mNameText) {
        const bool small = std::find(kSmallNames.begin(), kSmallNames.end(), name) != kSmallNames.end();
        const bool rightToLeft = name == kRightToLeftName;
        mNameText->SetFontSize(rightToLeft ? 60 : small ? 46 : 48);
        mNameText->SetText(rightToLeft ? engine::ui::RtlText::Fix(name) : std::string(name));
    }
    // Done last, since the change can run OnClickItem at once.
    if (mToggle) mToggle->SetIsOn(code == data::GameState::Language());
}

void UILanguageItem::OnClickItem(bool) {
    if (onClickAction) onClickAction(data_);
}

}  // namespace ui
