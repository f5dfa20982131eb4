#pragma once
// src/gameplay/skins/SkinItems.h — the held sword and the ridden skate, the sword skin changer's
// state, and the cloth changer for actors whose cloth is a model of its own.
//
// First versions with what the level uses: colour changes of sword and skate, the skate's trail,
// and the cloth model copied into the player's cloth pieces before they are combined.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Renderer.h"
#include "src/gameplay/skins/ModifyColorrrrr.h"

namespace gameplay::skins {

class ISword : public engine::Component {
    ENGINE_COMPONENT(ISword)
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;       // the sword's drawn parts
    std::vector<engine::Ref<ModifyColorrrrr>> colorObjs;       // its registered colour objects
    std::vector<std::shared_ptr<engine::Texture>> colorTextures;  // one a colour index; may be empty
    std::shared_ptr<engine::Texture> defaultTexture;

    // The sword in colour `index`: without colour textures only the colour objects are tinted;
    // outside a level it shows its default look; in a level it tints and takes texture `index`.
    void ChangeColorSprite(int index);
    // The default texture, and colour 0 on the colour objects.
    void ChangeDefaultSprite();

private:
    void Tint(int index);
    void PutTexture(const std::shared_ptr<engine::Texture>& texture);
};

class ISkate : public engine::Component {
    ENGINE_COMPONENT(ISkate)
public:
    std::string modelName;                  // the skate record's model: materials are named after it
    int defaultColorIndex = 1;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::GameObject> trail;  // may be missing

    // Loads the material "<model><index>" in the background and puts it on the skate when loaded.
    virtual void ChangeColor(int index);
    // The same with the default colour, when the skate has a renderer.
    virtual void ChangeDefaultColor();
    void SetTrailActive(bool active);
};

class SwordSkinChanger : public engine::Component {
    ENGINE_COMPONENT(SwordSkinChanger)
public:
    // True while a sword skin change is in progress.
    bool InChangeSkin() const { return inChangeSkin_; }
    void SetInChangeSkin(bool value) { inChangeSkin_ = value; }

private:
    bool inChangeSkin_ = false;
};

class ClothModelChanger : public engine::Component {
    ENGINE_COMPONENT(ClothModelChanger)
public:
    // Copies child i's skinned mesh and shared material of the loaded cloth model into the
    // player's cloth piece i, destroys the model and combines the cloth; nothing without a model.
    void ApplyClothModel(engine::GameObject* model);
    // Loads the cloth model by name and applies it.
    void ChangeCloth(const std::string& clothModel);
};

}  // namespace gameplay::skins
