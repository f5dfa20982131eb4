#pragma once
// src/core/TransformHelper.h — one-line reads and writes of position, rotation and scale.
//
// Positions and rotations are world values unless a Space::Self argument asks for local ones;
// scales are local. Angles are in degrees.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace core {

class TransformHelper {
public:
    static engine::Vector3 GetPosition(const engine::Transform& t) { return t.Position(); }
    static float GetPosX(const engine::Transform& t) { return t.Position().x; }
    static float GetPosY(const engine::Transform& t) { return t.Position().y; }
    static float GetLocalPosX(const engine::Transform& t) { return t.LocalPosition().x; }
    static float GetLocalPosY(const engine::Transform& t) { return t.LocalPosition().y; }

    // Local position when `space` is Self, else world position.
    static void SetPosition(engine::Transform& t, float x, float y, float z, engine::Space space);
    static void SetPosition(engine::Transform& t, float x, float y, float z);
    static void SetX(engine::Transform& t, float x);
    static void SetY(engine::Transform& t, float y);
    static void SetLocalPosition(engine::Transform& t, float x, float y, float z);
    static void SetLocalX(engine::Transform& t, float x);
    static void SetLocalY(engine::Transform& t, float y);
    static void SetLocalZ(engine::Transform& t, float z);

    static engine::Vector3 GetScale(const engine::Transform& t) { return t.LocalScale(); }
    static float GetScaleX(const engine::Transform& t) { return t.LocalScale().x; }
    static float GetScaleY(const engine::Transform& t) { return t.LocalScale().y; }
    static void SetScale(engine::Transform& t, float x, float y, float z);
    // Uniform scale.
    static void SetScale(engine::Transform& t, float s);
    // Scale (x, y, 1).
    static void SetScale(engine::Transform& t, float x, float y);
    static void SetScaleX(engine::Transform& t, float x);
    static void SetScaleY(engine::Transform& t, float y);

    // World rotation as Euler degrees, each in [0, 360).
    static engine::Vector3 GetRotation(const engine::Transform& t) { return t.GetEulerAngles(); }
    // Rotation from Euler degrees, local when `space` is Self, else world.
    static void SetRotation(engine::Transform& t, float x, float y, float z, engine::Space space);
    // `angle` degrees about the forward axis, local when `space` is Self, else world.
    static void SetRotation2D(engine::Transform& t, float angle, engine::Space space);
    // The Euler z angle (local when `space` is Self) in [-180, 180).
    static float GetRotation2D(const engine::Transform& t, engine::Space space);
};

}  // namespace core
