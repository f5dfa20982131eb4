#pragma once
// src/core/CanvasSortingFollow.h — puts a nested canvas on its parent canvas's sorting layer.
//
// Acts once, when it first runs: the own canvas takes the sorting layer of the nearest canvas
// above its object and that canvas's sorting order, plus 1 when NeedAdd is set. Without a canvas
// above, or without its own canvas, it changes nothing. Later changes are not followed.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace core {

class CanvasSortingFollow : public engine::Component {
    ENGINE_COMPONENT(CanvasSortingFollow)
public:
    bool NeedAdd = false;

    static void DeclareFields(engine::FieldList<CanvasSortingFollow>& f) {
        f.Add("NeedAdd", &CanvasSortingFollow::NeedAdd);
    }

    void Start() override;
};

}  // namespace core
