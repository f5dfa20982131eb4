/*
 * Checks the two components that turn a list of points into a ribbon: one collects its points from
 * an object's movement, the other is given them. The trail test moves its object and then steps
 * the engine, because the points are recorded and aged during a step. The line test never steps:
 * it sets the points, reads the bounds and bakes a strip for a camera directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/Scene3D.h"

namespace engine {
namespace {

TEST(TrailRendererTest, RecordsAsTheObjectMovesAndForgetsOldPoints) {
    Engine engine;
    Scene3D::Install(engine);
    GameObject* go = GameObject::Create("sword");
    auto* trail = go->AddComponent<TrailRenderer>();
    // The steps are multiples of 0.125, which floats hold exactly, so the ages compared with 0.6
    // below carry no rounding.
    trail->SetTime(0.6f);
    trail->SetMinVertexDistance(0.5f);
    for (int i = 0; i < 4; ++i) {
        go->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        engine.Step(0.125f);
    }
    // Each move of 1 is beyond the minimum distance of 0.5, so every step left one point.
    EXPECT_EQ(trail->PositionCount(), 4);
    // Too small a move records nothing.
    go->GetTransform().SetPosition({3.2f, 0, 0});
    // The object is 0.2 from the last point. The oldest point is now 0.5 old, still under 0.6, so
    // the count stays at 4 for both reasons.
    engine.Step(0.125f);
    EXPECT_EQ(trail->PositionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.0f));
    // Points older than the trail time drop out from the oldest.
    trail->SetEmitting(false);
    engine.Step(0.25f);
    // After this step the four ages are 0.75, 0.625, 0.5 and 0.375; the first two exceed 0.6,
    // which leaves the points at x = 2 and x = 3.
    EXPECT_EQ(trail->PositionCount(), 2);
    EXPECT_EQ(trail->GetPosition(0), Vector3(2, 0, 0));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    EXPECT_FALSE(trail->HasGeometry());
}

TEST(LineRendererTest, LocalPointsFollowTheObjectAndBakeAStrip) {
    Engine engine;
    GameObject* go = GameObject::Create("line");
    go->GetTransform().SetPosition({0, 5, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 0, 0}});
    line->SetWidth(1.0f, 0.0f);
    line->SetColors(Color::White(), Color(1, 1, 1, 0));
    // Points count as world positions until told otherwise, so the object's height of 5 does not
    // show in this centre.
    EXPECT_EQ(line->GetBounds().center, Vector3(2, 0, 0));
    line->SetUseWorldSpace(false);
    EXPECT_EQ(line->GetBounds().center, Vector3(2, 5, 0));

    GameObject* camObject = GameObject::Create("cam");
    // The camera faces the middle of the line along Z, so the line runs along x on screen and its
    // width spreads along y.
    camObject->GetTransform().SetPosition({2, 5, -10});
    auto* camera = camObject->AddComponent<Camera>();
    auto strip = Mesh::Create();
    line->BakeMesh(*strip, *camera);
    // Each of the two points gives a pair of vertices, and the pairs form one quad of two
    // triangles.
    ASSERT_EQ(strip->VertexCount(), 4);
    EXPECT_EQ(strip->Indices().size(), 6u);
    // Width 1 at the start, across the view (y here), 0 at the end.
    EXPECT_NEAR(std::abs(strip->Vertices()[0].y - strip->Vertices()[1].y), 1.0f, 1e-5f);
    EXPECT_NEAR(strip->Vertices()[2].y, strip->Vertices()[3].y, 1e-5f);
    // The colours run from opaque white at the start to clear at the end.
    ASSERT_EQ(strip->Colors().size(), 4u);
    EXPECT_EQ(strip->Colors()[0], Color::White());
    EXPECT_EQ(strip->Colors()[1], Color::White());
    EXPECT_FLOAT_EQ(strip->Colors()[2].a, 0.0f);
    EXPECT_FLOAT_EQ(strip->Colors()[3].a, 0.0f);
}

}  // namespace
}  // namespace engine
