#pragma once
// src/ui/SceneColorChanger.h — recolours the scene's registered materials with one of the four
// ring colours when the player's colour changes.
//
// Materials of the fading shader fade from the start colour to the target over `fadeTime`
// seconds in a task on this component; the others take the target at once. The changer of the
// loaded scene is reached through Instance(). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"

namespace ui {

class SceneColorChanger : public engine::Component {
    ENGINE_COMPONENT(SceneColorChanger)
public:
    struct Entry {
        std::shared_ptr<engine::Material> material;
        std::string property;  // colour property name
    };
    std::vector<Entry> entries;
    std::vector<engine::Color> targetColors;  // by colour index
    engine::Color startColor = engine::Color::White();
    std::string fadeShader;                   // materials of this shader fade
    float fadeTime = 0.5f;                    // seconds

    // The changer of the loaded scene, or null.
    static SceneColorChanger* Instance();
    // Recolours every entry with target colour `index`; nothing for an index without a colour.
    void ChangeColor(int index);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task FadeRoutine(std::shared_ptr<engine::Material> material, std::string property, engine::Color target);
    static inline engine::Ref<SceneColorChanger> instance_;
};

}  // namespace ui
