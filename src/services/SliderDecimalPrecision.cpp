#include "src/services/SliderDecimalPrecision.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace services {

ENGINE_DEFINE_COMPONENT(SliderDecimalPrecision, engine::Component)

void SliderDecimalPrecision::DeclareFields(engine::FieldList<SliderDecimalPrecision>& f) {
    f.Add("slider", &SliderDecimalPrecision::slider);
    f.Add("decimalPrecision", &SliderDecimalPrecision::decimalPrecision);
}

float SliderDecimalPrecision::Round(float value, int decimals) {
    const double f = std::pow(10.0, decimals);
    // nearbyint follows the default rounding mode: an exact half goes to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * f) / f);
}

void SliderDecimalPrecision::Start() {
    if (!slider) slider = GetGameObject().GetComponent<engine::ui::Slider>();
    engine::ui::Slider* s = slider.Get();
    if (s == nullptr) return;
    s->SetMinValue(Round(s->MinValue(), decimalPrecision));
    s->SetMaxValue(Round(s->MaxValue(), decimalPrecision));
    s->SetValue(Round(s->Value(), decimalPrecision));
    engine::Ref<SliderDecimalPrecision> self = this;
    // Writing the rounded value back fires once more only when it changed; rounding it again
    // changes nothing, so the echo ends there.
    token_ = s->onValueChanged.AddListener([self](float value) {
        if (!self || !self->slider) return;
        self->slider->SetValue(Round(value, self->decimalPrecision));
    });
}

void SliderDecimalPrecision::OnDestroy() {
    if (engine::ui::Slider* s = slider.Get(); s != nullptr && token_ != 0) s->onValueChanged.RemoveListener(token_);
}

}  // namespace services
