#pragma once
// src/ui/UILanguageItem.h — one row of the language list: a toggle with the language's own name,
// on when it is the current language, reporting every change to its owner.
//
// The row's data is the language code, "_" and the display name; setting it fills the row. A
// toggle switched on while filling reports at once, so owners set onClickAction after the data
// when filling should report nothing. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/UiStrings.h"

namespace ui {

// A list row laid out by its list's layout group; it has no template of its own.
class UILanguageItemBase : public UIElementBase {
public:
    std::string_view PrefabName() const override { return {}; }
    bool IsLayoutElement() override { return true; }
};

class UILanguageItem : public UILanguageItemBase {
public:
    std::string_view PrefabName() const override { return str::kPrefabUILanguageItem; }
    // Makes the row from its template under `parent`.
    explicit UILanguageItem(engine::GameObject* parent) { Construct(parent, {}); }
    // Takes over an existing row object.
    UILanguageItem(engine::GameObject* object, engine::GameObject* parent) { Construct(object, parent, {}); }
    ~UILanguageItem() override;
    UILanguageItem(const UILanguageItem&) = delete;
    UILanguageItem& operator=(const UILanguageItem&) = delete;

    const std::string& Data() const { return data_; }
    // Stores the data and fills the row.
    void SetData(std::string data);
    // The toggle's change handler: reports the data whether the toggle went on or off.
    void OnClickItem(bool isOn);

    std::function<void(const std::string&)> onClickAction;
    engine::Ref<engine::ui::Toggle> mToggle;

    bool Initialize() override;

private:
    void Fill();

    engine::Ref<engine::ui::Text> mNameText;
    std::string data_;
};

}  // namespace ui
