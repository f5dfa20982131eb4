#pragma once
// src/gameplay/rings/CharacterCombine.h — merges the character's cloth pieces into one skinned mesh.
//
// The cloth of a human character is several skinned pieces (IPlayer::ClothBodyObjs), each with
// its own mesh, material and texture. Combine merges them into one skinned renderer on `target`
// with one material and one packed texture, so the cloth costs one draw, then hides the pieces.
// The pieces' bones are looked up by name under `target`. Each Combine makes a new mesh and atlas;
// the previous ones are let go. Main thread only.

#include <memory>

#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"

namespace gameplay::rings {

class CharacterCombine : public engine::Component {
    ENGINE_COMPONENT(CharacterCombine)
public:
    engine::Ref<engine::GameObject> target;  // receives the combined renderer; bones are found under it

    // Shows the cloth pieces, then a frame later combines them with the first piece's material.
    void Combine();
    // The combining step onto `root` with `material`.
    void Combine(engine::Transform& root, std::shared_ptr<engine::Material> material);

    const std::shared_ptr<engine::Mesh>& CombinedMesh() const { return mesh_; }
    const std::shared_ptr<engine::Texture>& Atlas() const { return atlas_; }

    static void DeclareFields(engine::FieldList<CharacterCombine>& f) { f.Add("target", &CharacterCombine::target); }

private:
    engine::Task CombineRoutine(std::shared_ptr<engine::Material> material);
    engine::Task HidePiecesRoutine();

    std::shared_ptr<engine::Mesh> mesh_;
    std::shared_ptr<engine::Texture> atlas_;
};

}  // namespace gameplay::rings
