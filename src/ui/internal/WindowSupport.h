#pragma once
// src/ui/internal/WindowSupport.h — the parts of the window base that need no window class: the
// template cache, the camera mask, the element placement on activation and the analytics reports.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Service.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"

namespace ui {
class IWindow;
}

namespace ui::internal {

// The template at `path`, loaded once per path for the run; a failed load stays failed (null,
// logged at every ask).
std::shared_ptr<engine::Template> WindowTemplate(const std::string& path);
// The interface root's camera, or null.
engine::Camera* UICamera();
// Narrows the camera (when there is one) to the interface layer's bit.
void ApplyCullingMask(engine::Camera* camera);
// The object's group fader, added when it has none.
engine::ui::CanvasGroup& GroupOf(engine::GameObject& object);
// The first object named `name`, letter case ignored, in `parent`'s tree (itself first, depth
// first), skipping inactive ones unless `includeInactive`.
engine::GameObject* FindControl(engine::GameObject* parent, const std::string& name, bool includeInactive);
// The last element of a template path: the name a window class declares with it.
std::string ClassName(std::string_view path);
// Places the resource bar, the return button and the main menu by the window's style.
void PlaceCommonComponents(IWindow& window);
// The window-open event of the window object `objectName`, with `data` or the default data.
void SubmitWindowEvent(const std::string& objectName, engine::Properties* data);
void ReportFirstShow(const std::string& prefabName);
// Plays the object's own clip animation: the named clip, or its default clip for an empty name;
// nothing without one.
void PlayClip(engine::GameObject& object, const std::string& clipName);

}  // namespace ui::internal
