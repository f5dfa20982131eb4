#include "engine/content/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeImpl.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using testing::ContentFixture;

// Notes where it stood each time it was enabled, to show placement comes before activation.
class Marker : public Component {
    ENGINE_COMPONENT(Marker)
public:
    int awakes = 0;
    int enables = 0;
    int disables = 0;
    Vector3 enabledAt{-1.0f};
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        enabledAt = GetTransform().LocalPosition();
    }
    void OnDisable() override { ++disables; }
};
ENGINE_DEFINE_COMPONENT(Marker, Component)

class ObjectPoolTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Write("Prefabs/Ring.json", R"({"name": "Ring", "components": [{"type": "Marker"}],
                                       "children": [{"name": "Glow"}]})");
        ring = Resources::Load<Template>("Prefabs/Ring");
        ASSERT_NE(ring, nullptr);
        track = GameObject::Create("Track");
    }
    GameObject* SpawnAt(float x, Transform* parent) {
        return ObjectPool::Spawn(ring, parent, Vector3(x, 0, 0), QuaternionIdentity(), Vector3(1));
    }
    std::shared_ptr<Template> ring;
    GameObject* track = nullptr;
};

TEST_F(ObjectPoolTest, RecycledInstanceComesBackOnTheNextSpawn) {
    GameObject* first = SpawnAt(1, &track->GetTransform());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->GetTransform().Parent(), &track->GetTransform());

    ObjectPool::Recycle(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(ObjectPool::CountPooled(ring), 1);

    GameObject* second = SpawnAt(2, &track->GetTransform());
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_EQ(second->GetTransform().LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(ObjectPool::CountPooled(ring), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(ring), 1);
}

TEST_F(ObjectPoolTest, CopiesWaitAsleepAndAreActivatedOnlyOncePlaced) {
    ObjectPool::CreatePool(ring, 3);
    EXPECT_EQ(ObjectPool::CountPooled(ring), 3);
    EXPECT_EQ(ObjectPool::CountSpawned(ring), 0);
    // Waiting copies live outside the loaded scenes: nothing finds or runs them.
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 0u);

    GameObject* glowParent = &SpawnAt(0, &track->GetTransform())->GetTransform().GetChild(0)->GetGameObject();
    GameObject* rotated = ObjectPool::Spawn(ring, &glowParent->GetTransform(), Vector3(4, 5, 6),
                                            QuaternionEuler(0, 90, 0), Vector3(2));
    ASSERT_NE(rotated, nullptr);
    auto* marker = rotated->GetComponent<Marker>();
    EXPECT_EQ(marker->awakes, 1);
    EXPECT_EQ(marker->enables, 1);
    EXPECT_EQ(marker->enabledAt, Vector3(4, 5, 6));
    EXPECT_EQ(rotated->GetTransform().LocalScale(), Vector3(2));
    EXPECT_NEAR(rotated->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(ObjectPool::CountPooled(ring), 1);

    // Recycle and respawn: OnDisable, then OnEnable at the new place, no second Awake.
    ObjectPool::Recycle(rotated);
    ObjectPool::Recycle(rotated);
    EXPECT_EQ(marker->disables, 1);
    EXPECT_EQ(ObjectPool::CountPooled(ring), 2);
    ObjectPool::Spawn(ring, nullptr, Vector3(7, 0, 0), QuaternionIdentity(), Vector3(1));
    ObjectPool::Spawn(ring, nullptr, Vector3(7, 0, 0), QuaternionIdentity(), Vector3(1));
    EXPECT_EQ(marker->awakes, 1);
    EXPECT_EQ(marker->enables, 2);
    EXPECT_EQ(marker->enabledAt, Vector3(7, 0, 0));
    // Without a parent the copy becomes a root of the active scene.
    EXPECT_EQ(rotated->GetTransform().Parent(), nullptr);
    EXPECT_EQ(rotated->GetScene(), Scene::Active());
}

TEST_F(ObjectPoolTest, PooledCopiesComeBackInOrderAndDestroyedOnesAreSkipped) {
    GameObject* a = SpawnAt(0, &track->GetTransform());
    GameObject* b = SpawnAt(0, &track->GetTransform());
    GameObject* c = SpawnAt(0, &track->GetTransform());
    ObjectPool::Recycle(a);
    ObjectPool::Recycle(b);
    ObjectPool::Recycle(c);
    DestroyImmediate(a);
    EXPECT_EQ(ObjectPool::CountPooled(ring), 2);

    EXPECT_EQ(SpawnAt(0, &track->GetTransform()), b);
    EXPECT_EQ(SpawnAt(0, &track->GetTransform()), c);
    GameObject* fresh = SpawnAt(0, &track->GetTransform());
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
    EXPECT_EQ(ObjectPool::CountSpawned(ring), 3);
}

TEST_F(ObjectPoolTest, CopiesDestroyedWithTheirParentAreSkipped) {
    GameObject* level = GameObject::Create("Level");
    GameObject* copy = SpawnAt(0, &level->GetTransform());
    ObjectPool::Recycle(copy);
    DestroyImmediate(level);
    EXPECT_EQ(ObjectPool::CountPooled(ring), 0);
    GameObject* next = SpawnAt(0, &track->GetTransform());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveInHierarchy());
}

TEST_F(ObjectPoolTest, RecyclingAnObjectNotFromAPoolDestroysIt) {
    Ref<GameObject> stray = GameObject::Create("Stray");
    ObjectPool::Recycle(stray.Get());
    EXPECT_TRUE(stray);
    Step();
    EXPECT_FALSE(stray);
    EXPECT_FALSE(ObjectPool::IsSpawned(stray.Get()));
}

// A scene that pools its own objects makes a new pool each time it is loaded; the old pool's
// waiting copies must go with its original, or every load leaves them in the hidden scene.
TEST_F(ObjectPoolTest, APoolWhoseOriginalIsGoneIsDroppedWithItsWaitingCopies) {
    GameObject* original = GameObject::Create("Coin", &track->GetTransform());
    ObjectPool::CreatePool(*original, 3);
    GameObject* out = ObjectPool::Spawn(*original, &track->GetTransform());
    ASSERT_NE(out, nullptr);
    Ref<GameObject> waiting(ObjectPool::Spawn(*original, nullptr));
    ASSERT_TRUE(waiting);
    ObjectPool::Recycle(waiting.Get());
    ASSERT_EQ(ObjectPool::CountPooled(*original), 2);
    DestroyImmediate(original);

    // The next pool made sweeps the orphan: its waiting copies are destroyed; the one still out
    // lost its record, so recycling it destroys it too.
    GameObject* next = GameObject::Create("Coin", &track->GetTransform());
    ObjectPool::CreatePool(*next, 1);
    EXPECT_FALSE(waiting) << "a waiting copy of the gone original";
    Ref<GameObject> outRef(out);
    ObjectPool::Recycle(out);
    EXPECT_FALSE(ObjectPool::IsSpawned(outRef.Get()));
    EXPECT_EQ(ObjectPool::CountPooled(*next), 1);
    // A template's pool keeps its copies while the template lives.
    ObjectPool::CreatePool(ring, 2);
    ObjectPool::CreatePool(*GameObject::Create("Other"), 1);
    EXPECT_EQ(ObjectPool::CountPooled(ring), 2);
}

TEST_F(ObjectPoolTest, LiveObjectsAndComponentsServeAsTemplatesToo) {
    GameObject* original = GameObject::Create("Coin", &track->GetTransform());
    auto* marker = original->AddComponent<Marker>();
    original->GetTransform().SetLocalPosition(Vector3(9, 9, 9));

    Marker* copy = ObjectPool::Spawn(*marker, &track->GetTransform(), Vector3(1, 0, 0), QuaternionIdentity(),
                                     Vector3(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, marker);
    EXPECT_EQ(copy->enabledAt, Vector3(1, 0, 0));
    EXPECT_TRUE(ObjectPool::IsSpawned(&copy->GetGameObject()));
    EXPECT_FALSE(ObjectPool::IsSpawned(original));

    ObjectPool::Recycle(copy);
    EXPECT_EQ(ObjectPool::CountPooled(*original), 1);
    // Without a placement the original's own local one is taken.
    GameObject* again = ObjectPool::Spawn(*original, &track->GetTransform());
    EXPECT_EQ(again, &copy->GetGameObject());
    EXPECT_EQ(again->GetTransform().LocalPosition(), Vector3(9, 9, 9));
    // The template variant returns the copy's root component.
    EXPECT_NE(ObjectPool::Spawn<Marker>(ring, nullptr, Vector3(0), QuaternionIdentity(), Vector3(1)), nullptr);
}

}  // namespace
}  // namespace engine
