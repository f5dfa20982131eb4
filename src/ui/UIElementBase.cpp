#include "src/ui/UIElementBase.h"

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "src/core/GameConst.h"
#include "src/core/Strings.h"
#include "src/ui/internal/Fader.h"
#include "src/ui/internal/FindChild.h"

namespace ui {

UIElementBase::UIElementBase(engine::GameObject* parent, std::string_view prefabName) {
    const std::string path(prefabName);
    std::string error;
    auto prefab = std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::TryLoad(path, engine::Template::StaticKind(), error));
    if (!prefab) {
        engine::Log::Error(std::string(core::str::kErrWindowTemplate) + path);
        return;
    }
    selfObject_ = prefab->Instantiate(parent != nullptr ? &parent->GetTransform() : nullptr, false);
}

void UIElementBase::Close() {
    if (selfObject_) engine::Destroy(selfObject_.Get());
    selfObject_.Reset();
}


engine::GameObject* UIElementBase::Control(const std::string& name, bool includeInactive) const {
    return selfObject_ ? internal::FindChild(selfObject_->GetTransform(), name, includeInactive) : nullptr;
}

void UIElementBase::Fade(std::function<void()> callback) {
    engine::GameObject* object = SelfObject();
    if (object == nullptr) return;
    internal::FadeGroupTo(*object, 0.0f, core::GameConst::UI_Fade_Time, std::move(callback));
}

}  // namespace ui
