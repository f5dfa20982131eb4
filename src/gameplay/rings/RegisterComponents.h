#pragma once
// src/gameplay/rings/RegisterComponents.h — makes sure every component type of the rings is known
// by name, so templates can create the ones no code mentions (a static library drops them
// otherwise). Call once at start-up; calling again does nothing more.

namespace gameplay::rings {

void RegisterComponents();

}  // namespace gameplay::rings
