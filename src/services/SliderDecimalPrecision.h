#pragma once
// src/services/SliderDecimalPrecision.h — keeps a slider's range and value on whole multiples
// of 10^-decimalPrecision; an exact half rounds to the even neighbour (0.25 -> 0.2, 0.75 -> 0.8).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace services {

class SliderDecimalPrecision : public engine::Component {
    ENGINE_COMPONENT(SliderDecimalPrecision)
public:
    static void DeclareFields(engine::FieldList<SliderDecimalPrecision>& f);

    // The slider to round; the one on this object when not set.
    engine::Ref<engine::ui::Slider> slider;
    int decimalPrecision = 1;

    static float Round(float value, int decimals);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int token_ = 0;
};

}  // namespace services
