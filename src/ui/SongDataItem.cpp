/*
 * Gives a class with inline methods its component definition.
 */
#include "src/ui/SongDataItem.h"

#include "engine/core/TypeImpl.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(SongDataItem, engine::Component)

}  // namespace ui
