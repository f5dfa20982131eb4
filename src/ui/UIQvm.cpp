/*
 * Steps the game's language through the supported list. Initialize finds the two buttons and the
 * label and hooks the clicks up; a click works out a target index from the current language's
 * position and hands it to Select, which stores the code, updates the label and reloads the
 * language. No index is kept here, so a language changed elsewhere is picked up at the next click.
 */
#include "src/ui/UIQvm.h"

#include <algorithm>

#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/ui/UiStrings.h"

namespace ui {

namespace {
template <typename C>
engine::Ref<C> Find(const UIElementBase& element, std::string_view name) {
    engine::GameObject* object = element.Control(std::string(name), true);
    return object != nullptr ? object->GetComponent<C>() : nullptr;
}

int Position() {
    const auto& codes = data::LanguageManager::Instance().SupportedList();
    const auto it = std::find(codes.begin(), codes.end(), data::GameState::Language());
    // -1 for a code not in the list makes OnNext land on 0 and OnPrev on the last entry.
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}
}  // namespace

bool UIQvm::Initialize() {
    if (!UIElementBase::Initialize()) return false;
    prev_ = Find<engine::ui::Button>(*this, str::kQvmPrev);
    next_ = Find<engine::ui::Button>(*this, str::kQvmNext);
    label_ = Find<engine::ui::Text>(*this, str::kQvmLabel);
    if (prev_) prev_->onClick.AddListener([this] { OnPrev(); }, this);
    if (next_) next_->onClick.AddListener([this] { OnNext(); }, this);
    // A switcher that names no language reads as two stray buttons: it shows the current one.
    if (label_) label_->SetText(data::GameState::Language());
    return true;
}

// The buttons may outlive the logic object (a second set of common elements replaces it).
UIQvm::~UIQvm() {
    if (prev_) prev_->onClick.RemoveListeners(this);
    if (next_) next_->onClick.RemoveListeners(this);
}

void UIQvm::OnPrev() {
    const int count = static_cast<int>(data::LanguageManager::Instance().SupportedList().size());
    const int index = Position() - 1;
    // With an empty list this passes -1, which Select rejects.
    Select(index < 0 ? count - 1 : index);
}

void UIQvm::OnNext() {
    const int count = static_cast<int>(data::LanguageManager::Instance().SupportedList().size());
    // The guard keeps the modulo from dividing by zero. With 3 codes, position 2 gives 3 % 3 = 0.
    if (count > 0) Select((Position() + 1) % count);
}

void UIQvm::Select(int index) {
    data::LanguageManager& languages = data::LanguageManager::Instance();
    const auto& codes = languages.SupportedList();
    if (index < 0 || index >= static_cast<int>(codes.size())) return;
    // A copy, so the code stays valid whatever the calls below do to the list.
    const std::string code = codes[static_cast<std::size_t>(index)];
    data::GameState::SetLanguage(code);
    if (label_) label_->SetText(code);
    languages.InitLanguage();
}

}  // namespace ui
