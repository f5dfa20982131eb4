#pragma once
// src/data/StyleClass.h — marks an interface object as dressed by a class of the style file.
//
// A template cannot include another, so every window and item template carries its own copy of
// the look. Each template's root names its class here ({"type": "StyleClass", "fields": {"name":
// "Window"}}), and so may any object that wants a look of its own ("ButtonYellow", "Title"); the
// style pass (tools/sprites, target game_style) rewrites the colours, sprites, fonts and sizes
// from tools/sprites/style.json. At run time the component does nothing.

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
