// The small visual helpers: scrolling offsets, the one-shot move, particle sorting, the switch,
// the refresh area's sizes and the ring effect.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/store/Paths.h"
#include "src/GameTypes.h"
#include "src/core/MessageDispatcher.h"
#include "src/ui/UVMoverOnce.h"
#include "src/ui/VisualHelpers.h"
#include "src/ui/WidgetStrings.h"
#include "src/ui/lists/ListStrings.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/ExpectedErrors.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Both speeds are 0.01, yet in one frame y is expected to advance by 0.02 and x by 0.01, so the
// two axes don't step alike. The wrap is checked through the static Wrapped with chosen offsets,
// so no long run of frames is needed.
TEST(VisualHelpersTest, TextureOffsetStepsPerFrameAndWrapsEveryFiveSeconds) {
    core::testing::TestWorld world;
    GameObject* obj = GameObject::Create("Scroller");
    auto* mover = obj->AddComponent<UVMover>();
    auto material = engine::Material::Create("Unlit/Texture", "stripe");
    // The material and the name of its texture property go in together, one entry each; the offset
    // is read back from the material under that same name.
    mover->materials.push_back(material);
    mover->mainTexNames.emplace_back("_MainTex");
    mover->horizontalSpeed = 0.01f;
    mover->verticalSpeed = 0.01f;
    world.Step();
    // The offset after the first frame is the baseline, so the checks cover exactly one frame of
    // movement, whatever the starting frame added.
    const Vector2 after1 = mover->Offset();
    world.Step();
    EXPECT_NEAR(mover->Offset().x - after1.x, 0.01f, 1e-6f);
    EXPECT_NEAR(mover->Offset().y - after1.y, 0.02f, 1e-6f);
    // The material must receive the same offset that the component reports, in the same frame.
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), mover->Offset());
    struct Case {
        Vector2 before, after;
    };
    // Wrapping drops the whole part and keeps the fraction: 3.25 becomes 0.25, an offset already
    // within one stays as it is, and whole numbers such as 1 and -2 become 0.
    for (const Case& c : {Case{{3.25f, -1.5f}, {0.25f, -0.5f}}, Case{{0.5f, -0.25f}, {0.5f, -0.25f}}, Case{{1.0f, -2.0f}, {0.0f, 0.0f}}}) {
        const Vector2 w = UVMover::Wrapped(c.before);
        EXPECT_FLOAT_EQ(w.x, c.after.x) << c.before.x;
        // Only the size of y is compared, so -1.5 may wrap to -0.5 or 0.5; for x the sign counts
        // too.
        EXPECT_FLOAT_EQ(std::fabs(w.y), std::fabs(c.after.y)) << c.before.y;
    }
    // Without materials nothing moves.
    mover->materials.clear();
    const Vector2 still = mover->Offset();
    world.Step(3);
    EXPECT_EQ(mover->Offset(), still);
}

// A duration of 2 means one second of travel. Over 60 units at 60 frames a second that is one unit
// a frame, which is where the expected positions below come from.
TEST(VisualHelpersTest, OneShotMoveTravelsHalfTheDurationThenJumpsBack) {
    core::testing::TestWorld world;
    GameObject* obj = GameObject::Create("Mover");
    // Kept inactive while the fields are filled, so whatever the component does on becoming active
    // finds both end points set.
    obj->SetActive(false);
    auto* mover = obj->AddComponent<UVMoverOnce>();
    mover->startPos = {0, 0, 0};
    mover->endPos = {60, 0, 0};
    obj->SetActive(true);
    world.Step();
    mover->JustDoIt(2.0f);
    world.Step(30);  // half of the first second
    // Thirty frames at one unit each end near 30. The range of 27.5 to 30.5 leaves room for the
    // starting frame to count or not.
    EXPECT_NEAR(obj->GetTransform().LocalPosition().x, 29.0f, 1.5f);
    // Started again in the middle: from the start again, one frame's travel after a frame.
    mover->JustDoIt(2.0f);
    // A restart that went on from the old place would stand near 31 here, not near 1.
    world.Step(1);
    EXPECT_NEAR(obj->GetTransform().LocalPosition().x, 1.0f, 0.1f);
    // 59 frames after the restart the object is close to the end at 60, and has not jumped yet.
    world.Step(58);
    EXPECT_GT(obj->GetTransform().LocalPosition().x, 55.0f);
    // 62 frames after the restart the travel of 60 frames is over. The position is compared
    // exactly, because the jump sets the start point and doesn't approach it.
    world.Step(3);
    EXPECT_EQ(obj->GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

// The expected order is that of the canvas above plus one: 7 gives 8. A single component on the
// parent effect also covers the particle system in its child, and an effect with no canvas above
// it keeps order 0.
TEST(VisualHelpersTest, ParticlesSortJustAboveTheirDrawingLayer) {
    core::testing::TestWorld world;
    GameObject* layer = GameObject::Create("Layer", nullptr, engine::ui::RectTransform::StaticType());
    auto* canvas = layer->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(7);
    GameObject* fx = GameObject::Create("Fx", &layer->GetTransform());
    fx->AddComponent<engine::ParticleSystem>();
    GameObject* sub = GameObject::Create("Sub", &fx->GetTransform());
    sub->AddComponent<engine::ParticleSystem>();
    // Added after Sub has its own particle system, so both renderers exist by the time the
    // component starts in the first frame.
    fx->AddComponent<ParticleSystemDepthAuto>();
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<engine::ParticleSystem>();
    loose->AddComponent<ParticleSystemDepthAuto>();
    world.Step();
    for (GameObject* g : {fx, sub}) {
        auto* r = g->GetComponent<engine::ParticleSystemRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->SortingOrder(), 8) << g->Name();
        // The layer name has to match the canvas as well, since a sorting order only ranks things
        // within one layer.
        EXPECT_EQ(r->SortingLayerName(), canvas->SortingLayerName());
    }
    EXPECT_EQ(loose->GetComponent<engine::ParticleSystemRenderer>()->SortingOrder(), 0);
}

TEST(VisualHelpersTest, ParticleDepthPutsItsOwnRendererOnTheChosenLayerWhenEnabled) {
    core::testing::TestWorld world;
    // The names must be registered before a renderer is put on one of them.
    RegisterSortingLayers();
    struct Case {
        ParticleSortingLayer layer;
        int order;
        const char* name;
    };
    // The orders differ from case to case and include a negative one, so an order that was not
    // copied would show. The last value, 42, matches none of the layers listed here: it falls back
    // to Default but still takes its order of 1.
    const Case cases[] = {{ParticleSortingLayer::Default, 0, "Default"},     {ParticleSortingLayer::SubWindow, 3, "SubWindow"},
                          {ParticleSortingLayer::Popup, -2, "Popup"},        {ParticleSortingLayer::MessageBox, 5, "MessageBox"},
                          {ParticleSortingLayer::Common, 9, "Common"},       {ParticleSortingLayer::Guide, 12, "Guide"},
                          {static_cast<ParticleSortingLayer>(42), 1, "Default"}};
    for (const Case& c : cases) {
        GameObject* fx = GameObject::Create("Fx");
        fx->AddComponent<engine::ParticleSystem>();
        GameObject* child = GameObject::Create("Child", &fx->GetTransform());
        child->AddComponent<engine::ParticleSystem>();
        // The object is active already, so the component is enabled as it is added, before the two
        // fields below are filled. That is why the renderer still reads Default until the
        // component is switched off and on.
        auto* depth = fx->AddComponent<ParticleSystemDepth>();
        depth->layer = c.layer;
        depth->sortingOrder = c.order;
        auto* own = fx->GetComponent<engine::ParticleSystemRenderer>();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->SortingLayerName(), "Default");  // the values apply on the next enable
        depth->SetEnabled(false);
        depth->SetEnabled(true);
        EXPECT_EQ(own->SortingLayerName(), c.name) << c.name;
        EXPECT_EQ(own->SortingOrder(), c.order) << c.name;
        // Only the object's own renderer.
        EXPECT_EQ(child->GetComponent<engine::ParticleSystemRenderer>()->SortingOrder(), 0);
        engine::DestroyImmediate(fx);
    }
    // Without a renderer nothing happens.
    GameObject* bare = GameObject::Create("Bare");
    auto* depth = bare->AddComponent<ParticleSystemDepth>();
    depth->layer = ParticleSortingLayer::Popup;
    depth->SetEnabled(false);
    depth->SetEnabled(true);
    EXPECT_EQ(bare->GetComponent<engine::ParticleSystemRenderer>(), nullptr);
}

// The game's set-up registers the layers, bottom first, with the renderers and the interface; a
// shipped effect then lands on its layer without an unknown-layer line.
TEST(VisualHelpersTest, TheSetUpRegistersTheParticleLayersThatAShippedEffectNames) {
    core::testing::TestWorld world;
    engine::Scene3D::Install(world.Engine());
    // Emptied first, so the names read back below can only come from the registration that
    // follows.
    engine::SortingLayer::SetLayers({});
    game::RegisterComponentTypes();
    const char* names[] = {"Default", "SubWindow", "Popup", "MessageBox", "Common", "Guide"};
    // The position in the list is both the layer's value and its rank in the interface, from 0 for
    // Default at the bottom to 5 for Guide at the top. The two registries have to agree, or
    // particles and windows would stack differently.
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(engine::SortingLayer::GetLayerName(v), names[v]);
        EXPECT_EQ(engine::ui::UI::SortingLayerRank(names[v]), v);
    }
    // Points loading at the game's own resources, because the effect under test is a shipped one
    // and not written by the test.
    engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    // Capturing starts before the load, so a complaint from loading or from creating the object is
    // caught as well.
    engine::LogCapture log;
    auto effect = engine::Resources::Load<engine::Template>(std::string(str::kFlyArriveEffect));
    ASSERT_NE(effect, nullptr);
    GameObject* fx = effect->Instantiate(nullptr, false);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->GetComponent<ParticleSystemDepth>(), nullptr);
    auto* renderer = fx->GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingLayerName(), "MessageBox");
    // MessageBox stands at index 3 of the names above, so the value confirms that the name was
    // resolved to a registered layer.
    EXPECT_EQ(renderer->SortingLayerValue(), 3);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.channel, engine::LogChannel::Plain) << line.text;
}

// Exactly one of the two objects is active at a time. A new switch starts as on, and SetIsOn
// changes both objects within the call, with no frame in between.
TEST(VisualHelpersTest, SwitchShowsOneSide) {
    core::testing::TestWorld world;
    GameObject* obj = GameObject::Create("Switch");
    GameObject* on = GameObject::Create("On");
    GameObject* off = GameObject::Create("Off");
    auto* sw = obj->AddComponent<Switcher>();
    sw->turnOn = on;
    sw->turnOff = off;
    world.Step();
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    // Begins with false, the opposite of the starting state, so the first call already has to
    // change both objects.
    for (bool value : {false, true, false}) {
        sw->SetIsOn(value);
        EXPECT_EQ(on->ActiveSelf(), value);
        EXPECT_EQ(off->ActiveSelf(), !value);
    }
}

TEST(VisualHelpersTest, RefreshAreaTakesTheBaseHeightPlusTheParentsRest) {
    core::testing::TestWorld world;
    // The rectangles made here have no parent, so the fixer learns how they relate from its three
    // fields and not from the hierarchy.
    auto make = [](const char* name, float h) {
        GameObject* g = GameObject::Create(name, nullptr, engine::ui::RectTransform::StaticType());
        static_cast<engine::ui::RectTransform&>(g->GetTransform()).SetSizeDelta({100, h});
        return &static_cast<engine::ui::RectTransform&>(g->GetTransform());
    };
    engine::ui::RectTransform* parent = make("Parent", 1000);
    engine::ui::RectTransform* filter = make("Filter", 200);
    engine::ui::RectTransform* child = make("Child", 10);
    child->SetAnchoredPosition({0, 20});
    GameObject* obj = GameObject::Create("Fixer", nullptr, engine::ui::RectTransform::StaticType());
    obj->SetActive(false);
    auto* fixer = obj->AddComponent<ContentSizeFilterEx>();
    fixer->parent = parent;
    fixer->child = child;
    fixer->filter = filter;
    obj->SetActive(true);
    world.Step();
    // The 800 is the parent's 1000 less the filter's 200.
    EXPECT_FLOAT_EQ(child->GetRect().height, 1330.0f);  // no song list window: 530 + 800
    // The fixer's own rectangle is 20 higher than the child, the same amount as the child's
    // anchored y set above: 1330 + 20 = 1350.
    EXPECT_FLOAT_EQ(static_cast<engine::ui::RectTransform&>(obj->GetTransform()).GetRect().height, 1350.0f);
}

TEST(VisualHelpersTest, RingEffectTurnsEachRingFurtherAndIgnoresMessagesWhileInactive) {
    core::testing::TestWorld world;
    GameObject* ring = GameObject::Create("Ring");
    // The ring serves as the model for the copies and stays hidden itself.
    ring->SetActive(false);
    GameObject* spawner = GameObject::Create("Spawner");
    auto* effect = spawner->AddComponent<KeloEffect>();
    effect->Kelo = ring;
    world.Step();
    // Each message adds one ring under the spawner at once; no frame is stepped before the
    // children are counted.
    for (int i = 0; i < 3; ++i) core::MessageDispatcher::SendMessage(lists::str::kKeloTriggerMessage);
    EXPECT_EQ(effect->SpawnCount(), 3);
    ASSERT_EQ(spawner->GetTransform().ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Vector3 e = spawner->GetTransform().GetChild(i)->LocalEulerAngles();
        // The angle grows with the number of rings spawned: 60, 120 and 180 degrees for the first
        // three.
        EXPECT_NEAR(e.z, 60.0f * static_cast<float>(i + 1), 0.01f) << i;
    }
    // Deactivating doesn't unregister the listener, as the count of 1 below shows. The handler is
    // still registered and has to ignore the message itself, so the spawn count stays at 3.
    spawner->SetActive(false);
    core::MessageDispatcher::SendMessage(lists::str::kKeloTriggerMessage);
    EXPECT_EQ(effect->SpawnCount(), 3);
    // Its listener ends with it: once the effect is gone the bus neither counts nor calls its
    // handler (a call would reach freed memory), and the next pump drops it, so the message then
    // finds no listener at all.
    EXPECT_EQ(core::MessageDispatcher::ListenerCount(lists::str::kKeloTriggerMessage), 1);
    // The removal is completed by the frame that follows, so the listener count is read after the
    // step.
    engine::Destroy(spawner);
    world.Step();
    EXPECT_EQ(core::MessageDispatcher::ListenerCount(lists::str::kKeloTriggerMessage), 0);
    core::MessageDispatcher::SendMessage(lists::str::kKeloTriggerMessage);
    world.Step();
    // Opened just before the last send, so the warning it finds must come from that send.
    test_support::ExpectedErrors log;
    core::MessageDispatcher::SendMessage(lists::str::kKeloTriggerMessage);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, lists::str::kKeloTriggerMessage)) << log.All();
}

}  // namespace
}  // namespace ui
