/*
 * Merges the player's cloth pieces into one skinned mesh with a packed texture. The public Combine
 * switches the pieces on and takes the first one's material, a coroutine waits a frame, and the
 * second Combine gathers meshes, textures, texture coordinates and bones in one pass. Those lists
 * run in the same piece order, which is what ties each rectangle of the atlas to the right
 * vertices. The pieces are hidden a frame after the merge.
 */
#include "src/gameplay/rings/CharacterCombine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/GameLog.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/rings/internal/RingHelpers.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(CharacterCombine, engine::Component)

namespace {

constexpr int kAtlasSize = 512;

std::vector<engine::Ref<engine::SkinnedMeshRenderer>> ClothPieces() {
    gameplay::IPlayer* player = internal::CurrentPlayer();
    if (player == nullptr) return {};
    return player->ClothBodyObjs;
}

// An empty texture slot packs as one white pixel, so its piece keeps a rectangle of its own.
std::shared_ptr<engine::Texture> WhitePixel() {
    std::shared_ptr<engine::Texture> t = engine::Texture::Create(1, 1);
    t->SetPixel(0, 0, engine::Color32{255, 255, 255, 255});
    return t;
}

// The root itself is tested first, then its children in the order the engine lists them; the first
// match wins, so bone names should be unique under the root.
engine::Transform* FindBone(engine::Transform& root, const std::string& name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(false)) {
        if (t->GetGameObject().Name() == name) return t;
    }
    return nullptr;
}

}  // namespace

void CharacterCombine::Combine() {
    const auto pieces = ClothPieces();
    for (const auto& piece : pieces) {
        if (piece) piece->GetGameObject().SetActive(true);
    }
    std::shared_ptr<engine::Material> material;
    if (!pieces.empty() && pieces.front()) material = pieces.front()->GetMaterial();
    StartTask(CombineRoutine(std::move(material)));
}

engine::Task CharacterCombine::CombineRoutine(std::shared_ptr<engine::Material> material) {
    co_await engine::NextFrame();
    // The target is checked after the wait, since it may be gone by then.
    if (target) Combine(target->GetTransform(), std::move(material));
}

void CharacterCombine::Combine(engine::Transform& root, std::shared_ptr<engine::Material> material) {
    const float start = engine::Time::RealtimeSinceStartup();
    std::vector<engine::CombineInstance> entries;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    std::vector<const std::vector<engine::Vector2>*> uvLists;
    std::vector<engine::Ref<engine::Transform>> bones;
    std::size_t uvCount = 0;
    for (const auto& piece : ClothPieces()) {
        if (!piece || !piece->GetSharedMesh()) continue;
        const std::shared_ptr<engine::Mesh>& mesh = piece->GetSharedMesh();
        // Takes the last submesh of the piece: index 2 of 3, or 0 when there is one or none. The
        // matrix is the identity, so no offset of the piece is put in here.
        entries.push_back({mesh, std::max(mesh->SubMeshCount() - 1, 0), engine::Matrix4x4(1.0f)});
        // Only a pointer is kept and it is read after the merge, so the source mesh must stay
        // alive and unchanged until the coordinates are packed.
        uvLists.push_back(&mesh->Uv());
        uvCount += mesh->Uv().size();
        const std::shared_ptr<engine::Material> pieceMaterial = piece->GetSharedMaterial();
        std::shared_ptr<engine::Texture> texture = pieceMaterial ? pieceMaterial->MainTexture() : nullptr;
        textures.push_back(texture ? std::move(texture) : WhitePixel());
        for (const auto& bone : piece->Bones()) {
            if (!bone) continue;
            const std::string& name = bone->GetGameObject().Name();
            engine::Transform* found = FindBone(root, name);
            // An unfound bone keeps its slot, so the bone indices of the later pieces stay right.
            if (found == nullptr) {
                core::GameLog::Warn(str::kCombineBoneMissing, name, root.GetGameObject().Name());
                found = &root;
            }
            bones.emplace_back(found);
        }
    }

    engine::GameObject& rootObject = root.GetGameObject();
    auto* renderer = rootObject.GetComponent<engine::SkinnedMeshRenderer>();
    // A repeated Combine on the same root reuses its renderer instead of stacking a second one.
    if (renderer == nullptr) renderer = rootObject.AddComponent<engine::SkinnedMeshRenderer>();
    // The previous combination is let go with these.
    mesh_ = engine::Mesh::Create("CombinedCloth");
    mesh_->CombineMeshes(entries, true, false);
    renderer->SetSharedMesh(mesh_);
    renderer->SetBones(std::move(bones));
    renderer->SetMaterial(material);

    atlas_ = engine::Texture::Create(kAtlasSize, kAtlasSize);
    const std::vector<engine::Rect> rects = engine::PackTextures(*atlas_, textures, 0);
    std::vector<engine::Vector2> packed;
    packed.reserve(uvCount);
    for (std::size_t k = 0; k < uvLists.size(); ++k) {
        // Rectangle k belongs to piece k; a piece without one falls back to a default rectangle.
        const engine::Rect rect = k < rects.size() ? rects[k] : engine::Rect();
        for (const engine::Vector2& uv : *uvLists[k]) {
            // Maps the piece's own 0 to 1 range into its rectangle. With x = 0.5 and width = 0.25,
            // a u of 0.4 becomes 0.6. A u of 1.3 is clamped to 1 and becomes 0.75, as it would
            // otherwise read a neighbour's pixels; a tiling texture therefore stretches its edge
            // instead of repeating.
            packed.emplace_back(rect.x + rect.width * std::clamp(uv.x, 0.0f, 1.0f),
                                rect.y + rect.height * std::clamp(uv.y, 0.0f, 1.0f));
        }
    }
    // The atlas replaces the texture of the material passed in, so whatever else shares that
    // material shows the atlas too. With no material the mesh is still built, but nothing shows
    // the atlas.
    if (material) material->SetMainTexture(atlas_);
    // Replaces the merged coordinates, so the packed list must hold one entry for each merged
    // vertex, in the same order.
    mesh_->SetUv(std::move(packed));
    StartTask(HidePiecesRoutine());
    const float elapsedMs = (engine::Time::RealtimeSinceStartup() - start) * 1000.0f;
    core::GameLog::Info(std::string(str::kCombinePrefix) + engine::Format("{0}", elapsedMs) + std::string(str::kCombineSuffix));
}

engine::Task CharacterCombine::HidePiecesRoutine() {
    co_await engine::NextFrame();
    // The list is fetched again rather than carried over, so the pieces hidden are those of the
    // player current at this moment.
    for (const auto& piece : ClothPieces()) {
        if (piece) piece->GetGameObject().SetActive(false);
    }
}

}  // namespace gameplay::rings
