#pragma once
// src/data/StyleClass.h — marks an interface object as dressed by a class of the style file.
//
// A template cannot include another, so every window and item template carries its own copy of
// the look. An object that wants the shared look names its class here ({"type": "StyleClass",
// "fields": {"name": "ButtonYellow"}}); the style pass (tools/sprites, target game_style)
// rewrites that object's colours, sprites, fonts and sizes from tools/sprites/style.json. Objects
// without it are left alone. At run time the component does nothing.

#include <string>

#include "engine/core/Component.h"

namespace data {

class StyleClass : public engine::Component {
    ENGINE_COMPONENT(StyleClass)
public:
    std::string name;

    static void DeclareFields(engine::FieldList<StyleClass>& f);
};

}  // namespace data
