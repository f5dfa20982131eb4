/*
 * Registers CornerMark as an engine component with no behaviour of its own.
 */
#include "src/screens/shop/CornerMark.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(CornerMark, engine::Component)

}  // namespace screens
