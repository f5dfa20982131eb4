/*
 * Changes the position, scale, Euler angles, anchored position or offsets of a transform, either
 * by component or by one number for all components. Most methods follow one path: copy the vector
 * out through the getter, change the copy, and hand the whole vector back through the matching
 * setter, since editing the copy alone would not reach the transform. The absolute methods assign,
 * while the Relative ones add to the current value. Nothing is stored between calls, so a result
 * depends only on the arguments and on what the getters return at that moment.
 */
#include "src/core/TransformExtensions.h"

namespace core {

// Assigning makes the call repeatable: x = 9 on (1, 2, 3) hands over (9, 2, 3) however often it is
// made, whereas SetRelativePositionX adds again each time.
void TransformExtensions::SetPositionX(engine::Transform& t, float x) {
    engine::Vector3 v = t.Position();
    v.x = x;
    t.SetPosition(v);
}

void TransformExtensions::SetPositionY(engine::Transform& t, float y) {
    engine::Vector3 v = t.Position();
    v.y = y;
    t.SetPosition(v);
}

void TransformExtensions::SetPositionZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.Position();
    v.z = z;
    t.SetPosition(v);
}

// One number goes to both x and y while z is kept, so value 5 turns (1, 2, 3) into (5, 5, 3).
void TransformExtensions::SetPositionXY(engine::Transform& t, float value) {
    engine::Vector3 v = t.Position();
    v.x = value;
    v.y = value;
    t.SetPosition(v);
}

// The Vector2 has no z to offer, which is why the target's position is read first instead of being
// built from xy alone.
void TransformExtensions::SetPositionXY(engine::Transform& t, const engine::Vector2& xy) {
    engine::Vector3 v = t.Position();
    v.x = xy.x;
    v.y = xy.y;
    t.SetPosition(v);
}

void TransformExtensions::SetPositionXY(engine::Transform& t, float x, float y) {
    engine::Vector3 v = t.Position();
    v.x = x;
    v.y = y;
    t.SetPosition(v);
}

// Copies x and y from the other transform but keeps the target's own z. Both reads come before the
// write, so passing one transform as both arguments hands back its own position.
void TransformExtensions::SetPositionXY(engine::Transform& t, const engine::Transform& other) {
    const engine::Vector3 o = other.Position();
    engine::Vector3 v = t.Position();
    v.x = o.x;
    v.y = o.y;
    t.SetPosition(v);
}

// Needs no read because all three components are replaced, z included: value 5 gives (5, 5, 5).
// Use SetPositionXY where z must survive.
void TransformExtensions::SetPosition(engine::Transform& t, float value) {
    t.SetPosition(engine::Vector3(value, value, value));
}

// Calls accumulate: adding 1 twice to an x of 3 ends at 5. A negative argument moves the other
// way.
void TransformExtensions::SetRelativePositionX(engine::Transform& t, float x) {
    engine::Vector3 v = t.Position();
    v.x += x;
    t.SetPosition(v);
}

void TransformExtensions::SetRelativePositionY(engine::Transform& t, float y) {
    engine::Vector3 v = t.Position();
    v.y += y;
    t.SetPosition(v);
}

void TransformExtensions::SetRelativePositionZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.Position();
    v.z += z;
    t.SetPosition(v);
}

// The same step is added to x and y, so the move is diagonal: value 2 takes (1, 5, 3) to (3, 7,
// 3).
void TransformExtensions::SetRelativePositionXY(engine::Transform& t, float value) {
    engine::Vector3 v = t.Position();
    v.x += value;
    v.y += value;
    t.SetPosition(v);
}

void TransformExtensions::SetRelativePositionXY(engine::Transform& t, const engine::Vector2& xy) {
    engine::Vector3 v = t.Position();
    v.x += xy.x;
    v.y += xy.y;
    t.SetPosition(v);
}

// The two steps are independent, so x = 0 shifts y alone, and both go out in a single write.
void TransformExtensions::SetRelativePositionXY(engine::Transform& t, float x, float y) {
    engine::Vector3 v = t.Position();
    v.x += x;
    v.y += y;
    t.SetPosition(v);
}

// The other transform's position serves as an offset, not as a destination: (1, 2, 3) with other
// at (10, 20, 30) becomes (11, 22, 3). Passing the target itself doubles its x and y.
void TransformExtensions::SetRelativePositionXY(engine::Transform& t, const engine::Transform& other) {
    const engine::Vector3 o = other.Position();
    engine::Vector3 v = t.Position();
    v.x += o.x;
    v.y += o.y;
    t.SetPosition(v);
}

// Unlike the XY variants this one shifts z as well, by the same amount.
void TransformExtensions::SetRelativePosition(engine::Transform& t, float value) {
    t.SetPosition(t.Position() + engine::Vector3(value, value, value));
}

// From here on the position methods read and write LocalPosition. No conversion from Position
// values takes place, so the argument must already be a local coordinate.
void TransformExtensions::SetLocalPositionX(engine::Transform& t, float x) {
    engine::Vector3 v = t.LocalPosition();
    v.x = x;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetLocalPositionY(engine::Transform& t, float y) {
    engine::Vector3 v = t.LocalPosition();
    v.y = y;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetLocalPositionZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.LocalPosition();
    v.z = z;
    t.SetLocalPosition(v);
}

// Leaves local z alone, unlike SetLocalPosition, which overwrites it with the same number.
void TransformExtensions::SetLocalPositionXY(engine::Transform& t, float value) {
    engine::Vector3 v = t.LocalPosition();
    v.x = value;
    v.y = value;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetLocalPositionXY(engine::Transform& t, const engine::Vector2& xy) {
    engine::Vector3 v = t.LocalPosition();
    v.x = xy.x;
    v.y = xy.y;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetLocalPositionXY(engine::Transform& t, float x, float y) {
    engine::Vector3 v = t.LocalPosition();
    v.x = x;
    v.y = y;
    t.SetLocalPosition(v);
}

// The other transform's local x and y are taken as plain numbers, with no conversion between the
// two transforms' local frames.
void TransformExtensions::SetLocalPositionXY(engine::Transform& t, const engine::Transform& other) {
    const engine::Vector3 o = other.LocalPosition();
    engine::Vector3 v = t.LocalPosition();
    v.x = o.x;
    v.y = o.y;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetLocalPosition(engine::Transform& t, float value) {
    t.SetLocalPosition(engine::Vector3(value, value, value));
}

// The step is added along the local coordinate, so it must be given in the same terms as
// LocalPosition.
void TransformExtensions::SetRelativeLocalPositionX(engine::Transform& t, float x) {
    engine::Vector3 v = t.LocalPosition();
    v.x += x;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetRelativeLocalPositionY(engine::Transform& t, float y) {
    engine::Vector3 v = t.LocalPosition();
    v.y += y;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetRelativeLocalPositionZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.LocalPosition();
    v.z += z;
    t.SetLocalPosition(v);
}

// Reading the vector once and changing two components keeps this to one setter call, where the X
// and Y methods used in turn would make two.
void TransformExtensions::SetRelativeLocalPositionXY(engine::Transform& t, float value) {
    engine::Vector3 v = t.LocalPosition();
    v.x += value;
    v.y += value;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetRelativeLocalPositionXY(engine::Transform& t, const engine::Vector2& xy) {
    engine::Vector3 v = t.LocalPosition();
    v.x += xy.x;
    v.y += xy.y;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetRelativeLocalPositionXY(engine::Transform& t, float x, float y) {
    engine::Vector3 v = t.LocalPosition();
    v.x += x;
    v.y += y;
    t.SetLocalPosition(v);
}

// Adds the other transform's local x and y, again as plain numbers, and ignores its local z.
void TransformExtensions::SetRelativeLocalPositionXY(engine::Transform& t, const engine::Transform& other) {
    const engine::Vector3 o = other.LocalPosition();
    engine::Vector3 v = t.LocalPosition();
    v.x += o.x;
    v.y += o.y;
    t.SetLocalPosition(v);
}

void TransformExtensions::SetRelativeLocalPosition(engine::Transform& t, float value) {
    t.SetLocalPosition(t.LocalPosition() + engine::Vector3(value, value, value));
}

// The scale methods work on LocalScale although their names do not say so. Zero and negative
// factors are passed on unchecked.
void TransformExtensions::SetScaleX(engine::Transform& t, float x) {
    engine::Vector3 v = t.LocalScale();
    v.x = x;
    t.SetLocalScale(v);
}

void TransformExtensions::SetScaleY(engine::Transform& t, float y) {
    engine::Vector3 v = t.LocalScale();
    v.y = y;
    t.SetLocalScale(v);
}

void TransformExtensions::SetScaleZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.LocalScale();
    v.z = z;
    t.SetLocalScale(v);
}

// Keeps z, so value 2 turns a scale of (1, 1, 1) into (2, 2, 1). SetScale is the one that changes
// all three.
void TransformExtensions::SetScaleXY(engine::Transform& t, float value) {
    engine::Vector3 v = t.LocalScale();
    v.x = value;
    v.y = value;
    t.SetLocalScale(v);
}

void TransformExtensions::SetScaleXY(engine::Transform& t, const engine::Vector2& xy) {
    engine::Vector3 v = t.LocalScale();
    v.x = xy.x;
    v.y = xy.y;
    t.SetLocalScale(v);
}

void TransformExtensions::SetScaleXY(engine::Transform& t, float x, float y) {
    engine::Vector3 v = t.LocalScale();
    v.x = x;
    v.y = y;
    t.SetLocalScale(v);
}

// Matches the other transform's x and y scale only. The numbers come from its LocalScale, so
// scaling applied further up either hierarchy is not taken into account here.
void TransformExtensions::SetScaleXY(engine::Transform& t, const engine::Transform& other) {
    const engine::Vector3 o = other.LocalScale();
    engine::Vector3 v = t.LocalScale();
    v.x = o.x;
    v.y = o.y;
    t.SetLocalScale(v);
}

void TransformExtensions::SetScale(engine::Transform& t, float value) {
    t.SetLocalScale(engine::Vector3(value, value, value));
}

// Relative means added, not multiplied: 0.5 on an x scale of 2 gives 2.5, not 1. An argument of 0
// therefore changes nothing.
void TransformExtensions::SetRelativeScaleX(engine::Transform& t, float x) {
    engine::Vector3 v = t.LocalScale();
    v.x += x;
    t.SetLocalScale(v);
}

void TransformExtensions::SetRelativeScaleY(engine::Transform& t, float y) {
    engine::Vector3 v = t.LocalScale();
    v.y += y;
    t.SetLocalScale(v);
}

void TransformExtensions::SetRelativeScaleZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.LocalScale();
    v.z += z;
    t.SetLocalScale(v);
}

// Because the amount is added, the ratio of x to y shifts unless they were equal: value 1 turns 1
// and 3 into 2 and 4.
void TransformExtensions::SetRelativeScaleXY(engine::Transform& t, float value) {
    engine::Vector3 v = t.LocalScale();
    v.x += value;
    v.y += value;
    t.SetLocalScale(v);
}

void TransformExtensions::SetRelativeScaleXY(engine::Transform& t, const engine::Vector2& xy) {
    engine::Vector3 v = t.LocalScale();
    v.x += xy.x;
    v.y += xy.y;
    t.SetLocalScale(v);
}

void TransformExtensions::SetRelativeScaleXY(engine::Transform& t, float x, float y) {
    engine::Vector3 v = t.LocalScale();
    v.x += x;
    v.y += y;
    t.SetLocalScale(v);
}

// Sums the two scales rather than combining them as factors: (1, 1, 1) with other (2, 3, 4) gives
// (3, 4, 1).
void TransformExtensions::SetRelativeScaleXY(engine::Transform& t, const engine::Transform& other) {
    const engine::Vector3 o = other.LocalScale();
    engine::Vector3 v = t.LocalScale();
    v.x += o.x;
    v.y += o.y;
    t.SetLocalScale(v);
}

// To shrink, pass a negative value: -0.5 takes (2, 2, 2) to (1.5, 1.5, 1.5). Nothing here stops
// the result from reaching or crossing zero.
void TransformExtensions::SetRelativeScale(engine::Transform& t, float value) {
    t.SetLocalScale(t.LocalScale() + engine::Vector3(value, value, value));
}

// Rotation is changed one Euler angle at a time. When two angles are set by two calls, the second
// starts from whatever GetEulerAngles returns after the first.
void TransformExtensions::SetRotationX(engine::Transform& t, float x) {
    engine::Vector3 v = t.GetEulerAngles();
    v.x = x;
    t.SetEulerAngles(v);
}

void TransformExtensions::SetRotationY(engine::Transform& t, float y) {
    engine::Vector3 v = t.GetEulerAngles();
    v.y = y;
    t.SetEulerAngles(v);
}

void TransformExtensions::SetRotationZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.GetEulerAngles();
    v.z = z;
    t.SetEulerAngles(v);
}

// Adds to one Euler angle instead of composing rotations. The sum is not wrapped here, so 350 plus
// 20 reaches the setter as 370.
void TransformExtensions::SetRelativeRotationX(engine::Transform& t, float x) {
    engine::Vector3 v = t.GetEulerAngles();
    v.x += x;
    t.SetEulerAngles(v);
}

void TransformExtensions::SetRelativeRotationY(engine::Transform& t, float y) {
    engine::Vector3 v = t.GetEulerAngles();
    v.y += y;
    t.SetEulerAngles(v);
}

void TransformExtensions::SetRelativeRotationZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.GetEulerAngles();
    v.z += z;
    t.SetEulerAngles(v);
}

// Uses LocalEulerAngles for both the read and the write. Mixing it with GetEulerAngles would carry
// angles from one frame into the other.
void TransformExtensions::SetLocalRotationX(engine::Transform& t, float x) {
    engine::Vector3 v = t.LocalEulerAngles();
    v.x = x;
    t.SetLocalEulerAngles(v);
}

void TransformExtensions::SetLocalRotationY(engine::Transform& t, float y) {
    engine::Vector3 v = t.LocalEulerAngles();
    v.y = y;
    t.SetLocalEulerAngles(v);
}

void TransformExtensions::SetLocalRotationZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.LocalEulerAngles();
    v.z = z;
    t.SetLocalEulerAngles(v);
}

// Applies the addition of SetRelativeRotationX to the local angles, likewise without wrapping the
// sum.
void TransformExtensions::SetRelativeLocalRotationX(engine::Transform& t, float x) {
    engine::Vector3 v = t.LocalEulerAngles();
    v.x += x;
    t.SetLocalEulerAngles(v);
}

void TransformExtensions::SetRelativeLocalRotationY(engine::Transform& t, float y) {
    engine::Vector3 v = t.LocalEulerAngles();
    v.y += y;
    t.SetLocalEulerAngles(v);
}

void TransformExtensions::SetRelativeLocalRotationZ(engine::Transform& t, float z) {
    engine::Vector3 v = t.LocalEulerAngles();
    v.z += z;
    t.SetLocalEulerAngles(v);
}

// Works on the two-component AnchoredPosition, so z plays no part in this call.
void TransformExtensions::SetAnchoredPositionX(engine::ui::RectTransform& t, float x) {
    engine::Vector2 v = t.AnchoredPosition();
    v.x = x;
    t.SetAnchoredPosition(v);
}

void TransformExtensions::SetAnchoredPositionY(engine::ui::RectTransform& t, float y) {
    engine::Vector2 v = t.AnchoredPosition();
    v.y = y;
    t.SetAnchoredPosition(v);
}

// AnchoredPosition has no z, so this method has to go through AnchoredPosition3D and writes x and
// y back as they were read.
void TransformExtensions::SetAnchoredPositionZ(engine::ui::RectTransform& t, float z) {
    engine::Vector3 v = t.AnchoredPosition3D();
    v.z = z;
    t.SetAnchoredPosition3D(v);
}

// The two arguments fill the whole Vector2, so there is no old component to preserve and no read
// is needed.
void TransformExtensions::SetAnchoredPositionXY(engine::ui::RectTransform& t, float x, float y) {
    t.SetAnchoredPosition(engine::Vector2(x, y));
}

void TransformExtensions::SetAnchoredPositionXY(engine::ui::RectTransform& t, float value) {
    t.SetAnchoredPosition(engine::Vector2(value, value));
}

// Overwrites z along with x and y. SetAnchoredPositionXY with one number is the choice when only
// the plane position should change.
void TransformExtensions::SetAnchoredPosition3D(engine::ui::RectTransform& t, float value) {
    t.SetAnchoredPosition3D(engine::Vector3(value, value, value));
}

void TransformExtensions::SetRelativeAnchoredPositionX(engine::ui::RectTransform& t, float x) {
    engine::Vector2 v = t.AnchoredPosition();
    v.x += x;
    t.SetAnchoredPosition(v);
}

void TransformExtensions::SetRelativeAnchoredPositionY(engine::ui::RectTransform& t, float y) {
    engine::Vector2 v = t.AnchoredPosition();
    v.y += y;
    t.SetAnchoredPosition(v);
}

// Takes the three-component path for the same reason as SetAnchoredPositionZ, but adds to the z
// just read.
void TransformExtensions::SetRelativeAnchoredPositionZ(engine::ui::RectTransform& t, float z) {
    engine::Vector3 v = t.AnchoredPosition3D();
    v.z += z;
    t.SetAnchoredPosition3D(v);
}

void TransformExtensions::SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, float value) {
    t.SetAnchoredPosition(t.AnchoredPosition() + engine::Vector2(value, value));
}

void TransformExtensions::SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, const engine::Vector2& xy) {
    t.SetAnchoredPosition(t.AnchoredPosition() + xy);
}

void TransformExtensions::SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, float x, float y) {
    t.SetAnchoredPosition(t.AnchoredPosition() + engine::Vector2(x, y));
}

// Uses the other rect's anchored position as an offset: (10, 20) with other at (3, 4) gives (13,
// 24).
void TransformExtensions::SetRelativeAnchoredPositionXY(engine::ui::RectTransform& t, const engine::ui::RectTransform& other) {
    const engine::Vector2 o = other.AnchoredPosition();
    t.SetAnchoredPosition(t.AnchoredPosition() + o);
}

// Moves all three components by one amount: value 2 takes (1, 5, 0) to (3, 7, 2).
void TransformExtensions::SetRelativeAnchoredPosition3D(engine::ui::RectTransform& t, float value) {
    t.SetAnchoredPosition3D(t.AnchoredPosition3D() + engine::Vector3(value, value, value));
}

// Replaces one component of OffsetMin and does not write OffsetMax, so a caller that wants both
// offsets changed must also call a max method.
void TransformExtensions::SetOffsetMinX(engine::ui::RectTransform& t, float x) {
    engine::Vector2 v = t.OffsetMin();
    v.x = x;
    t.SetOffsetMin(v);
}

void TransformExtensions::SetOffsetMinY(engine::ui::RectTransform& t, float y) {
    engine::Vector2 v = t.OffsetMin();
    v.y = y;
    t.SetOffsetMin(v);
}

void TransformExtensions::SetOffsetMaxX(engine::ui::RectTransform& t, float x) {
    engine::Vector2 v = t.OffsetMax();
    v.x = x;
    t.SetOffsetMax(v);
}

void TransformExtensions::SetOffsetMaxY(engine::ui::RectTransform& t, float y) {
    engine::Vector2 v = t.OffsetMax();
    v.y = y;
    t.SetOffsetMax(v);
}

// Adds to the x of OffsetMin only, and repeated calls add up.
void TransformExtensions::SetRelativeOffsetMinX(engine::ui::RectTransform& t, float x) {
    engine::Vector2 v = t.OffsetMin();
    v.x += x;
    t.SetOffsetMin(v);
}

void TransformExtensions::SetSetRelativeOffsetMinY(engine::ui::RectTransform& t, float y) {
    engine::Vector2 v = t.OffsetMin();
    v.y += y;
    t.SetOffsetMin(v);
}

// Changes both components with one read and one write, so the setter never receives a vector with
// only one of them updated.
void TransformExtensions::SetSetRelativeOffsetMin(engine::ui::RectTransform& t, float x, float y) {
    t.SetOffsetMin(t.OffsetMin() + engine::Vector2(x, y));
}

void TransformExtensions::SetRelativeOffsetMaxX(engine::ui::RectTransform& t, float x) {
    engine::Vector2 v = t.OffsetMax();
    v.x += x;
    t.SetOffsetMax(v);
}

void TransformExtensions::SetRelativeOffsetMaxY(engine::ui::RectTransform& t, float y) {
    engine::Vector2 v = t.OffsetMax();
    v.y += y;
    t.SetOffsetMax(v);
}

// The arguments are added with their sign as given: (-10, -20) with x = 5 and y = 5 gives (-5,
// -15).
void TransformExtensions::SetRelativeOffsetMax(engine::ui::RectTransform& t, float x, float y) {
    t.SetOffsetMax(t.OffsetMax() + engine::Vector2(x, y));
}

}  // namespace core
