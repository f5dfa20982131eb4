#pragma once
// src/services/RotationController.h — keeps the game upright: portrait only.
//
//     services::RotationController::Initialize();   // the home scene's loading step
//
// After it, turning the phone to landscape or upside down leaves the game in portrait.
// Main thread only.

namespace services {

class RotationController {
public:
    // Allows automatic rotation to portrait only and turns the screen to portrait.
    static void Initialize();
};

}  // namespace services
