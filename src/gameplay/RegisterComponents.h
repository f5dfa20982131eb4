#pragma once
// src/gameplay/RegisterComponents.h — makes sure every component type of level play is known by
// name, so templates can create the ones no code mentions (a static library drops them
// otherwise). Call once at start-up; calling again does nothing more.

namespace gameplay {

void RegisterComponents();

}  // namespace gameplay
