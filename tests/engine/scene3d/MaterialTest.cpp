/*
 * Checks how materials, shaders and mesh filters share or separate their data. A renderer or
 * filter draws a shared resource until its own copy is asked for, and from then on the copy takes
 * the shared one's place. Values are looked up in the material first, then in the shader globals
 * or the shader's defaults. The globals and the shader registry are static, so they are not tied
 * to an Engine and a test that sets globals clears them itself.
 */
#include <gtest/gtest.h>

#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

TEST(MaterialTest, InstanceChangesLeaveTheSharedMaterialAlone) {
    Engine engine;
    auto shared = Material::Create("Ring", "RingRed");
    shared->SetMainColor(Color::Red());
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);

    // The first call clones the shared material and puts the clone on this renderer; later calls
    // return that clone. This is why GetSharedMaterial on the same renderer gives the clone
    // further down, while the other renderer keeps the original.
    std::shared_ptr<Material> own = ra->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(ra->GetMaterial(), own);  // made once
    EXPECT_EQ(own->Name(), "RingRed (Instance)");
    // One change of each kind (colour, float, texture offset, keyword), since a clone that still
    // shared any of these would leak it into the original.
    own->SetMainColor(Color::Blue());
    own->SetFloat("_Alpha", 0.5f);
    own->SetMainTextureOffset({0.25f, 0.0f});
    own->EnableKeyword("GLOW");

    EXPECT_EQ(shared->GetMainColor(), Color::Red());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.0f);  // the shader's default
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0.0f));
    EXPECT_FALSE(shared->IsKeywordEnabled("GLOW"));
    EXPECT_EQ(rb->GetSharedMaterial(), shared);
    EXPECT_EQ(ra->GetSharedMaterial(), own);

    // Instantiating the object shares its current material; the copy's own instance is separate.
    GameObject* copy = Instantiate(*a);
    auto* rc = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(rc->GetSharedMaterial(), own);
    // The copied renderer starts out sharing the clone, so its first GetMaterial has to make a
    // second one; otherwise editing the copy would recolour the object it came from.
    EXPECT_NE(rc->GetMaterial(), own);
}

TEST(MaterialTest, PropertiesByIdAndNameAreTheSame) {
    const int id = Shader::PropertyToID("_TintColor");
    EXPECT_EQ(id, Shader::PropertyToID("_TintColor"));
    EXPECT_NE(id, Shader::PropertyToID("_Color"));
    EXPECT_EQ(Shader::IDToName(id), "_TintColor");

    auto m = Material::Create("Additive");
    // A property counts as present when the shader declares it or once a value has been set on the
    // material, as _PlayerPos shows before and after SetVector.
    EXPECT_TRUE(m->HasProperty(id));
    EXPECT_FALSE(m->HasProperty("_PlayerPos"));
    m->SetColor(id, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m->GetColor("_TintColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    m->SetVector("_PlayerPos", {1, 2, 3, 0});
    EXPECT_TRUE(m->HasProperty("_PlayerPos"));
    EXPECT_EQ(m->GetRenderQueue(), RenderQueue::Transparent) << "an additive shader draws with the transparent items";
    // The main texture is _MainTex under its own name.
    m->SetMainTextureScale({0.0f, -0.25f});
    EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(0.0f, -0.25f));
}

TEST(MaterialTest, GlobalValuesFillInWhereAMaterialHasNone) {
    // Start from empty globals, so that values set elsewhere in the process cannot answer the
    // lookups below.
    Shader::ClearGlobals();
    auto depth = Texture::Create(4, 4);
    Shader::SetGlobalTexture("_DepthCopy", depth);
    Shader::SetGlobalVector("_EffectFactor", {0, 0, 2, 1});
    auto m = Material::Create("Hidden/StaticBlur");
    EXPECT_EQ(m->GetTexture("_DepthCopy"), depth);
    EXPECT_EQ(m->GetVector("_EffectFactor"), Vector4(0, 0, 2, 1));
    // A value of the material's own hides the global one.
    m->SetVector("_EffectFactor", {1, 1, 1, 1});
    EXPECT_EQ(m->GetVector("_EffectFactor"), Vector4(1.0f));
    Shader::ClearGlobals();
    // The material never stored the texture, it only looked it up, so clearing the globals takes
    // it away.
    EXPECT_EQ(m->GetTexture("_DepthCopy"), nullptr);
}

TEST(MaterialTest, TheGamesShadersExistAndUnknownOnesAreReported) {
    for (const char* name : {"Unlit/Texture", "Unlit/Transparent", "Lit", "Additive", "VertexColor", "Ring", "Trail",
                             "UI/Default", "UI/DistanceFieldText", "Hidden/StaticBlur", "Hidden/Bloom", "UI/Gradient",
                             "Hidden/DepthCopy"}) {
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    }
    EXPECT_EQ(Shader::Find("Hidden/Bloom")->PassCount(), 3);
    test_support::ExpectedErrors log;
    // Looked up twice on purpose: both calls return null but only the first one logs, so a lookup
    // repeated each frame cannot flood the log.
    EXPECT_EQ(Shader::Find("Nope/Missing"), nullptr);
    EXPECT_EQ(Shader::Find("Nope/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogChannel::Error), 1);  // once per name
    // Registering a name that was already reported missing must still work, so a failed lookup may
    // not be remembered as final.
    const Shader* added = Shader::Register("Nope/Missing", {{"_Speed", ShaderPropertyType::Float, Vector4(2.0f)}}, 2000);
    EXPECT_EQ(Shader::Find("Nope/Missing"), added);
    EXPECT_FLOAT_EQ(Material::Create(added)->GetFloat("_Speed"), 2.0f);
}

TEST(MeshFilterTest, ReadingTheMeshGivesTheObjectItsOwnCopy) {
    Engine engine;
    auto shared = Mesh::Create("Shared");
    shared->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    GameObject* go = GameObject::Create("go");
    auto* filter = go->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // Works like GetMaterial on a renderer: the first call copies the mesh and the filter then
    // draws the copy.
    std::shared_ptr<Mesh> own = filter->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->GetMesh(), own);
    // Replacing three vertices with one makes the counts differ, so a buffer still shared with the
    // original would show up as a count of 1 there.
    own->SetVertices({{5, 5, 5}});
    EXPECT_EQ(shared->VertexCount(), 3);
    EXPECT_EQ(filter->GetSharedMesh(), own);
}

}  // namespace
}  // namespace engine
