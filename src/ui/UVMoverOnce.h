#pragma once
// src/ui/UVMoverOnce.h — scrolls its renderer's texture once, from `from` to `to`.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"

namespace ui {

class UVMoverOnce : public engine::Component {
    ENGINE_COMPONENT(UVMoverOnce)
public:
    engine::Vector2 from{0.0f, 0.0f};  // texture offset at the start
    engine::Vector2 to{0.0f, 1.0f};    // texture offset at the end

    // Runs the scroll once over `duration` seconds (a new call restarts it).
    void JustDoIt(float duration);

    static void DeclareFields(engine::FieldList<UVMoverOnce>& f) {
        f.Add("from", &UVMoverOnce::from);
        f.Add("to", &UVMoverOnce::to);
    }

private:
    engine::Task Scroll(float duration);
    engine::TaskHandle task_;
};

}  // namespace ui
