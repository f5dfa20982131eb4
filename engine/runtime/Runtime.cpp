#include "engine/runtime/Runtime.h"

#include <cmath>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Resources.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Camera.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "engine/store/Prefs.h"

namespace engine {
namespace {

std::string AsText(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// A mesh collider added without triangles takes those of its object's drawn mesh (the triangle
// sub-meshes only), as it stands when the collider wakes.
std::shared_ptr<const CollisionMesh> DrawnMeshTriangles(GameObject& object) {
    auto* filter = object.GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->GetSharedMesh()) return nullptr;
    const Mesh& mesh = *filter->GetSharedMesh();
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        if (mesh.GetSubMesh(i).topology != MeshTopology::Triangles) continue;
        const std::vector<std::uint32_t> triangles = mesh.GetTriangles(i);
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    return CollisionMesh::Create(mesh.Vertices(), std::move(indices), object.Name());
}

// Asset kinds of the world modules, loaded by path like every other resource.
void RegisterWorldLoaders() {
    // Models (.glb, .gltf) load through scene3d's own loaders (MeshResources), with their meshes.
    Resources::RegisterLoader("AnimationClip", {".anim.json"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
        return std::static_pointer_cast<Asset>(AnimationClip::LoadFromJson(AsText(bytes), file));
    });
    Resources::RegisterLoader(
        "AnimatorController", {".controller.json"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
            // Clips named by a state and not embedded load from the controller's folder.
            const std::string folder = file.substr(0, file.find_last_of('/') + 1);
            auto resolver = [folder](const std::string& name) {
                return Resources::Load<AnimationClip>(folder + name);
            };
            return std::static_pointer_cast<Asset>(AnimatorController::LoadFromJson(AsText(bytes), file, resolver));
        });
}

// Component types that templates name but code may never mention: asking for each type record
// registers it and keeps its object file in the link.
void RegisterComponentTypes() {
    const TypeInfo* types[] = {
        &AudioSource::StaticType(),
        &ui::AspectRatioFitter::StaticType(),
        &ui::Button::StaticType(),
        &ui::Canvas::StaticType(),
        &ui::CanvasGroup::StaticType(),
        &ui::CanvasScaler::StaticType(),
        &ui::ContentSizeFitter::StaticType(),
        &ui::EventSystem::StaticType(),
        &ui::GraphicRaycaster::StaticType(),
        &ui::GridLayoutGroup::StaticType(),
        &ui::HitArea::StaticType(),
        &ui::HorizontalLayoutGroup::StaticType(),
        &ui::Image::StaticType(),
        &ui::InputField::StaticType(),
        &ui::LayoutElement::StaticType(),
        &ui::Mask::StaticType(),
        &ui::Outline::StaticType(),
        &ui::RawImage::StaticType(),
        &ui::RectMask2D::StaticType(),
        &ui::RectTransform::StaticType(),
        &ui::SafeAreaFitter::StaticType(),
        &ui::ScrollRect::StaticType(),
        &ui::Scrollbar::StaticType(),
        &ui::Selectable::StaticType(),
        &ui::Shadow::StaticType(),
        &ui::Slider::StaticType(),
        &ui::Text::StaticType(),
        &ui::Toggle::StaticType(),
        &ui::ToggleGroup::StaticType(),
        &ui::VerticalLayoutGroup::StaticType(),
        &ui::WorldText::StaticType(),
        &BoxCollider::StaticType(),
        &CapsuleCollider::StaticType(),
        &MeshCollider::StaticType(),
        &Rigidbody::StaticType(),
        &SphereCollider::StaticType(),
        &WheelCollider::StaticType(),
    };
    (void)types;
}

// Interface canvases placed by the scene module's cameras.
void InstallCameraBridge() {
    ui::CameraBridge bridge;
    bridge.screenPointToRay = [](const Component* c, Vector2 screen, Vector3& origin, Vector3& direction) {
        const auto* camera = dynamic_cast<const Camera*>(c);
        if (camera == nullptr) return false;
        const Ray ray = camera->ScreenPointToRay(Vector3(screen, 0.0f));
        origin = ray.origin;
        direction = ray.direction;
        return true;
    };
    bridge.worldToScreenPoint = [](const Component* c, const Vector3& world) {
        const auto* camera = dynamic_cast<const Camera*>(c);
        return camera != nullptr ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
    };
    bridge.placement = [](const Component* c, Vector3& position, Quaternion& rotation, float& heightAtUnitDistance,
                          float& orthoHeight) {
        const auto* camera = dynamic_cast<const Camera*>(c);
        if (camera == nullptr) return false;
        position = camera->GetTransform().Position();
        rotation = camera->GetTransform().Rotation();
        heightAtUnitDistance = camera->Orthographic() ? 0.0f : 2.0f * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
        orthoHeight = camera->Orthographic() ? 2.0f * camera->OrthographicSize() : 0.0f;
        return true;
    };
    ui::UI::SetCameraBridge(std::move(bridge));
}

// Touches (the mouse among them) reach the interface's event system.
void ReadTouches(std::vector<ui::PointerSample>& out) {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        const bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        out.push_back({t.fingerId, t.position, down, Vector2(0.0f)});
    }
}

}  // namespace

void Runtime::Install(Engine& engine) {
    RegisterComponentTypes();
    RegisterWorldLoaders();
    Scene3D::Install(engine);
    Anim::Install(engine);
    // Runs before the event system's own processing in the same slot.
    engine.AddSystem(FrameSlot::EventDispatch, "pointer bridge", [] {
        ui::EventSystem* events = ui::EventSystem::Current();
        if (events != nullptr && !events->pointerSource) events->pointerSource = ReadTouches;
    });
    ui::UI::Install(engine);
    InstallCameraBridge();
    Content::Install(engine);
    Input::Install(engine);
    Physics::Install(engine);
    MeshCollider::SetMeshProvider(DrawnMeshTriangles);
    Platform::Install(engine);
    engine.AddSystem(FrameSlot::WebPolling, "web requests", [] { WebRequests::Poll(); });
    // Headless, the mixer moves with the frame clock so song time in tests is exact; with a
    // device the device pulls the mixer and this does nothing.
    engine.AddSystem(FrameSlot::Time, "audio", [] { AudioMixer::Instance().Advance(Time::UnscaledDeltaTime()); });
    engine.AddSystem(FrameSlot::PrefsFlush, "saved settings", [] { Prefs::FlushFrame(); });
    engine.PauseChanged.Add([](bool paused) {
        if (paused) Prefs::FlushFrame();
    });
    engine.Quitting.Add([] {
        Prefs::FlushFrame();
        WebRequests::Shutdown();
    });
}

void Runtime::Shutdown() {
    WebRequests::Shutdown();
    Prefs::Close();
}

}  // namespace engine
