/*
 * Colours, scales and places the board and decides when its shop effect shows. A colour reaches
 * the renderer through an asynchronous load or from an authored array, and most paths then call
 * TintSkate, which waits until the board's ModifyColorObj is registered before it sets the common
 * skate colour. Work that continues after a call holds an engine::Ref and tests it on resuming,
 * since the board can be destroyed meanwhile. m_tintTask holds the waiting tint so that a newer
 * one can replace it.
 */
#include "src/gameplay/skins/ISkate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/assets/AssetCatalog.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/SkinStrings.h"
#include "src/gameplay/skins/SkinUtils.h"
#include "src/gameplay/skins/SkinWindows.h"
#include "src/ui/UIRoot.h"

namespace gameplay::skins {

// The second argument repeats the direct base from the class declaration, so a change of base has
// to be made in both places.
ENGINE_DEFINE_COMPONENT(ISkate, engine::Component)
ENGINE_DEFINE_COMPONENT(SkateArrayBase, ISkate)
ENGINE_DEFINE_COMPONENT(SkateNormal, SkateArrayBase)
ENGINE_DEFINE_COMPONENT(SkateRocket, ISkate)
ENGINE_DEFINE_COMPONENT(SkateShark, ISkate)
ENGINE_DEFINE_COMPONENT(SkateDuck, ISkate)
ENGINE_DEFINE_COMPONENT(SkateCloud, SkateArrayBase)
ENGINE_DEFINE_COMPONENT(SkateBorad, ISkate)
ENGINE_DEFINE_COMPONENT(SkateHalloween, ISkate)
ENGINE_DEFINE_COMPONENT(SkateSleigh, ISkate)
ENGINE_DEFINE_COMPONENT(SkateBiscuite, SkateArrayBase)
ENGINE_DEFINE_COMPONENT(SkateFish, SkateArrayBase)
ENGINE_DEFINE_COMPONENT(SkateHalloween2024, SkateArrayBase)

void ISkate::DeclareFields(engine::FieldList<ISkate>& f) {
    // m_tintTask is run-time state and is not among the declared fields.
    f.Add("m_shopEffect", &ISkate::m_shopEffect);
    f.Add("m_trailGo", &ISkate::m_trailGo);
    f.Add("m_renderer", &ISkate::m_renderer);
}

void ISkate::SetTrailActive(bool active) {
    if (m_trailGo) m_trailGo->SetActive(active);
}

bool ISkate::LoadColorMaterial(int idx, std::function<void(ISkate&, std::shared_ptr<engine::Material>)> apply) {
    const auto record = data::SkateTable::Instance().GetItem(GetSkateId());
    if (!record || !IsPlainModelName(record->Model, std::to_string(GetSkateId()))) return false;
    const std::string address = record->Model + std::string(str::kSkateColorSeparator) + std::to_string(idx);
    auto load = assets::AssetCatalog::Instance().LoadAssetAsync(address);
    engine::Ref<ISkate> self = this;
    load->OnCompleted([self, load, apply = std::move(apply)](engine::AsyncOperation&) {
        if (!self) return;
        // The cast gives null when the loaded value is not a material, so `apply` has to accept
        // null.
        apply(*self.Get(), std::dynamic_pointer_cast<engine::Material>(load->Value()));
    });
    return true;
}

void ISkate::ChangeColor(int idx) {
    // The tint waits for the load, so material and tint change together; a board without a usable
    // record keeps both.
    LoadColorMaterial(idx, [idx](ISkate& skate, std::shared_ptr<engine::Material> material) {
        if (!skate.m_renderer) return;
        skate.m_renderer->SetSharedMaterial(std::move(material));
        skate.TintSkate(idx);
    });
}

void ISkate::ChangeDefaultColor() {
    // Spares a load whose callback would find no renderer to write to.
    if (!m_renderer) return;
    ChangeColor(GetDefaultSpriteIdx());
}

void ISkate::TintSkate(int idx) {
    auto* obj = GetComponent<ModifyColorObj>();
    if (obj == nullptr) return;
    ui::UIRoot* host = ui::UIRoot::Instance();
    if (host == nullptr) return;
    // A tint still waiting for registration is stopped, so an older index cannot be applied after
    // this one.
    if (m_tintTask) host->StopTask(m_tintTask);
    m_tintTask = {};
    // Hosted by the interface root and not by the board, which OnFirstRun may switch off.
    m_tintTask = host->StartTask(TintSkateTask(idx, obj));
}

engine::Task ISkate::TintSkateTask(int idx, engine::Ref<ModifyColorObj> obj) {
    // Once registered, every skate target takes the colour (this board's among them).
    engine::Ref<ISkate> self = this;
    // Tries once a frame until registration succeeds, and ends early if the board or its colour
    // component is gone. Nothing suspends after the break, so `self` is still valid below.
    while (true) {
        if (!self || !obj) co_return;
        if (obj->AddToModifyColor()) break;
        co_await engine::NextFrame();
    }
    if (ModifyColorManager* registry = ModifyColorManager::Instance()) registry->SetSkateColor(idx);
    self->m_tintTask = {};
}

bool ISkate::ApplyArrayColor(const std::vector<std::shared_ptr<engine::Material>>& matArr, int idx, bool tint) {
    // With four materials, index 3 is the last one accepted; index 4 returns false before the
    // material or the tint is touched.
    if (idx < 0 || idx >= static_cast<int>(matArr.size())) return false;
    if (m_renderer) m_renderer->SetSharedMaterial(matArr[static_cast<std::size_t>(idx)]);
    if (tint) TintSkate(idx);
    return true;
}

void ISkate::RefreshShopEffect() {
    if (!m_shopEffect) return;
    engine::Transform* parent = GetTransform().Parent();
    // A preview board is recognised by its parent's name containing the marker, so renaming such
    // parents changes where the effect shows.
    const bool preview = parent != nullptr && parent->GetGameObject().Name().find(str::kShopPreviewMarker) != std::string::npos;
    m_shopEffect->SetActive(SkinWindows::ShopExists() && SkinWindows::ShopVisible() && !preview);
}

void ISkate::OnFirstRun() {
    if (!SkinWindows::ShopExists()) return;
    GetGameObject().SetActive(false);
    // The wait runs on the interface root because the board itself is inactive until the task
    // switches it back on.
    if (ui::UIRoot* host = ui::UIRoot::Instance()) host->StartTask(ShowAgainTask());
}

engine::Task ISkate::ShowAgainTask() {
    engine::Ref<ISkate> self = this;
    co_await engine::WaitForSeconds(0.1f);
    if (self) self->GetGameObject().SetActive(true);
}

void SkateNormal::ChangeDefaultColor() {
    // Element 1 needs a list of at least two; with fewer the renderer keeps its material.
    if (m_matArr.size() > 1 && m_renderer) m_renderer->SetSharedMaterial(m_matArr[1]);
}

void SkateRocket::ChangeColor(int idx) {
    LoadColorMaterial(idx, [](ISkate& skate, std::shared_ptr<engine::Material> material) {
        // The cast holds because LoadColorMaterial hands back the very board that started the
        // load.
        auto& rocket = static_cast<SkateRocket&>(skate);
        if (!rocket.m_renderer) return;
        auto first = rocket.m_renderer->GetSharedMaterials();
        // Exactly two slots are written back. Slots A, B become A, new here, while C, D on
        // m_render2 become new, D.
        first.resize(2);
        first[1] = material;
        rocket.m_renderer->SetSharedMaterials(std::move(first));
        if (rocket.m_render2) {
            auto second = rocket.m_render2->GetSharedMaterials();
            second.resize(2);
            second[0] = material;
            rocket.m_render2->SetSharedMaterials(std::move(second));
        }
    });
    // Runs whether or not a load was started, unlike the base version, which tints from the
    // callback.
    TintSkate(idx);
}

void SkateFish::OnEnabled() {
    RefreshShopEffect();
    StartTask(ScaleTask());
}

engine::Task SkateFish::ScaleTask() {
    // The parent is read one frame after enabling, so a parent set within that frame still counts.
    co_await engine::NextFrame();
    if (data::GameState::IsInGame) {
        GetTransform().SetLocalScale({1.3f, 1.3f, 1.3f});
        co_return;
    }
    engine::Transform* parent = GetTransform().Parent();
    const std::string name = parent != nullptr ? parent->GetGameObject().Name() : std::string();
    // Returning here leaves the scale as the model has it.
    if (name == str::kFishPreviewParentA || name == str::kFishPreviewParentB) co_return;
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void SkateHalloween2024::OnFirstRun() {
    ISkate::OnFirstRun();
    if (!m_boardTs) return;
    IPlayer* player = CurrentPlayer();
    // With no current player the test fails and the board takes the common placement below.
    if (player != nullptr && player->Id == 3001) {
        m_boardTs->SetLocalPosition({-0.01f, -2.05f, 1.52f});
        m_boardTs->SetLocalScale({1.0f, 1.0f, 1.3f});
    } else {
        m_boardTs->SetLocalPosition({0.0f, -1.2f, 1.5f});
        m_boardTs->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace gameplay::skins
