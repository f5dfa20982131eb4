/*
 * Checks the static helpers that write single components of a Transform's position, scale and
 * rotation, and of a RectTransform's anchored position and offsets. Each test drives one object
 * through a chain of calls, and most expectations build on what the earlier calls left, so
 * statements cannot be reordered freely. Helpers with Relative in their name add to the current
 * value, the others overwrite it. Components a helper does not name have to keep their value.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/TransformExtensions.h"

namespace core {
namespace {

using engine::Vector2;
using engine::Vector3;
using TE = TransformExtensions;

class TransformExtensionsTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order: the engine exists by the time the
    // objects below are created.
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::Transform& t = engine::GameObject::Create("t", &parent->GetTransform())->GetTransform();
};

TEST_F(TransformExtensionsTest, PositionsSetAndAddComponents) {
    parent->GetTransform().SetPosition({100, 0, 0});
    t.SetLocalPosition({10, 10, 10});
    engine::Transform& other = engine::GameObject::Create("other")->GetTransform();
    other.SetLocalPosition({1, 2, 3});

    TE::SetRelativeLocalPositionXY(t, other);
    // x and y are 10 + 1 and 10 + 2; z stays 10, although the other object has 3 there.
    EXPECT_EQ(t.LocalPosition(), Vector3(11, 12, 10));
    TE::SetLocalPositionZ(t, 0);
    EXPECT_EQ(t.LocalPosition(), Vector3(11, 12, 0));
    TE::SetRelativeLocalPosition(t, 1);
    EXPECT_EQ(t.LocalPosition(), Vector3(12, 13, 1));

    // World position: the parent's offset is part of what is read and written.
    TE::SetPositionX(t, 5);
    EXPECT_EQ(t.Position(), Vector3(5, 13, 1));
    // The parent stands at x = 100, so world 5 is local 5 - 100 = -95.
    EXPECT_EQ(t.LocalPosition().x, -95.0f);
    TE::SetPositionXY(t, other);
    EXPECT_EQ(t.Position(), Vector3(1, 2, 1));
    TE::SetRelativePositionXY(t, Vector2(1, 1));
    TE::SetRelativePositionY(t, 1);
    // (1, 2) plus (1, 1) gives (2, 3), then 1 more on y gives 4.
    EXPECT_EQ(t.Position(), Vector3(2, 4, 1));
    TE::SetPosition(t, 7);
    EXPECT_EQ(t.Position(), Vector3(7, 7, 7));
}

TEST_F(TransformExtensionsTest, ScalesAndRotations) {
    t.SetLocalScale({1, 1, 5});
    TE::SetScaleXY(t, 2);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 5));
    TE::SetScale(t, 2);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
    TE::SetRelativeScaleXY(t, 1, -1);
    // The amounts are added, not multiplied: 2 + 1 = 3 and 2 - 1 = 1.
    EXPECT_EQ(t.LocalScale(), Vector3(3, 1, 2));

    TE::SetLocalRotationY(t, 90);
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-3f);
    TE::SetRelativeLocalRotationY(t, 45);
    EXPECT_NEAR(t.LocalEulerAngles().y, 135.0f, 1e-3f);
    // With the parent turned by 30, a world angle of 10 cannot come from writing 10 as the local
    // angle.
    parent->GetTransform().SetLocalEulerAngles({0, 0, 30});
    TE::SetRotationZ(t, 10);
    EXPECT_NEAR(t.GetEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TransformExtensionsTest, RectangleQuantities) {
    auto* canvas = engine::GameObject::Create("canvas", nullptr, engine::ui::RectTransform::StaticType());
    auto& rect = static_cast<engine::ui::RectTransform&>(
        engine::GameObject::Create("r", &canvas->GetTransform(), engine::ui::RectTransform::StaticType())->GetTransform());
    rect.SetAnchoredPosition3D({1, 2, 3});
    TE::SetRelativeAnchoredPosition3D(rect, 1);
    EXPECT_EQ(rect.AnchoredPosition3D(), Vector3(2, 3, 4));
    TE::SetAnchoredPositionXY(rect, 5, 6);
    EXPECT_EQ(rect.AnchoredPosition3D(), Vector3(5, 6, 4));
    // The object is its own source here, so (5, 6) doubles to (10, 12).
    TE::SetRelativeAnchoredPositionXY(rect, rect);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 12));
    TE::SetAnchoredPositionZ(rect, 0);
    EXPECT_EQ(rect.AnchoredPosition3D(), Vector3(10, 12, 0));

    // Read before the changes below, so the check holds whatever offset the layout starts with.
    // Moving the minimum must leave this corner alone.
    const Vector2 max = rect.OffsetMax();
    TE::SetSetRelativeOffsetMin(rect, 2, 3);
    TE::SetRelativeOffsetMaxX(rect, 4);
    EXPECT_EQ(rect.OffsetMax(), Vector2(max.x + 4, max.y));
    TE::SetOffsetMinY(rect, -1);
    EXPECT_EQ(rect.OffsetMin().y, -1.0f);
}

}  // namespace
}  // namespace core
