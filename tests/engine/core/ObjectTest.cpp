/*
 * Covers the object model: cloning a tree, transforms and lookup by name, scenes and what survives
 * them, and messages sent by method name, with events and random numbers besides. Linker declares
 * its fields and one method to the type system, and both cloning and SendMessage work from those
 * declarations. Tests that make objects need a live Engine, which already has an active scene when
 * the test body begins; the event and random tests run without one.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeImpl.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

class Linker : public Component {
    ENGINE_COMPONENT(Linker)
public:
    float speed = 1.0f;
    std::string label;
    Ref<GameObject> target;
    Ref<Linker> peer;
    std::vector<int> values;
    // Left out of DeclareFields, so a clone starts with the initial 0 and not with the source's 9.
    int notDeclared = 0;
    int messages = 0;
    void Hit(const std::string& text) {
        label = text;
        ++messages;
    }
    // Instantiate copies what is listed here, so a new field that should survive cloning needs an
    // entry. Add returns the list, which allows chaining.
    static void DeclareFields(FieldList<Linker>& f) {
        f.Add("speed", &Linker::speed).Add("label", &Linker::label).Add("target", &Linker::target);
        f.Add("peer", &Linker::peer).Add("values", &Linker::values);
    }
    // The string is what SendMessage looks up; renaming the method alone would not change the
    // message name.
    static void DeclareMethods(MethodList<Linker>& m) { m.Add("Hit", &Linker::Hit); }
};
ENGINE_DEFINE_COMPONENT(Linker, Component)

// Leaves something behind when it goes: a new root object.
class Heir : public Component {
    ENGINE_COMPONENT(Heir)
public:
    // Creates an object while the scene of the dying one is being unloaded, so the engine must
    // already have another scene to put it in.
    void OnDestroy() override { GameObject::Create("heir"); }
};
ENGINE_DEFINE_COMPONENT(Heir, Component)

class ObjectTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(ObjectTest, InstantiateCopiesDeclaredFieldsAndRemapsInnerReferences) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->GetTransform());
    child->GetTransform().SetLocalPosition({1, 2, 3});
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    a->speed = 4.0f;
    a->label = "a";
    // These two links stay inside the copied tree, one to an object and one to a component, so
    // remapping has to handle both kinds. The target of b leads out of the tree and must be kept
    // as it is.
    a->target = child;
    a->peer = b;
    a->values = {1, 2};
    a->notDeclared = 9;
    b->target = outside;

    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "root(Clone)");
    auto* ca = copy->GetComponent<Linker>();
    // Only the root's name gains "(Clone)"; the copied child is still found under its old name.
    Transform* cchild = copy->GetTransform().Find("child");
    ASSERT_NE(cchild, nullptr);
    auto* cb = cchild->GetGameObject().GetComponent<Linker>();
    EXPECT_EQ(ca->speed, 4.0f);
    EXPECT_EQ(ca->label, "a");
    EXPECT_EQ(ca->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(ca->notDeclared, 0);
    EXPECT_EQ(ca->target.Get(), &cchild->GetGameObject());
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->target.Get(), outside);  // references outside the copied tree stay
    EXPECT_EQ(cchild->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(ObjectTest, HierarchyTransformsAndFinds) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({0, 0, 1});
    // +Z of the parent points along world +X after a 90 degree yaw; scale 2 doubles the offset.
    EXPECT_NEAR(child->GetTransform().Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().Position().z, 0.0f, 1e-4f);
    const Vector3 back = parent->GetTransform().InverseTransformPoint(child->GetTransform().Position());
    EXPECT_NEAR(glm::distance(back, Vector3(0, 0, 1)), 0.0f, 1e-4f);

    // The second argument chooses what is kept. True keeps the world placement, so the detached
    // child stays at x 12 with scale 2. False keeps the local values, so (12, 0, 0) is read in the
    // parent's space again and the child moves to (10, 0, -24) in the world.
    child->GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().LossyScale().x, 2.0f, 1e-4f);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    EXPECT_NEAR(glm::distance(child->GetTransform().LocalPosition(), Vector3(12.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);

    // The global Find passes over inactive objects, while searches that start from a known parent
    // still reach them. FindDeep also ignores case: "child" finds "Child".
    child->SetActive(false);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(parent->FindDeep("child"), child);
    EXPECT_EQ(parent->GetTransform().Find("Child"), &child->GetTransform());
    child->SetActive(true);
    EXPECT_EQ(GameObject::Find("Parent/Child"), child);

    // A cycle is refused.
    test_support::ExpectedErrors log;
    // Hanging the parent under its own child would close a loop that no walk to the root could
    // leave. The call logs an error and changes nothing, so the parent remains a root.
    parent->GetTransform().SetParent(&child->GetTransform());
    EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "SetParent"));
}

TEST_F(ObjectTest, SiblingOrderAndEulerAngles) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", &p->GetTransform());
    GameObject* b = GameObject::Create("b", &p->GetTransform());
    b->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(p->GetTransform().GetChild(0), &b->GetTransform());
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 1);

    const Vector3 cases[] = {{30, 45, 60}, {-10, 350, 0}, {0, 0, 270}, {80, 10, 20}};
    // The same rotation can come back as different angles: -10 cannot return unchanged, since x
    // must be at least 0. So the rotations are compared and not the numbers. A quaternion and its
    // negative turn alike, hence the absolute value of the dot product, which is 1 for equal
    // rotations.
    for (const Vector3& e : cases) {
        const Vector3 back = EulerAngles(QuaternionEuler(e));
        const Quaternion q1 = QuaternionEuler(e);
        const Quaternion q2 = QuaternionEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
}

// An unloaded scene is freed: what its objects make as they go lands in the scene that takes over,
// and the scene list holds no record of the one that went.
TEST_F(ObjectTest, AnUnloadedSceneLeavesNothingOfItselfBehind) {
    Scene* first = Scene::Active();
    const int records = Scene::RecordCount();
    // Kept as a number because the scene pointer must not be used once the scene is unloaded.
    const int handle = first->Handle();
    GameObject::Create("dying")->AddComponent<Heir>();
    Scene::Unload(first);
    Scene* now = Scene::Active();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(Scene::FindByHandle(handle), nullptr);
    EXPECT_NE(now->Handle(), handle);
    GameObject* heir = GameObject::Find("heir");
    ASSERT_NE(heir, nullptr);
    EXPECT_EQ(heir->GetScene(), now);
    // One record went and one came with the scene that took over, so the count is the same as
    // before.
    EXPECT_EQ(Scene::RecordCount(), records);
}

TEST_F(ObjectTest, SendMessageReachesDeclaredMethods) {
    GameObject* go = GameObject::Create("receiver");
    auto* l = go->AddComponent<Linker>();
    EXPECT_TRUE(go->SendMessage("Hit", std::string("hello")));
    EXPECT_EQ(l->label, "hello");
    EXPECT_FALSE(go->SendMessage("Missing"));
    // An inactive object refuses even a declared method. SendMessage then returns false, and the
    // count of 1 below shows that Hit was not called a second time.
    go->SetActive(false);
    EXPECT_FALSE(go->SendMessage("Hit", std::string("x")));
    EXPECT_EQ(l->messages, 1);
}

TEST_F(ObjectTest, ScenesSurvivorsAndHiddenTemplates) {
    Scene* first = Scene::Active();
    GameObject* keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    Ref<GameObject> drop(GameObject::Create("drop"));
    Scene* second = Scene::Create("Second");
    // Activated before the first scene is unloaded, so objects made from here on belong to the
    // second scene. "keep" survives the unload because of DontDestroyOnLoad, while "drop" goes
    // with its scene.
    Scene::SetActive(second);
    Scene::Unload(first);
    EXPECT_FALSE(drop);
    EXPECT_EQ(GameObject::Find("keep"), keep);
    EXPECT_EQ(GameObject::Create("made")->GetScene(), second);

    Scene* hidden = Scene::CreateHidden("Templates");
    GameObject* templ = GameObject::CreateInScene("template", hidden, Transform::StaticType());
    auto* l = templ->AddComponent<Linker>();
    // Nobody called SetActive(false): belonging to a hidden scene is enough to count as inactive
    // and to be left out of Find. A copy lands among the visible objects and is active, so the
    // type search finds one Linker, not two.
    EXPECT_FALSE(templ->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("template"), nullptr);
    l->speed = 7.0f;
    GameObject* copy = Instantiate(*templ);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetComponent<Linker>()->speed, 7.0f);
    EXPECT_EQ(FindObjectsOfType<Linker>().size(), 1u);
}

TEST(EventTest, ListenersAddedOrRemovedWhileInvoking) {
    Event<int> e;
    std::vector<std::string> calls;
    int owner = 0;
    int second = 0;
    e.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // The listener captures the id by reference, so it sees the value assigned below, after
        // this Add. During Invoke(1) the second listener is removed before its turn and skipped,
        // while the one added here waits for the next Invoke. Invoke(2) then calls one "late"
        // listener, though another has just been added, and removing the same id again does no
        // harm.
        e.Remove(second);
        e.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("c" + std::to_string(v)); }, &owner);
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
    EXPECT_EQ(e.RemoveOwner(&owner), 1);
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late2"}));
    e.Clear();
    EXPECT_TRUE(e.Empty());
}

TEST(RandomTest, RangesAndInjectedGenerator) {
    Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound and the float range includes it. An empty
        // integer range such as (5, 5) returns the lower bound.
        const int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        const float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The highest raw value checks the top end: Value gives exactly 1, and the float range reaches
    // 4, but the integer range over 0 to 10 has to stop at 9.
    Random::SetGenerator([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
    EXPECT_EQ(Random::Range(0, 10), 9);
    Random::SetGenerator([] { return 0u; });
    EXPECT_EQ(Random::Value(), 0.0f);
    // The generator is static state, so the constant one would stay in force for later tests if it
    // were not taken out.
    Random::SetGenerator(nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SiblingTest, SetAsLastSiblingMovesBehindItsSiblings) {
    Engine engine;
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", &p->GetTransform());
    GameObject::Create("b", &p->GetTransform());
    GameObject::Create("c", &p->GetTransform());
    a->GetTransform().SetAsLastSibling();
    // The order is now b, c, a. The last index is 2 and not 3, since the moved child is itself one
    // of the three.
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace engine
