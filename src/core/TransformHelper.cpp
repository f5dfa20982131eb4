/*
 * Moves, scales and turns transforms through plain numbers, so callers need not build vectors or
 * quaternions. Methods that change one component read the whole vector, replace that part and
 * write it back, while the others overwrite the full value. No state is kept between calls.
 */
#include "src/core/TransformHelper.h"

namespace core {

void TransformHelper::SetPosition(engine::Transform& t, float x, float y, float z, engine::Space space) {
    if (space == engine::Space::Self) {
        t.SetLocalPosition({x, y, z});
    } else {
        t.SetPosition({x, y, z});
    }
}

void TransformHelper::SetPosition(engine::Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }

void TransformHelper::SetX(engine::Transform& t, float x) {
    // `p` is a local copy, so the edit reaches the transform only through the setter below; y and
    // z are written back as read.
    engine::Vector3 p = t.Position();
    p.x = x;
    t.SetPosition(p);
}

void TransformHelper::SetY(engine::Transform& t, float y) {
    engine::Vector3 p = t.Position();
    p.y = y;
    t.SetPosition(p);
}

void TransformHelper::SetLocalPosition(engine::Transform& t, float x, float y, float z) { t.SetLocalPosition({x, y, z}); }

void TransformHelper::SetLocalX(engine::Transform& t, float x) {
    engine::Vector3 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

void TransformHelper::SetLocalY(engine::Transform& t, float y) {
    engine::Vector3 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

void TransformHelper::SetLocalZ(engine::Transform& t, float z) {
    engine::Vector3 p = t.LocalPosition();
    p.z = z;
    t.SetLocalPosition(p);
}

void TransformHelper::SetScale(engine::Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
void TransformHelper::SetScale(engine::Transform& t, float s) { t.SetLocalScale({s, s, s}); }
// Resets z to 1 whatever it was, unlike SetScaleX and SetScaleY, which keep it: (2, 2, 3) set to
// (4, 5) becomes (4, 5, 1).
void TransformHelper::SetScale(engine::Transform& t, float x, float y) { t.SetLocalScale({x, y, 1.0f}); }

void TransformHelper::SetScaleX(engine::Transform& t, float x) {
    engine::Vector3 s = t.LocalScale();
    s.x = x;
    t.SetLocalScale(s);
}

void TransformHelper::SetScaleY(engine::Transform& t, float y) {
    engine::Vector3 s = t.LocalScale();
    s.y = y;
    t.SetLocalScale(s);
}

void TransformHelper::SetRotation(engine::Transform& t, float x, float y, float z, engine::Space space) {
    if (space == engine::Space::Self) {
        t.SetLocalEulerAngles({x, y, z});
    } else {
        t.SetEulerAngles({x, y, z});
    }
}

void TransformHelper::SetRotation2D(engine::Transform& t, float angle, engine::Space space) {
    // The quaternion replaces the entire rotation, so any earlier tilt about x or y is lost.
    const engine::Quaternion q = engine::QuaternionAngleAxis(angle, engine::vec3::Forward);
    if (space == engine::Space::Self) {
        t.SetLocalRotation(q);
    } else {
        t.SetRotation(q);
    }
}

float TransformHelper::GetRotation2D(const engine::Transform& t, engine::Space space) {
    const float z = space == engine::Space::Self ? t.LocalEulerAngles().z : t.GetEulerAngles().z;
    // Folds the upper half of the circle to negative angles: 270 becomes -90, 180 becomes -180 and
    // 179 stays.
    return z >= 180.0f ? z - 360.0f : z;
}

}  // namespace core
