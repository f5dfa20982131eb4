#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ScrollViewMultiplePrefabs, engine::ui::ScrollRect)

}  // namespace ui
