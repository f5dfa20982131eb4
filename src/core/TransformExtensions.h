/*
 * Lets a caller change single components of a transform without copying a vector, editing it and
 * writing it back by hand. The class has static methods and no data, so two calls affect each
 * other only through the transform they share: the second starts from what the first wrote. World
 * and local forms reach the same placement through different frames. The anchored and offset forms
 * take a RectTransform, because a plain Transform does not have those quantities.
 */
#pragma once
// src/core/TransformExtensions.h — one-line changes of one quantity of a transform.
//
// Each operation changes one quantity (world or local position, world or local rotation as Euler
// degrees, local scale, anchored position, a rectangle offset) in some of its components and
// leaves the others as they are: SetQX sets a component, SetRelativeQX adds to it; the XY forms
// take one value for both, a 2D vector, two numbers or another transform's same quantity; SetQ
// and SetRelativeQ act on all three. The quantity is read once and written once. Rotations are
// read and written as the Euler angles the transform reports (each in [0, 360)).

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace core {

// Targets are references, so a caller that holds a pointer must check it for null before the call.
// An `other` argument is const: its quantity is read and the object is left unchanged.
class TransformExtensions {
public:
    // World x is measured along the scene's axis, not the parent's. Under a parent turned 90
    // degrees about z, with scale 1, moving world x by 1 moves the local position by 1 along its y
    // axis instead.
    static void SetPositionX(engine::Transform& t, float x);
    static void SetPositionY(engine::Transform& t, float y);
    static void SetPositionZ(engine::Transform& t, float z);
    static void SetPositionXY(engine::Transform& t, float value);
    static void SetPositionXY(engine::Transform& t, const engine::Vector2& xy);
    static void SetPositionXY(engine::Transform& t, float x, float y);
    // Takes x and y from `other` and keeps the depth of `t`: with `t` at (1, 2, 5) and `other` at
    // (7, 8, 0) the result is (7, 8, 5).
    static void SetPositionXY(engine::Transform& t, const engine::Transform& other);
    // Writes the number to z as well, so use the XY form when the depth must stay. With 0, (1, 2,
    // 5) becomes (0, 0, 0) here but (0, 0, 5) there.
    static void SetPosition(engine::Transform& t, float value);
    // Relative calls accumulate: from x = 3, two calls with 2 give 7. Calling one every frame
    // therefore moves the object at a speed that depends on the frame rate, unless the caller
    // scales the amount by the frame time.
    static void SetRelativePositionX(engine::Transform& t, float x);
    static void SetRelativePositionY(engine::Transform& t, float y);
    static void SetRelativePositionZ(engine::Transform& t, float z);
    static void SetRelativePositionXY(engine::Transform& t, float value);
    static void SetRelativePositionXY(engine::Transform& t, const engine::Vector2& xy);
    static void SetRelativePositionXY(engine::Transform& t, float x, float y);
    // Uses the position of `other` as an offset, not as a destination: (1, 2, 5) with `other` at
    // (7, 8, 0) gives (8, 10, 5).
    static void SetRelativePositionXY(engine::Transform& t, const engine::Transform& other);
    static void SetRelativePosition(engine::Transform& t, float value);
    // Local positions are measured in the parent's frame, so a value set here keeps its meaning
    // when the parent moves or turns. Without a parent, local and world positions are the same.
    static void SetLocalPositionX(engine::Transform& t, float x);
    static void SetLocalPositionY(engine::Transform& t, float y);
    static void SetLocalPositionZ(engine::Transform& t, float z);
    static void SetLocalPositionXY(engine::Transform& t, float value);
    static void SetLocalPositionXY(engine::Transform& t, const engine::Vector2& xy);
    static void SetLocalPositionXY(engine::Transform& t, float x, float y);
    static void SetLocalPositionXY(engine::Transform& t, const engine::Transform& other);
    static void SetLocalPosition(engine::Transform& t, float value);
    static void SetRelativeLocalPositionX(engine::Transform& t, float x);
    static void SetRelativeLocalPositionY(engine::Transform& t, float y);
    static void SetRelativeLocalPositionZ(engine::Transform& t, float z);
    static void SetRelativeLocalPositionXY(engine::Transform& t, float value);
    static void SetRelativeLocalPositionXY(engine::Transform& t, const engine::Vector2& xy);
    static void SetRelativeLocalPositionXY(engine::Transform& t, float x, float y);
    // The two local positions may be measured from different parents. The sum is a plain addition
    // of numbers and matches a distance in the scene only when both frames have the same
    // orientation and scale.
    static void SetRelativeLocalPositionXY(engine::Transform& t, const engine::Transform& other);
    static void SetRelativeLocalPosition(engine::Transform& t, float value);
    // Scale is always the local one; a parent's scale still applies on top. A component of 0
    // flattens the object along that axis and a negative one mirrors it.
    static void SetScaleX(engine::Transform& t, float x);
    static void SetScaleY(engine::Transform& t, float y);
    static void SetScaleZ(engine::Transform& t, float z);
    static void SetScaleXY(engine::Transform& t, float value);
    static void SetScaleXY(engine::Transform& t, const engine::Vector2& xy);
    static void SetScaleXY(engine::Transform& t, float x, float y);
    static void SetScaleXY(engine::Transform& t, const engine::Transform& other);
    static void SetScale(engine::Transform& t, float value);
    // Adds to the scale and does not multiply it: 2 with an argument of 0.5 becomes 2.5, not 1.
    // The argument that changes nothing is therefore 0, not 1.
    static void SetRelativeScaleX(engine::Transform& t, float x);
    static void SetRelativeScaleY(engine::Transform& t, float y);
    static void SetRelativeScaleZ(engine::Transform& t, float z);
    static void SetRelativeScaleXY(engine::Transform& t, float value);
    static void SetRelativeScaleXY(engine::Transform& t, const engine::Vector2& xy);
    static void SetRelativeScaleXY(engine::Transform& t, float x, float y);
    static void SetRelativeScaleXY(engine::Transform& t, const engine::Transform& other);
    static void SetRelativeScale(engine::Transform& t, float value);
    // The three angles describe one orientation together, and different triples can describe the
    // same one. After a write, the angles read back may differ from those written, so keep your
    // own angle when you need a steady value.
    static void SetRotationX(engine::Transform& t, float x);
    static void SetRotationY(engine::Transform& t, float y);
    static void SetRotationZ(engine::Transform& t, float z);
    // The sum may leave the reported range: 350 plus 20 is written as 370 and reads back as 10.
    // Code that compares angles afterwards must allow for this wrap.
    static void SetRelativeRotationX(engine::Transform& t, float x);
    static void SetRelativeRotationY(engine::Transform& t, float y);
    static void SetRelativeRotationZ(engine::Transform& t, float z);
    static void SetLocalRotationX(engine::Transform& t, float x);
    static void SetLocalRotationY(engine::Transform& t, float y);
    static void SetLocalRotationZ(engine::Transform& t, float z);
    static void SetRelativeLocalRotationX(engine::Transform& t, float x);
    static void SetRelativeLocalRotationY(engine::Transform& t, float y);
    static void SetRelativeLocalRotationZ(engine::Transform& t, float z);
    static void SetAnchoredPositionX(engine::ui::RectTransform& t, float x);
    static void SetAnchoredPositionY(engine::ui::RectTransform& t, float y);
    static void SetAnchoredPositionZ(engine::ui::RectTransform& t, float z);
    // Leaves the anchored z as it is, while SetAnchoredPosition3D overwrites it with the same
    // number as x and y.
    static void SetAnchoredPositionXY(engine::ui::RectTransform& t, float x, float y);
    static void SetAnchoredPositionXY(engine::ui::RectTransform& t, float value);
    static void SetAnchoredPosition3D(engine::ui::RectTransform& t, float value);
    static void SetRelativeAnchoredPositionX(engine::ui::RectTransform& t, float x);
    static void SetRelativeAnchoredPositionY(engine::ui::RectTransform& t, float y);
    static void SetRelativeAnchoredPositionZ(engine::ui::RectTransform& t, float z);
    static void SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, float value);
    static void SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, const engine::Vector2& xy);
    static void SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, float x, float y);
    static void SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, const engine::ui::RectTransform& other);
    static void SetRelativeAnchoredPosition3D(engine::ui::RectTransform& t, float value);
    // Offsets have no z. Setting both components of one takes two calls, X then Y; the relative
    // forms also have a call that adds to both at once.
    static void SetOffsetMinX(engine::ui::RectTransform& t, float x);
    static void SetOffsetMinY(engine::ui::RectTransform& t, float y);
    static void SetOffsetMaxX(engine::ui::RectTransform& t, float x);
    static void SetOffsetMaxY(engine::ui::RectTransform& t, float y);
    static void SetRelativeOffsetMinX(engine::ui::RectTransform& t, float x);
    static void SetSetRelativeOffsetMinY(engine::ui::RectTransform& t, float y);
    static void SetSetRelativeOffsetMin(engine::ui::RectTransform& t, float x, float y);
    static void SetRelativeOffsetMaxX(engine::ui::RectTransform& t, float x);
    static void SetRelativeOffsetMaxY(engine::ui::RectTransform& t, float y);
    static void SetRelativeOffsetMax(engine::ui::RectTransform& t, float x, float y);
};

}  // namespace core
