#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/CanvasSortingFollow.h"
#include "src/core/CommonUtils.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/MeshMerger.h"
#include "src/core/PermissionHelper.h"
#include "src/core/TransformHelper.h"
#include "src/core/UGUISizeAutoChange.h"
#include "src/diy/SearchWnd.h"
#include "tests/src/core/TestWorld.h"

namespace core {
namespace {

class HelpersTest : public ::testing::Test {
protected:
    testing::TestWorld world;
};

TEST_F(HelpersTest, ConfigValuesAreReadOncePerKey) {
    world.WriteResource("Config/GameConfig.json", R"({"ringSpeed": "12.5", "cameraShake": "0.3"})");
    const nlohmann::json* speed = ConfigJsonLoader::getConfigJson("ringSpeed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->get<std::string>(), "12.5");
    // Cached: the text is not read again for that key.
    world.RemoveResource("Config/GameConfig.json");
    // The same pointer comes back, so the value is kept in place and callers can hold on to it.
    // Only keys already asked for are kept: cameraShake was in the same text, yet with the file
    // gone it gives null and an error.
    EXPECT_EQ(ConfigJsonLoader::getConfigJson("ringSpeed"), speed);
    engine::LogCapture log;
    EXPECT_EQ(ConfigJsonLoader::getConfigJson("cameraShake"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "cameraShake"));
}

TEST_F(HelpersTest, PermissionsCheckedAndAskedFor) {
    auto permissions = std::make_unique<engine::DesktopPermissions>();
    // Keeps a way to reach the object after its ownership has moved to the platform.
    engine::DesktopPermissions& desk = *permissions;
    engine::Platform::SetPermissions(std::move(permissions));
    PermissionHelper* helper = PermissionHelper::Instance();

    EXPECT_FALSE(helper->CheckPermission());  // nothing asked yet
    desk.SetDefaultAnswer(engine::PermissionResult::Denied);
    // One permission is granted and the rest are denied, which tests that a single grant is
    // enough.
    desk.SetAnswer(PermissionHelper::Permissions()[1], engine::PermissionResult::Granted);
    engine::LogCapture log;
    // The prefab has to exist before the request, because the granted path opens this window.
    world.WriteResource("Prefabs/UI/SearchWnd.json", R"({"name": "SearchWnd"})");
    helper->Request();
    // The answer arrives over some frames, so the outcome is read only after stepping.
    world.Step(40);
    // All the permissions are asked for in a single prompt, not one prompt each.
    EXPECT_EQ(desk.Prompts(), 1);
    EXPECT_TRUE(diy::SearchWnd::Exist());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Plain, PermissionHelper::Permissions()[1]));
    // One of three granted now: the check says so, and a new request opens at once.
    EXPECT_TRUE(helper->CheckPermission());
}

TEST_F(HelpersTest, RefusedPermissionsOpenTheSettingsPage) {
    auto permissions = std::make_unique<engine::DesktopPermissions>();
    engine::DesktopPermissions& desk = *permissions;
    engine::Platform::SetPermissions(std::move(permissions));
    // Here no permission is granted, so the window stays closed and the answer is found in the
    // log.
    desk.SetDefaultAnswer(engine::PermissionResult::AskAgain);
    engine::LogCapture log;
    PermissionHelper::Instance()->Request();
    world.Step(40);
    EXPECT_FALSE(diy::SearchWnd::Exist());
    EXPECT_TRUE(log.Contains("AskAgain"));
}

TEST_F(HelpersTest, TransformHelperReadsAndWrites) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    engine::GameObject* go = engine::GameObject::Create("child", &parent->GetTransform());
    engine::Transform& t = go->GetTransform();
    // Self space is relative to the parent at x = 10, so local 1 reads back as world 11. SetX and
    // GetPosX work in world space: x = 0 there is -10 locally.
    TransformHelper::SetPosition(t, 1, 2, 3, engine::Space::Self);
    EXPECT_EQ(TransformHelper::GetPosX(t), 11.0f);
    TransformHelper::SetX(t, 0);
    EXPECT_EQ(TransformHelper::GetLocalPosX(t), -10.0f);
    // The two-value form leaves z at 1.
    TransformHelper::SetScale(t, 2, 3);
    EXPECT_EQ(TransformHelper::GetScale(t), engine::Vector3(2, 3, 1));
    TransformHelper::SetRotation2D(t, 270, engine::Space::Self);
    // Angles read back in the signed range, so 270 comes out as -90. The tolerance covers the
    // rounding of the trip through a rotation.
    EXPECT_NEAR(TransformHelper::GetRotation2D(t, engine::Space::Self), -90.0f, 1e-3f);
    TransformHelper::SetRotation2D(t, 90, engine::Space::World);
    EXPECT_NEAR(TransformHelper::GetRotation2D(t, engine::Space::World), 90.0f, 1e-3f);
}

// A quad mesh object with a material of a name (or none).
engine::GameObject* MeshChild(engine::GameObject& parent, const std::string& name,
                              const std::shared_ptr<engine::Material>& material, float x) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition({x, 0, 0});
    auto mesh = engine::Mesh::Create(name);
    // Each mesh has three vertices and one triangle. Two merged meshes therefore hold 6 vertices,
    // and those of the second begin at index 3, which MergeMeshGroupsByMaterial relies on.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // Without a material the renderer is still added, so the merger meets a child that it has to
    // skip and name in a warning.
    if (material) renderer->SetSharedMaterial(material);
    return go;
}

TEST_F(HelpersTest, MergeMeshGroupsByMaterial) {
    auto stone = engine::Material::Create("Unlit", "Stone");
    auto grass = engine::Material::Create("Unlit", "Grass");
    struct Case {
        bool mergeAll, deleteChildren;
    };
    // Merging everything puts one mesh on the returned root, with a submesh and a material for
    // each of Stone and Grass. Otherwise the root gets one child per material, named after it, in
    // the order the materials are first met.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        engine::GameObject* parent = engine::GameObject::Create("ground");
        MeshChild(*parent, "a", stone, 0);
        MeshChild(*parent, "b", grass, 1);
        MeshChild(*parent, "c", stone, 2);
        engine::LogCapture log;
        MeshChild(*parent, "bare", nullptr, 3);  // no material: left out
        engine::GameObject* root = MeshMerger::MergeMesh(parent, c.mergeAll, c.deleteChildren, true);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "bare"));
        // A frame passes before the children are counted, so that removals which wait for the end
        // of a frame are included.
        world.Step();
        if (c.mergeAll) {
            EXPECT_EQ(root->GetTransform().ChildCount(), 0);
            auto* filter = root->GetComponent<engine::MeshFilter>();
            ASSERT_NE(filter, nullptr);
            EXPECT_EQ(filter->GetSharedMesh()->SubMeshCount(), 2);
            EXPECT_EQ(root->GetComponent<engine::MeshRenderer>()->GetSharedMaterials().size(), 2u);
        } else {
            ASSERT_EQ(root->GetTransform().ChildCount(), 2);
            engine::GameObject& first = root->GetTransform().GetChild(0)->GetGameObject();
            EXPECT_EQ(first.Name(), "Stone");
            // Stone is used by "a" and "c", three vertices each. Index 3 is the first vertex of
            // "c", whose offset of 2 has been worked into the mesh.
            EXPECT_EQ(first.GetComponent<engine::MeshFilter>()->GetSharedMesh()->VertexCount(), 6);
            EXPECT_EQ(first.GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), stone);
            // World space: the third quad sits two units along.
            EXPECT_EQ(first.GetComponent<engine::MeshFilter>()->GetSharedMesh()->Vertices()[3], engine::Vector3(2, 0, 0));
        }
        // The merged root is itself placed under the parent. Four sources plus the root make 5;
        // with deletion only the root is left, so "bare" is removed as well although it was not
        // merged.
        EXPECT_EQ(parent->GetTransform().ChildCount(), c.deleteChildren ? 1 : 5);
        // Each row starts from a new tree, so this one is cleared away.
        engine::DestroyImmediate(parent);
    }
    EXPECT_EQ(MeshMerger::MergeMesh(nullptr, false, false, false), nullptr);
}

TEST_F(HelpersTest, IntegerCodingAndBits) {
    // Decoding must undo coding over the whole int range. The large values sit around the point
    // where seven times the number stops fitting: 7 * 306783377 = 2147483639 fits an int, but 7 *
    // 306783379 = 2147483653 does not.
    for (int n : {0, 1, -1, 12345, -98765, 306783377, INT_MAX, INT_MIN, INT_MAX / 7 + 1, INT_MIN / 7 - 1}) {
        EXPECT_EQ(CommonUtils::DecodeIntData(CommonUtils::CodeIntData(n)), n) << n;
    }
    // A coding that changed nothing would pass the round trip too, so the coded value must differ.
    EXPECT_NE(CommonUtils::CodeIntData(5), 5);
    // Counts the binary digits up to the highest set bit: 255 needs 8 and 256 needs 9. Zero and
    // negative numbers give 0.
    const std::pair<int, int> bits[] = {{0, 0}, {-5, 0}, {1, 1}, {255, 8}, {256, 9}, {INT_MAX, 31}};
    for (const auto& [number, count] : bits) EXPECT_EQ(CommonUtils::GetBinaryBitNum(number), count) << number;
}

TEST_F(HelpersTest, ReparentingAndParticleDurations) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->GetTransform().SetLocalScale({2, 2, 2});
    engine::GameObject* go = engine::GameObject::Create("go");
    // The object starts with a position and a turn of its own, and the parent is scaled.
    // Afterwards the local values must be neutral, so the object takes on the parent's placement
    // and does not keep its old place in the world.
    go->GetTransform().SetPosition({5, 5, 5});
    go->GetTransform().SetLocalEulerAngles({0, 45, 0});
    CommonUtils::SetTransformToParent(go->GetTransform(), &parent->GetTransform());
    EXPECT_EQ(go->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(go->GetTransform().LocalPosition(), engine::vec3::Zero);
    EXPECT_EQ(go->GetTransform().LocalScale(), engine::vec3::One);
    EXPECT_EQ(go->GetTransform().LocalRotation(), engine::QuaternionIdentity());

    auto* own = parent->AddComponent<engine::ParticleSystem>();
    engine::GameObject* child = engine::GameObject::Create("sparks", &parent->GetTransform());
    auto* inChild = child->AddComponent<engine::ParticleSystem>();
    engine::GameObject* off = engine::GameObject::Create("off", &parent->GetTransform());
    auto* inactive = off->AddComponent<engine::ParticleSystem>();
    // Inactive children are passed over: this system keeps 5 while the parent's own and the active
    // child's change to 2.5.
    off->SetActive(false);
    CommonUtils::ModifyParticleSystemDuration(*parent, 2.5f);
    EXPECT_EQ(own->main.duration, 2.5f);
    EXPECT_EQ(inChild->main.duration, 2.5f);
    EXPECT_EQ(inactive->main.duration, 5.0f);
}

TEST_F(HelpersTest, DeviceModelComesFromThePlatform) {
    auto device = std::make_unique<engine::DesktopDeviceInfo>();
    device->Values().model = "Phone X";
    engine::Platform::SetDevice(std::move(device));
    EXPECT_EQ(CommonUtils::CurrentDeviceModel(), "Phone X");
}

engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    // The object is created with a RectTransform in place of the plain Transform. The static_casts
    // in the tests below depend on that.
    return engine::GameObject::Create(name, parent, engine::ui::RectTransform::StaticType());
}

TEST_F(HelpersTest, SizeFollowsTheTargetWithPadding) {
    engine::GameObject* canvas = UiObject("canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* frame = UiObject("frame", &canvas->GetTransform());
    engine::GameObject* label = UiObject("label", &frame->GetTransform());
    auto* image = label->AddComponent<engine::ui::Image>();
    auto& labelRect = static_cast<engine::ui::RectTransform&>(label->GetTransform());
    labelRect.SetSizeDelta({120, 40});
    struct Case {
        float left, right, top, bottom;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{5, 7, 2, 3}}) {
        // The fields are filled in before the step, so the component has its target and padding
        // when its first frame runs.
        auto* follow = frame->AddComponent<UGUISizeAutoChange>();
        follow->target = image;
        follow->left = c.left;
        follow->right = c.right;
        follow->top = c.top;
        follow->bottom = c.bottom;
        world.Step();
        // Marking the image as changed is what makes the frame take its new size. In the second
        // row 120 + 5 + 7 = 132 wide and 40 + 2 + 3 = 45 high.
        image->SetVerticesDirty();
        const engine::Rect rect = static_cast<engine::ui::RectTransform&>(frame->GetTransform()).GetRect();
        EXPECT_FLOAT_EQ(rect.width, 120 + c.left + c.right);
        EXPECT_FLOAT_EQ(rect.height, 40 + c.top + c.bottom);
        // Only one follower may be on the frame at a time, or the old padding would compete with
        // the next row's.
        engine::DestroyImmediate(follow);
    }
    // Gone with the component: a later change leaves the frame alone.
    static_cast<engine::ui::RectTransform&>(frame->GetTransform()).SetSizeDelta({1, 1});
    image->SetVerticesDirty();
    // A follower still listening would have set the width back to that of the label.
    EXPECT_FLOAT_EQ(static_cast<engine::ui::RectTransform&>(frame->GetTransform()).GetRect().width, 1);
}

TEST_F(HelpersTest, NestedCanvasTakesItsParentsSorting) {
    engine::GameObject* top = UiObject("top", nullptr);
    auto* topCanvas = top->AddComponent<engine::ui::Canvas>();
    topCanvas->SetSortingOrder(7);
    struct Case {
        bool needAdd, ownCanvas;
        int order;
    };
    for (const Case& c : {Case{true, true, 8}, Case{false, true, 7}, Case{true, false, 0}}) {
        // The object in between has no canvas, so the search must go on past the direct parent to
        // reach the top canvas.
        engine::GameObject* middle = UiObject("middle", &top->GetTransform());
        engine::GameObject* nested = UiObject("nested", &middle->GetTransform());
        engine::ui::Canvas* own = c.ownCanvas ? nested->AddComponent<engine::ui::Canvas>() : nullptr;
        // With NeedAdd the nested canvas sorts one above its parent, 7 + 1 = 8; without it both
        // share 7.
        nested->AddComponent<CanvasSortingFollow>()->NeedAdd = c.needAdd;
        world.Step();
        if (own != nullptr) {
            EXPECT_EQ(own->SortingOrder(), c.order);
        } else {
            // With no canvas of its own there is nothing to sort: none is made, the parent keeps its order.
            EXPECT_EQ(nested->GetComponent<engine::ui::Canvas>(), nullptr);
        }
        EXPECT_EQ(topCanvas->SortingOrder(), 7);
        engine::DestroyImmediate(middle);
    }
    // Without a canvas above (and without a parent) nothing changes.
    engine::GameObject* alone = UiObject("alone", nullptr);
    auto* aloneCanvas = alone->AddComponent<engine::ui::Canvas>();
    aloneCanvas->SetSortingOrder(3);
    // NeedAdd adds to a parent's order, not to the canvas's own, so without a parent 3 does not
    // become 4.
    alone->AddComponent<CanvasSortingFollow>()->NeedAdd = true;
    world.Step();
    EXPECT_EQ(aloneCanvas->SortingOrder(), 3);
}

}  // namespace
}  // namespace core
