/*
 * Gives the RawImage on its own object a private clone of a material loaded from resources, once,
 * in Awake. It does nothing without a RawImage or when the picture already has a material; a
 * failed load is logged and the picture is left as it was.
 */
#include "src/ui/BackgroundExtWndMono.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/ui/Image.h"
#include "src/ui/UiStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(BackgroundExtWndMono, engine::Component)

void BackgroundExtWndMono::Awake() {
    auto* picture = GetComponent<engine::ui::RawImage>();
    if (picture == nullptr || picture->GetMaterial()) return;
    std::string error;
    auto material = std::dynamic_pointer_cast<engine::Material>(engine::Resources::TryLoad(
        std::string(str::kBackgroundExtMaterial), engine::Material::StaticKind(), error));
    if (!material) {
        engine::Log::Error(std::string(str::kErrBackgroundMaterial) + error);
        return;
    }
    // Its own copy: the dim's colours never reach other pictures sharing the material.
    picture->SetMaterial(material->Clone());
}

}  // namespace ui
