/*
 * Checks clip playback with short linear curves whose value at a given time can be worked out by
 * hand. Clips reach their targets in two ways: through an Animation component that engine steps
 * advance, set up after Anim::Install, or by sampling a clip straight onto an object with no
 * playback at all. The targets are transform properties, material properties and the bones of a
 * skinned mesh.
 */
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Renderer.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

// x equals the clip's time over its one second, so the object's position shows directly where the
// wrap mode has put playback.
std::shared_ptr<AnimationClip> Slide(AnimationWrapMode mode) {
    auto clip = AnimationClip::Create("Slide");
    clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip->wrapMode = mode;
    return clip;
}

TEST(AnimationTest, WrapModesDecideWhatHappensPastTheEnd) {
    struct Case {
        AnimationWrapMode mode;
        float x;
        bool playing;
    };
    // Ten frames put playback at 1.25 s of a 1 s clip. Once stops and leaves x at 1, Loop wraps to
    // 0.25, PingPong runs back to 1 - 0.25 = 0.75, and ClampForever holds 1 but still counts as
    // playing.
    const Case cases[] = {
        {AnimationWrapMode::Once, 1.0f, false},
        {AnimationWrapMode::Loop, 0.25f, true},
        {AnimationWrapMode::PingPong, 0.75f, true},
        {AnimationWrapMode::ClampForever, 1.0f, true},
    };
    for (const Case& c : cases) {
        Engine engine;
        Anim::Install(engine);
        GameObject* go = GameObject::Create("box");
        auto* animation = go->AddComponent<Animation>();
        animation->AddClip(Slide(c.mode), "Slide");
        ASSERT_TRUE(animation->Play("Slide"));
        for (int i = 0; i < 10; ++i) engine.Step(0.125f);
        EXPECT_NEAR(go->GetTransform().LocalPosition().x, c.x, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_EQ(animation->IsPlaying("Slide"), c.playing) << static_cast<int>(c.mode);
    }
}

TEST(AnimationTest, PlaysByNameSamplesAndReportsUnknownClips) {
    Engine engine;
    Anim::Install(engine);
    GameObject* go = GameObject::Create("box");
    auto* animation = go->AddComponent<Animation>();
    animation->clip = Slide(AnimationWrapMode::Loop);
    auto grow = AnimationClip::Create("Grow");
    grow->SetCurve("", "Transform", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
    animation->AddClip(grow, "Grow");
    // The clip in the `clip` field counts along with the one added by name.
    EXPECT_EQ(animation->GetClipCount(), 2);

    ASSERT_TRUE(animation->Play("Grow"));
    animation->State("Grow")->SetNormalizedTime(0.5f);
    // Applies the pose with no engine step: halfway along a curve from 1 to 3 gives a scale of 2.
    animation->Sample();
    EXPECT_NEAR(go->GetTransform().LocalScale().x, 2.0f, 1e-5f);
    EXPECT_FALSE(animation->IsPlaying("Slide"));

    test_support::ExpectedErrors log;
    // A failed Play only warns; Grow, already playing, must carry on undisturbed.
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[anim] animation clip not found: box (Missing)"));
    EXPECT_TRUE(animation->IsPlaying("Grow"));
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST(AnimationTest, ClipsAnimateMaterialAndSpriteColours) {
    Engine engine;
    GameObject* go = GameObject::Create("fx");
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto shared = Material::Create("Ring");
    renderer->SetSharedMaterial(shared);
    auto clip = AnimationClip::Create("Fade");
    clip->SetCurve("", "MeshRenderer", "material._Color.a", AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("", "MeshRenderer", "material._Alpha", AnimationCurve::Constant(0, 1, 0.25f));
    // Alpha falls from 1 to 0 over a second, so at 0.75 s it is 0.25; the _Alpha curve is a
    // constant 0.25 at any time within its range.
    clip->SampleAnimation(*go, 0.75f);
    EXPECT_NEAR(renderer->GetSharedMaterial()->GetMainColor().a, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(renderer->GetSharedMaterial()->GetFloat("_Alpha"), 0.25f);
    // The renderer got its own copy; the shared material is as it was.
    EXPECT_NE(renderer->GetSharedMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->GetMainColor().a, 1.0f);
}

// A skinned arm: the top two vertices hang on the "Arm" bone; a clip raises the bone.
TEST(AnimationTest, SkinnedCharacterBonesFollowTheClip) {
    Engine engine;
    Anim::Install(engine);
    GameObject* root = GameObject::Create("Actor");
    GameObject* hip = GameObject::Create("Hip", &root->GetTransform());
    GameObject* arm = GameObject::Create("Arm", &hip->GetTransform());
    arm->GetTransform().SetLocalPosition({0, 1, 0});
    GameObject* body = GameObject::Create("Body", &root->GetTransform());

    auto mesh = Mesh::Create("Skin");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    BoneWeight onHip, onArm;
    onHip.weight0 = 1.0f;
    onArm.boneIndex0 = 1;
    onArm.weight0 = 1.0f;
    mesh->SetBoneWeights({onHip, onHip, onArm, onArm});
    // Taken while the arm still rests at y = 1, in the same order as the bones below. Each matrix
    // undoes its bone's rest position, so only later movement shifts the vertices; the hip rests
    // at the origin, hence the identity.
    mesh->SetBindposes({Matrix4x4(1.0f), glm::inverse(arm->GetTransform().LocalToWorldMatrix())});
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({&hip->GetTransform(), &arm->GetTransform()});

    auto raise = AnimationClip::Create("Raise");
    // The path starts below the object that carries the Animation, so the root's own name is not
    // part of it.
    raise->SetCurve("Hip/Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 1, 1, 2));
    raise->wrapMode = AnimationWrapMode::ClampForever;
    auto* animation = root->AddComponent<Animation>();
    animation->clip = raise;
    animation->Play();
    for (int i = 0; i < 4; ++i) engine.Step(0.125f);

    auto baked = Mesh::Create();
    skin->BakeMesh(*baked);
    // Four frames are 0.5 s, which lifts the arm bone from 1 to 1.5. Vertex 3 was bound to it at y
    // = 1 and rises by the same 0.5, while vertex 1 hangs on the hip and stays at 0.
    EXPECT_NEAR(baked->Vertices()[3].y, 1.5f, 1e-5f);
    EXPECT_NEAR(baked->Vertices()[1].y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
