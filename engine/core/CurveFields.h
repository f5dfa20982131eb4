#pragma once
// Field traits for engine/core/Curve.h types (AnimationCurve, Gradient, LayerMask) live here.
