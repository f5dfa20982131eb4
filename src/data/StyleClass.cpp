/*
 * Registers the component and its single field, "name", with the engine's type system.
 */
#include "src/data/StyleClass.h"

#include "engine/core/TypeImpl.h"

namespace data {

void StyleClass::DeclareFields(engine::FieldList<StyleClass>& f) { f.Add("name", &StyleClass::name); }

ENGINE_DEFINE_COMPONENT(StyleClass, engine::Component)

}  // namespace data
